// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/Rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(RectTest, ContainsLeftAndTopEdgesButNotRightAndBottom)
{
    // Left and top are inside, right and bottom are not, so (29, 39) is the last point of this 20
    // by 20 rectangle. An empty rectangle does not contain even its own corner.
    const CRect r(10, 20, 30, 40);
    EXPECT_TRUE(r.PtInRect({10, 20}));
    EXPECT_TRUE(r.PtInRect({29, 39}));
    EXPECT_FALSE(r.PtInRect({30, 20}));
    EXPECT_FALSE(r.PtInRect({10, 40}));
    EXPECT_FALSE(CRect().PtInRect({0, 0}));
}

TEST(RectTest, NormalizeSwapsInvertedEdges)
{
    CRect r(50, 341, 5, 329);
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(5, 329, 50, 341));
}

// Points and rectangles from events and scroll positions near the 32-bit edges.
struct EdgeSum {
    const char* name;
    CPoint a, b;
    CPoint sum, difference;
};

class PointArithmetic : public ::testing::TestWithParam<EdgeSum> {};

TEST_P(PointArithmetic, StopsAtThe32BitRange)
{
    const EdgeSum& c = GetParam();
    EXPECT_EQ(c.a + c.b, c.sum);
    EXPECT_EQ(c.a - c.b, c.difference);
    CPoint moved = c.a;
    moved.Offset(c.b);
    EXPECT_EQ(moved, c.sum);
}

constexpr std::int32_t kMax = INT32_MAX;
constexpr std::int32_t kMin = INT32_MIN;

// Both axes saturate separately. In the last row kMax - kMin stops at kMax for x while kMin - kMax
// stops at kMin for y, yet the sums need no clamping and give -1.
const EdgeSum kEdgeSums[] = {
    {"Ordinary", {10, 20}, {3, -4}, {13, 16}, {7, 24}},
    {"ClickPastTheTopEdge", {kMax, kMax}, {14, 0}, {kMax, kMax}, {kMax - 14, kMax}},
    {"ClickPastTheBottomEdge", {kMin, kMin}, {0, -1}, {kMin, kMin}, {kMin, kMin + 1}},
    {"DifferenceOfOppositeEdges", {kMax, kMin}, {kMin, kMax}, {-1, -1}, {kMax, kMin}},
};

INSTANTIATE_TEST_SUITE_P(Edges, PointArithmetic, ::testing::ValuesIn(kEdgeSums),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTest, WidthOffsetAndInflateStopAtThe32BitRange)
{
    CRect r(kMin, kMin, kMax, kMax);
    EXPECT_EQ(r.Width(), kMax);
    EXPECT_EQ(r.Height(), kMax);
    r.OffsetRect(10, -10);
    // Each edge stops by itself, so a move at the limit can change the size: left becomes kMin +
    // 10 while right stays at kMax.
    EXPECT_EQ(r, CRect(kMin + 10, kMin, kMax, kMax - 10));
    r.InflateRect(20, 20);
    EXPECT_EQ(r, CRect(kMin, kMin, kMax, kMax));
    // Without NormalizeRect an inverted rectangle has a negative width, here 1 - 5.
    EXPECT_EQ(CRect(5, 5, 1, 1).Width(), -4);
}
