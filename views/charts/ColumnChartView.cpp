// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ColumnChartView.h"

#include "framework/drawing/DC.h"
#include "framework/core/RuntimeClass.h"
#include "views/charts/ChartDrawing.h"
#include "views/charts/ColumnChartLayout.h"
#include "views/charts/FittedLayout.h"

#include <memory>
#include <utility>

// Paints the column chart in one of two ways, drawing the axes before the columns in both. The
// fitted paint takes its layout and its fitted columns together from FitAlongX, while the plain
// one computes the layout from all values and places each column when DrawBlocks asks for it.
const CRuntimeClass* CColumnChartView::GetRuntimeClass() const { return RuntimeClassOf<CColumnChartView>(); }

void CColumnChartView::DrawChart(CDC* pDC, const CRect& client)
{
    if (DrawsFitted()) {
        // The entries over the X axis; the Y axis as given.
        auto [layout, fitted] = FitAlongX<ColumnChartLayout>(client);
        DrawXYAxes(pDC, layout.axes);
        // The pointer is handed over here, so fitted must not be read afterwards.
        DrawFittedBlocks(pDC, layout.Entries(), std::move(fitted));
        return;
    }
    const ColumnChartLayout layout = ColumnChartLayout::Compute(client, Values());
    DrawXYAxes(pDC, layout.axes);

    const ChartEntryLayout columns = layout.Entries();
    DrawBlocks(pDC, columns, [&columns](std::int64_t i, std::int32_t v) { return columns.Column(i, v); });
}
