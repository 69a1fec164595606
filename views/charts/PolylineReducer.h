// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Point.h"
#include "views/charts/ValueExtremes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The points that the lines chart sends to the surface for its polyline through
// pointAt(0) ... pointAt(n - 1), without the points that change no pixel, so that a
// series of far more entries than the window has pixel columns draws a line of a few
// points per column. No table of the whole line is made.
// - PerColumn, for a solid pen (one pixel wide, or wider with round joins and caps): of
//   each run of consecutive points in one pixel column, the first, the highest, the
//   lowest and the last, the two extremes in the order the run reached them. The run
//   walks up and down between its extremes, and so do the four points: the pen covers
//   the same pixels. The polyline's last point stays apart from its run, since the line
//   does not paint its own end pixel unless something before it passed there.
// - Repeats, for a dashed pen, whose dashes run on along the whole length so that every
//   turn counts: only a point that repeats the one before it is left out (a segment of
//   no length draws nothing and moves no dash).
enum class PolylineReduction { PerColumn, Repeats };

template <class PointAt>
std::vector<CPoint> ReducePolyline(PolylineReduction mode, std::int64_t n, PointAt pointAt)
{
    std::vector<CPoint> kept;
    auto keep = [&kept](CPoint p) {
        if (kept.empty() || !(kept.back() == p))
            kept.push_back(p);
    };
    if (mode == PolylineReduction::Repeats) {
        for (std::int64_t i = 0; i < n; ++i)
            keep(pointAt(i));
        return kept;
    }
    const std::int64_t last = n - 1;
    for (std::int64_t i = 0; i < last;) {
        const CPoint first = pointAt(i);
        CPoint top = first, bottom = first, end = first;
        std::int64_t topAt = i, bottomAt = i;
        for (++i; i < last; ++i) {
            const CPoint p = pointAt(i);
            if (p.x != first.x)
                break;
            if (p.y < top.y)
                top = p, topAt = i;
            if (p.y > bottom.y)
                bottom = p, bottomAt = i;
            end = p;
        }
        keep(first);
        keep(topAt <= bottomAt ? top : bottom);
        keep(topAt <= bottomAt ? bottom : top);
        keep(end);
    }
    if (n > 0)
        keep(pointAt(last));
    return kept;
}

// The PerColumn reduction of a line whose n points all lie in one pixel column, where a
// point's height follows from its value alone (the higher the value, the higher the
// point): found from the extremes of the values before the last point, without visiting
// the points. pointAt(i) is asked only for the points kept.
template <class PointAt>
std::vector<CPoint> ReduceOneColumn(std::int64_t n, const ValueExtremes& beforeLast, PointAt pointAt)
{
    std::vector<CPoint> kept;
    auto keep = [&kept, &pointAt](std::int64_t i) {
        const CPoint p = pointAt(i);
        if (kept.empty() || !(kept.back() == p))
            kept.push_back(p);
    };
    if (n <= 0)
        return kept;
    if (n > 1) {
        keep(0);
        keep(std::min(beforeLast.highestAt, beforeLast.lowestAt));
        keep(std::max(beforeLast.highestAt, beforeLast.lowestAt));
        keep(n - 2);
    }
    keep(n - 1);
    return kept;
}
