#include "views/charts/LinesMarkersLayout.h"

#include "framework/Saturate.h"
#include "views/charts/ChartScale.h"

LinesMarkersLayout LinesMarkersLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    LinesMarkersLayout l;
    const std::int64_t n = values.GetSize();
    l.scaleMaximum = ScaleMaximum(LargestValue(values));
    l.axes = XYAxesLayout::Compute(client, n, l.scaleMaximum);
    l.points.reserve(std::size_t(n));
    l.markers.reserve(std::size_t(n));
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t x = l.axes.EntryX(i);
        const std::int64_t y = l.axes.ValueY(values[i]);
        l.points.emplace_back(Saturate32(x), Saturate32(y));
        l.markers.emplace_back(Saturate32(x - 4), Saturate32(y - 4), Saturate32(x + 4), Saturate32(y + 4));
    }
    return l;
}
