#include "views/charts/LinesMarkersLayout.h"

#include "views/charts/ChartScale.h"

#include <algorithm>
#include <cstdlib>

LinesMarkersLayout LinesMarkersLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    LinesMarkersLayout l;
    l.scaleMaximum = ScaleMaximum(LargestValue(values));
    l.axes = XYAxesLayout::Compute(client, values.GetSize(), l.scaleMaximum);
    return l;
}

void LinesMarkersLayout::StoreMarkers(const std::int32_t* values, std::int64_t n, const ValueExtremes& e,
                                      CRect* boxes) const
{
    if (axes.step != 0 || !e.FitScaled(axes.unit, std::max(std::abs(axes.x0), std::abs(axes.y0)))) {
        for (std::int64_t i = 0; i < n; ++i)
            boxes[i] = Marker(i, values[i]);
        return;
    }
    const std::int32_t left = axes.x0 - 4, right = axes.x0 + 4, top = axes.y0 - 4, bottom = axes.y0 + 4;
    const auto unit = std::int32_t(axes.unit);
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int32_t d = values[i] * unit;
        boxes[i] = CRect(left, top - d, right, bottom - d);
    }
}
