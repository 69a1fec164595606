// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Point.h"
#include "views/charts/ChartTick.h"

#include <cstdint>
#include <vector>

class CDC;
struct XYAxesLayout;

// Drawing steps the chart views share, with whatever pen the surface holds.
// The two axes from the origin: first the horizontal one, then the vertical one.
void DrawAxes(CDC* pDC, CPoint origin, CPoint horizontalEnd, CPoint verticalEnd);
// A number with its top-left corner at the point.
void DrawLabel(CDC* pDC, CPoint at, std::int64_t number);
// Each tick's line, then its label.
void DrawTicks(CDC* pDC, const std::vector<ChartTick>& ticks);
// The axes, the label "0" and the ticks of the column and lines charts, in that order.
void DrawXYAxes(CDC* pDC, const XYAxesLayout& axes);
