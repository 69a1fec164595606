// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"
#include "tests/support/ValuesOf.h"
#include "views/charts/BarChartLayout.h"
#include "views/charts/ColumnChartLayout.h"
#include "views/charts/LinesMarkersLayout.h"

#include <cstdint>
#include <vector>

// count entries of 0 to 9 whose largest is 9 (9 first, then 0, 1, ... 8 repeating).
inline std::vector<std::int32_t> UpToNine(int count)
{
    std::vector<std::int32_t> v;
    // UpToNine(20) gives 9, then 0 to 8 twice, then a last 0, so the zeros fall at positions 1, 10
    // and 19.
    for (int i = 0; i < count; ++i)
        v.push_back(i == 0 ? 9 : (i - 1) % 9);
    return v;
}

// The round brackets matter: braces would be read as a list of two elements instead of a count and
// a value.
inline std::vector<std::int32_t> Repeated(int count, std::int32_t value) { return std::vector<std::int32_t>(std::size_t(count), value); }

// Every entry's shape as a layout places it, in entry order.
template <class Shape, class Place>
std::vector<Shape> PlaceAll(const CArray<std::int32_t>& values, Place place)
{
    std::vector<Shape> shapes;
    // Places are asked for in ascending order, so shape i belongs to entry i, and an empty array
    // gives no shapes.
    for (std::int64_t i = 0; i < values.GetSize(); ++i)
        shapes.push_back(place(i, values[i]));
    return shapes;
}
inline std::vector<CRect> Bars(const BarChartLayout& l, const CArray<std::int32_t>& values)
{
    // Capturing by reference is enough, since PlaceAll has made its last call before it returns.
    // The layout should be computed from these same values, because its scale depends on them.
    return PlaceAll<CRect>(values, [&](std::int64_t i, std::int32_t v) { return l.Bar(i, v); });
}
inline std::vector<CRect> Columns(const ColumnChartLayout& l, const CArray<std::int32_t>& values)
{
    return PlaceAll<CRect>(values, [&](std::int64_t i, std::int32_t v) { return l.Column(i, v); });
}
inline std::vector<CPoint> Points(const LinesMarkersLayout& l, const CArray<std::int32_t>& values)
{
    return PlaceAll<CPoint>(values, [&](std::int64_t i, std::int32_t v) { return l.Point(i, v); });
}
inline std::vector<CRect> Markers(const LinesMarkersLayout& l, const CArray<std::int32_t>& values)
{
    return PlaceAll<CRect>(values, [&](std::int64_t i, std::int32_t v) { return l.Marker(i, v); });
}
