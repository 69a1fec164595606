#pragma once
#include "framework/core/Point.h"

#include <cstdint>

// A tick on a chart axis: a line from `from` to `to` and its number drawn with its
// top-left corner at `labelAt`.
struct ChartTick {
    CPoint from;
    CPoint to;
    CPoint labelAt;
    std::int64_t label = 0;
    bool operator==(const ChartTick&) const = default;
};
