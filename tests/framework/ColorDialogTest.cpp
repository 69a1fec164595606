// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/ColorDialog.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QCoreApplication>

// Each test queues an answer for the chooser, then runs DoModal, which returns once the answer has
// accepted or rejected it. Accepting replaces the stored colour, and rejecting leaves the
// constructor's colour readable through GetColor.
TEST(ColorDialogTest, OkGivesTheChosenColourWithRedInTheLowByte)
{
    CColorDialog dlg;
    EXPECT_EQ(dlg.GetColor(), RGB(0, 0, 0));
    ModalAnswerer::AnswerNext([](QWidget* w) {
        auto* chooser = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(chooser, nullptr);
        // The program leaves the choice to the platform; the tests ask for Qt's own.
        EXPECT_FALSE(chooser->testOption(QColorDialog::DontUseNativeDialog));
        EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
        chooser->setCurrentColor(QColor(5, 187, 117));
        chooser->accept();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Red 5 is 0x05, green 187 is 0xBB and blue 117 is 0x75, so red fills the low byte.
    EXPECT_EQ(dlg.GetColor(), 0x0075BB05u);
}

TEST(ColorDialogTest, CancelKeepsTheInitialColour)
{
    CColorDialog dlg(RGB(1, 2, 3));
    ModalAnswerer::AnswerNext([](QWidget* w) {
        static_cast<QColorDialog*>(w)->setCurrentColor(Qt::red);
        static_cast<QColorDialog*>(w)->reject();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetColor(), RGB(1, 2, 3));
}
