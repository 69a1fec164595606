// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIChildWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/MenuProbe.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

// Runs the application and checks the main frame's tool bar from two sides: as the framework's
// CToolBar and as the Qt widget that shows it. Each test starts the application through AppFixture
// and stops at once if it did not start. The helpers here reach the bar, close windows and turn
// the row of buttons into a short string, so that one comparison covers all enabled states. The
// parameterised tests repeat one body for several kinds of window and for the two bars that the
// View menu can hide. Where a click opens a modal box, the answer to it has to be set up first.
CMainFrame* mainFrame(AppFixture& app) { return dynamic_cast<CMainFrame*>(app.MainFrame()); }

// The Qt tool bar that shows the main frame's bar.
QToolBar* toolBarWidget(AppFixture& app) { return qobject_cast<QToolBar*>(mainFrame(app)->m_wndToolBar.GetWidget()); }

void closeEveryWindow(AppFixture& app)
{
    // The loop ends only when no child is active, so the windows must be ones that close without
    // being refused.
    while (app.ActiveChild() != nullptr) {
        app.MainFrame()->ExecuteCommand(ID_FILE_CLOSE);
        // Queued events run before the condition asks for the active child again, so it sees the
        // state after the close.
        AppFixture::ProcessEvents();
    }
}

// The buttons in order with their enabled state ('E' enabled, 'D' disabled, '|' a separator).
std::string buttonStates(CToolBar& bar)
{
    std::string states;
    // Id 0 marks a separator and is tested first, so no enabled state is asked of one. In
    // "EED|DDD|DEE", New and Open are enabled, Save, the three edit buttons and Print are
    // disabled, and the last two are enabled.
    for (int i = 0; i < bar.GetCount(); ++i)
        states += bar.GetItemID(i) == 0 ? '|' : bar.IsButtonEnabled(i) ? 'E' : 'D';
    return states;
}

// Separators count as items here: in the layout the first test expects, ID_DID_YOU_KNOW is at 10,
// not 8. The result is -1 when no item has the id.
int indexOf(CToolBar& bar, UINT id)
{
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetItemID(i) == id)
            return i;
    return -1;
}

} // namespace

TEST(ToolBar, HoldsTheNineButtonsWithSeparatorsAndTheirTooltips)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CToolBar& bar = mainFrame(app)->m_wndToolBar;
    // Separators have their own entries, so an index into this list is also an item index in the
    // bar.
    const std::vector<std::pair<UINT, std::string>> expected = {
        {ID_FILE_NEW, "New"},   {ID_FILE_OPEN, "Open"}, {ID_FILE_SAVE, "Save"},      {0, ""},
        {ID_EDIT_CUT, "Cut"},   {ID_EDIT_COPY, "Copy"}, {ID_EDIT_PASTE, "Paste"},    {0, ""},
        {ID_FILE_PRINT, "Print"}, {ID_APP_ABOUT, "About"}, {ID_DID_YOU_KNOW, "More Information"},
    };
    // The loop runs to the bar's count but indexes the expected list, so a longer bar must stop
    // the test here.
    ASSERT_EQ(bar.GetCount(), int(expected.size()));
    for (int i = 0; i < bar.GetCount(); ++i) {
        EXPECT_EQ(bar.GetItemID(i), expected[std::size_t(i)].first) << "item " << i;
        EXPECT_EQ(bar.GetButtonTip(i), expected[std::size_t(i)].second) << "item " << i;
    }
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_TOOLBAR);
    // The mask drops the other style bits, and comparing with all three flags demands that each
    // one is set.
    EXPECT_EQ(bar.GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC),
              CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    EXPECT_EQ(mainFrame(app)->m_wndStatusBar.GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
}

TEST(ToolBar, EveryButtonHasANameForAssistiveTechnology)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    // findChildren searches all descendants, so it also returns the button that belongs to no
    // command.
    const QList<QToolButton*> buttons = mainFrame(app)->m_wndToolBar.GetWidget()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 10);  // the nine and the one for those a short toolbar cannot hold
    for (QToolButton* button : buttons) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        // A button without a name cannot be identified by it, so the failure message gives its
        // class instead.
        EXPECT_NE(accessible->text(QAccessible::Name), "") << button->metaObject()->className();
    }
}

// The pointer over a button shows its command's prompt in the status bar, and leaving
// the button brings the idle message back.
TEST(ToolBar, PointerOverAButtonShowsItsPrompt)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CToolBar& bar = mainFrame(app)->m_wndToolBar;
    QToolBar* toolBar = toolBarWidget(app);
    ASSERT_NE(toolBar, nullptr);
    ASSERT_FALSE(toolBar->actions().isEmpty());
    QWidget* button = toolBar->widgetForAction(toolBar->actions().front());
    ASSERT_NE(button, nullptr);
    // Item 0 and the first Qt action stand for the same button, so this id gives the prompt that
    // the widget's events should bring up.
    const UINT id = bar.GetItemID(0);
    ASSERT_NE(id, 0u);
    const std::string prompt = mainFrame(app)->GetMessageString(id);
    // An empty prompt would also match an empty status bar and prove nothing.
    ASSERT_FALSE(prompt.empty());
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event before it returns, so the text can be checked at once and the
    // real pointer plays no part.
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(mainFrame(app)->GetMessageText(), prompt);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(mainFrame(app)->GetMessageText(), mainFrame(app)->GetMessageString(AFX_IDS_IDLEMESSAGE));
}

// Buttons: New Open Save | Cut Copy Paste | Print About DidYouKnow. Kinds whose
// template is not registered yet are skipped.
struct ButtonCase {
    // Serves both as the kind of window the fixture starts with and, without its spaces, as the
    // name of the test.
    const char* newName;
    // The resource id the opened child must have; another id means that this kind did not open.
    UINT menuId;
    // Expected result of buttonStates while that window is open.
    const char* states;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.newName; }

class ToolBarInWindow : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ToolBarInWindow, ButtonsFollowTheirCommandsAndWithNoDocument)
{
    const ButtonCase c = GetParam();
    AppFixture app({}, c.newName);
    ASSERT_TRUE(app.started);
    // The null test comes first because the resource id is read through the same pointer.
    if (app.ActiveChild() == nullptr || app.ActiveChild()->GetResourceID() != c.menuId)
        GTEST_SKIP() << c.newName << " windows are not registered yet";
    CToolBar& bar = mainFrame(app)->m_wndToolBar;
    AppFixture::ProcessEvents();
    EXPECT_EQ(buttonStates(bar), c.states);
    closeEveryWindow(app);
    // The same string holds for every kind, since nothing of the closed window may linger: Save
    // goes from 'E' to 'D'.
    EXPECT_EQ(buttonStates(bar), "EED|DDD|DEE") << "no document";
}

// The kinds differ only in Print, the first character of the last group: enabled for the data
// view, disabled for the three charts.
INSTANTIATE_TEST_SUITE_P(Kinds, ToolBarInWindow,
                         ::testing::Values(ButtonCase{"Data View", IDR_DATAVIEW, "EEE|DDD|EEE"},
                                           ButtonCase{"Lines And Markers", IDR_LINESMARKERS, "EEE|DDD|DEE"},
                                           ButtonCase{"Column Chart", IDR_COLUMNCHART, "EEE|DDD|DEE"},
                                           ButtonCase{"Bar Chart", IDR_BARCHART, "EEE|DDD|DEE"}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in a test name, so "Lines And Markers"
                             // becomes "LinesAndMarkers".
                             std::string name = info.param.newName;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(ToolBar, DocksOnAnySideAndStartsAtTheTopEvenAfterBeingHidden)
{
    // The second round starts the application again after the first has left the bar hidden and on
    // the left, and must find it visible at the top all the same.
    for (int start = 0; start < 2; ++start) {
        AppFixture app;
        ASSERT_TRUE(app.started);
        CMainFrame* frame = mainFrame(app);
        auto* bar = static_cast<QToolBar*>(frame->m_wndToolBar.GetWidget());
        EXPECT_TRUE(frame->m_wndToolBar.IsVisible()) << "start " << start;
        EXPECT_EQ(frame->GetMainWindow()->toolBarArea(bar), Qt::TopToolBarArea);
        EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
        EXPECT_TRUE(bar->isMovable());
        EXPECT_TRUE(bar->isFloatable());
        // Moves the bar away from the top before hiding it, so that the next start has both
        // changes to ignore.
        frame->GetMainWindow()->addToolBar(Qt::LeftToolBarArea, bar);
        ASSERT_TRUE(frame->ExecuteCommand(ID_VIEW_TOOLBAR));
        EXPECT_FALSE(frame->m_wndToolBar.IsVisible());
    }
}

// View > Toolbar and View > Status Bar hide and show their bar, with the check mark.
class ViewToggle : public ::testing::TestWithParam<UINT> {};

TEST_P(ViewToggle, HidesAndShowsTheBarWithItsCheckMark)
{
    const UINT id = GetParam();
    AppFixture app;
    ASSERT_TRUE(app.started);
    CControlBar* bar = app.MainFrame()->GetControlBar(id);
    ASSERT_NE(bar, nullptr);
    // The bar starts visible, so the first command hides it and the second shows it again; the
    // order of the list depends on that.
    for (bool visible : {false, true}) {
        ASSERT_TRUE(app.MainFrame()->ExecuteCommand(id));
        // Comparing with FALSE turns the framework's BOOL into a bool, so any nonzero value counts
        // as visible.
        EXPECT_EQ(bar->IsVisible() != FALSE, visible);
        QMenu* view = OpenPopup(app.MainFrame(), "&View");
        ASSERT_NE(view, nullptr);
        QAction* item = FindAction(view, id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isChecked(), visible);
        EXPECT_TRUE(item->isEnabled());
    }
}

// An id other than the tool bar's is named "StatusBar", so a third bar needs a name of its own:
// GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Bars, ViewToggle, ::testing::Values(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
                         [](const auto& info) { return info.param == ID_VIEW_TOOLBAR ? "Toolbar" : "StatusBar"; });

TEST(DidYouKnow, ItsButtonShowsFourteenLinesWithNoDocumentOpen)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    closeEveryWindow(app);
    CToolBar& bar = mainFrame(app)->m_wndToolBar;
    QWidget* button = bar.GetButtonWidget(indexOf(bar, ID_DID_YOU_KNOW));
    ASSERT_NE(button, nullptr);

    QString caption, text;
    int buttons = 0;
    // Starts with a value other than the expected NoIcon, so the check below passes only if the
    // box was really read.
    QMessageBox::Icon icon = QMessageBox::Information;
    // Set up before the click, because the click does not return while the modal box is open. The
    // box is read and closed from inside this call, and its contents are copied out for the checks
    // that follow.
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        buttons = int(box->buttons().size());
        icon = box->icon();
        ModalAnswerer::PressButton(modal, "OK");
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(caption, "Did You Know?");
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(text.toStdString(), CMainFrame::DidYouKnowText());
    const QStringList lines = text.split('\n');
    // Stops the test before lines[13] could be read past the end of a shorter text.
    ASSERT_EQ(lines.size(), 14);
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith("* ")) << line.toStdString();
    EXPECT_TRUE(lines[0].endsWith("..."));
    EXPECT_EQ(lines[2], "* Morvick is sitting next to my right");
    EXPECT_EQ(lines[13], "* That I have too much time on my hands?");
    EXPECT_EQ(app.ActiveChild(), nullptr);
}

// Assistive technology reads each button by its tooltip.
TEST(ToolBar, ButtonsAreNamedByTheirTooltips)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    QToolBar* toolBar = toolBarWidget(app);
    ASSERT_NE(toolBar, nullptr);
    int named = 0;
    // Going through the actions leaves out Qt's own extra button, which is why nine are counted
    // here and ten widgets above.
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator())
            continue;
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(toolBar->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(QAccessible::Name), action->toolTip());
        // Without this, an empty name would match an empty tooltip.
        EXPECT_FALSE(action->toolTip().isEmpty());
        ++named;
    }
    // Shows that the loop really reached every button and did not pass by visiting none.
    EXPECT_EQ(named, 9);
}
