/*
 * Signed 32-bit coordinate pairs with member-wise sums, differences and equality, usable in
 * constant expressions; the arithmetic is plain and does not saturate, so callers must keep
 * results within 32 bits.
 */
#pragma once
#include <cstdint>

// A point in pixels of a drawing surface, y growing downwards.
struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(std::int32_t initX, std::int32_t initY) : x(initX), y(initY) {}

    constexpr void Offset(std::int32_t dx, std::int32_t dy) { x += dx; y += dy; }
    constexpr void Offset(CPoint d) { Offset(d.x, d.y); }
    constexpr CPoint operator+(CPoint d) const { return {x + d.x, y + d.y}; }
    constexpr CPoint operator-(CPoint d) const { return {x - d.x, y - d.y}; }
    constexpr bool operator==(const CPoint&) const = default;
};
