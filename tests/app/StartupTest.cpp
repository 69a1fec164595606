// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VistrelApp.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/core/ResourceSet.h"
#include "resources/ResourceIds.h"
#include "views/WindowKindTable.h"
#include "tests/support/AppFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

namespace {

// A way to spoil the resources that the main frame's creation needs.
struct BrokenResource {
    const char* name;
    std::function<void(CResourceSet&)> spoil;
};

// Needed for readable failures, since a std::function member has no useful printed form.
void PrintTo(const BrokenResource& c, std::ostream* out) { *out << c.name; }

class StartupFailure : public ::testing::TestWithParam<BrokenResource> {};

} // namespace

TEST_P(StartupFailure, EndsStartUpWhenABarCannotBeMade)
{
    QTemporaryDir settings;
    // This test builds the application itself instead of through AppFixture, so it points the
    // settings at a temporary folder before the application exists.
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    // A copy, so that spoiling it leaves the program's shared resource set intact for the restore
    // below.
    CResourceSet broken = VistrelResources();
    GetParam().spoil(broken);
    {
        CVistrelApp app;
        // Switched after the application is constructed but before InitInstance, which creates the
        // main frame from the current set. The block ends the application's life while broken
        // still exists.
        AfxSetResourceSet(&broken);
        app.SetArguments({});
        EXPECT_FALSE(app.InitInstance());
        // A failed start must not leave a pointer to a half-made main window behind.
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        app.ExitInstance();
    }
    // The global setting still points at the local broken, so it has to be turned back before this
    // function ends and the set is destroyed.
    AfxSetResourceSet(&VistrelResources());
    AppFixture::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Resources, StartupFailure,
    ::testing::Values(BrokenResource{"NoToolbar", [](CResourceSet& r) { r.toolbars.clear(); }},
                      BrokenResource{"NoToolbarImages",
                                     [](CResourceSet& r) { r.toolbars[IDR_MAINFRAME].bitmap = ":/no/such.png"; }},
                      BrokenResource{"TooFewToolbarImages",
                                     [](CResourceSet& r) {
                                         auto& buttons = r.toolbars[IDR_MAINFRAME].buttons;
                                         // One button more while the bitmap stays as it was, so
                                         // the images no longer suffice for the buttons.
                                         buttons.push_back(ID_FILE_CLOSE);
                                     }},
                      BrokenResource{"NoIndicatorString", [](CResourceSet& r) { r.strings.erase(ID_INDICATOR_NUM); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Icons, MainWindowAndChildWindowsCarryTheirIconsInEverySize)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const QIcon mainIcon = app.MainFrame()->GetWidget()->windowIcon();
    const QIcon childIcon = app.ActiveChild()->GetWidget()->windowIcon();
    for (const QIcon& icon : {mainIcon, childIcon}) {
        ASSERT_FALSE(icon.isNull());
        // QIcon scales a pixmap down but not up, so getting 48 by 48 back needs an image at least
        // that large.
        for (int size : {16, 32, 48})
            EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    }
    // The data list's icon is its template's, not the program's.
    EXPECT_NE(mainIcon.pixmap(32, 32).toImage(), childIcon.pixmap(32, 32).toImage());
    // The application's icon, lent to each child window while it is made, is unset
    // again, so that windows without an icon of their own still show none.
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}

TEST(WindowMenu, TileLaysWindowsSideBySideAndCascadeOverlapsThem)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CMDIFrameWnd* frame = app.MainFrame();
    ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_NEW));
    AppFixture::ProcessEvents();
    const auto children = frame->GetChildFrames();
    ASSERT_EQ(children.size(), 2u);
    // Reads the geometry anew at each call, so the same lambda serves after tiling and again after
    // cascading.
    auto geometry = [&](std::size_t i) { return children[i]->GetWidget()->geometry(); };

    ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_TILE_HORZ));
    EXPECT_FALSE(geometry(0).intersects(geometry(1)));
    const QRect area = frame->GetMdiArea()->viewport()->rect();
    // The windows do not overlap, and the smallest rectangle around both is the whole client area,
    // so together they reach all its edges.
    EXPECT_EQ(geometry(0).united(geometry(1)), area);

    ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_CASCADE));
    EXPECT_TRUE(geometry(0).intersects(geometry(1)));
    // Overlapping alone would also hold for two windows exactly on top of each other; the corners
    // must differ as well.
    EXPECT_NE(geometry(0).topLeft(), geometry(1).topLeft());
}

TEST(WindowMenu, ArrangeIconsLinesMinimisedWindowsUpAlongTheBottom)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CMDIFrameWnd* frame = app.MainFrame();
    ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_NEW));
    AppFixture::ProcessEvents();
    const auto children = frame->GetChildFrames();
    ASSERT_EQ(children.size(), 2u);
    for (CMDIChildWnd* child : children)
        child->GetWidget()->showMinimized();
    // Lets the minimising take effect before the command arranges the windows.
    AppFixture::ProcessEvents();
    ASSERT_TRUE(frame->ExecuteCommand(ID_WINDOW_ARRANGE));
    const int bottom = frame->GetMdiArea()->viewport()->height();
    const QRect first = children[0]->GetWidget()->geometry();
    const QRect second = children[1]->GetWidget()->geometry();
    // QRect::bottom() is top + height - 1, so a window at top 170 with height 30 in an area 200
    // high has bottom 199. The same applies to right(), so the second window starts directly
    // beside the first.
    EXPECT_EQ(first.bottom() + 1, bottom);
    EXPECT_EQ(second.bottom() + 1, bottom);
    EXPECT_EQ(first.left(), 0);
    EXPECT_EQ(second.left(), first.right() + 1);
}
