// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/LinesMarkersLayout.h"

#include "views/charts/ChartScale.h"

#include <algorithm>

LinesMarkersLayout LinesMarkersLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    return Compute(client, values.GetSize(), LargestValue(values));
}

LinesMarkersLayout LinesMarkersLayout::Compute(const CRect& client, std::int64_t n, std::int32_t largest)
{
    LinesMarkersLayout l;
    l.scaleMaximum = ScaleMaximum(largest);
    l.axes = XYAxesLayout::Compute(client, n, l.scaleMaximum);
    return l;
}

std::pair<std::int64_t, std::int64_t> LinesMarkersLayout::ValuesThatMayShow(const CRect& clip, std::int32_t lowest,
                                                                            std::int32_t highest) const
{
    if (axes.unit == 0)
        return {lowest, lowest};
    if (clip.IsRectEmpty() || axes.unit < 0)
        return {lowest, highest};
    // A marker's box spans its point's height y0 - v * unit by 4 each way; it meets the
    // clip box's rows only while y - 4 < clip.bottom and y + 4 > clip.top. The quotients
    // are rounded towards 0, so one value more on each side keeps the bounds wide enough.
    const std::int64_t unit = axes.unit;
    const std::int64_t low = (std::int64_t(axes.y0) - 4 - clip.bottom) / unit - 1;
    const std::int64_t high = (std::int64_t(axes.y0) + 4 - clip.top) / unit + 1;
    return {std::max<std::int64_t>(low, lowest), std::min<std::int64_t>(high, highest)};
}
