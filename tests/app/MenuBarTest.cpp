// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LaterKinds.h"
#include "tests/support/MenuProbe.h"

#include "framework/platform/MenuBuilder.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QMenu>

#include <memory>

namespace {

// Compares the menu bar of the running program with rows written out by hand: popup title, item
// text, command, enabled, checked. Small builders assemble the expected rows in display order,
// sharing the View rows between the windowless and the document menus; ReadMenuBar supplies the
// actual ones and expectRows compares them in turn. Commands go through the main frame, and events
// are processed after each before the bar or the active window is read. The last test leaves the
// frame aside and compares a popup from CMenuBuilder with plain QMenus.
constexpr bool E = true;   // enabled
constexpr bool D = false;  // disabled
// Same value as E: the column gives a flag its meaning, the fourth of a row being enabled and the
// fifth checked, so a row ending in E, C is an enabled item with a tick.
constexpr bool C = true;   // checked

std::vector<MenuRow> viewRows()
{
    // Both are expected ticked because the tests that use these rows never switch the toolbar or
    // the status bar off.
    return {{"&View", "&Toolbar", ID_VIEW_TOOLBAR, E, C}, {"&View", "&Status Bar", ID_VIEW_STATUS_BAR, E, C}};
}

std::vector<MenuRow> noWindowMenu()
{
    // A separator is a row too, with the text "-", command 0 and the enabled flag set, so a
    // missing or moved separator fails the comparison. The recent file item is disabled since no
    // file has been opened or saved.
    std::vector<MenuRow> rows = {
        {"&File", "&New\tCtrl+N", ID_FILE_NEW, E, false},
        {"&File", "&Open...\tCtrl+O", ID_FILE_OPEN, E, false},
        {"&File", "-", 0, E, false},
        {"&File", "P&rint Setup...", ID_FILE_PRINT_SETUP, E, false},
        {"&File", "-", 0, E, false},
        {"&File", "Recent File", ID_FILE_MRU_FILE1, D, false},
        {"&File", "-", 0, E, false},
        {"&File", "E&xit", ID_APP_EXIT, E, false},
    };
    for (const MenuRow& r : viewRows())
        rows.push_back(r);
    rows.push_back({"&Help", "&About Vistrel...", ID_APP_ABOUT, E, false});
    return rows;
}

// The popups every document window shares before its kind's own popup.
std::vector<MenuRow> documentMenuHead(bool printing)
{
    // The printing flag decides only Print and Print Preview; Print Setup stays enabled for each
    // kind, as it does with no window open. The Edit items are disabled because the document is
    // new and nothing has been changed or selected.
    std::vector<MenuRow> rows = {
        {"&File", "&New\tCtrl+N", ID_FILE_NEW, E, false},
        {"&File", "&Open...\tCtrl+O", ID_FILE_OPEN, E, false},
        {"&File", "&Close", ID_FILE_CLOSE, E, false},
        {"&File", "&Save\tCtrl+S", ID_FILE_SAVE, E, false},
        {"&File", "Save &As...", ID_FILE_SAVE_AS, E, false},
        {"&File", "-", 0, E, false},
        {"&File", "&Print...\tCtrl+P", ID_FILE_PRINT, printing, false},
        {"&File", "Print Pre&view", ID_FILE_PRINT_PREVIEW, printing, false},
        {"&File", "P&rint Setup...", ID_FILE_PRINT_SETUP, E, false},
        {"&File", "-", 0, E, false},
        {"&File", "Recent File", ID_FILE_MRU_FILE1, D, false},
        {"&File", "-", 0, E, false},
        {"&File", "E&xit", ID_APP_EXIT, E, false},
        {"&Edit", "&Undo\tCtrl+Z", ID_EDIT_UNDO, D, false},
        {"&Edit", "-", 0, E, false},
        {"&Edit", "Cu&t\tCtrl+X", ID_EDIT_CUT, D, false},
        {"&Edit", "&Copy\tCtrl+C", ID_EDIT_COPY, D, false},
        {"&Edit", "&Paste\tCtrl+V", ID_EDIT_PASTE, D, false},
    };
    for (const MenuRow& r : viewRows())
        rows.push_back(r);
    return rows;
}

// Window and Help of a document window; the list of open windows names windowTitle.
std::vector<MenuRow> documentMenuTail(const std::string& windowTitle)
{
    std::vector<MenuRow> rows = {
        {"&Window", "&New Data View", ID_WINDOW_NEW, E, false},
        {"&Window", "New &Lines and Markers View", ID_NEW_LINES_MARKERS_VIEW, E, false},
        {"&Window", "New Columns Vi&ew", ID_NEW_COLUMNS_VIEW, E, false},
        {"&Window", "New Ba&rs View", ID_NEW_BARS_VIEW, E, false},
    };
    // Kinds from LaterKinds add their New commands here, after the Bars item and before the
    // separator, in the order that list gives them.
    for (const WindowKind& kind : LaterKinds())
        rows.push_back({"&Window", kind.menuText, kind.windowCommand, E, false});
    // The window list has one entry, numbered 1 and ticked, so these rows fit only a program with
    // a single window open.
    const std::vector<MenuRow> tail = {
        {"&Window", "-", 0, E, false},
        {"&Window", "&Cascade", ID_WINDOW_CASCADE, E, false},
        {"&Window", "&Tile", ID_WINDOW_TILE_HORZ, E, false},
        {"&Window", "&Arrange Icons", ID_WINDOW_ARRANGE, E, false},
        {"&Window", "-", 0, E, false},
        {"&Window", "&1 " + windowTitle, AFX_IDM_FIRST_MDICHILD, E, C},
        {"&Help", "&About Vistrel...", ID_APP_ABOUT, E, false},
    };
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}

void expectRows(const std::vector<MenuRow>& actual, const std::vector<MenuRow>& expected)
{
    // The fatal check returns from this helper before the loop could index past a shorter actual
    // list; the calling test still runs on. Rows are then checked without stopping, so one run
    // reports each row that differs.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "item " << i;
}

} // namespace

TEST(MenuBar, WithNoWindowOpenOffersFileViewAndHelpOnly)
{
    // Cancelling the choice of kind at start-up leaves no window (with one kind
    // registered there is no choice, and closing the window does the same).
    AppFixture app({}, "no such kind");
    ASSERT_TRUE(app.started);
    // Covers the case where the unknown kind name still led to an open window: closing it reaches
    // the same windowless state the checks below need.
    if (app.ActiveChild() != nullptr) {
        ASSERT_TRUE(app.MainFrame()->ExecuteCommand(ID_FILE_CLOSE));
    }
    AppFixture::ProcessEvents();
    ASSERT_EQ(app.ActiveChild(), nullptr);
    EXPECT_EQ(app.MainFrame()->GetShownMenuId(), IDR_MAINFRAME);
    EXPECT_EQ(MenuBarTitles(app.MainFrame()), (std::vector<std::string>{"&File", "&View", "&Help"}));
    expectRows(ReadMenuBar(app.MainFrame()), noWindowMenu());
}

TEST(MenuBar, LastWindowClosedBringsBackTheMainMenu)
{
    // Unlike the test above, this one insists on an open window first, so the bar has to change
    // back from a document menu.
    AppFixture app;
    ASSERT_TRUE(app.started);
    ASSERT_NE(app.ActiveChild(), nullptr);
    ASSERT_TRUE(app.MainFrame()->ExecuteCommand(ID_FILE_CLOSE));
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.ActiveChild(), nullptr);
    expectRows(ReadMenuBar(app.MainFrame()), noWindowMenu());
}

// Each kind of window: its menu, the popup between View and Window, and whether it
// prints. Kinds whose template is not registered yet are skipped.
struct KindCase {
    const char* newName;
    // Compared both with the window's resource ID, to tell whether this kind really opened, and
    // with the menu the frame shows.
    UINT menuId;
    const char* kindPopup;  // nullptr for none
    bool printing;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase; failures then show the kind's name instead of raw bytes.
void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.newName; }

class MenuBarOfWindow : public ::testing::TestWithParam<KindCase> {};

TEST_P(MenuBarOfWindow, ItemsStatesAndChecksFollowTheCommandRouting)
{
    const KindCase kind = GetParam();
    AppFixture app({}, kind.newName);
    ASSERT_TRUE(app.started);
    // Comes before the menu checks so that a kind that did not open, or opened as another kind, is
    // skipped rather than failed.
    if (app.ActiveChild() == nullptr || app.ActiveChild()->GetResourceID() != kind.menuId)
        GTEST_SKIP() << kind.newName << " windows are not registered yet";
    EXPECT_EQ(app.MainFrame()->GetShownMenuId(), kind.menuId);

    std::vector<std::string> titles = {"&File", "&Edit", "&View"};
    if (kind.kindPopup != nullptr)
        titles.push_back(kind.kindPopup);
    titles.insert(titles.end(), {"&Window", "&Help"});
    EXPECT_EQ(MenuBarTitles(app.MainFrame()), titles);

    // The kind's own popup is its view's to check; the rest is the shell's.
    std::vector<MenuRow> rows;
    // rfind with position 0 can match only at the start, so this drops rows whose popup text
    // begins with the kind's title. For "&Line" the rows under "&File" or "&Window" stay; with no
    // kind popup nothing is dropped.
    for (const MenuRow& r : ReadMenuBar(app.MainFrame()))
        if (kind.kindPopup == nullptr || r.popup.rfind(kind.kindPopup, 0) != 0)
            rows.push_back(r);
    std::vector<MenuRow> expected = documentMenuHead(kind.printing);
    // The title is read from the live window, so the expected list entry follows whatever name the
    // new document was given.
    for (const MenuRow& r : documentMenuTail(app.ActiveChild()->GetWindowText()))
        expected.push_back(r);
    expectRows(rows, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MenuBarOfWindow,
                         ::testing::Values(KindCase{"Data View", IDR_DATAVIEW, nullptr, true},
                                           KindCase{"Lines And Markers", IDR_LINESMARKERS, "&Line", false},
                                           KindCase{"Column Chart", IDR_COLUMNCHART, "B&lock", false},
                                           KindCase{"Bar Chart", IDR_BARCHART, "B&lock", false}),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces in parameter names: "Lines And
                             // Markers" becomes LinesAndMarkers.
                             std::string name = info.param.newName;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(MenuBar, WindowListNamesEveryOpenWindowAndActivatesTheChosenOne)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CMDIChildWnd* first = app.ActiveChild();
    ASSERT_TRUE(app.MainFrame()->ExecuteCommand(ID_WINDOW_NEW));
    AppFixture::ProcessEvents();
    CMDIChildWnd* second = app.ActiveChild();
    ASSERT_NE(second, first);

    std::vector<MenuRow> list;
    // Window entries take consecutive commands from AFX_IDM_FIRST_MDICHILD upward, so the lower
    // bound alone separates them from the other items.
    for (const MenuRow& r : ReadMenuBar(app.MainFrame()))
        if (r.id >= AFX_IDM_FIRST_MDICHILD)
            list.push_back(r);
    // The second window of the same document gives the titles their :1 and :2 endings, and the
    // tick sits on the second because the new window became the active one.
    const std::vector<MenuRow> expected = {
        {"&Window", "&1 Data View 1:1", AFX_IDM_FIRST_MDICHILD, E, false},
        {"&Window", "&2 Data View 1:2", AFX_IDM_FIRST_MDICHILD + 1, E, C},
    };
    EXPECT_EQ(list, expected);

    // The first entry's command stands for window 1, which is inactive at this point, so the check
    // below fails if choosing it does nothing.
    ASSERT_TRUE(app.MainFrame()->ExecuteCommand(AFX_IDM_FIRST_MDICHILD));
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.ActiveChild(), first);
}

// A menu item's accessible name is its text without the key, which it offers as its key
// binding; the menu looks exactly as when the key was part of the text.
TEST(MenuItems, NameWithoutTheKeyAndLookUnchanged)
{
    const MenuItem popup = MenuItem::Popup("&File", {MenuItem::Command("&New\tCtrl+N", ID_FILE_NEW),
                                                     MenuItem::Command("Save &As...", ID_FILE_SAVE_AS),
                                                     MenuItem::Command("&Close\tCtrl+F4", ID_FILE_CLOSE)});
    // Built without a parent, so the unique_ptr is the popup's only owner.
    std::unique_ptr<QMenu> built(CMenuBuilder::BuildPopup(popup, nullptr));
    // The reference for the look: here the key stays in the text after the tab, which QMenu draws
    // in a column of its own.
    QMenu plain("&File");
    for (const char* text : {"&New\tCtrl+N", "Save &As...", "&Close\tCtrl+F4"})
        plain.addAction(text);
    // Both menus are shown at the same point and given their events before the pictures are taken,
    // so that they are laid out alike.
    for (QMenu* menu : {built.get(), &plain}) {
        menu->popup(QPoint(0, 0));
        AppFixture::ProcessEvents();
    }
    EXPECT_EQ(built->grab().toImage(), plain.grab().toImage());
    // A control for the comparison above: if pictures with and without keys were equal, that match
    // would prove nothing about the keys being drawn.
    QMenu keyless("&File");
    for (const char* text : {"&New", "Save &As...", "&Close"})
        keyless.addAction(text);
    keyless.popup(QPoint(0, 0));
    AppFixture::ProcessEvents();
    EXPECT_NE(keyless.grab().toImage(), plain.grab().toImage()) << "the keys show";
    keyless.close();

    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(built.get())->child(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), "New");
    EXPECT_EQ(item->text(QAccessible::Accelerator).toStdString(), "Ctrl+N");
    // ShownText joins the text and the key again with a tab; an item without a key gives its text
    // alone, with no trailing tab.
    EXPECT_EQ(CMenuBuilder::ShownText(built->actions()[0]).toStdString(), "&New\tCtrl+N");
    EXPECT_EQ(CMenuBuilder::ShownText(built->actions()[1]).toStdString(), "Save &As...");
    // The key acts only within the open menu, where the frame's accelerators do not reach.
    EXPECT_EQ(built->actions()[0]->shortcutContext(), Qt::WidgetShortcut);
    for (QMenu* menu : {built.get(), &plain})
        menu->close();
}
