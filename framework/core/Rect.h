// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Point.h"
#include "framework/core/Saturate.h"
#include "framework/core/Size.h"
#include "framework/core/Types.h"

#include <cstdint>
#include <utility>

// A rectangle of four signed 32-bit edges. It contains (x, y) when
// left <= x < right and top <= y < bottom, so an empty rectangle contains no point.
struct CRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
        : left(l), top(t), right(r), bottom(b) {}

    // Held to the 32-bit range: a rectangle wider than it is (its edges at both ends of
    // the range) reports the largest width rather than a wrapped one.
    constexpr std::int32_t Width() const { return Saturate32(std::int64_t(right) - left); }
    constexpr std::int32_t Height() const { return Saturate32(std::int64_t(bottom) - top); }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr BOOL IsRectEmpty() const { return right <= left || bottom <= top; }

    constexpr BOOL PtInRect(CPoint p) const
    {
        // All four compared, without branches, so that a loop over many rectangles vectorises.
        return (p.x >= left) & (p.x < right) & (p.y >= top) & (p.y < bottom);
    }
    constexpr void NormalizeRect()
    {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    // Moves every edge by dx and dy, stopping at the 32-bit range.
    constexpr void OffsetRect(std::int32_t dx, std::int32_t dy)
    {
        left = Saturate32(std::int64_t(left) + dx);
        right = Saturate32(std::int64_t(right) + dx);
        top = Saturate32(std::int64_t(top) + dy);
        bottom = Saturate32(std::int64_t(bottom) + dy);
    }
    // Moves every edge dx and dy outwards, stopping at the 32-bit range.
    constexpr void InflateRect(std::int32_t dx, std::int32_t dy)
    {
        left = Saturate32(std::int64_t(left) - dx);
        right = Saturate32(std::int64_t(right) + dx);
        top = Saturate32(std::int64_t(top) - dy);
        bottom = Saturate32(std::int64_t(bottom) + dy);
    }
    constexpr bool operator==(const CRect&) const = default;
};
