// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/views/charts/ChartTestSeries.h"
#include "views/charts/ChartScale.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Runs a table of series through LargestValue and feeds the result to ScaleMaximum: the expected
// largest value does not go below 0, and the expected scale is that value rounded up to an even
// number, or 1 when it is 0.
struct ScaleCase {
    std::string name;
    std::vector<std::int32_t> values;
    std::int32_t largest;
    // Wider than the values, because the largest 32-bit int is odd and its scale, 2147483648, is
    // one more than 32 bits hold.
    std::int64_t scaleMaximum;
};

class ChartScale : public ::testing::TestWithParam<ScaleCase> {};

const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

} // namespace

TEST_P(ChartScale, LargestValueAndScaleMaximum)
{
    const ScaleCase& c = GetParam();
    EXPECT_EQ(LargestValue(SeriesOf(c.values)), c.largest);
    EXPECT_EQ(ScaleMaximum(LargestValue(SeriesOf(c.values))), c.scaleMaximum);
}

// The case name becomes part of the test's name, so it must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartScale,
    ::testing::Values(ScaleCase{"NineRoundsUpToTen", {3, 9, 1}, 9, 10},
                      ScaleCase{"TenStaysTen", {10, 2}, 10, 10},
                      ScaleCase{"OneRoundsUpToTwo", {1}, 1, 2},
                      ScaleCase{"AllZeroGivesOne", {0, 0}, 0, 1},
                      ScaleCase{"EmptyGivesOne", {}, 0, 1},
                      ScaleCase{"OnlyNegativeGivesOne", {-5, -1}, 0, 1},
                      ScaleCase{"LargestOfMixed", {-7, 100, 5}, 100, 100},
                      ScaleCase{"LargestIntDoesNotOverflow", {kMax, 1}, kMax, 2147483648LL},
                      ScaleCase{"SmallestIntGivesOne", {kMin}, 0, 1}),
    [](const auto& info) { return info.param.name; });
