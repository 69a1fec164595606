#pragma once
#include "framework/Array.h"
#include "framework/Rect.h"
#include "views/charts/XYAxesLayout.h"

#include <cstdint>
#include <vector>

// Where the lines and markers chart puts things: the axes cut into as many steps as
// there are entries, one point per entry, and around each point the 8 x 8 box of its
// marker. Products are computed in 64 bits and held to the 32-bit range.
struct LinesMarkersLayout {
    static LinesMarkersLayout Compute(const CRect& client, const CArray<std::int32_t>& values);

    XYAxesLayout axes;
    std::int64_t scaleMaximum = 1;
    std::vector<CPoint> points;
    std::vector<CRect> markers;
};
