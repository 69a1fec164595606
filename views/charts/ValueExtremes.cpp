#include "views/charts/ValueExtremes.h"

#include <algorithm>

ValueExtremes ValueExtremes::Of(const std::int32_t* values, std::int64_t first, std::int64_t last)
{
    ValueExtremes e;
    if (first >= last)
        return e;
    // One pass over plain values, which the compiler vectorises.
    const std::int32_t* const begin = values + first;
    const std::int64_t count = last - first;
    std::int32_t lowest = begin[0], highest = begin[0];
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int32_t v = begin[i];
        lowest = v < lowest ? v : lowest;
        highest = v > highest ? v : highest;
    }
    e.lowest = lowest;
    e.highest = highest;
    e.lowestAt = std::find(values + first, values + last, lowest) - values;
    e.highestAt = std::find(values + first, values + last, highest) - values;
    return e;
}
