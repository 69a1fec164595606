// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How the views name their entries to the user, in tooltips and to assistive technology.

// "X = 3" for entry 2 (entries count from 0, X from 1).
std::string EntryName(std::int64_t i);
// The value of entry i as text: "7".
std::string EntryValue(const CArray<std::int32_t>& values, std::int64_t i);
// The text for the entries under the pointer. One entry: "X = 3, Y = 7". Several:
// "X = 11: 50, X = 12: 50", naming those in named (the first of them, in entry order)
// and counting the rest of count: "…, … and 12 more".
std::string EntriesText(const CArray<std::int32_t>& values, const std::vector<std::int64_t>& named,
                        std::int64_t count);
// The tooltip of a fitted chart's pixel column, the entries [first, last] of the values:
// "X = 1,204–1,380: 3 to 97" (one value alone: "X = 1,204–1,380: 50").
std::string EntryRangeText(const CArray<std::int32_t>& values, std::int64_t first, std::int64_t last);
