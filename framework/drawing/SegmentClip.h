// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>

// The part of the segment from (x0, y0) along (dx, dy) inside the box, as the parameters
// t0 <= t1 in [0, 1] of its ends (Liang-Barsky); false when none of it is inside.
inline bool ClipSegmentToBox(double x0, double y0, double dx, double dy, double left, double top, double right,
                             double bottom, double& t0, double& t1)
{
    t0 = 0.0;
    t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}
