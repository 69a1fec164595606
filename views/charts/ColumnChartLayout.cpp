// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ColumnChartLayout.h"

#include "views/charts/ChartScale.h"


// Derives the scale from the largest value first, since the axes need it, then cuts the axes into
// n + 1 steps: four values give five.
ColumnChartLayout ColumnChartLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    return Compute(client, values.GetSize(), LargestValue(values));
}

ColumnChartLayout ColumnChartLayout::Compute(const CRect& client, std::int64_t n, std::int32_t largest)
{
    ColumnChartLayout l;
    l.scaleMaximum = ScaleMaximum(largest);
    l.axes = XYAxesLayout::Compute(client, n + 1, l.scaleMaximum);
    return l;
}
