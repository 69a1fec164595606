#include "views/charts/LinesMarkersLayout.h"

#include "views/charts/ChartScale.h"

LinesMarkersLayout LinesMarkersLayout::Compute(const CRect& client, const CArray<std::int32_t>& values)
{
    LinesMarkersLayout l;
    l.scaleMaximum = ScaleMaximum(LargestValue(values));
    l.axes = XYAxesLayout::Compute(client, values.GetSize(), l.scaleMaximum);
    return l;
}
