#include "tests/views/charts/ChartTestSeries.h"
#include "views/charts/LinesMarkersLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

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
    const CArray<std::int32_t> values = Series(c.values);
    const LinesMarkersLayout l = LinesMarkersLayout::Compute({0, 0, c.width, c.height}, values);
    const std::vector<CPoint> points = Points(l, values);
    const std::vector<CRect> markers = Markers(l, values);
    const XYAxesLayout& a = l.axes;
    EXPECT_EQ(a.step, c.step);
    EXPECT_EQ(l.scaleMaximum, c.scaleMaximum);
    EXPECT_EQ(a.unit, c.unit);
    EXPECT_EQ(a.xTicks.size(), c.xTicks);
    EXPECT_EQ(a.yTicks.size(), c.yTicks);
    if (!c.values.empty()) {
        EXPECT_EQ(points.front(), c.firstPoint);
        EXPECT_EQ(points.back(), c.lastPoint);
        EXPECT_EQ(markers.front(), c.firstMarker);
    }
    // Ticks only strictly before the end of the X axis.
    for (const ChartTick& t : a.xTicks)
        EXPECT_LT(t.from.x, a.xEnd);
}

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
    const CArray<std::int32_t> values = Series(UpToNine(20));
    const LinesMarkersLayout l = LinesMarkersLayout::Compute({0, 0, 600, 400}, values);
    const std::vector<CPoint> points = Points(l, values);
    const std::vector<CRect> markers = Markers(l, values);
    ASSERT_EQ(l.axes.xTicks.size(), 20u);
    for (std::size_t k = 0; k < 20; ++k) {
        const int x = 72 + 22 * int(k);
        EXPECT_EQ(l.axes.xTicks[k], (ChartTick{{x, 345}, {x, 355}, {x - 5, 357}, std::int64_t(k + 1)}));
        EXPECT_EQ(points[k].x, x);
        EXPECT_EQ(markers[k], CRect(x - 4, points[k].y - 4, x + 4, points[k].y + 4));
    }
}

TEST(LinesMarkersLayout, EveryEntryOfALongSeriesIsLaidOut)
{
    const CArray<std::int32_t> values = Series(Repeated(2000, 1));
    const LinesMarkersLayout l = LinesMarkersLayout::Compute({0, 0, 2150, 400}, values);
    EXPECT_EQ(l.Point(1999, 1), CPoint(2050, 200));
}
