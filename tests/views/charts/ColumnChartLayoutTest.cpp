// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/views/charts/ChartTestSeries.h"
#include "views/charts/ColumnChartLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Computes column chart layouts for given client sizes and series and compares them with numbers
// worked out by hand, without a window or a paint. The table checks the axes, the spacing, the
// scale, the tick counts and the first and last column, including the extremes where a step or
// unit becomes 0 or a coordinate would overflow. Two further tests follow one example tick by tick
// and check the end of a long series. In each, a layout is computed from the series first and then
// asked for columns by index and value.
const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// step is the distance between columns, (width - 150) / (entries + 1), and unit the pixels per
// value, (height - 100) / scaleMaximum, both in whole numbers. For 600 x 400 and 20 entries up to
// 9 that is 450 / 21 = 21 and 300 / 10 = 30.
struct ColumnCase {
    std::string name;
    int width, height;
    std::vector<std::int32_t> values;
    std::int64_t step, scaleMaximum, unit;
    // Ticks stop before the end of the axis: a unit of 30 on 300 pixels gives 9, not 10, as the
    // tenth would fall on the end. A step or unit of 0 gives none.
    std::size_t xTicks, yTicks;
    CRect firstColumn, lastColumn;  // ignored without entries
};

class ColumnChartLayoutCases : public ::testing::TestWithParam<ColumnCase> {};

} // namespace

TEST_P(ColumnChartLayoutCases, SpacingTicksAndColumns)
{
    const ColumnCase& c = GetParam();
    const CArray<std::int32_t> values = SeriesOf(c.values);
    const ColumnChartLayout l = ColumnChartLayout::Compute({0, 0, c.width, c.height}, values);
    const std::vector<CRect> columns = Columns(l, values);
    const XYAxesLayout& a = l.axes;
    EXPECT_EQ(a.x0, 50);
    EXPECT_EQ(a.y0, c.height - 50);
    EXPECT_EQ(a.xEnd, c.width - 100);
    EXPECT_EQ(a.yTop, 50);
    EXPECT_EQ(a.step, c.step);
    EXPECT_EQ(l.scaleMaximum, c.scaleMaximum);
    EXPECT_EQ(a.unit, c.unit);
    EXPECT_EQ(a.xTicks.size(), c.xTicks);
    EXPECT_EQ(a.yTicks.size(), c.yTicks);
    EXPECT_EQ(a.zeroLabel, CPoint(20, c.height - 57));
    // front and back may not be called on an empty vector.
    if (!c.values.empty()) {
        EXPECT_EQ(columns.front(), c.firstColumn);
        EXPECT_EQ(columns.back(), c.lastColumn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnChartLayoutCases,
    ::testing::Values(
        // 21 X ticks for 20 columns: the last tick has no column.
        ColumnCase{"TwentyEntriesUpToNine", 600, 400, UpToNine(20), 21, 10, 30, 21, 9, {61, 80, 81, 350},
                   {460, 350, 480, 350}},
        ColumnCase{"SingleEntry", 600, 400, {4}, 225, 4, 75, 1, 3, {265, 50, 285, 350}, {265, 50, 285, 350}},
        ColumnCase{"Empty", 600, 400, {}, 450, 1, 300, 0, 0, {}, {}},
        // A column of value 0 has no height; a negative one reaches below the axis.
        ColumnCase{"ZeroValue", 600, 400, {0, 3}, 150, 4, 75, 2, 3, {190, 350, 210, 350}, {340, 125, 360, 350}},
        ColumnCase{"NegativeValue", 600, 400, {-2, 4}, 150, 4, 75, 2, 3, {190, 500, 210, 350},
                   {340, 50, 360, 350}},
        ColumnCase{"StepZero", 201, 400, Repeated(51, 2), 0, 2, 150, 0, 1, {40, 50, 60, 350}, {40, 50, 60, 350}},
        ColumnCase{"UnitZero", 600, 400, {301}, 225, 302, 0, 1, 0, {265, 350, 285, 350}, {265, 350, 285, 350}},
        ColumnCase{"LargestIntScale", 600, 400, {kMax}, 225, 2147483648LL, 0, 1, 0, {265, 350, 285, 350},
                   {265, 350, 285, 350}},
        // 350 + 300 * 2^31 does not fit in 32 bits: the top is held at the largest int.
        ColumnCase{"SmallestIntSaturates", 600, 400, {kMin}, 225, 1, 300, 1, 0, {265, kMax, 285, 350},
                   {265, kMax, 285, 350}},
        ColumnCase{"SmallestChartWindow", 201, 201, {5}, 25, 6, 16, 2, 6, {65, 71, 85, 151}, {65, 71, 85, 151}}),
    [](const auto& info) { return info.param.name; });

TEST(ColumnChartLayout, WorkedExampleTicksAndLabels)
{
    const CArray<std::int32_t> values = SeriesOf(UpToNine(20));
    const ColumnChartLayout l = ColumnChartLayout::Compute({0, 0, 600, 400}, values);
    const XYAxesLayout& a = l.axes;
    EXPECT_EQ(a.zeroLabel, CPoint(20, 343));
    ASSERT_EQ(a.yTicks.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        // The first tick is one unit above the origin, at 350 - 30 = 320, and carries the label 1;
        // the label sits 7 pixels higher than its tick.
        const int y = 320 - 30 * int(k);
        EXPECT_EQ(a.yTicks[k], (ChartTick{{45, y}, {55, y}, {20, y - 7}, std::int64_t(k + 1)}));
    }
    ASSERT_EQ(a.xTicks.size(), 21u);
    for (std::size_t k = 0; k < 21; ++k) {
        const int x = 71 + 21 * int(k);
        EXPECT_EQ(a.xTicks[k], (ChartTick{{x, 345}, {x, 355}, {x - 5, 357}, std::int64_t(k + 1)}));
        // Column k stands centred over the tick labelled k + 1.
        if (k < 20) {
            // A column is 20 pixels wide, so its centre is 10 from its left side. The tick at k =
            // 20 has no entry behind it and must not be looked up.
            EXPECT_EQ(l.Column(std::int64_t(k), values[std::int64_t(k)]).left + 10, x);
        }
    }
}

// The index is zero-based, so entry 1499 is the 1500th. The value 6 is also the scale, so the
// column fills the height from 350 up to 50.
TEST(ColumnChartLayout, EveryEntryOfALongSeriesIsLaidOut)
{
    const ColumnChartLayout l = ColumnChartLayout::Compute({0, 0, 3000, 400}, SeriesOf(Repeated(1500, 6)));
    // step = 2850 / 1501 = 1, so the last column is centred at 50 + 1500.
    EXPECT_EQ(l.Column(1499, 6), CRect(1540, 50, 1560, 350));
}
