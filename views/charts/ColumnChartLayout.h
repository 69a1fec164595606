#pragma once
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "views/charts/ValueExtremes.h"
#include "views/charts/XYAxesLayout.h"

#include <cstdint>

// Where the column chart puts things: the axes cut into one step more than there are
// entries, and a column 20 pixels wide per entry standing on the X axis over its tick.
// Entries are placed on demand, so a paint holds no table that grows with the series.
// Products are computed in 64 bits and held to the 32-bit range.
struct ColumnChartLayout {
    static ColumnChartLayout Compute(const CRect& client, const CArray<std::int32_t>& values);

    XYAxesLayout axes;
    std::int64_t scaleMaximum = 1;

    // The column of entry i (from 0) with value v, as laid out: a negative value gives
    // bottom < top.
    CRect Column(std::int64_t i, std::int32_t v) const
    {
        const std::int64_t xc = axes.EntryX(i);
        return {Saturate32(xc - 10), Saturate32(axes.ValueY(v)), Saturate32(xc + 10), axes.y0};
    }
    // Column(i, values[i]) into columns[i] for every entry; e: the values' extremes. In
    // one place, without positions to hold, a plain pass that the compiler vectorises.
    void StoreColumns(const std::int32_t* values, std::int64_t n, const ValueExtremes& e, CRect* columns) const;
};
