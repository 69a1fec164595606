// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Rect.h"
#include "framework/core/Saturate.h"

#include <cstdint>

// Where a chart's paint puts each entry: all that an entry's rectangle follows besides
// its position and value. The entries stand `spacing` pixels apart along their axis from
// the origin (x0, y0) where the axes meet, and a value is `unit` pixels long. A spacing
// of 0 puts every entry in one band across the axis. Products are computed in 64 bits
// and held to the 32-bit range.
struct ChartEntryLayout {
    // What an entry is drawn as: a bar (entries up the vertical axis, 12 pixels high), a
    // column (entries along the horizontal axis, 20 pixels wide) or a marker (the 8 x 8
    // box around an entry's point).
    enum class Shape { Bar, Column, Marker };

    Shape shape = Shape::Column;
    std::int32_t x0 = 0, y0 = 0;
    std::int64_t spacing = 0;
    std::int64_t unit = 0;

    bool operator==(const ChartEntryLayout&) const = default;

    // The bar of entry i (from 0) with value v: a negative value gives right < left.
    CRect Bar(std::int64_t i, std::int32_t v) const
    {
        const std::int64_t yc = std::int64_t(y0) - (i + 1) * spacing;
        const std::int64_t right = std::int64_t(x0) + std::int64_t(v) * unit;
        return {x0, Saturate32(yc - 6), Saturate32(right), Saturate32(yc + 6)};
    }
    // The column of entry i with value v: a negative value gives bottom < top.
    CRect Column(std::int64_t i, std::int32_t v) const
    {
        const std::int64_t xc = std::int64_t(x0) + (i + 1) * spacing;
        return {Saturate32(xc - 10), Saturate32(std::int64_t(y0) - std::int64_t(v) * unit), Saturate32(xc + 10), y0};
    }
    // The marker box of entry i: 4 pixels each way from its point as computed, before
    // the point is held to the 32-bit range.
    CRect Marker(std::int64_t i, std::int32_t v) const
    {
        const std::int64_t x = std::int64_t(x0) + (i + 1) * spacing, y = std::int64_t(y0) - std::int64_t(v) * unit;
        return {Saturate32(x - 4), Saturate32(y - 4), Saturate32(x + 4), Saturate32(y + 4)};
    }
    // The rectangle of entry i with value v, in its shape.
    CRect Rect(std::int64_t i, std::int32_t v) const
    {
        switch (shape) {
        case Shape::Bar: return Bar(i, v);
        case Shape::Column: return Column(i, v);
        default: return Marker(i, v);
        }
    }
    // Rect(i, values[i]) into out[i - first] for the count entries from first on. In one
    // band, where no product needs holding, a plain pass that the compiler vectorises.
    void Store(const std::int32_t* values, std::int64_t first, std::int64_t count, CRect* out) const;
};
