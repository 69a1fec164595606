// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"

#include <cstdint>
#include <utility>
#include <vector>

// A series' values as a vector, which tests compare and print.
inline std::vector<std::int32_t> ValuesOf(const CArray<std::int32_t>& values) { return {values.begin(), values.end()}; }

// The values as a series, which a document or a view takes.
inline CArray<std::int32_t> SeriesOf(std::vector<std::int32_t> values)
{
    CArray<std::int32_t> series;
    series.Assign(std::move(values));
    return series;
}
