// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "framework/core/Saturate.h"
#include "views/charts/ChartEntryLayout.h"
#include "views/charts/ChartTick.h"

#include <cstdint>
#include <vector>

// Where the bar chart puts things for a client rectangle and a series: the entries up
// the vertical axis, `rowSpacing` pixels apart, the values along the horizontal axis,
// `valueUnit` pixels per value, and a bar 12 pixels high per entry from the vertical
// axis to its value. Entries are placed on demand, so a paint holds no table that grows
// with the series. Products are computed in 64 bits and held to the 32-bit range.
struct BarChartLayout {
    static BarChartLayout Compute(const CRect& client, const CArray<std::int32_t>& values);
    // The same for n values whose largest, with 0 among them, is known already.
    static BarChartLayout Compute(const CRect& client, std::int64_t n, std::int32_t largest);

    std::int32_t x0 = 0, y0 = 0, xEnd = 0, yTop = 0;
    std::int64_t rowSpacing = 0;
    std::int64_t scaleMaximum = 1;
    std::int64_t valueUnit = 0;
    CPoint zeroLabel;
    std::vector<ChartTick> entryTicks;
    std::vector<ChartTick> valueTicks;

    // Where the bars go, for the paint and for the entries' rectangles.
    ChartEntryLayout Entries() const { return {ChartEntryLayout::Shape::Bar, x0, y0, rowSpacing, valueUnit}; }
    // The bar of entry i (from 0) with value v, as laid out: a negative value gives
    // right < left.
    CRect Bar(std::int64_t i, std::int32_t v) const { return Entries().Bar(i, v); }
};
