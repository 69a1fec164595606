// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ChartScale.h"

#include <algorithm>

// Finds the top of a series and turns it into an even axis span of at least 1: 7 gives 8, 0 gives
// 1.
std::int32_t LargestValue(const CArray<std::int32_t>& values)
{
    std::int32_t result = 0;
    for (std::int32_t v : values)
        result = std::max(result, v);
    return result;
}

std::int64_t ScaleMaximum(std::int32_t largest)
{
    std::int64_t m = largest;
    if (m % 2 != 0)
        ++m;
    return m <= 0 ? 1 : m;
}
