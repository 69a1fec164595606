#include "views/charts/ColumnChartLayout.h"

#include "views/charts/ChartScale.h"

#include <algorithm>
#include <cstdlib>

ColumnChartLayout ColumnChartLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    ColumnChartLayout l;
    l.scaleMaximum = ScaleMaximum(LargestValue(values));
    l.axes = XYAxesLayout::Compute(client, values.GetSize() + 1, l.scaleMaximum);
    return l;
}

void ColumnChartLayout::StoreColumns(const std::int32_t* values, std::int64_t n, const ValueExtremes& e,
                                     CRect* columns) const
{
    if (axes.step != 0 || !e.FitScaled(axes.unit, std::max(std::abs(axes.x0), std::abs(axes.y0)))) {
        for (std::int64_t i = 0; i < n; ++i)
            columns[i] = Column(i, values[i]);
        return;
    }
    const std::int32_t left = axes.x0 - 10, right = axes.x0 + 10, bottom = axes.y0;
    const auto unit = std::int32_t(axes.unit);
    for (std::int64_t i = 0; i < n; ++i)
        columns[i] = CRect(left, bottom - values[i] * unit, right, bottom);
}
