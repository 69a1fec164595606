/*
 * Computes the scale before the axes, because the axes layout takes the scale maximum as an
 * argument.
 */
#include "views/charts/ColumnChartLayout.h"

#include "views/charts/ChartScale.h"


ColumnChartLayout ColumnChartLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    ColumnChartLayout l;
    l.scaleMaximum = ScaleMaximum(LargestValue(values));
    // Five values pass 6, matching Column, which places entry i at i + 1 spacings from the origin.
    l.axes = XYAxesLayout::Compute(client, values.GetSize() + 1, l.scaleMaximum);
    return l;
}
