/*
 * Checks when closing a window or leaving the program asks to save a modified document, and what
 * each answer leads to. The tests set the modified flag by hand, queue the answer to the prompt
 * with ModalAnswerer, and only then close the window or run the exit command. Afterwards they look
 * at the windows and documents that are left.
 */
#include "document/VistrelDoc.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// Closes the active child window as its close box would, answering the save prompt.
QString closeActiveAnswering(AppFixture& app, const QString& button)
{
    // Stays empty if no prompt appears, so a caller that compares the result also notices a
    // missing prompt.
    QString prompt;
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
    // An ASSERT, because the second half of the test needs the window that Cancel must have kept
    // open.
    ASSERT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_TRUE(app.ActiveDocument()->IsModified());

    closeActiveAnswering(app, "No");
    EXPECT_TRUE(app.MainFrame()->GetChildFrames().empty());
    EXPECT_TRUE(app.App().m_pDataViewTemplate->GetDocuments().empty());
    EXPECT_EQ(app.MainFrame()->GetShownMenuId(), 128u);
    EXPECT_EQ(app.MainFrame()->GetWindowText(), "Vistrel");
}

// With a second window on the same document, closing one loses nothing: no box may appear, and the
// document stays open and modified.
TEST(SavePromptTest, OnlyTheLastWindowOfADocumentAsks)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    app.MainFrame()->ExecuteCommand(ID_WINDOW_NEW);
    app.ActiveDocument()->SetModifiedFlag(TRUE);
    {
        MessageBoxRecorder boxes;
        app.ActiveChild()->GetWidget()->close();
        AppFixture::ProcessEvents();
        EXPECT_TRUE(boxes.Texts().empty());
    }
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_TRUE(app.ActiveDocument()->IsModified());
}

TEST(SavePromptTest, ExitAsksForEachModifiedDocumentAndCancelKeepsTheProgramOpen)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    app.ActiveDocument()->SetModifiedFlag(TRUE);
    QString prompt;
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        prompt = ModalAnswerer::MessageText(modal);
        ModalAnswerer::PressButton(modal, "Cancel");
    });
    app.MainFrame()->ExecuteCommand(ID_APP_EXIT);
    AppFixture::ProcessEvents();
    EXPECT_EQ(prompt, "Save changes to Data View 1?");
    EXPECT_TRUE(app.MainFrame()->GetWidget()->isVisible());
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);

    // The earlier answer was used up by the first prompt, so the second exit needs one of its own.
    // "No" discards the change, and the program closes.
    ModalAnswerer::AnswerNext([](QWidget* modal) { ModalAnswerer::PressButton(modal, "No"); });
    app.MainFrame()->ExecuteCommand(ID_APP_EXIT);
    AppFixture::ProcessEvents();
    EXPECT_FALSE(app.MainFrame()->GetWidget()->isVisible());
    EXPECT_TRUE(app.App().m_pDataViewTemplate->GetDocuments().empty());
}
