#pragma once
#include "framework/Array.h"
#include "framework/Rect.h"
#include "views/charts/XYAxesLayout.h"

#include <cstdint>
#include <vector>

// Where the column chart puts things: the axes cut into one step more than there are
// entries, and a column 20 pixels wide per entry standing on the X axis over its tick.
// Products are computed in 64 bits and held to the 32-bit range.
struct ColumnChartLayout {
    static ColumnChartLayout Compute(const CRect& client, const CArray<std::int32_t>& values);

    XYAxesLayout axes;
    std::int64_t scaleMaximum = 1;
    // One per entry, as laid out: a negative value gives bottom < top.
    std::vector<CRect> columns;
};
