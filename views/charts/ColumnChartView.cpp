#include "views/charts/ColumnChartView.h"

#include "framework/DC.h"
#include "framework/RuntimeClass.h"
#include "views/charts/ChartDrawing.h"
#include "views/charts/ColumnChartLayout.h"

const CRuntimeClass* CColumnChartView::GetRuntimeClass() const { return RuntimeClassOf<CColumnChartView>(); }

void CColumnChartView::DrawChart(CDC* pDC, const CRect& client)
{
    const ColumnChartLayout layout = ColumnChartLayout::Compute(client, m_values);
    const XYAxesLayout& axes = layout.axes;
    DrawAxes(pDC, {axes.x0, axes.y0}, {axes.xEnd, axes.y0}, {axes.x0, axes.yTop});
    DrawLabel(pDC, axes.zeroLabel, 0);
    DrawTicks(pDC, axes.yTicks);
    DrawTicks(pDC, axes.xTicks);

    DrawBlocks(pDC, layout.columns);
}
