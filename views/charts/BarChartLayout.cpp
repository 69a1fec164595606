// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/BarChartLayout.h"

#include "views/charts/ChartScale.h"


// Turns a client rectangle and a series into bar chart coordinates. Fixed margins place the axes,
// integer divisions give the pixels per entry and per value, and the ticks are stepped off from
// those.
BarChartLayout BarChartLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    return Compute(client, values.GetSize(), LargestValue(values));
}

BarChartLayout BarChartLayout::Compute(const CRect& client, std::int64_t n, std::int32_t largest)
{
    BarChartLayout l;
    l.x0 = Saturate32(std::int64_t(client.left) + 50);
    l.y0 = Saturate32(std::int64_t(client.bottom) - 50);
    l.xEnd = Saturate32(std::int64_t(client.right) - 100);
    l.yTop = Saturate32(std::int64_t(client.top) + 50);

    // Rounds towards zero, so more entries than pixels give 0, which the guard below must stop
    // because y would never move. Five entries between 250 and 50 give 40 and ticks at 210, 170,
    // 130 and 90.
    l.rowSpacing = (std::int64_t(l.y0) - l.yTop) / (n > 0 ? n : 1);
    l.scaleMaximum = ScaleMaximum(largest);
    l.valueUnit = (std::int64_t(l.xEnd) - l.x0) / l.scaleMaximum;
    l.zeroLabel = {l.x0, l.y0 + 7};

    // Each entry tick stands 2 pixels above the centre line of its bar.
    if (l.rowSpacing > 0)
        for (std::int64_t k = 1, y = l.y0 - l.rowSpacing; y > l.yTop; ++k, y -= l.rowSpacing) {
            const auto yy = std::int32_t(y);
            l.entryTicks.push_back({{l.x0 - 5, yy - 2}, {l.x0 + 5, yy - 2}, {l.x0 - 30, yy - 10}, k});
        }
    if (l.valueUnit > 0)
        for (std::int64_t j = 1, x = l.x0 + l.valueUnit; x < l.xEnd; ++j, x += l.valueUnit) {
            const auto xx = std::int32_t(x);
            l.valueTicks.push_back({{xx, l.y0 - 5}, {xx, l.y0 + 5}, {xx - 5, l.y0 + 7}, j});
        }

    return l;
}
