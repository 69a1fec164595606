// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ColumnChartView.h"

#include "framework/drawing/DC.h"
#include "framework/core/RuntimeClass.h"
#include "views/charts/ChartDrawing.h"
#include "views/charts/ColumnChartLayout.h"
#include "views/charts/FittedLayout.h"

#include <algorithm>
#include <memory>
#include <utility>

const CRuntimeClass* CColumnChartView::GetRuntimeClass() const { return RuntimeClassOf<CColumnChartView>(); }

void CColumnChartView::DrawChart(CDC* pDC, const CRect& client)
{
    if (DrawsFitted()) {
        // The entries over the X axis; the Y axis as given.
        const XYAxesLayout frame = XYAxesLayout::Compute(client, 1, 1);
        auto fitted = FitShown(FittedLayout::Along::Right, frame.x0, frame.xEnd, frame.y0);
        ColumnChartLayout layout = ColumnChartLayout::Compute(client, m_values.GetSize(), std::max(fitted->highest, 0));
        layout.axes.xTicks = fitted->ticks;
        DrawXYAxes(pDC, layout.axes);
        DrawFittedBlocks(pDC, layout.Entries(), std::move(fitted));
        return;
    }
    const ColumnChartLayout layout = ColumnChartLayout::Compute(client, m_values);
    DrawXYAxes(pDC, layout.axes);

    const ChartEntryLayout columns = layout.Entries();
    DrawBlocks(pDC, columns, [&columns](std::int64_t i, std::int32_t v) { return columns.Column(i, v); });
}
