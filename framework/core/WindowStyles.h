// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Window and control bar styles. Over Qt most of them describe what a window always is;
// they are kept so that creation calls read as they mean.
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr std::uint32_t FWS_ADDTOTITLE = 0x00008000;

inline constexpr std::uint32_t CBRS_ALIGN_LEFT = 0x1000;
inline constexpr std::uint32_t CBRS_ALIGN_TOP = 0x2000;
inline constexpr std::uint32_t CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr std::uint32_t CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr std::uint32_t CBRS_ALIGN_ANY = 0xF000;
inline constexpr std::uint32_t CBRS_TOP = CBRS_ALIGN_TOP;
inline constexpr std::uint32_t CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
inline constexpr std::uint32_t CBRS_TOOLTIPS = 0x0010;
inline constexpr std::uint32_t CBRS_FLYBY = 0x0020;
inline constexpr std::uint32_t CBRS_SIZE_DYNAMIC = 0x0040;

// What a window is made with.
struct CREATESTRUCT {
    std::uint32_t style = 0;
};

// Dialog window styles.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
