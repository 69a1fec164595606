// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangles that the entry model makes a block at a time are those of the layout's
// formula for each entry, in one band (the vectorised pass) and elsewhere, from any first
// position, whatever the values: products held to the 32-bit range stay so.
#include "views/charts/ChartEntryLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Shape = ChartEntryLayout::Shape;

struct StoreCase {
    std::string name;
    ChartEntryLayout layout;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class ChartEntryLayoutStore : public ::testing::TestWithParam<StoreCase> {};

} // namespace

TEST_P(ChartEntryLayoutStore, MakesEachEntrysRectangleFromAnyFirstPosition)
{
    const ChartEntryLayout& layout = GetParam().layout;
    const std::vector<std::vector<std::int32_t>> series{
        {0, 1, 9, 100, -3, 7, 50, 2},
        {INT32_MAX, 0, INT32_MIN, 5, -1, INT32_MAX - 1, 1},
    };
    for (const auto& values : series) {
        const auto n = std::int64_t(values.size());
        for (std::int64_t first = 0; first < n; ++first) {
            std::vector<CRect> out(std::size_t(n - first));
            layout.Store(values.data(), first, n - first, out.data());
            for (std::int64_t i = first; i < n; ++i)
                ASSERT_EQ(out[std::size_t(i - first)], layout.Rect(i, values[std::size_t(i)]))
                    << "entry " << i << " from " << first << ", value " << values[std::size_t(i)];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartEntryLayoutStore,
    ::testing::Values(StoreCase{"BarsInOneBand", {Shape::Bar, 50, 350, 0, 4}},
                      StoreCase{"BarsApart", {Shape::Bar, 50, 350, 25, 4}},
                      StoreCase{"ColumnsInOneBand", {Shape::Column, 50, 350, 0, 3}},
                      StoreCase{"ColumnsApart", {Shape::Column, 50, 350, 30, 3}},
                      StoreCase{"MarkersInOneBand", {Shape::Marker, 50, 350, 0, 2}},
                      StoreCase{"MarkersApart", {Shape::Marker, 50, 350, 45, 2}},
                      StoreCase{"MarkersFarOut", {Shape::Marker, INT32_MAX - 10, INT32_MIN + 10, 0, 1 << 20}},
                      StoreCase{"ColumnsOfNoUnit", {Shape::Column, 50, 350, 0, 0}}),
    [](const auto& info) { return info.param.name; });
