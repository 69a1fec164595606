// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ChartDrawing.h"

#include "framework/drawing/DC.h"
#include "framework/core/DigitGroups.h"
#include "views/charts/XYAxesLayout.h"

#include <string>

// Draws axes, numbers and ticks from positions computed beforehand, moving the surface's current
// position as it goes. DrawXYAxes combines the other steps for a finished XYAxesLayout.
void DrawAxes(CDC* pDC, CPoint origin, CPoint horizontalEnd, CPoint verticalEnd)
{
    pDC->MoveTo(origin);
    pDC->LineTo(horizontalEnd);
    // LineTo has left the current position at the end of the horizontal axis, so the vertical one
    // must return to the origin first.
    pDC->MoveTo(origin);
    pDC->LineTo(verticalEnd);
}

void DrawLabel(CDC* pDC, CPoint at, std::int64_t number) { pDC->TextOut(at.x, at.y, std::to_string(number)); }

void DrawTicks(CDC* pDC, const std::vector<ChartTick>& ticks)
{
    for (const ChartTick& t : ticks) {
        pDC->MoveTo(t.from);
        pDC->LineTo(t.to);
        if (t.grouped)
            pDC->TextOut(t.labelAt.x, t.labelAt.y, AfxGroupDigits(t.label));
        else
            DrawLabel(pDC, t.labelAt, t.label);
    }
}

void DrawXYAxes(CDC* pDC, const XYAxesLayout& axes)
{
    DrawAxes(pDC, {axes.x0, axes.y0}, {axes.xEnd, axes.y0}, {axes.x0, axes.yTop});
    DrawLabel(pDC, axes.zeroLabel, 0);
    DrawTicks(pDC, axes.yTicks);
    DrawTicks(pDC, axes.xTicks);
}
