// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/XYAxesLayout.h"

#include "framework/core/Saturate.h"

// Insets the client rectangle by fixed margins, cuts both spans into whole-pixel steps, then walks
// ticks from the origin, stopping short of each axis end.
XYAxesLayout XYAxesLayout::Compute(const CRect& client, std::int64_t divisor, std::int64_t scaleMaximum)
{
    XYAxesLayout l;
    l.x0 = Saturate32(std::int64_t(client.left) + 50);
    l.y0 = Saturate32(std::int64_t(client.bottom) - 50);
    l.xEnd = Saturate32(std::int64_t(client.right) - 100);
    l.yTop = Saturate32(std::int64_t(client.top) + 50);
    l.step = (std::int64_t(l.xEnd) - l.x0) / (divisor > 0 ? divisor : 1);
    l.unit = (std::int64_t(l.y0) - l.yTop) / (scaleMaximum > 0 ? scaleMaximum : 1);
    l.zeroLabel = {l.x0 - 30, l.y0 - 7};
    // A scale maximum above the pixel span truncates unit to 0, and y would then never reach yTop.
    if (l.unit > 0)
        for (std::int64_t k = 1, y = l.y0 - l.unit; y > l.yTop; ++k, y -= l.unit) {
            const auto yy = std::int32_t(y);
            l.yTicks.push_back({{l.x0 - 5, yy}, {l.x0 + 5, yy}, {l.x0 - 30, yy - 7}, k});
        }
    // A 350-pixel span cut by 5 gives step 70, with ticks 70, 140, 210 and 280 from x0, none at
    // 350.
    if (l.step > 0)
        for (std::int64_t k = 1, x = l.x0 + l.step; x < l.xEnd; ++k, x += l.step) {
            const auto xx = std::int32_t(x);
            l.xTicks.push_back({{xx, l.y0 - 5}, {xx, l.y0 + 5}, {xx - 5, l.y0 + 7}, k});
        }
    return l;
}
