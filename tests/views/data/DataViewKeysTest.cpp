// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ValuesOf.h"
#include "tests/views/data/DataListFixture.h"

#include <QLineEdit>
#include <QTest>

using DataViewKeys = DataListFixture;

// Up, Down, Home and End move the focus row, which scrolls into view; keys with Ctrl or
// Alt are left to the menus.
TEST_F(DataViewKeys, MoveTheFocusRowIntoView)
{
    QWidget* w = view->GetWidget();
    view->OnSetFocus(false);
    EXPECT_EQ(view->GetFocusEntry(), 0);  // the first, where none had the focus
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(view->GetFocusEntry(), 2);
    QTest::keyClick(w, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view->GetFocusEntry(), 2);
    QTest::keyClick(w, Qt::Key_End);
    EXPECT_EQ(view->GetFocusEntry(), 39);
    // Row 39's box ends at 100 + 20 * 40 = 900: the window of 300 shows 600 to 900.
    EXPECT_EQ(view->GetScrollPosition().y, 600);
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(view->GetFocusEntry(), 39);
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(view->GetFocusEntry(), 0);
    EXPECT_EQ(view->GetScrollPosition().y, 100);
}

// Return opens "Modification of Y-value" for the focus row as a Ctrl + click on its X
// label does: the selection is written at the top, the choice applies to that row, and
// the write-back follows also after Cancel.
TEST_F(DataViewKeys, ReturnOpensTheDialogForTheFocusRow)
{
    CVistrelDoc* doc = app.ActiveDocument();
    view->SetFocusEntry(2);
    for (bool ok : {true, false}) {
        doc->SetModifiedFlag(FALSE);
        bool shown = false;
        ModalAnswerer::AnswerNext([&shown, ok](QWidget* dlg) {
            shown = dlg->windowTitle() == "Modification of Y-value";
            ModalAnswerer::PressButton(dlg, "Add");
            auto* box = dlg->findChild<QLineEdit*>();
            box->selectAll();
            QTest::keyClicks(box, "42");
            ModalAnswerer::PressButton(dlg, ok ? "OK" : "Cancel");
        });
        QTest::keyClick(view->GetWidget(), ok ? Qt::Key_Return : Qt::Key_Enter);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(view->Values().GetSize(), 41);  // one added by OK, none by Cancel
        EXPECT_EQ(view->Values()[3], 42);
        EXPECT_EQ(doc->Series(), view->Values());
    }
}

// A list of no values has no row to act on: Insert or A adds a first value through
// "Add Y-Value", the value's box ready for typing, and the row gets the focus.
TEST_F(DataViewKeys, InsertOnAnEmptyListAddsAFirstValue)
{
    CVistrelDoc* doc = app.ActiveDocument();
    doc->SetSeries(SeriesOf({}));
    for (Qt::Key key : {Qt::Key_Insert, Qt::Key_A}) {
        ModalAnswerer::AnswerNext([](QWidget* dlg) {
            EXPECT_EQ(dlg->windowTitle().toStdString(), "Add Y-Value");
            auto* box = qobject_cast<QLineEdit*>(dlg->focusWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->selectedText().toStdString(), "0");
            QTest::keyClicks(box, "42");
            ModalAnswerer::PressButton(dlg, "OK");
        });
        QTest::keyClick(view->GetWidget(), key);
        EXPECT_EQ(view->Values(), SeriesOf({42})) << key;
        EXPECT_EQ(doc->Series(), view->Values());
        EXPECT_EQ(view->GetFocusEntry(), 0);
        doc->SetSeries(SeriesOf({}));
    }
}
