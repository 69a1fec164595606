/*
 * Checks that CRect counts its left and top edges as inside but not its right and bottom ones, and
 * that NormalizeRect reorders inverted edges.
 */
#include "framework/core/Rect.h"

#include <gtest/gtest.h>

TEST(RectTest, ContainsLeftAndTopEdgesButNotRightAndBottom)
{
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
