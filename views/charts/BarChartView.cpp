// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/BarChartView.h"

#include "framework/drawing/DC.h"
#include "framework/core/RuntimeClass.h"
#include "framework/core/Saturate.h"
#include "views/charts/BarChartLayout.h"
#include "views/charts/ChartDrawing.h"
#include "views/charts/FittedLayout.h"

#include <algorithm>
#include <memory>
#include <utility>

// Paints the bar chart either fitted, with ticks and pixel rows from a FittedLayout, or plain,
// with each entry placed by BarChartLayout. Both ways share the axes, and the base class's block
// drawing then keeps the layout for the entries' rectangles.
const CRuntimeClass* CBarChartView::GetRuntimeClass() const { return RuntimeClassOf<CBarChartView>(); }

void CBarChartView::DrawChart(CDC* pDC, const CRect& client)
{
    BarChartLayout layout;
    std::shared_ptr<const FittedLayout> fitted;
    if (DrawsFitted()) {
        // The entries up the vertical axis; the value axis as given, moved right where
        // the widest entry number needs more room than the 50 pixels left of the axis.
        CRect room = client;
        // A LabelWidth of 60 moves the left edge by 20; one of 40 or less moves nothing.
        room.left = Saturate32(room.left + std::max<std::int64_t>(0, FittedLayout::LabelWidth(Values().GetSize()) - 40));
        // Only the axis positions are used, and they depend on the rectangle alone. The value
        // scale has to wait for the fit, whose highest value sets it.
        const BarChartLayout frame = BarChartLayout::Compute(room, 0, 0);
        fitted = FitShown(FittedLayout::Along::Up, frame.y0, frame.yTop, frame.x0);
        layout = BarChartLayout::Compute(room, Values().GetSize(), std::max(fitted->highest, 0));
        layout.entryTicks = fitted->ticks;
    } else {
        layout = BarChartLayout::Compute(client, Values());
    }
    DrawAxes(pDC, {layout.x0, layout.y0}, {layout.xEnd, layout.y0}, {layout.x0, layout.yTop});
    DrawLabel(pDC, layout.zeroLabel, 0);
    DrawTicks(pDC, layout.entryTicks);
    DrawTicks(pDC, layout.valueTicks);

    const ChartEntryLayout bars = layout.Entries();
    if (fitted != nullptr)
        DrawFittedBlocks(pDC, bars, std::move(fitted));
    else
        DrawBlocks(pDC, bars, [&bars](std::int64_t i, std::int32_t v) { return bars.Bar(i, v); });
}
