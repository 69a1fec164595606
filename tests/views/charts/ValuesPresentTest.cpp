// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ValuesPresent.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Gives ValuesPresent a list of values and a span of count consecutive values from low, and
// compares the flags it returns with a table that includes empty input and spans at both ends of
// the int range.
const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// expected[i] is 1 when low + i occurs in values, so it holds count flags.
struct PresentCase {
    std::string name;
    std::vector<std::int32_t> values;
    std::int64_t low, count;
    std::vector<char> expected;
};

void PrintTo(const PresentCase& c, std::ostream* os) { *os << c.name; }

class ValuesPresentCases : public ::testing::TestWithParam<PresentCase> {};

} // namespace

TEST_P(ValuesPresentCases, FlagsTheValuesOfTheSpanThatOccur)
{
    const PresentCase& c = GetParam();
    EXPECT_EQ(ValuesPresent(c.values.data(), std::int64_t(c.values.size()), c.low, c.count), c.expected);
}

// In Gaps the span is 2 to 6: 2, 4 and 6 occur, and the second 4 leaves its flag at 1.
// SpanAtTheTop ends at low + count = 2147483648, one past the largest int, which is why low is
// 64-bit.
INSTANTIATE_TEST_SUITE_P(
    Table, ValuesPresentCases,
    ::testing::Values(
        PresentCase{"NoValues", {}, 0, 3, {0, 0, 0}}, PresentCase{"NoSpan", {1, 2}, 1, 0, {}},
        PresentCase{"Gaps", {4, 2, 4, 6}, 2, 5, {1, 0, 1, 0, 1}},
        // Values beyond either end of the span, the farthest ones too, flag nothing.
        PresentCase{"OutsideTheSpan", {kMin, -1, 10, 3, kMax, 11}, 0, 11, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
        PresentCase{"SpanAtTheBottom", {kMin, kMax, kMin + 2}, kMin, 2, {1, 0}},
        PresentCase{"SpanAtTheTop", {kMin, kMax, kMax - 2}, std::int64_t(kMax) - 1, 2, {0, 1}},
        // Every value of the span met early: what follows changes nothing.
        PresentCase{"AllMetEarly", {1, 0, 2, 2, 1, 0, 7, -3}, 0, 3, {1, 1, 1}}),
    [](const auto& info) { return info.param.name; });
