#include "views/charts/ColumnChartView.h"

#include "framework/drawing/DC.h"
#include "framework/core/RuntimeClass.h"
#include "views/charts/ChartDrawing.h"
#include "views/charts/ColumnChartLayout.h"

const CRuntimeClass* CColumnChartView::GetRuntimeClass() const { return RuntimeClassOf<CColumnChartView>(); }

void CColumnChartView::DrawChart(CDC* pDC, const CRect& client)
{
    const ColumnChartLayout layout = ColumnChartLayout::Compute(client, m_values);
    DrawXYAxes(pDC, layout.axes);

    DrawBlocks(pDC, {layout.axes.x0, layout.axes.y0, layout.axes.step, layout.axes.unit}, layout.axes.step == 0,
               [&layout](std::int64_t i, std::int32_t v) { return layout.Column(i, v); },
               [layout](const std::int32_t* values, std::int64_t n, const ValueExtremes& e, CRect* rects) {
                   layout.StoreColumns(values, n, e, rects);
               });
}
