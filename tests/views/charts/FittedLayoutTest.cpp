// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/FittedLayout.h"

#include "framework/core/DigitGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct FitCase {
    const char* name;
    std::int64_t n;
    FittedLayout::Along along;
    std::int32_t start, end;  // the entry axis from where the axes meet to its far end
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::int32_t> valuesOf(std::int64_t n)
{
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i)
        v[std::size_t(i)] = std::int32_t((i * 7919) % 201) - 60;
    return v;
}

class FittedColumns : public ::testing::TestWithParam<FitCase> {};

} // namespace

// Every entry lies in exactly one column, in entry order, and its column is the one
// that floor(i * K / n) names; each column's extremes are those of its entries, or of
// the entry whose span it lies in; the columns cover the axis beside the other one.
TEST_P(FittedColumns, HoldEachEntryOnceWithTheExtremesOfTheirEntries)
{
    const FitCase& c = GetParam();
    const std::vector<std::int32_t> v = valuesOf(c.n);
    const FittedLayout f = FittedLayout::Compute(c.along, c.start, c.end, 300, v.data(), c.n);
    const std::int64_t k = std::abs(std::int64_t(c.end) - c.start);
    ASSERT_EQ(f.Pixels(), k);
    EXPECT_EQ(f.Pixel(0), c.along == FittedLayout::Along::Right ? c.start + 1 : c.start - 1);
    EXPECT_EQ(f.Pixel(k - 1), c.end);
    std::int64_t next = 0;
    for (std::int64_t col = 0; col < k; ++col) {
        const FittedLayout::Column& column = f.columns[std::size_t(col)];
        ASSERT_EQ(column.first, next) << "column " << col;
        next = column.end;
        const std::int64_t from = column.Starts() ? column.first : column.first - 1;
        const std::int64_t to = column.Starts() ? column.end : column.first;
        ASSERT_GE(from, 0);
        for (std::int64_t i = from; i < to; ++i)
            ASSERT_EQ(f.ColumnOf(i), column.Starts() ? col : f.ColumnOf(from)) << "entry " << i;
        EXPECT_EQ(column.lowest, *std::min_element(v.begin() + from, v.begin() + to)) << "column " << col;
        EXPECT_EQ(column.highest, *std::max_element(v.begin() + from, v.begin() + to)) << "column " << col;
        EXPECT_EQ(column.firstValue, v[std::size_t(from)]);
        EXPECT_EQ(column.lastValue, v[std::size_t(to - 1)]);
    }
    EXPECT_EQ(next, c.n);
    EXPECT_EQ(f.highest, *std::max_element(v.begin(), v.end()));
    EXPECT_TRUE(f.columns.front().Starts());
}

INSTANTIATE_TEST_SUITE_P(
    Series, FittedColumns,
    ::testing::Values(FitCase{"FewerEntriesThanPixels", 7, FittedLayout::Along::Right, 50, 500},
                      FitCase{"OneEntry", 1, FittedLayout::Along::Right, 50, 500},
                      FitCase{"AsManyAsPixels", 450, FittedLayout::Along::Right, 50, 500},
                      FitCase{"OneMore", 451, FittedLayout::Along::Right, 50, 500},
                      FitCase{"AMillionUpTheBars", 1000000, FittedLayout::Along::Up, 350, 50},
                      FitCase{"PrimeOverPrime", 100003, FittedLayout::Along::Right, 50, 307}),
    [](const auto& info) { return std::string(info.param.name); });

// Ticks stand at whole multiples of a round step (1, 2 or 5 times a power of ten), at
// the column of their entry, each label's thousands grouped, and far enough apart that
// their labels do not meet; none where there are no entries or no pixels.
TEST(FittedTicks, StandAtRoundEntryNumbersFarEnoughApart)
{
    struct Case {
        std::int64_t n, firstNumber;
        std::int64_t step;
        std::vector<std::string> labels;  // the first ones
    };
    const Case cases[] = {{1000000, 0, 200000, {"200,000", "400,000", "600,000", "800,000", "1,000,000"}},
                          {10, 0, 1, {"1", "2", "3"}},
                          {300010, 0, 50000, {"50,000", "100,000"}},
                          {500, 1204, 100, {"1,300", "1,400", "1,500", "1,600", "1,700"}}};
    for (const Case& c : cases) {
        const std::vector<std::int32_t> v(std::size_t(c.n), 5);
        const FittedLayout f = FittedLayout::Compute(FittedLayout::Along::Right, 50, 500, 350, v.data(), c.n, c.firstNumber);
        ASSERT_FALSE(f.ticks.empty()) << c.n;
        for (std::size_t t = 0; t < f.ticks.size(); ++t) {
            const ChartTick& tick = f.ticks[t];
            EXPECT_EQ(tick.label % c.step, 0) << c.n;
            EXPECT_TRUE(tick.grouped);
            EXPECT_EQ(tick.from, CPoint(f.Pixel(f.ColumnOf(tick.label - c.firstNumber - 1)), 345));
            EXPECT_EQ(tick.to.y, 355);
            if (t > 0) {
                EXPECT_EQ(tick.label - f.ticks[t - 1].label, c.step);
                EXPECT_GE(tick.labelAt.x - f.ticks[t - 1].labelAt.x, 7 * std::int64_t(std::to_string(tick.label).size()));
            }
        }
        for (std::size_t t = 0; t < c.labels.size(); ++t)
            EXPECT_EQ(AfxGroupDigits(f.ticks[t].label), c.labels[t]);
        EXPECT_LE(f.ticks.back().label, c.firstNumber + c.n);
    }
    EXPECT_TRUE(FittedLayout::Compute(FittedLayout::Along::Right, 50, 500, 350, nullptr, 0).ticks.empty());
    const std::int32_t one = 3;
    EXPECT_TRUE(FittedLayout::Compute(FittedLayout::Along::Right, 50, 50, 350, &one, 1).columns.empty());
}

TEST(FittedTicks, StepIsTheSmallestRoundOneThatLeavesRoom)
{
    struct Case {
        std::int64_t n, pixels, spacing, step;
    };
    for (const Case& c : {Case{10, 450, 20, 1}, Case{100, 450, 20, 5}, Case{1000000, 450, 80, 200000},
                          Case{10000000, 450, 90, 2000000}, Case{std::int64_t(1) << 40, 1, 1000, 2000000000000000}})
        EXPECT_EQ(FittedLayout::TickStep(c.n, c.pixels, c.spacing), c.step) << c.n << " over " << c.pixels;
}
