// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "views/charts/ChartEntryLayout.h"
#include "views/charts/XYAxesLayout.h"

#include <cstdint>

// Where the column chart puts things: the axes cut into one step more than there are
// entries, and a column 20 pixels wide per entry standing on the X axis over its tick.
// Entries are placed on demand, so a paint holds no table that grows with the series.
// Products are computed in 64 bits and held to the 32-bit range.
struct ColumnChartLayout {
    static ColumnChartLayout Compute(const CRect& client, const CArray<std::int32_t>& values);
    // The same for n values whose largest, with 0 among them, is known already.
    static ColumnChartLayout Compute(const CRect& client, std::int64_t n, std::int32_t largest);

    XYAxesLayout axes;
    std::int64_t scaleMaximum = 1;

    // Where the columns go, for the paint and for the entries' rectangles.
    ChartEntryLayout Entries() const
    {
        return {ChartEntryLayout::Shape::Column, axes.x0, axes.y0, axes.step, axes.unit};
    }
    // The column of entry i (from 0) with value v, as laid out: a negative value gives
    // bottom < top.
    CRect Column(std::int64_t i, std::int32_t v) const { return Entries().Column(i, v); }
};
