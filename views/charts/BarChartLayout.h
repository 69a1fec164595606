#pragma once
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "framework/core/Saturate.h"
#include "views/charts/ChartTick.h"
#include "views/charts/ValueExtremes.h"

#include <cstdint>
#include <vector>

// Where the bar chart puts things for a client rectangle and a series: the entries up
// the vertical axis, `rowSpacing` pixels apart, the values along the horizontal axis,
// `valueUnit` pixels per value, and a bar 12 pixels high per entry from the vertical
// axis to its value. Entries are placed on demand, so a paint holds no table that grows
// with the series. Products are computed in 64 bits and held to the 32-bit range.
struct BarChartLayout {
    static BarChartLayout Compute(const CRect& client, const CArray<std::int32_t>& values);

    std::int32_t x0 = 0, y0 = 0, xEnd = 0, yTop = 0;
    std::int64_t rowSpacing = 0;
    std::int64_t scaleMaximum = 1;
    std::int64_t valueUnit = 0;
    CPoint zeroLabel;
    std::vector<ChartTick> entryTicks;
    std::vector<ChartTick> valueTicks;

    // The bar of entry i (from 0) with value v, as laid out: a negative value gives
    // right < left.
    CRect Bar(std::int64_t i, std::int32_t v) const
    {
        const std::int64_t yc = std::int64_t(y0) - (i + 1) * rowSpacing;
        const std::int64_t right = std::int64_t(x0) + std::int64_t(v) * valueUnit;
        return {x0, Saturate32(yc - 6), Saturate32(right), Saturate32(yc + 6)};
    }
    // Bar(i, values[i]) into bars[i] for every entry; e: the values' extremes. On one
    // row, without positions to hold, a plain pass that the compiler vectorises.
    void StoreBars(const std::int32_t* values, std::int64_t n, const ValueExtremes& e, CRect* bars) const;
};
