// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

// Virtual key codes of the keys that views answer (OnKeyDown), and the flag of the Alt
// key among the key flags, beside MK_CONTROL and MK_SHIFT.
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_KEY_A = 0x41;     // the letter A, by its capital's code
inline constexpr UINT VK_KEY_F = 0x46;     // the letter F
inline constexpr UINT VK_ADD = 0x6B;        // the keypad's +
inline constexpr UINT VK_SUBTRACT = 0x6D;   // the keypad's -
inline constexpr UINT VK_OEM_PLUS = 0xBB;   // the main keys' + (and =, on the same key)
inline constexpr UINT VK_OEM_MINUS = 0xBD;  // - of the main keys
inline constexpr UINT MK_ALT = 0x0020;
