// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/FittedLayout.h"

#include "framework/core/DigitGroups.h"

#include <algorithm>
#include <limits>

namespace {

// Spreads a series over the pixels of a chart axis and places round ticks along it. Compute sizes
// the columns first, since the conversions between entries and columns take the pixel count from
// them, then gathers the columns' extremes in one pass over the values and places the ticks last.
// Products of entry and pixel counts are formed in 128 bits, as they can exceed 64.
__extension__ typedef __int128 Wide;

} // namespace

std::int64_t FittedLayout::LabelWidth(std::int64_t number) { return 7 * std::int64_t(AfxGroupDigits(number).size()); }

std::int64_t FittedLayout::ColumnOf(std::int64_t i) const
{
    return n > 0 ? std::int64_t(Wide(i) * Pixels() / n) : 0;
}

// Rounding up makes this match ColumnOf: with n = 5 over 2 pixels, column 1 begins at entry 3, as
// entry 2 still falls in column 0.
std::int64_t FittedLayout::FirstEntryOf(std::int64_t c) const
{
    const std::int64_t k = Pixels();
    return k > 0 ? std::int64_t((Wide(c) * n + k - 1) / k) : 0;
}

std::int64_t FittedLayout::TickStep(std::int64_t n, std::int64_t pixels, std::int64_t spacing)
{
    // The smallest round step s with s * pixels / n >= spacing.
    const Wide least = (Wide(spacing) * n + pixels - 1) / std::max<std::int64_t>(pixels, 1);
    // With n = 1000, 500 pixels and spacing 40, least is 80, so the trial of 1, 2, 5, 10, 20, 50
    // ends at 100.
    for (std::int64_t power = 1;; power *= 10) {
        for (std::int64_t m : {1, 2, 5})
            if (Wide(m) * power >= least)
                return m * power;
        // Gives up before a further power of ten could overflow 64 bits.
        if (power > std::numeric_limits<std::int64_t>::max() / 100)
            return std::numeric_limits<std::int64_t>::max();
    }
}

FittedLayout FittedLayout::Compute(Along along, std::int32_t axisStart, std::int32_t axisEnd, std::int32_t across,
                                   const std::int32_t* values, std::int64_t n, std::int64_t firstNumber)
{
    FittedLayout l;
    l.along = along;
    l.n = n;
    l.firstNumber = firstNumber;
    const std::int64_t k = along == Along::Right ? std::int64_t(axisEnd) - axisStart : std::int64_t(axisStart) - axisEnd;
    l.origin = along == Along::Right ? axisStart + 1 : axisStart - 1;
    if (n <= 0 || k <= 0)
        return l;
    l.columns.resize(std::size_t(k));
    std::int64_t first = 0;
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    for (std::int64_t c = 0; c < k; ++c) {
        Column& column = l.columns[std::size_t(c)];
        const std::int64_t end = l.FirstEntryOf(c + 1);
        column.first = first;
        column.end = end;
        if (first < end) {
            std::int32_t lo = values[first], hi = values[first];
            for (std::int64_t i = first + 1; i < end; ++i) {
                lo = std::min(lo, values[i]);
                hi = std::max(hi, values[i]);
            }
            column.lowest = lo, column.highest = hi;
            column.firstValue = values[first], column.lastValue = values[end - 1];
        } else {
            // Column 0 takes entry 0, so first is at least 1 here: 2 entries over 5 pixels leave
            // column 1 without a start, and it repeats values[0].
            column.lowest = column.highest = column.firstValue = column.lastValue = values[first - 1];
        }
        highest = std::max(highest, column.highest);
        first = end;
    }
    l.highest = highest;

    // Round ticks, their labels the entries' X numbered on from firstNumber.
    const std::int64_t last = firstNumber + n;
    const std::int64_t spacing = along == Along::Right ? LabelWidth(last) + 12 : 20;
    const std::int64_t step = TickStep(n, k, spacing);
    // Number x belongs to entry x - firstNumber - 1: with firstNumber 7 and step 5, the first tick
    // is 10, at entry 2.
    for (std::int64_t x = (firstNumber / step + 1) * step; x <= last && x > firstNumber; x += step) {
        const std::int32_t p = l.Pixel(l.ColumnOf(x - firstNumber - 1));
        const auto width = std::int32_t(LabelWidth(x));
        ChartTick t;
        if (along == Along::Right)
            t = {{p, across - 5}, {p, across + 5}, {p - width / 2, across + 7}, x, true};
        else
            t = {{across - 5, p}, {across + 5, p}, {std::max(0, across - 8 - width), p - 7}, x, true};
        l.ticks.push_back(t);
        // Leaves before x += step would overflow, which is undefined for signed integers.
        if (x > std::numeric_limits<std::int64_t>::max() - step)
            break;
    }
    return l;
}
