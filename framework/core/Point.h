// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Saturate.h"

#include <cstdint>

// A point in pixels of a drawing surface, y growing downwards. Sums and differences
// stop at the 32-bit range: a point from an event or a scroll position near the edge
// gives the nearest point there, never a wrapped one.
struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(std::int32_t initX, std::int32_t initY) : x(initX), y(initY) {}

    constexpr void Offset(std::int32_t dx, std::int32_t dy)
    {
        x = Saturate32(std::int64_t(x) + dx);
        y = Saturate32(std::int64_t(y) + dy);
    }
    constexpr void Offset(CPoint d) { Offset(d.x, d.y); }
    constexpr CPoint operator+(CPoint d) const
    {
        return {Saturate32(std::int64_t(x) + d.x), Saturate32(std::int64_t(y) + d.y)};
    }
    constexpr CPoint operator-(CPoint d) const
    {
        return {Saturate32(std::int64_t(x) - d.x), Saturate32(std::int64_t(y) - d.y)};
    }
    constexpr bool operator==(const CPoint&) const = default;
};
