// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"

#include <cstdint>
#include <vector>

// A series' values as a vector, which tests compare and print.
inline std::vector<std::int32_t> ValuesOf(const CArray<std::int32_t>& values) { return {values.begin(), values.end()}; }
