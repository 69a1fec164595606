// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// A width and a height in pixels.
struct CSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    constexpr CSize() = default;
    constexpr CSize(std::int32_t initCX, std::int32_t initCY) : cx(initCX), cy(initCY) {}
    constexpr bool operator==(const CSize&) const = default;
};
