// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ValueExtremes.h"

#include <algorithm>

ValueExtremes ValueExtremes::Of(const std::int32_t* values, std::int64_t first, std::int64_t last)
{
    ValueExtremes e;
    if (first >= last)
        return e;
    // Blocks small enough for a search within one to cost little beside the pass.
    constexpr std::int64_t kBlock = 4096;
    const std::int32_t* const begin = values + first;
    const std::int64_t count = last - first;
    std::int32_t lowest = begin[0], highest = begin[0];
    std::int64_t lowestBlock = 0, highestBlock = 0;
    for (std::int64_t b = 0; b < count; b += kBlock) {
        const std::int64_t end = std::min(count, b + kBlock);
        // Plain comparisons over plain values, which the compiler vectorises.
        std::int32_t low = begin[b], high = begin[b];
        for (std::int64_t i = b; i < end; ++i) {
            const std::int32_t v = begin[i];
            low = v < low ? v : low;
            high = v > high ? v : high;
        }
        // An extreme first reached in this block: its first position lies here.
        if (low < lowest)
            lowest = low, lowestBlock = b;
        if (high > highest)
            highest = high, highestBlock = b;
    }
    auto firstIn = [begin, count](std::int64_t block, std::int32_t v) {
        return std::find(begin + block, begin + std::min(count, block + kBlock), v) - begin;
    };
    e.lowest = lowest;
    e.highest = highest;
    e.lowestAt = first + firstIn(lowestBlock, lowest);
    e.highestAt = first + firstIn(highestBlock, highest);
    return e;
}
