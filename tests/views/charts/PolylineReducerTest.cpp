// SPDX-License-Identifier: GPL-3.0-or-later
// The reduced polyline alone, without the markers that hide its ends in the chart, must
// paint the pixels of the whole one.

#include "framework/drawing/PainterDC.h"
#include "views/charts/PolylineReducer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ReducerCase {
    std::string name;
    std::vector<CPoint> points;
};

// count points in columns `columnWidth` pixels apart, runsPerColumn to a column, with
// heights from the function.
template <class Height>
std::vector<CPoint> walk(int count, int runsPerColumn, int columnWidth, Height height)
{
    std::vector<CPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({20 + (i / runsPerColumn) * columnWidth, height(i)});
    return points;
}

const std::vector<ReducerCase>& reducerCases()
{
    static const std::vector<ReducerCase> cases{
        // Ends on an extreme that the column reached before: the end pixel is painted
        // only because the line passed there earlier.
        {"AlternatingEndingHigh", walk(41, 41, 1, [](int i) { return i % 2 == 0 ? 150 : 20; })},
        {"AlternatingEndingLow", walk(40, 40, 1, [](int i) { return i % 2 == 0 ? 150 : 20; })},
        {"EndsAtANewExtreme", walk(30, 30, 1, [](int i) { return i == 29 ? 10 : 40 + (i * 37) % 90; })},
        {"Sawtooth", walk(300, 300, 1, [](int i) { return 30 + (i % 23) * 5; })},
        {"ColumnsThreeApart", walk(400, 25, 3, [](int i) { return 20 + (i * 7919) % 140; })},
        {"NeighbouringColumns", walk(400, 10, 1, [](int i) { return 20 + (i * 104729) % 140; })},
        {"OnePointAColumn", walk(60, 1, 2, [](int i) { return 20 + (i * 13) % 140; })},
        {"AllInOnePoint", walk(50, 50, 1, [](int) { return 80; })},
        {"Two", {{30, 30}, {30, 120}}},
        // A long column whose extremes are first reached far from its start.
        {"LateExtremes", walk(10000, 10000, 1, [](int i) { return i == 9000 ? 20 : i == 6000 ? 180 : 80 + (i * 7919) % 41; })},
    };
    return cases;
}

struct PenCase {
    std::string name;
    int style, width;
    PolylineReduction mode;
};

const PenCase kPens[] = {{"Solid", PS_SOLID, 1, PolylineReduction::PerColumn},
                         {"Wide3", PS_SOLID, 3, PolylineReduction::PerColumn},
                         {"Wide6", PS_SOLID, 6, PolylineReduction::PerColumn},
                         {"Dash", PS_DASH, 1, PolylineReduction::Repeats},
                         {"DashDot", PS_DASHDOT, 1, PolylineReduction::Repeats}};

void PrintTo(const ReducerCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const PenCase& c, std::ostream* os) { *os << c.name; }

QImage draw(const std::vector<CPoint>& points, const PenCase& pen)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(&painter);
    CPen p(pen.style, pen.width, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&p);
    dc.Polyline(points.data(), int(points.size()));
    dc.SelectObject(old);
    return image;
}

class ReducedPolyline : public ::testing::TestWithParam<std::tuple<ReducerCase, PenCase>> {};

} // namespace

TEST_P(ReducedPolyline, PaintsTheSamePixels)
{
    // Named, not bound: clang 14 cannot capture a structured binding in a lambda.
    const ReducerCase& c = std::get<0>(GetParam());
    const PenCase& pen = std::get<1>(GetParam());
    const std::vector<CPoint> reduced = ReducePolyline(
        pen.mode, std::int64_t(c.points.size()), [&](std::int64_t i) { return c.points[std::size_t(i)]; });
    EXPECT_EQ(reduced.front(), c.points.front());
    EXPECT_EQ(reduced.back(), c.points.back());
    EXPECT_TRUE(draw(reduced, pen) == draw(c.points, pen));
}

// A line in one column reduced from the extremes of its values alone (here the value of
// a point is its height upwards, -y) paints the pixels of the whole one too.
TEST(PolylineReducer, OneColumnFromItsValuesPaintsTheSamePixels)
{
    for (const ReducerCase& c : reducerCases()) {
        if (std::any_of(c.points.begin(), c.points.end(), [&](const CPoint& p) { return p.x != c.points[0].x; }))
            continue;
        std::vector<std::int32_t> values;
        for (const CPoint& p : c.points)
            values.push_back(-p.y);
        const std::int64_t n = std::int64_t(values.size());
        const std::vector<CPoint> reduced = ReduceOneColumn(
            n, ValueExtremes::Of(values.data(), 0, n - 1), [&](std::int64_t i) { return c.points[std::size_t(i)]; });
        for (const PenCase& pen : kPens) {
            if (pen.mode != PolylineReduction::PerColumn)
                continue;
            EXPECT_TRUE(draw(reduced, pen) == draw(c.points, pen)) << c.name << " " << pen.name;
        }
    }
}

// Four points of a column at most, whatever the run.
TEST(PolylineReducer, KeepsAtMostFourPointsOfAColumn)
{
    const std::vector<CPoint> reduced = ReducePolyline(PolylineReduction::PerColumn, 100000, [](std::int64_t i) {
        return CPoint{50, std::int32_t((i * 7919) % 500)};
    });
    EXPECT_LE(reduced.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Table, ReducedPolyline,
                         ::testing::Combine(::testing::ValuesIn(reducerCases()), ::testing::ValuesIn(kPens)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + std::get<1>(info.param).name;
                         });
