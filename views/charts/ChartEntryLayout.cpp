// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ChartEntryLayout.h"

#include "views/charts/ValueExtremes.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Calls rect(i) into out for each entry, plainly.
template <class RectOf>
void storeEach(std::int64_t first, std::int64_t count, CRect* out, RectOf rect)
{
    // The index passed on is the series index, first + j, because the spacing places an entry by
    // its position in the whole series.
    for (std::int64_t j = 0; j < count; ++j)
        out[j] = rect(first + j);
}

} // namespace

void ChartEntryLayout::Store(const std::int32_t* values, std::int64_t first, std::int64_t count, CRect* out) const
{
    const std::int32_t* v = values + first;
    // The plain passes below multiply and add in 32 bits, where an overflow is undefined. They run
    // only when spacing is 0 and FitScaled accepts the values' extremes with this unit and the
    // larger origin distance; otherwise the saturating 64-bit methods are used.
    const bool oneBand = spacing == 0
        && ValueExtremes::Of(v, 0, count).FitScaled(unit, std::max(std::abs(x0), std::abs(y0)));
    const auto u = std::int32_t(unit);
    switch (shape) {
    case Shape::Bar:
        if (!oneBand)
            return storeEach(first, count, out, [&](std::int64_t i) { return Bar(i, values[i]); });
        // With x0 = 50, y0 = 100, u = 3 and a value of -2 this stores (50, 94, 44, 106), the same
        // reversed box as Bar gives.
        for (std::int64_t j = 0; j < count; ++j)
            out[j] = CRect(x0, y0 - 6, x0 + v[j] * u, y0 + 6);
        return;
    case Shape::Column:
        if (!oneBand)
            return storeEach(first, count, out, [&](std::int64_t i) { return Column(i, values[i]); });
        for (std::int64_t j = 0; j < count; ++j)
            out[j] = CRect(x0 - 10, y0 - v[j] * u, x0 + 10, y0);
        return;
    case Shape::Marker:
        if (!oneBand)
            return storeEach(first, count, out, [&](std::int64_t i) { return Marker(i, values[i]); });
        for (std::int64_t j = 0; j < count; ++j) {
            const std::int32_t d = v[j] * u;
            out[j] = CRect(x0 - 4, y0 - 4 - d, x0 + 4, y0 + 4 - d);
        }
        return;
    }
}
