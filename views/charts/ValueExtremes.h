#pragma once
#include <cstdint>

// The lowest and the highest of values[first, last), each with the position where it
// first occurs (-1 for an empty range). One pass that the compiler runs over several
// values at a time, then a search for each position from the start.
struct ValueExtremes {
    std::int32_t lowest = 0, highest = 0;
    std::int64_t lowestAt = -1, highestAt = -1;

    static ValueExtremes Of(const std::int32_t* values, std::int64_t first, std::int64_t last);

    // Whether every value times unit, and that plus or minus an origin, stays well inside
    // 32 bits, so that positions need no holding to the 32-bit range.
    bool FitScaled(std::int64_t unit, std::int64_t origin) const
    {
        constexpr std::int64_t limit = std::int64_t(1) << 30;
        auto fits = [](std::int64_t v) { return v >= -limit && v <= limit; };
        return fits(origin) && fits(std::int64_t(lowest) * unit) && fits(std::int64_t(highest) * unit);
    }
};
