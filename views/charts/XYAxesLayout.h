// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Rect.h"
#include "framework/core/Saturate.h"
#include "views/charts/ChartTick.h"

#include <cstdint>
#include <vector>

// The axes of the column and lines charts for a client rectangle: the X axis along the
// bottom carries the positions, `step` pixels apart; the Y axis on the left carries the
// values, `unit` pixels per value. An axis whose spacing is 0 gets no ticks.
struct XYAxesLayout {
    // divisor: the number of steps the X axis is cut into (taken as 1 when not positive).
    static XYAxesLayout Compute(const CRect& client, std::int64_t divisor, std::int64_t scaleMaximum);

    std::int32_t x0 = 0, y0 = 0, xEnd = 0, yTop = 0;
    std::int64_t step = 0;
    std::int64_t unit = 0;
    CPoint zeroLabel;
    std::vector<ChartTick> yTicks;
    std::vector<ChartTick> xTicks;

    // The point of an entry from 0 with value v: one step per position from the Y axis.
    std::int64_t EntryX(std::int64_t i) const { return std::int64_t(x0) + (i + 1) * step; }
    std::int64_t ValueY(std::int32_t v) const { return std::int64_t(y0) - std::int64_t(v) * unit; }
};
