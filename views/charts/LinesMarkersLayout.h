// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "views/charts/ChartEntryLayout.h"
#include "views/charts/XYAxesLayout.h"

#include <cstdint>
#include <utility>

// Where the lines and markers chart puts things: the axes cut into as many steps as
// there are entries, one point per entry, and around each point the 8 x 8 box of its
// marker. Entries are placed on demand, so a paint holds no table that grows with the
// series. Products are computed in 64 bits and held to the 32-bit range.
struct LinesMarkersLayout {
    static LinesMarkersLayout Compute(const CRect& client, const CArray<std::int32_t>& values);
    // The same for n values whose largest, with 0 among them, is known already.
    static LinesMarkersLayout Compute(const CRect& client, std::int64_t n, std::int32_t largest);

    XYAxesLayout axes;
    std::int64_t scaleMaximum = 1;

    // The point of entry i (from 0) with value v.
    CPoint Point(std::int64_t i, std::int32_t v) const
    {
        return {Saturate32(axes.EntryX(i)), Saturate32(axes.ValueY(v))};
    }
    // Where the markers go, for the paint and for the entries' rectangles.
    ChartEntryLayout Entries() const
    {
        return {ChartEntryLayout::Shape::Marker, axes.x0, axes.y0, axes.step, axes.unit};
    }
    // The marker box of entry i: 4 pixels each way from its point as computed, before
    // the point is held to the 32-bit range.
    CRect Marker(std::int64_t i, std::int32_t v) const { return Entries().Marker(i, v); }
    // In one column (step 0), the values from lowest to highest whose marker boxes may
    // meet the clip box (an empty one is the whole surface), as the first and the last of
    // them; none when the first exceeds the last. A value outside puts its marker wholly
    // off the clip box. With a unit of 0 every value has the one box, so lowest stands
    // for them all.
    std::pair<std::int64_t, std::int64_t> ValuesThatMayShow(const CRect& clip, std::int32_t lowest,
                                                            std::int32_t highest) const;
};
