// SPDX-License-Identifier: GPL-3.0-or-later
// The extremes of a range and where each first occurs, beside a plain search, over
// ranges that start, end and reach their extremes on either side of the blocks the pass
// works in.

#include "views/charts/ValueExtremes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// 20,000 values between 40 and 60, with a few extremes planted at given places.
std::vector<std::int32_t> planted(std::initializer_list<std::pair<int, std::int32_t>> at)
{
    std::vector<std::int32_t> v(20000);
    for (int i = 0; i < int(v.size()); ++i)
        v[std::size_t(i)] = 40 + (i * 7919) % 21;
    for (const auto& [i, value] : at)
        v[std::size_t(i)] = value;
    return v;
}

struct ExtremesCase {
    std::string name;
    std::vector<std::int32_t> values;
    std::int64_t first, last;
};

ValueExtremes plainly(const std::vector<std::int32_t>& v, std::int64_t first, std::int64_t last)
{
    ValueExtremes e;
    if (first >= last)
        return e;
    const auto b = v.begin() + first, end = v.begin() + last;
    const auto low = std::min_element(b, end), high = std::max_element(b, end);
    e.lowest = *low;
    e.highest = *high;
    e.lowestAt = low - v.begin();
    e.highestAt = high - v.begin();
    return e;
}

void PrintTo(const ExtremesCase& c, std::ostream* os) { *os << c.name; }

class ValueExtremesCases : public ::testing::TestWithParam<ExtremesCase> {};

} // namespace

TEST_P(ValueExtremesCases, AreThoseOfAPlainSearch)
{
    const ExtremesCase& c = GetParam();
    const ValueExtremes e = ValueExtremes::Of(c.values.data(), c.first, c.last);
    const ValueExtremes p = plainly(c.values, c.first, c.last);
    EXPECT_EQ(e.lowest, p.lowest);
    EXPECT_EQ(e.highest, p.highest);
    EXPECT_EQ(e.lowestAt, p.lowestAt);
    EXPECT_EQ(e.highestAt, p.highestAt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValueExtremesCases,
    ::testing::Values(
        ExtremesCase{"Empty", {3, 4}, 1, 1}, ExtremesCase{"One", {3, 4}, 1, 2},
        ExtremesCase{"Whole", planted({}), 0, 20000},
        // Each extreme first reached in a later block than the one holding the range's first value.
        ExtremesCase{"LateExtremes", planted({{9000, 0}, {15000, 0}, {12289, 99}, {4096, 99}}), 0, 20000},
        ExtremesCase{"ExtremesAtBlockEdges", planted({{4095, kMin}, {8192, kMax}, {8191, kMax - 1}}), 0, 20000},
        ExtremesCase{"ExtremeAtTheLastValue", planted({{19999, -5}}), 0, 20000},
        // The same extreme again in an earlier block of a range that starts later.
        ExtremesCase{"OffsetRange", planted({{100, 0}, {7000, 0}, {6000, 0}, {19000, 99}}), 3000, 19000},
        ExtremesCase{"OffsetRangeEndsMidBlock", planted({{5000, 99}, {4999, 0}}), 4097, 9001},
        ExtremesCase{"AllEqual", std::vector<std::int32_t>(9000, 7), 10, 9000}),
    [](const auto& info) { return info.param.name; });

// A value after the range keeps the first positions of extremes it only equals.
TEST(ValueExtremes, IncludingALaterValue)
{
    struct Case {
        std::vector<std::int32_t> before;
        std::int32_t v;
        ValueExtremes expected;
    };
    const Case cases[] = {
        {{}, 5, {5, 5, 0, 0}},
        {{3, 8}, 5, {3, 8, 0, 1}},
        {{3, 8}, 3, {3, 8, 0, 1}},
        {{3, 8}, 8, {3, 8, 0, 1}},
        {{3, 8}, 2, {2, 8, 2, 1}},
        {{3, 8}, 9, {3, 9, 0, 2}},
        {{kMin, kMax}, 0, {kMin, kMax, 0, 1}},
    };
    for (const Case& c : cases) {
        const std::int64_t at = std::int64_t(c.before.size());
        const ValueExtremes e = ValueExtremes::Of(c.before.data(), 0, at).Including(c.v, at);
        EXPECT_EQ(e.lowest, c.expected.lowest) << c.v;
        EXPECT_EQ(e.highest, c.expected.highest) << c.v;
        EXPECT_EQ(e.lowestAt, c.expected.lowestAt) << c.v;
        EXPECT_EQ(e.highestAt, c.expected.highestAt) << c.v;
    }
}
