#include "views/charts/ColumnChartLayout.h"

#include "framework/Saturate.h"
#include "views/charts/ChartScale.h"

ColumnChartLayout ColumnChartLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    ColumnChartLayout l;
    const std::int64_t n = values.GetSize();
    l.scaleMaximum = ScaleMaximum(LargestValue(values));
    l.axes = XYAxesLayout::Compute(client, n + 1, l.scaleMaximum);
    l.columns.reserve(std::size_t(n));
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t xc = l.axes.EntryX(i);
        l.columns.emplace_back(Saturate32(xc - 10), Saturate32(l.axes.ValueY(values[i])), Saturate32(xc + 10),
                               l.axes.y0);
    }
    return l;
}
