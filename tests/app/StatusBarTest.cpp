// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"
#include "framework/platform/KeyState.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/platform/MenuBuilder.h"
#include "framework/windows/View.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/MenuProbe.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <QAccessible>
#include <QLabel>
#include <algorithm>
#include <vector>
#include <string>

namespace {

// Checks the texts of the status bar: the prompt for whatever the pointer or the keyboard
// highlights, and the lit lock-key indicators. Each test gets a started application of its own,
// and SetUp narrows the main frame to CMainFrame to reach its toolbar and status bar members. The
// helpers move the pointer over a menu item or find a toolbar button, and message() then reads the
// text shown. The pointer is shared by all tests in the process, so it has to be put back after
// each one, while lock keys are simulated through a replaceable reader function.
struct StatusBar : ::testing::Test {
    AppFixture app;
    CMainFrame* frame = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        frame = dynamic_cast<CMainFrame*>(app.MainFrame());
        ASSERT_NE(frame, nullptr);
        AppFixture::ProcessEvents();
    }
    // The pointer stays where a test left it, for the windows of the tests after it:
    // it goes back to the client area, over no button.
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when frame may still be null.
        if (frame != nullptr)
            QTest::mouseMove(frame->GetMdiArea()->viewport(), QPoint(5, 5));
    }
    std::string message() const { return frame->GetMessageText(); }
    // Points at an item of an open menu, as the mouse does.
    std::string promptOver(QMenu* menu, UINT id)
    {
        // Over the client area, where the pointer rests once the menu has closed.
        QWidget* area = app.MainFrame()->GetMdiArea()->viewport();
        // popup() returns at once, unlike exec(), so the test keeps control while the menu is
        // open. The position is 200 pixels from the right edge and 20 from the top: in an area 800
        // wide, x is 600.
        menu->popup(area->mapToGlobal(QPoint(area->width() - 200, 20)));
        // The menu must really be on the screen before the pointer is moved over it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* action = FindAction(menu, id);
        if (action == nullptr)
            return "(no item " + std::to_string(id) + ")";
        QTest::mouseMove(menu, menu->actionGeometry(action).center());
        // Read while the menu is still open, because closing it brings back Ready.
        const std::string prompt = message();
        menu->hide();
        AppFixture::ProcessEvents();
        return prompt;
    }
    // Looks the button up by command id, so the tests don't depend on the toolbar's order. The
    // result is null when the bar has no such button, which callers must check.
    QWidget* button(UINT id)
    {
        CToolBar& bar = frame->m_wndToolBar;
        for (int i = 0; i < bar.GetCount(); ++i)
            if (bar.GetItemID(i) == id)
                return bar.GetButtonWidget(i);
        return nullptr;
    }
};

struct PromptCase {
    const char* popup;
    UINT id;
    const char* prompt;
};

// Shows popup and id in failures; the prompt itself appears there anyway as the expected value.
void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.popup << " " << c.id; }

// Uses WithParamInterface and not TestWithParam, because StatusBar already derives from
// ::testing::Test and a second such base would be ambiguous.
class MenuPrompt : public StatusBar, public ::testing::WithParamInterface<PromptCase> {};

// These take the place of the real keyboard state, so the results don't depend on which locks are
// on where the tests run. They are plain functions because their addresses are handed to
// AfxSetLockKeyReader.
bool lockedCapsOnly(int key) { return key == VK_CAPITAL; }
bool lockedNumAndScroll(int key) { return key == VK_NUMLOCK || key == VK_SCROLL; }

} // namespace

TEST_F(StatusBar, HasTheMessagePaneAndThreeIndicatorsShowingReadyAtStart)
{
    CStatusBar& bar = frame->m_wndStatusBar;
    // Pane 0 carries the message and 1 to 3 the indicators; the other tests rely on these
    // positions.
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetItemID(0), ID_SEPARATOR);
    EXPECT_EQ(bar.GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(bar.GetItemID(2), ID_INDICATOR_NUM);
    EXPECT_EQ(bar.GetItemID(3), ID_INDICATOR_SCRL);
    EXPECT_EQ(message(), "Ready");
}

// Assistive technology reads each pane's shown text as its name, and what it is, whether
// lit or not, as its description.
TEST_F(StatusBar, EveryPaneReadsAsItsTextAndSaysWhatItIs)
{
    CStatusBar& bar = frame->m_wndStatusBar;
    AfxSetLockKeyReader(&lockedCapsOnly);
    // Called directly, so that the panes follow the new reader without waiting for the program to
    // become idle.
    frame->OnIdleUpdateCmdUI();
    std::vector<std::pair<QString, QString>> panes;
    for (QLabel* label : bar.GetWidget()->findChildren<QLabel*>()) {
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(label);
        panes.emplace_back(pane->text(QAccessible::Description), pane->text(QAccessible::Name));
    }
    // Makes the comparison independent of the order in which the labels are found. Pairs sort by
    // description first, so Scroll Lock comes before Status.
    std::sort(panes.begin(), panes.end());
    const std::vector<std::pair<QString, QString>> expected = {
        {"Caps Lock", "CAP"}, {"Num Lock", ""}, {"Scroll Lock", ""}, {"Status", "Ready"}};
    EXPECT_EQ(panes, expected);
}

TEST_F(StatusBar, IndicatorsAreLitWhileTheirKeyIsLocked)
{
    CStatusBar& bar = frame->m_wndStatusBar;
    AfxSetLockKeyReader(&lockedCapsOnly);
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(bar.GetPaneText(1), "CAP");
    EXPECT_EQ(bar.GetPaneText(2), "");
    EXPECT_EQ(bar.GetPaneText(3), "");
    // This time no idle update is called by hand: the key press alone has to bring the panes up to
    // date. What the reader returns decides the result, so CAP goes out although only Num Lock is
    // pressed.
    AfxSetLockKeyReader(&lockedNumAndScroll);
    // A key pressed anywhere brings the indicators up to date.
    QTest::keyClick(app.ActiveView()->GetWidget(), Qt::Key_NumLock);
    AppFixture::ProcessEvents();
    EXPECT_EQ(bar.GetPaneText(1), "");
    EXPECT_EQ(bar.GetPaneText(2), "NUM");
    EXPECT_EQ(bar.GetPaneText(3), "SCRL");
    AfxSetLockKeyReader(nullptr);
    EXPECT_EQ(message(), "Ready");
}

TEST_F(StatusBar, ButtonsShowTheirPromptWhileThePointerRestsOnThem)
{
    const std::pair<UINT, const char*> cases[] = {
        {ID_FILE_NEW, "Create a new document"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard"},  // disabled
        {ID_APP_ABOUT, "Display program information, version number and copyright"},
        {ID_DID_YOU_KNOW, "Display more silly information"},
    };
    for (const auto& [id, prompt] : cases) {
        QWidget* b = button(id);
        ASSERT_NE(b, nullptr);
        // Without a position, mouseMove aims at the centre of the widget.
        QTest::mouseMove(b);
        EXPECT_EQ(message(), prompt) << id;
        // Leaving must bring Ready back, which also gives the next button the same starting point.
        QTest::mouseMove(app.MainFrame()->GetMdiArea()->viewport(), QPoint(5, 5));
        EXPECT_EQ(message(), "Ready") << "after leaving " << id;
    }
}

TEST_P(MenuPrompt, ShowsThePromptOfTheItemUnderThePointerThenReady)
{
    const PromptCase c = GetParam();
    QMenu* menu = OpenPopup(frame, c.popup);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(promptOver(menu, c.id), c.prompt);
    // promptOver has closed the menu by now, so the item's prompt must be gone.
    EXPECT_EQ(message(), "Ready");
}

INSTANTIATE_TEST_SUITE_P(
    Sample, MenuPrompt,
    ::testing::Values(PromptCase{"&File", ID_FILE_SAVE_AS, "Save the active document with a new name"},
                      PromptCase{"&File", ID_FILE_MRU_FILE1, "Open this document"},
                      PromptCase{"&File", ID_APP_EXIT, "Quit the application; prompts to save documents"},
                      PromptCase{"&Edit", ID_EDIT_UNDO, "Undo the last action"},
                      PromptCase{"&View", ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
                      PromptCase{"&Window", ID_NEW_BARS_VIEW, "Open active document in Bars view"},
                      PromptCase{"&Window", ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles"},
                      PromptCase{"&Window", AFX_IDM_FIRST_MDICHILD, "Activate this window"}),
    [](const auto& info) { return "Item" + std::to_string(info.param.id); });

TEST_F(StatusBar, ChildWindowSystemMenuShowsItsPrompts)
{
    // The widget of a child frame is the QMdiSubWindow itself, which supplies the system menu.
    auto* sub = qobject_cast<QMdiSubWindow*>(app.ActiveChild()->GetWidget());
    ASSERT_NE(sub, nullptr);
    QMenu* menu = sub->systemMenu();
    ASSERT_NE(menu, nullptr);
    const std::pair<UINT, const char*> cases[] = {
        {SC_RESTORE, "Restore the window to normal size"},  {SC_MOVE, "Change the window position"},
        {SC_SIZE, "Change the window size"},                 {SC_MINIMIZE, "Reduce the window to an icon"},
        {SC_MAXIMIZE, "Enlarge the window to full size"},
        {SC_CLOSE, "Close the active window and prompts to save the documents"},
        {SC_NEXTWINDOW, "Switch to the next document window"},
    };
    for (const auto& [id, prompt] : cases)
        EXPECT_EQ(promptOver(menu, id), prompt) << id;
}

// Alt + a menu's letter opens it with its first item highlighted, and the status bar
// shows that item's prompt whatever the pointer rests on: a toolbar button that the
// open menu covers (and that the pointer therefore leaves), or an item of the menu that
// opens under it, which is no move of the pointer.
TEST_F(StatusBar, AltAndAMenusLetterShowsTheHighlightedFirstItemsPrompt)
{
    struct Case {
        const char* name;
        // Holds key and modifier in one value; open() takes them apart again for keyClick.
        QKeyCombination keys;
        const char* prompt;
    };
    const Case cases[] = {
        {"File", Qt::ALT | Qt::Key_F, "Create a new document"},
        {"View", Qt::ALT | Qt::Key_V, "Show or hide the toolbar"},
        {"Window", Qt::ALT | Qt::Key_W, "Open active document to Data view"},
        {"Help", Qt::ALT | Qt::Key_H, "Display program information, version number and copyright"},
    };
    QWidget* window = frame->GetWidget();
    window->activateWindow();
    const auto open = [window](const Case& c) {
        // The key goes where a user's typing would go, and to the main window when nothing has the
        // focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window, c.keys.key(), c.keys.keyboardModifiers());
        // Null when no popup opened, since qobject_cast passes null through; the callers assert on
        // it.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    // Escape closes the menu and then leaves the menu bar.
    const auto close = [window](QMenu* menu) {
        // The first Escape goes to the menu itself, the second to whatever has the focus once the
        // menu is closed.
        QTest::keyClick(menu, Qt::Key_Escape);
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Escape);
        // The offscreen platform gives the activation back to no window by itself.
        window->activateWindow();
        AppFixture::ProcessEvents();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where the menu's last item shows.
        QMenu* menu = open(c);
        ASSERT_NE(menu, nullptr);
        // Kept in screen coordinates, because the menu is closed again before the pointer moves
        // there. When the menu opens a second time, its last item appears under the resting
        // pointer.
        const QPoint lastItem = menu->mapToGlobal(menu->actionGeometry(menu->actions().back()).center());
        close(menu);
        // Two rounds for each menu: first with the pointer where the last item will appear, then
        // with it on a toolbar button.
        for (bool overButton : {false, true}) {
            QWidget* under = overButton ? button(ID_FILE_NEW) : window;
            ASSERT_NE(under, nullptr);
            QTest::mouseMove(under, overButton ? QPoint(5, 5) : under->mapFromGlobal(lastItem));
            menu = open(c);
            ASSERT_NE(menu, nullptr);
            // The prompt expected below belongs to the first item, so that item has to be the
            // highlighted one before the pointer events are sent.
            ASSERT_EQ(menu->activeAction(), menu->actions().front());
            // What the pointer does as the menu opens over it.
            QEvent leave(QEvent::Leave);
            // Sent by hand to the widget that the pointer rested on. Leaving a button normally
            // brings back Ready, which must not replace the prompt of the highlighted item here.
            QApplication::sendEvent(under, &leave);
            // A move event at the unchanged cursor position, as arises when a menu opens under a
            // resting pointer. It must not pass the highlight, and with it the prompt, to the item
            // below the pointer.
            QMouseEvent still(QEvent::MouseMove, menu->mapFromGlobal(QCursor::pos()), QCursor::pos(), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(menu, &still);
            AppFixture::ProcessEvents();
            EXPECT_EQ(message(), c.prompt) << (overButton ? "over a button" : "over the menu's last item");
            // Each round has to start with no menu open and the main window active, or the next
            // Alt key would not reach the menu bar.
            close(menu);
        }
    }
}
