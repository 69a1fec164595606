// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// Which of the count values low, low + 1, ... occur among values[0, n): flag k (0 or
// 1) for low + k. The pass ends as soon as every one of them has been met, which for a
// series of few distinct values is within its first entries.
std::vector<char> ValuesPresent(const std::int32_t* values, std::int64_t n, std::int64_t low, std::int64_t count);
