// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/views/charts/ChartTestSeries.h"
#include "views/charts/LinesMarkersLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Checks chart geometry as plain numbers: a window size and a series go into
// LinesMarkersLayout::Compute, and the spacing, scale, ticks, points and marker boxes that come
// out are compared with literal coordinates. A table takes one parameterised test through ordinary
// sizes and through limits such as a step or unit of 0 and both ends of the int range. Separate
// tests follow a 20-entry layout tick by tick, take the last point of a long series, and hold
// ValuesThatMayShow against the marker boxes it has to cover.
const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// One row of the table: window size and values go in, the rest is expected. The step, scale and
// unit are 64-bit because the scale can pass the int range: a largest value of 2147483647 gives
// 2147483648.
struct LinesCase {
    std::string name;
    int width, height;
    std::vector<std::int32_t> values;
    std::int64_t step, scaleMaximum, unit;
    std::size_t xTicks, yTicks;
    CPoint firstPoint, lastPoint;  // ignored without entries
    CRect firstMarker;
};

class LinesMarkersLayoutCases : public ::testing::TestWithParam<LinesCase> {};

} // namespace

TEST_P(LinesMarkersLayoutCases, SpacingTicksPointsAndMarkers)
{
    const LinesCase& c = GetParam();
    const CArray<std::int32_t> values = SeriesOf(c.values);
    const LinesMarkersLayout l = LinesMarkersLayout::Compute({0, 0, c.width, c.height}, values);
    const std::vector<CPoint> points = Points(l, values);
    const std::vector<CRect> markers = Markers(l, values);
    const XYAxesLayout& a = l.axes;
    EXPECT_EQ(a.step, c.step);
    EXPECT_EQ(l.scaleMaximum, c.scaleMaximum);
    EXPECT_EQ(a.unit, c.unit);
    EXPECT_EQ(a.xTicks.size(), c.xTicks);
    EXPECT_EQ(a.yTicks.size(), c.yTicks);
    // Without entries there are no points or markers, and front() or back() on an empty vector is
    // undefined.
    if (!c.values.empty()) {
        EXPECT_EQ(points.front(), c.firstPoint);
        EXPECT_EQ(points.back(), c.lastPoint);
        EXPECT_EQ(markers.front(), c.firstMarker);
    }
    // Ticks only strictly before the end of the X axis.
    for (const ChartTick& t : a.xTicks)
        EXPECT_LT(t.from.x, a.xEnd);
}

// The numbers follow from margins that sum to 150 across and 100 down. At 600 x 400 the axes meet
// at (50, 350): 20 entries give a step of 450 / 20 = 22, a largest value of 9 gives a scale of 10
// and a unit of 300 / 10 = 30, so the first point is (50 + 22, 350 - 9 * 30) = (72, 80). A tick at
// the very end of the Y axis is left out as well, hence 9 for a scale of 10; at 201 x 201 the unit
// is 101 / 6 = 16, the sixth tick stops short of the end, and all 6 stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinesMarkersLayoutCases,
    ::testing::Values(
        LinesCase{"SixHundredWide", 600, 400, UpToNine(20), 22, 10, 30, 20, 9, {72, 80}, {490, 350}, {68, 76, 76, 84}},
        // The 20th point lies at the very end of the X axis and gets no tick.
        LinesCase{"SixHundredFiftyWide", 650, 400, UpToNine(20), 25, 10, 30, 19, 9, {75, 80}, {550, 350},
                  {71, 76, 79, 84}},
        LinesCase{"SingleEntry", 600, 400, {3}, 450, 4, 75, 0, 3, {500, 125}, {500, 125}, {496, 121, 504, 129}},
        LinesCase{"Empty", 600, 400, {}, 450, 1, 300, 0, 0, {}, {}, {}},
        // A value of 0 sits on the X axis; its marker is still a full box.
        LinesCase{"ZeroValue", 600, 400, {0, 2}, 225, 2, 150, 1, 1, {275, 350}, {500, 50}, {271, 346, 279, 354}},
        LinesCase{"NegativeValue", 600, 400, {-2, 4}, 225, 4, 75, 1, 3, {275, 500}, {500, 50}, {271, 496, 279, 504}},
        LinesCase{"StepZero", 201, 400, Repeated(52, 0), 0, 1, 300, 0, 0, {50, 350}, {50, 350}, {46, 346, 54, 354}},
        LinesCase{"UnitZero", 600, 400, {301, 0}, 225, 302, 0, 1, 0, {275, 350}, {500, 350}, {271, 346, 279, 354}},
        LinesCase{"LargestIntScale", 600, 400, {kMax}, 450, 2147483648LL, 0, 0, 0, {500, 350}, {500, 350},
                  {496, 346, 504, 354}},
        // 350 + 300 * 2^31 does not fit in 32 bits: the point and its box are held at the largest int.
        LinesCase{"SmallestIntSaturates", 600, 400, {kMin}, 450, 1, 300, 0, 0, {500, kMax}, {500, kMax},
                  {496, kMax, 504, kMax}},
        LinesCase{"SmallestChartWindow", 201, 201, {5, 1}, 25, 6, 16, 2, 6, {75, 71}, {100, 135}, {71, 67, 79, 75}}),
    [](const auto& info) { return info.param.name; });

TEST(LinesMarkersLayout, WorkedExampleTicksStandUnderThePoints)
{
    const CArray<std::int32_t> values = SeriesOf(UpToNine(20));
    const LinesMarkersLayout l = LinesMarkersLayout::Compute({0, 0, 600, 400}, values);
    const std::vector<CPoint> points = Points(l, values);
    const std::vector<CRect> markers = Markers(l, values);
    // An assertion that ends the test, since the loop below indexes 20 ticks.
    ASSERT_EQ(l.axes.xTicks.size(), 20u);
    for (std::size_t k = 0; k < 20; ++k) {
        const int x = 72 + 22 * int(k);
        // The X axis is at y 350, so a tick reaches 5 pixels to either side of it. The numbers
        // start at 1 while k starts at 0.
        EXPECT_EQ(l.axes.xTicks[k], (ChartTick{{x, 345}, {x, 355}, {x - 5, 357}, std::int64_t(k + 1)}));
        EXPECT_EQ(points[k].x, x);
        EXPECT_EQ(markers[k], CRect(x - 4, points[k].y - 4, x + 4, points[k].y + 4));
    }
}

TEST(LinesMarkersLayout, EveryEntryOfALongSeriesIsLaidOut)
{
    const CArray<std::int32_t> values = SeriesOf(Repeated(2000, 1));
    const LinesMarkersLayout l = LinesMarkersLayout::Compute({0, 0, 2150, 400}, values);
    // The step is (2150 - 150) / 2000 = 1, so the last entry is at 50 + 2000 = 2050. A largest
    // value of 1 gives a scale of 2 and a unit of 150, which puts the value 1 at y 200.
    EXPECT_EQ(l.Point(1999, 1), CPoint(2050, 200));
}

// In one column, a value outside the span that ValuesThatMayShow gives puts its marker
// wholly off the clip box, and the span stays about as tall as the clip box.
TEST(LinesMarkersLayout, ValuesThatMayShowHoldEveryMarkerOnTheClipBox)
{
    struct Case {
        const char* name;
        int width, height;
        std::int32_t largest;
        CRect clip;
        std::int32_t lowest, highest;
    };
    const Case cases[] = {
        {"WholeImage", 800, 600, 10, {0, 0, 800, 600}, -100, 100},
        {"Band", 800, 600, 10, {0, 200, 800, 260}, -100, 100},
        {"UnitOne", 800, 600, 500, {0, 0, 800, 600}, -2000, 2000},
        {"UnitOneBandBelowTheAxis", 800, 600, 500, {100, 560, 300, 600}, -2000, 2000},
        {"UnitThree", 600, 400, 97, {0, 0, 600, 400}, -1000, 1000},
        {"ClipBeyondTheValues", 800, 600, 10, {0, 0, 800, 600}, 50, 90},
        {"FarValues", 800, 600, 8, {0, 0, 800, 600}, kMin, kMax},
        {"HugeClip", 800, 600, 8, {kMin, kMin, kMax, kMax}, -100, 100},
    };
    for (const Case& c : cases) {
        // With 5000 entries the step is 650 / 5000 = 0 at a width of 800, so the entries share one
        // column and index 0 can stand for them all below.
        const LinesMarkersLayout l = LinesMarkersLayout::Compute({0, 0, c.width, c.height}, 5000, c.largest);
        ASSERT_EQ(l.axes.step, 0) << c.name;
        ASSERT_GT(l.axes.unit, 0) << c.name;
        const auto [low, high] = l.ValuesThatMayShow(c.clip, c.lowest, c.highest);
        EXPECT_GE(low, c.lowest) << c.name;
        EXPECT_LE(high, c.highest) << c.name;
        // The difference is taken in 64 bits because HugeClip spans more than an int holds. The 8
        // is the height of a marker and the 4 is slack for rounding: Band allows (60 + 8) / 50 + 4
        // = 5 values.
        if (std::int64_t(c.clip.bottom) - c.clip.top < 1000) {
            EXPECT_LE(high - low + 1, (std::int64_t(c.clip.bottom) - c.clip.top + 8) / l.axes.unit + 4) << c.name;
        }
        // Rows alone decide, as the column is shared. Boxes that merely touch do not meet, since a
        // bottom edge is exclusive.
        auto meets = [&c](const CRect& box) { return box.top < c.clip.bottom && c.clip.top < box.bottom; };
        // Every value near the clip box and the axis, and the far ones.
        std::vector<std::int64_t> probes{c.lowest, c.highest, std::int64_t(c.lowest) + 1, std::int64_t(c.highest) - 1};
        for (std::int64_t v = -2100; v <= 2100; ++v)
            probes.push_back(v);
        // Probes outside the case's range are skipped, which also keeps the cast to 32 bits exact.
        for (std::int64_t v : probes) {
            if (v < c.lowest || v > c.highest)
                continue;
            if (meets(l.Marker(0, std::int32_t(v)))) {
                EXPECT_TRUE(v >= low && v <= high) << c.name << ": " << v;
            }
        }
    }
    // With a unit of 0 every marker is the same box; an empty clip box bounds nothing.
    const LinesMarkersLayout flat = LinesMarkersLayout::Compute({0, 0, 800, 600}, 5000, 3000);
    // A largest value of 3000 over 500 pixels gives the unit 0, and the lowest value alone then
    // stands for the whole range.
    ASSERT_EQ(flat.axes.unit, 0);
    EXPECT_EQ(flat.ValuesThatMayShow({0, 0, 800, 600}, -7, 3000), std::make_pair(std::int64_t(-7), std::int64_t(-7)));
    const LinesMarkersLayout tall = LinesMarkersLayout::Compute({0, 0, 800, 600}, 5000, 10);
    EXPECT_EQ(tall.ValuesThatMayShow(CRect(), kMin, kMax), std::make_pair(std::int64_t(kMin), std::int64_t(kMax)));
}
