// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"
#include "framework/windows/View.h"
#include "framework/windows/WindowList.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/MenuProbe.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

QMdiSubWindow* windowOf(CMDIChildWnd* child) { return static_cast<QMdiSubWindow*>(child->GetWidget()); }

// Opens windows on the active document until count are open.
void openWindows(AppFixture& app, std::size_t count, UINT command = ID_WINDOW_NEW)
{
    while (app.MainFrame()->GetChildFrames().size() < count) {
        ASSERT_TRUE(app.MainFrame()->ExecuteCommand(command));
        AppFixture::ProcessEvents();
    }
}

void resizeMain(AppFixture& app, int w, int h)
{
    app.MainFrame()->GetWidget()->resize(w, h);
    AppFixture::ProcessEvents();
}

// The windows whose caption (centred in the title bar) is covered by a window in front,
// or that leave the workspace.
std::vector<std::string> hiddenOrOutside(QMdiArea* area)
{
    std::vector<std::string> faults;
    const QRect workspace(QPoint(0, 0), area->viewport()->size());
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype i = 0; i < stack.size(); ++i) {
        const QMdiSubWindow* w = stack[i];
        if (!w->isVisible())
            continue;
        const std::string name = w->windowTitle().toStdString();
        if (!workspace.contains(w->geometry()))
            faults.push_back(name + " outside");
        const int captionEnd = (w->width() + w->fontMetrics().horizontalAdvance(w->windowTitle())) / 2;
        const QRect title(w->pos(), QSize(std::min(captionEnd, w->width()), w->contentsMargins().top()));
        for (qsizetype j = i + 1; j < stack.size(); ++j)
            if (stack[j]->isVisible() && stack[j]->geometry().intersects(title)) {
                faults.push_back(name + " under " + stack[j]->windowTitle().toStdString());
                break;
            }
    }
    return faults;
}

} // namespace

// A maximised child has no title bar: its caption joins the main one, once.
TEST(Workspace, MaximisedChildShowsItsCaptionOnceInTheMainCaption)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CMDIFrameWnd* main = app.MainFrame();
    windowOf(app.ActiveChild())->showMaximized();
    AppFixture::ProcessEvents();
    EXPECT_EQ(main->GetWindowText(), "Vistrel - [Data View 1]");

    // A second window on the document takes over the maximised state and the caption.
    openWindows(app, 2);
    EXPECT_TRUE(windowOf(app.ActiveChild())->isMaximized());
    EXPECT_EQ(main->GetWindowText(), "Vistrel - [Data View 1:2]");
    main->MDINext();
    AppFixture::ProcessEvents();
    EXPECT_EQ(main->GetWindowText(), "Vistrel - [Data View 1:1]");

    // Save As renames the document while its window is maximised.
    app.ActiveDocument()->SetTitle("cap.dv");
    AppFixture::ProcessEvents();
    EXPECT_EQ(main->GetWindowText(), "Vistrel - [cap.dv:1]");

    windowOf(app.ActiveChild())->showNormal();
    AppFixture::ProcessEvents();
    EXPECT_EQ(main->GetWindowText(), "Vistrel - cap.dv:1");
}

// While another window has the focus, the area names no active window; the caption,
// the menus and the commands keep the child that was active.
TEST(Workspace, CaptionKeepsTheActiveDocumentWhileAnotherWindowHasTheFocus)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    openWindows(app, 2);
    CMDIFrameWnd* main = app.MainFrame();
    CMDIChildWnd* first = main->GetChildFrames().front();
    main->MDIActivate(first);
    AppFixture::ProcessEvents();
    ASSERT_EQ(main->GetWindowText(), "Vistrel - Data View 1:1");

    // What the area hears when another program takes the focus.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    QEvent windowDeactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(main->GetMdiArea(), &windowDeactivate);
    AppFixture::ProcessEvents();
    ASSERT_EQ(main->GetMdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(main->GetWindowText(), "Vistrel - Data View 1:1");
    EXPECT_EQ(main->MDIGetActive(), first);
    EXPECT_EQ(main->GetShownMenuId(), IDR_DATAVIEW);

    // Closing that window meanwhile leaves the other one.
    first->DestroyWindow();
    AppFixture::ProcessEvents();
    EXPECT_EQ(main->GetWindowText(), "Vistrel - Data View 1");
    main->GetChildFrames().front()->DestroyWindow();
    AppFixture::ProcessEvents();
    EXPECT_EQ(main->GetWindowText(), "Vistrel");
}

struct WorkspaceCase {
    const char* name;
    QSize mainSize;
    std::size_t windows;
    // Whether the workspace has room for every title; when not, no window may still be
    // wholly hidden behind another.
    bool titlesShow = true;
};
void PrintTo(const WorkspaceCase& c, std::ostream* out) { *out << c.name; }

struct NewWindowsCase {
    const char* name;
    QSize mainSize;
    UINT arrange;  // ID_WINDOW_TILE_HORZ or ID_WINDOW_CASCADE, before the new windows
};
void PrintTo(const NewWindowsCase& c, std::ostream* out) { *out << c.name; }

class NewWindows : public ::testing::TestWithParam<NewWindowsCase> {};

namespace {

// The places of 30 new windows opened after three windows were arranged.
std::vector<QRect> thirtyNewWindows(const NewWindowsCase& c, QSize& area, int& step, QSize& preferred)
{
    AppFixture app;
    EXPECT_TRUE(app.started);
    resizeMain(app, c.mainSize.width(), c.mainSize.height());
    openWindows(app, 3);
    CMDIFrameWnd* main = app.MainFrame();
    EXPECT_TRUE(main->ExecuteCommand(c.arrange));
    AppFixture::ProcessEvents();
    openWindows(app, 33);
    area = main->GetMdiArea()->viewport()->size();
    const auto children = main->GetChildFrames();
    step = windowOf(children.back())->contentsMargins().top();
    preferred = QSize(400, 400).grownBy(windowOf(children.back())->contentsMargins());
    std::vector<QRect> places;
    for (std::size_t i = 3; i < children.size(); ++i) {
        places.push_back(windowOf(children[i])->geometry());
        // The view inside (with its scroll bars) has the default client size where the
        // workspace allows.
        if (area.width() >= 430 && area.height() >= 430) {
            EXPECT_EQ(children[i]->GetActiveView()->GetWidget()->size(), QSize(400, 400)) << i;
        }
    }
    return places;
}

} // namespace

// Every new window gets the default size and the next place of the cascade: a step right
// and down from the one before, or at the top one step right of the column before when
// that would leave the workspace; the same steps give the same places.
TEST_P(NewWindows, KeepTheDefaultSizeAndRepeatTheirPlaces)
{
    const NewWindowsCase c = GetParam();
    QSize area;
    int step = 0;
    QSize preferred;
    const std::vector<QRect> places = thirtyNewWindows(c, area, step, preferred);
    ASSERT_EQ(places.size(), 30u);
    ASSERT_GT(step, 0);
    const QRect workspace(QPoint(0, 0), area);
    const QSize size = places.front().size();
    // The default size, or the workspace's where it is smaller.
    EXPECT_EQ(size, preferred.boundedTo(area));
    // After Tile the cascade starts again; after Cascade it goes on after the three.
    if (c.arrange == ID_WINDOW_TILE_HORZ) {
        EXPECT_EQ(places.front().topLeft(), QPoint(0, 0));
    } else {
        EXPECT_EQ(places.front().x(), 3 * step);
    }
    QPoint columnStart(places.front().x() - places.front().y(), 0);
    int columns = 1;
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE("window " + std::to_string(i + 4));
        EXPECT_EQ(places[i].size(), size);
        EXPECT_TRUE(workspace.contains(places[i]));
        if (i == 0)
            continue;
        const QPoint next = places[i - 1].topLeft() + QPoint(step, step);
        if (workspace.contains(QRect(next, size))) {
            EXPECT_EQ(places[i].topLeft(), next);
        } else {
            columnStart += QPoint(step, 0);
            if (!workspace.contains(QRect(columnStart, size)))
                columnStart = QPoint(0, 0);
            EXPECT_EQ(places[i].topLeft(), columnStart);
            ++columns;
        }
    }
    // The large workspace starts a second column within thirty windows; the small one
    // has room for one row only.
    EXPECT_GT(columns, 1);
    // Again, in a program started afresh: the same places.
    QSize again;
    EXPECT_EQ(thirtyNewWindows(c, again, step, preferred), places);
}

INSTANTIATE_TEST_SUITE_P(
    Workspaces, NewWindows,
    ::testing::Values(NewWindowsCase{"LargeAfterTile", {1200, 900}, ID_WINDOW_TILE_HORZ},
                      NewWindowsCase{"LargeAfterCascade", {1200, 900}, ID_WINDOW_CASCADE},
                      NewWindowsCase{"SmallAfterTile", {800, 520}, ID_WINDOW_TILE_HORZ},
                      NewWindowsCase{"SmallAfterCascade", {800, 520}, ID_WINDOW_CASCADE},
                      NewWindowsCase{"TinyAfterTile", {300, 260}, ID_WINDOW_TILE_HORZ}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh chart gets the room its 400 x 400 scroll size needs, so it has no scroll bars.
TEST(Workspace, FreshChartWindowShowsNoScrollBarsWhenTheWorkspaceHasRoom)
{
    AppFixture app({}, "Bar Chart");
    ASSERT_TRUE(app.started);
    resizeMain(app, 1000, 800);
    openWindows(app, 2, ID_NEW_BARS_VIEW);
    for (CMDIChildWnd* child : app.MainFrame()->GetChildFrames()) {
        auto* view = qobject_cast<QAbstractScrollArea*>(child->GetActiveView()->GetWidget());
        ASSERT_NE(view, nullptr);
        EXPECT_GE(view->viewport()->width(), 400);
        EXPECT_GE(view->viewport()->height(), 400);
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    }
}

class Cascade : public ::testing::TestWithParam<WorkspaceCase> {};

TEST_P(Cascade, KeepsEveryTitleInSightAndTheActiveWindowInFront)
{
    const WorkspaceCase c = GetParam();
    AppFixture app;
    ASSERT_TRUE(app.started);
    resizeMain(app, c.mainSize.width(), c.mainSize.height());
    openWindows(app, c.windows);
    CMDIFrameWnd* main = app.MainFrame();
    // Activating another window while one is maximised maximises that one.
    windowOf(main->GetChildFrames()[5])->showMaximized();
    CMDIChildWnd* active = main->GetChildFrames()[3];
    main->MDIActivate(active);
    AppFixture::ProcessEvents();
    ASSERT_TRUE(windowOf(active)->isMaximized());
    ASSERT_TRUE(main->ExecuteCommand(ID_WINDOW_CASCADE));
    AppFixture::ProcessEvents();
    QMdiArea* area = main->GetMdiArea();
    EXPECT_EQ(hiddenOrOutside(area), std::vector<std::string>());
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), windowOf(active));
    EXPECT_EQ(app.ActiveChild(), active);
    for (CMDIChildWnd* child : main->GetChildFrames())
        EXPECT_FALSE(windowOf(child)->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(Counts, Cascade,
                         ::testing::Values(WorkspaceCase{"FourteenWindows", {800, 600}, 14},
                                           WorkspaceCase{"TwentyWindows", {1200, 900}, 20},
                                           WorkspaceCase{"SixWindows", {800, 600}, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Window menu lists nine windows, the active one always among them and the only one
// with a check mark (and the only checkable one: the others show no empty box).
TEST(WindowMenu, ListsNineWindowsAndMoreWindowsWithOnlyTheActiveOneChecked)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    openWindows(app, 12);
    CMDIFrameWnd* main = app.MainFrame();
    const auto children = main->GetChildFrames();
    ASSERT_EQ(app.ActiveChild(), children.back());

    std::vector<MenuRow> list;
    std::vector<bool> checkable;
    QMenu* menu = OpenPopup(main, "&Window");
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (const UINT id = CMenuBuilder::CommandId(a); id >= AFX_IDM_FIRST_MDICHILD) {
            list.push_back({"", a->text().toStdString(), id, a->isEnabled(), a->isChecked()});
            checkable.push_back(a->isCheckable());
        }
    std::vector<MenuRow> expected;
    for (int i = 0; i < 8; ++i)
        expected.push_back({"", "&" + std::to_string(i + 1) + " Data View 1:" + std::to_string(i + 1),
                            AFX_IDM_FIRST_MDICHILD + UINT(i), true, false});
    expected.push_back({"", "&9 Data View 1:12", AFX_IDM_FIRST_MDICHILD + 8, true, true});
    expected.push_back({"", "&More Windows...", CWindowList::kMoreWindowsId, true, false});
    EXPECT_EQ(list, expected);
    EXPECT_EQ(checkable, std::vector<bool>({false, false, false, false, false, false, false, false, true, false}));
    main->SetMessageText("");
    emit menu->hovered(menu->actions().back());
    EXPECT_EQ(main->GetMessageText(), "Activate this window");
    emit menu->aboutToHide();

    // An entry activates its window.
    ASSERT_TRUE(main->ExecuteCommand(AFX_IDM_FIRST_MDICHILD + 2));
    EXPECT_EQ(app.ActiveChild(), children[2]);
}

TEST(WindowMenu, HasNoMoreWindowsWithNineOrFewer)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    openWindows(app, 9);
    EXPECT_FALSE(app.MainFrame()->QueryCommand(CWindowList::kMoreWindowsId).m_bEnabled);
    QMenu* menu = OpenPopup(app.MainFrame(), "&Window");
    EXPECT_EQ(FindAction(menu, CWindowList::kMoreWindowsId), nullptr);
    EXPECT_NE(FindAction(menu, AFX_IDM_FIRST_MDICHILD + 8), nullptr);
}

TEST(WindowMenu, MoreWindowsListsEveryWindowAndActivatesTheChosenOne)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    openWindows(app, 11);
    CMDIFrameWnd* main = app.MainFrame();
    const auto children = main->GetChildFrames();
    main->MDIActivate(children[4]);

    const auto run = [&](int row, const QString& button) {
        QStringList shown;
        QString title;
        int current = -1;
        ModalAnswerer::AnswerNext([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* list = modal->findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            current = list->currentRow();
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            list->setCurrentRow(row);
            ModalAnswerer::PressButton(modal, button);
        });
        ASSERT_TRUE(main->ExecuteCommand(CWindowList::kMoreWindowsId));
        AppFixture::ProcessEvents();
        EXPECT_EQ(title, "Select Window");
        EXPECT_EQ(shown.size(), 11);
        EXPECT_EQ(shown.value(10), "Data View 1:11");
        EXPECT_EQ(current, 4);
    };
    run(10, "Cancel");
    EXPECT_EQ(app.ActiveChild(), children[4]);
    run(10, "OK");
    EXPECT_EQ(app.ActiveChild(), children[10]);
}
