/*
 * Paints the series as columns from a layout computed afresh on each paint, which places the axes
 * first and then the columns.
 */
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

    const ChartEntryLayout columns = layout.Entries();
    // The lambda borrows columns, which lives only until this function returns.
    DrawBlocks(pDC, columns, [&columns](std::int64_t i, std::int32_t v) { return columns.Column(i, v); });
}
