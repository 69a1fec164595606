// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Point.h"

#include <cstdint>

// A tick on a chart axis: a line from `from` to `to` and its number drawn with its
// top-left corner at `labelAt`, its thousands grouped ("1,000") where `grouped`.
struct ChartTick {
    CPoint from;
    CPoint to;
    CPoint labelAt;
    std::int64_t label = 0;
    bool grouped = false;
    bool operator==(const ChartTick&) const = default;
};
