// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/views/charts/ChartTestSeries.h"
#include "views/charts/BarChartLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Checks the bar chart's geometry as plain numbers, without a window. A table of cases runs
// through one parameterised test that compares the axes, spacing, tick counts and outermost bars;
// separate tests then pin exact tick positions and a series far longer than the axis has pixels.
// The layouts are computed for rectangles that start at 0, 0, so the expected margins read
// directly as coordinates.
const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct BarCase {
    std::string name;
    int width, height;
    std::vector<std::int32_t> values;
    // Spacing and unit are expected as whole quotients of the axis lengths: at 600 by 400, 300
    // pixels over 20 entries give 15, and 450 over a maximum of 100 gives 4. The maximum needs 64
    // bits, as it is 2147483648 for the largest int.
    std::int64_t rowSpacing, scaleMaximum, valueUnit;
    std::size_t entryTicks, valueTicks;
    // The first entry has the lowest bar. A negative value puts the right edge left of the left
    // one: -3 at a unit of 450 ends at 50 - 1350 = -1300.
    CRect firstBar, lastBar;  // ignored without entries
};

class BarChartLayoutCases : public ::testing::TestWithParam<BarCase> {};

} // namespace

TEST_P(BarChartLayoutCases, SpacingTicksAndBars)
{
    const BarCase& c = GetParam();
    const CArray<std::int32_t> values = SeriesOf(c.values);
    const BarChartLayout l = BarChartLayout::Compute({0, 0, c.width, c.height}, values);
    const std::vector<CRect> bars = Bars(l, values);
    EXPECT_EQ(l.x0, 50);
    EXPECT_EQ(l.y0, c.height - 50);
    EXPECT_EQ(l.xEnd, c.width - 100);
    EXPECT_EQ(l.yTop, 50);
    EXPECT_EQ(l.rowSpacing, c.rowSpacing);
    EXPECT_EQ(l.scaleMaximum, c.scaleMaximum);
    EXPECT_EQ(l.valueUnit, c.valueUnit);
    EXPECT_EQ(l.entryTicks.size(), c.entryTicks);
    EXPECT_EQ(l.valueTicks.size(), c.valueTicks);
    EXPECT_EQ(l.zeroLabel, CPoint(50, c.height - 43));
    // front() and back() need at least one bar, which an empty series does not give.
    if (!c.values.empty()) {
        EXPECT_EQ(bars.front(), c.firstBar);
        EXPECT_EQ(bars.back(), c.lastBar);
    }
    // Ticks stay strictly inside their axes.
    for (const ChartTick& t : l.entryTicks)
        EXPECT_GT(t.from.y + 2, l.yTop);
    // With a unit of 45 a tenth tick would fall at 500, on xEnd itself, so nine are expected.
    for (const ChartTick& t : l.valueTicks)
        EXPECT_LT(t.from.x, l.xEnd);
}

// In these rows the maximum is the largest value, one more if that is odd, and 1 if none is
// positive: 91 gives 92, 100 stays 100. In the narrow window 90 / 92 is 0, so the bars have no
// length and there are no value ticks.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarChartLayoutCases,
    ::testing::Values(
        // The 20th bar is centred on the top of the axis and gets no tick.
        BarCase{"TwentyEntriesUpToNine", 600, 400, UpToNine(20), 15, 10, 45, 19, 9, {50, 329, 455, 341},
                {50, 44, 50, 56}},
        BarCase{"SevenEntriesAllTicked", 600, 400, UpToNine(7), 42, 10, 45, 7, 9, {50, 302, 455, 314},
                {50, 50, 275, 62}},
        BarCase{"FiveAndHundred", 600, 400, {5, 100}, 150, 100, 4, 1, 112, {50, 194, 70, 206}, {50, 44, 450, 56}},
        // Rows 10 apart: bars 12 high overlap their neighbours by 2 pixels.
        BarCase{"ThirtyEntriesOverlap", 600, 400, UpToNine(30), 10, 10, 45, 29, 9, {50, 334, 455, 346},
                {50, 44, 95, 56}},
        BarCase{"NoPositiveValue", 600, 400, {0, -3}, 150, 1, 450, 1, 0, {50, 194, 50, 206}, {50, 44, -1300, 56}},
        BarCase{"Empty", 600, 400, {}, 300, 1, 450, 0, 0, {}, {}},
        // More entries than the axis has pixels: no entry ticks, the paint still finishes.
        BarCase{"RowSpacingZero", 600, 400, Repeated(301, 1), 0, 2, 225, 0, 1, {50, 344, 275, 356},
                {50, 344, 275, 356}},
        BarCase{"ValueUnitZero", 600, 400, {1000}, 300, 1000, 0, 0, 0, {50, 44, 50, 56}, {50, 44, 50, 56}},
        BarCase{"NarrowWindowUnitZero", 240, 400, {91, 3}, 150, 92, 0, 1, 0, {50, 194, 50, 206}, {50, 44, 50, 56}},
        BarCase{"LargestIntScale", 600, 400, {2147483647}, 300, 2147483648LL, 0, 0, 0, {50, 44, 50, 56},
                {50, 44, 50, 56}},
        // 50 - 450 * 2^31 does not fit in 32 bits: the bar's end is held at the smallest int.
        BarCase{"SmallestIntSaturates", 600, 400, {kMin, 0}, 150, 1, 450, 1, 0, {50, 194, kMin, 206},
                {50, 44, 50, 56}},
        BarCase{"SmallestChartWindow", 201, 201, {5}, 101, 6, 8, 0, 6, {50, 44, 90, 56}, {50, 44, 90, 56}}),
    [](const auto& info) { return info.param.name; });

TEST(BarChartLayout, WorkedExampleTicksAndLabels)
{
    const CArray<std::int32_t> values = SeriesOf(UpToNine(20));
    const BarChartLayout l = BarChartLayout::Compute({0, 0, 600, 400}, values);
    // This must stop the test on failure, since the reads below need the ticks to exist.
    ASSERT_EQ(l.entryTicks.size(), 19u);
    EXPECT_EQ(l.entryTicks.front(), (ChartTick{{45, 333}, {55, 333}, {20, 325}, 1}));
    EXPECT_EQ(l.entryTicks.back(), (ChartTick{{45, 63}, {55, 63}, {20, 55}, 19}));
    ASSERT_EQ(l.valueTicks.size(), 9u);
    for (std::size_t j = 0; j < 9; ++j) {
        const int x = 95 + 45 * int(j);
        EXPECT_EQ(l.valueTicks[j], (ChartTick{{x, 345}, {x, 355}, {x - 5, 357}, std::int64_t(j + 1)}));
    }
    // Bar i belongs to the tick labelled i + 1, two pixels below it.
    for (std::size_t i = 0; i < 19; ++i)
        EXPECT_EQ(l.Bar(std::int64_t(i), values[std::int64_t(i)]).top + 6 - 2, l.entryTicks[i].from.y);
}

TEST(BarChartLayout, TwoEntriesOfFiveAndHundred)
{
    const BarChartLayout l = BarChartLayout::Compute({0, 0, 600, 400}, SeriesOf({5, 100}));
    ASSERT_EQ(l.entryTicks.size(), 1u);
    EXPECT_EQ(l.entryTicks[0], (ChartTick{{45, 198}, {55, 198}, {20, 190}, 1}));
    // The last tick that fits is 112, at 50 + 112 * 4 = 498; the next would be at 502, past the
    // axis end at 500.
    EXPECT_EQ(l.valueTicks.back(), (ChartTick{{498, 345}, {498, 355}, {493, 357}, 112}));
}

TEST(BarChartLayout, EveryEntryOfALongSeriesIsLaidOut)
{
    const BarChartLayout l = BarChartLayout::Compute({0, 0, 600, 400}, SeriesOf(Repeated(2500, 4)));
    // With 2500 entries on 300 pixels the spacing is 0, so even the last bar stays centred on y0
    // at 350, while its length still follows the unit of 450 / 4 = 112.
    EXPECT_EQ(l.Bar(2499, 4), CRect(50, 344, 50 + 4 * 112, 356));
}
