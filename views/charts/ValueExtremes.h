// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The lowest and the highest of values[first, last), each with the position where it
// first occurs (-1 for an empty range). One pass that the compiler runs over several
// values at a time, block by block; each position is then looked for within the one
// block where its extreme was first reached.
struct ValueExtremes {
    std::int32_t lowest = 0, highest = 0;
    std::int64_t lowestAt = -1, highestAt = -1;

    static ValueExtremes Of(const std::int32_t* values, std::int64_t first, std::int64_t last);

    // The extremes of the range followed by the value v at position at, which lies after
    // every position of the range, so that a value met before keeps its first position.
    ValueExtremes Including(std::int32_t v, std::int64_t at) const
    {
        ValueExtremes e = *this;
        if (lowestAt < 0 || v < lowest)
            e.lowest = v, e.lowestAt = at;
        if (highestAt < 0 || v > highest)
            e.highest = v, e.highestAt = at;
        return e;
    }

    // Whether every value times unit, and that plus or minus an origin, stays well inside
    // 32 bits, so that positions need no holding to the 32-bit range.
    bool FitScaled(std::int64_t unit, std::int64_t origin) const
    {
        constexpr std::int64_t limit = std::int64_t(1) << 30;
        auto fits = [](std::int64_t v) { return v >= -limit && v <= limit; };
        return fits(origin) && fits(std::int64_t(lowest) * unit) && fits(std::int64_t(highest) * unit);
    }
};
