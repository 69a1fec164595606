// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"
#include "framework/windows/View.h"
#include "tests/support/AppFixture.h"
#include "tests/support/MenuProbe.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Drives the child windows of the main window by keys and through their system menus, and checks
// which one is active and which are left. The fixture opens three windows on one document and
// activates the middle one, so both neighbours can be reached from it. Keys go to the active view,
// while menu commands are triggered on the menu of a given window, reached through its
// QMdiSubWindow. The tests compare the frame's current windows with the list taken at setup, so
// the order of that list matters throughout.
QMdiSubWindow* windowOf(CMDIChildWnd* child) { return static_cast<QMdiSubWindow*>(child->GetWidget()); }

// Three windows on one document, the main window active for the keyboard, the second
// window active in it.
class ChildWindowKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        // The program starts with one window; two more on its document make the three the tests
        // count on.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(app.MainFrame()->ExecuteCommand(ID_WINDOW_NEW));
        AppFixture::ProcessEvents();
        // The list is taken once and not updated. A window closed later stays in it, so after a
        // close only the entries still open may be used.
        children = app.MainFrame()->GetChildFrames();
        ASSERT_EQ(children.size(), 3u);
        QWidget* window = app.MainFrame()->GetWidget();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        app.MainFrame()->MDIActivate(children[1]);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The view is looked up at each press, because the key before may have made another window
        // active or closed the old one.
        QWidget* target = app.ActiveView()->GetWidget();
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
        AppFixture::ProcessEvents();
    }
    AppFixture app;
    std::vector<CMDIChildWnd*> children;
};

} // namespace

TEST_F(ChildWindowKeys, CtrlF6AndCtrlShiftF6GoRoundTheWindowsInTheirOrder)
{
    // From window 1 the steps go forward to 2, wrap round to 0, go back over the same edge to 2
    // and end at 1, so both directions and the wrap are covered.
    const struct {
        Qt::KeyboardModifiers modifiers;
        std::size_t expected;
    } steps[] = {{Qt::ControlModifier, 2},
                 {Qt::ControlModifier, 0},
                 {Qt::ControlModifier | Qt::ShiftModifier, 2},
                 {Qt::ControlModifier | Qt::ShiftModifier, 1}};
    for (const auto& step : steps) {
        press(Qt::Key_F6, step.modifiers);
        EXPECT_EQ(app.ActiveChild(), children[step.expected]);
    }
}

TEST_F(ChildWindowKeys, CtrlF4ClosesTheActiveWindowAfterTheSavePromptAndCtrlWClosesNothing)
{
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 3u);

    press(Qt::Key_F4, Qt::ControlModifier);
    // The document still has two windows, so the middle one goes without a question.
    EXPECT_EQ(app.MainFrame()->GetChildFrames(), std::vector<CMDIChildWnd*>({children[0], children[2]}));

    // The last window of a modified document asks first.
    app.ActiveChild()->DestroyWindow();
    AppFixture::ProcessEvents();
    // One window is left here: three, less the one closed by the key, less the one destroyed
    // above.
    app.ActiveDocument()->SetModifiedFlag(TRUE);
    QString prompt;
    // The answer is set up before the key, since the prompt holds up the press until it is closed.
    // Cancel must keep the window, so the count stays at 1.
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        prompt = ModalAnswerer::MessageText(modal);
        ModalAnswerer::PressButton(modal, "Cancel");
    });
    press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(prompt, "Save changes to Data View 1?");
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
}

TEST_F(ChildWindowKeys, AltMinusOpensTheSystemMenuOfTheActiveWindow)
{
    press(Qt::Key_Minus, Qt::AltModifier);
    QMenu* menu = windowOf(children[1])->systemMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    // An open popup would go on taking the input, so the menu is closed before the test ends.
    menu->close();
    AppFixture::ProcessEvents();
}

// Restore, Move, Size, Minimize, Maximize, Close and Next, and no "Stay on Top"; Next and
// Close do what their keys do.
TEST_F(ChildWindowKeys, SystemMenuOffersTheWindowCommandsOnly)
{
    QMenu* menu = windowOf(children[1])->systemMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<std::pair<std::string, UINT>> items;
    // A separator is noted as "-" with its command id, expected to be 0, so the comparison covers
    // the order and the grouping of the menu too.
    for (QAction* a : menu->actions())
        items.emplace_back(a->isSeparator() ? "-" : CMenuBuilder::ShownText(a).toStdString(),
                           CMenuBuilder::CommandId(a));
    const std::vector<std::pair<std::string, UINT>> expected = {
        {"&Restore", SC_RESTORE},   {"&Move", SC_MOVE},           {"&Size", SC_SIZE},
        {"Mi&nimize", SC_MINIMIZE}, {"Ma&ximize", SC_MAXIMIZE},   {"-", 0},
        {"&Close\tCtrl+F4", SC_CLOSE}, {"-", 0},                  {"Nex&t\tCtrl+F6", SC_NEXTWINDOW}};
    EXPECT_EQ(items, expected);

    FindAction(menu, SC_NEXTWINDOW)->trigger();
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.ActiveChild(), children[2]);
    // The menu still belongs to the second window although the third is now active, so Close takes
    // away children[1] and not the active window.
    FindAction(menu, SC_CLOSE)->trigger();
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.MainFrame()->GetChildFrames(), std::vector<CMDIChildWnd*>({children[0], children[2]}));
}

// The system menu's window commands follow the window's state.
TEST_F(ChildWindowKeys, SystemMenuRestoresAndMaximises)
{
    QMdiSubWindow* window = windowOf(children[1]);
    QMenu* menu = window->systemMenu();
    // A window in its normal state has nothing to restore; the command is enabled once the window
    // is maximized.
    EXPECT_FALSE(FindAction(menu, SC_RESTORE)->isEnabled());
    FindAction(menu, SC_MAXIMIZE)->trigger();
    AppFixture::ProcessEvents();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(FindAction(menu, SC_RESTORE)->isEnabled());
    FindAction(menu, SC_RESTORE)->trigger();
    AppFixture::ProcessEvents();
    EXPECT_FALSE(window->isMaximized());
}
