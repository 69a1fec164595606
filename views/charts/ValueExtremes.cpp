#include "views/charts/ValueExtremes.h"

#include <algorithm>

ValueExtremes ValueExtremes::Of(const std::int32_t* values, std::int64_t first, std::int64_t last)
{
    ValueExtremes e;
    if (first >= last)
        return e;
    std::int32_t lowest = values[first], highest = values[first];
    for (std::int64_t i = first; i < last; ++i) {
        lowest = std::min(lowest, values[i]);
        highest = std::max(highest, values[i]);
    }
    e.lowest = lowest;
    e.highest = highest;
    e.lowestAt = std::find(values + first, values + last, lowest) - values;
    e.highestAt = std::find(values + first, values + last, highest) - values;
    return e;
}
