// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/CascadeLayout.h"

#include <gtest/gtest.h>

#include <QRect>

#include <set>
#include <string>
#include <utility>

namespace {

struct LayoutCase {
    const char* name;
    QSize area;
    QSize preferred;
    int step;
    int count;
    // Whether every one of the count windows has a place of its own.
    bool distinct;
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class CascadeLayoutFor : public ::testing::TestWithParam<LayoutCase> {};

} // namespace

// Whatever the workspace, the layout has places, each window lies inside the workspace
// when it can, and a workspace with room gives each window a place of its own.
TEST_P(CascadeLayoutFor, PlacesEveryWindowInsideTheWorkspace)
{
    const LayoutCase c = GetParam();
    const CCascadeLayout layout = CCascadeLayout::ForCount(c.area, c.preferred, c.step, 150, c.count);
    ASSERT_GE(layout.PlaceCount(), 1);
    const QRect workspace(QPoint(0, 0), c.area.expandedTo(layout.WindowSize()));
    std::set<std::pair<int, int>> corners;
    for (int i = 0; i < c.count; ++i) {
        const QRect window(layout.Place(i), layout.WindowSize());
        EXPECT_TRUE(workspace.contains(window)) << i;
        corners.emplace(window.x(), window.y());
    }
    if (c.distinct) {
        EXPECT_EQ(int(corners.size()), c.count);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Workspaces, CascadeLayoutFor,
    ::testing::Values(LayoutCase{"TwentyInALargeWorkspace", {1000, 640}, {408, 428}, 24, 20, true},
                      LayoutCase{"OneAtFullSize", {1000, 640}, {408, 428}, 24, 1, true},
                      LayoutCase{"HundredInASmallWorkspace", {500, 400}, {408, 428}, 24, 100, false},
                      LayoutCase{"WorkspaceSmallerThanAWindow", {300, 150}, {408, 428}, 24, 3, false},
                      LayoutCase{"EmptyWorkspace", {0, 0}, {408, 428}, 24, 3, false},
                      LayoutCase{"NoStep", {800, 600}, {408, 428}, 0, 5, true},
                      LayoutCase{"NoWindows", {800, 600}, {408, 428}, 24, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A column that would leave the workspace starts again at the top, right of the one
// before by the length of its diagonal and the half of a title bar with the caption.
TEST(CascadeLayout, StartsANewColumnPastTheCaptionsOfTheLastOne)
{
    const CCascadeLayout layout(QSize(1000, 500), QSize(400, 428), 24, 100);
    ASSERT_EQ(layout.Rows(), 4);
    ASSERT_EQ(layout.Columns(), 2);
    EXPECT_EQ(layout.Place(3), QPoint(72, 72));
    EXPECT_EQ(layout.Place(4), QPoint(72 + 250, 0));
    EXPECT_EQ(layout.Place(8), QPoint(0, 0));
}
