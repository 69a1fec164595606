// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <string>

namespace {

// Closes the active child window as its close box would, answering the save prompt.
QString closeActiveAnswering(AppFixture& app, const QString& button)
{
    QString prompt;
    // The handler has to be queued before close(), which is what brings up the prompt. It writes
    // to prompt by reference, so it must run before this function returns; without a prompt the
    // returned text is empty.
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        prompt = ModalAnswerer::MessageText(modal);
        ModalAnswerer::PressButton(modal, button);
    });
    app.ActiveChild()->GetWidget()->close();
    AppFixture::ProcessEvents();
    return prompt;
}

} // namespace

TEST(SavePromptTest, ClosingTheLastWindowOfAModifiedDocumentAsksFirst)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    app.ActiveDocument()->SetModifiedFlag(TRUE);

    EXPECT_EQ(closeActiveAnswering(app, "Cancel"), "Save changes to Data View 1?");
    // Cancel must undo nothing and lose nothing: the window stays, and the document still counts
    // as modified, so that the next close asks again.
    ASSERT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_TRUE(app.ActiveDocument()->IsModified());

    closeActiveAnswering(app, "No");
    EXPECT_TRUE(app.MainFrame()->GetChildFrames().empty());
    // Answering No discards the document together with its last window, and the main window's
    // title falls back to the program's name alone.
    EXPECT_TRUE(app.App().TemplateOf(IDR_DATAVIEW)->GetDocuments().empty());
    EXPECT_EQ(app.MainFrame()->GetShownMenuId(), 128u);
    EXPECT_EQ(app.MainFrame()->GetWindowText(), "Vistrel");
}

TEST(SavePromptTest, OnlyTheLastWindowOfADocumentAsks)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    // Gives the same document a second window, so closing one of them still leaves the changes in
    // view.
    app.MainFrame()->ExecuteCommand(ID_WINDOW_NEW);
    app.ActiveDocument()->SetModifiedFlag(TRUE);
    {
        // Collects any message box the close might raise, so that an unwanted prompt shows up as a
        // recorded text.
        MessageBoxRecorder boxes;
        app.ActiveChild()->GetWidget()->close();
        AppFixture::ProcessEvents();
        EXPECT_TRUE(boxes.Texts().empty());
    }
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_TRUE(app.ActiveDocument()->IsModified());
}

// File > Exit, and Ctrl+Q, the desktop's Quit key, which does what Exit does.
struct ExitWay {
    const char* name;
    bool key;
};

void PrintTo(const ExitWay& way, std::ostream* out) { *out << way.name; }

class ExitPrompt : public ::testing::TestWithParam<ExitWay> {
protected:
    // Must return void because of the ASSERT inside, which leaves only this function: after a
    // failed activation the calling test still goes on.
    static void exitBy(AppFixture& app)
    {
        if (!GetParam().key) {
            app.MainFrame()->ExecuteCommand(ID_APP_EXIT);
            AppFixture::ProcessEvents();
            return;
        }
        QWidget* window = app.MainFrame()->GetWidget();
        // Qt matches shortcuts only for the active window, so the window is activated and waited
        // for before the key is sent.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The key goes to the view, where a user's focus would be, and has to reach the program's
        // shortcut from there. With no view open the main window takes it.
        QWidget* target = app.ActiveView() ? app.ActiveView()->GetWidget() : window;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        AppFixture::ProcessEvents();
    }
};

TEST_P(ExitPrompt, AsksForEachModifiedDocumentAndCancelKeepsTheProgramOpen)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    app.ActiveDocument()->SetModifiedFlag(TRUE);
    QString prompt;
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        prompt = ModalAnswerer::MessageText(modal);
        ModalAnswerer::PressButton(modal, "Cancel");
    });
    exitBy(app);
    EXPECT_EQ(prompt, "Save changes to Data View 1?");
    EXPECT_TRUE(app.MainFrame()->GetWidget()->isVisible());
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);

    // The second attempt starts from the state the cancelled one left, so it also shows that
    // Cancel did not block a later exit. It needs an answer of its own, queued before the exit.
    ModalAnswerer::AnswerNext([](QWidget* modal) { ModalAnswerer::PressButton(modal, "No"); });
    exitBy(app);
    EXPECT_FALSE(app.MainFrame()->GetWidget()->isVisible());
    EXPECT_TRUE(app.App().TemplateOf(IDR_DATAVIEW)->GetDocuments().empty());
}

// GoogleTest allows only letters, digits and underscores in these names, hence CtrlQ without a
// plus sign.
INSTANTIATE_TEST_SUITE_P(SavePromptTest, ExitPrompt,
                         ::testing::Values(ExitWay{"FileExit", false}, ExitWay{"CtrlQ", true}),
                         [](const auto& info) { return std::string(info.param.name); });
