// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"

#include <cstdint>

// The largest of 0 and the values: 0 for an empty series and when no value is positive.
std::int32_t LargestValue(const CArray<std::int32_t>& values);

// The span of a chart's value axis in value units: the largest value rounded up to
// an even number, 1 when that is 0. Computed in 64 bits, since rounding up the
// largest 32-bit value does not fit in 32 bits.
std::int64_t ScaleMaximum(std::int32_t largest);
