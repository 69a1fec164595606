/*
 * Paints the bar chart from a layout computed afresh for the client rectangle and the current
 * values, with the bars drawn last.
 */
#include "views/charts/BarChartView.h"

#include "framework/drawing/DC.h"
#include "framework/core/RuntimeClass.h"
#include "views/charts/BarChartLayout.h"
#include "views/charts/ChartDrawing.h"

const CRuntimeClass* CBarChartView::GetRuntimeClass() const { return RuntimeClassOf<CBarChartView>(); }

void CBarChartView::DrawChart(CDC* pDC, const CRect& client)
{
    const BarChartLayout layout = BarChartLayout::Compute(client, m_values);
    DrawAxes(pDC, {layout.x0, layout.y0}, {layout.xEnd, layout.y0}, {layout.x0, layout.yTop});
    DrawLabel(pDC, layout.zeroLabel, 0);
    DrawTicks(pDC, layout.entryTicks);
    DrawTicks(pDC, layout.valueTicks);

    const ChartEntryLayout bars = layout.Entries();
    // The callback refers to the local bars, so it must not be kept beyond this call.
    DrawBlocks(pDC, bars, [&bars](std::int64_t i, std::int32_t v) { return bars.Bar(i, v); });
}
