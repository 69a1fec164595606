// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

// Virtual key codes of the lock keys.
inline constexpr int VK_CAPITAL = 0x14;
inline constexpr int VK_NUMLOCK = 0x90;
inline constexpr int VK_SCROLL = 0x91;

// The state of a key: bit 0 is set while a lock key is locked (its light is on).
// The windowing system is asked where it tells (X11 through XKB); elsewhere, and for
// keys other than the lock keys, the result is 0.
short GetKeyState(int nVirtKey);

// Replaces the source of the lock-key states (for tests); nullptr restores the
// windowing system's.
using LockKeyReader = bool (*)(int nVirtKey);
void AfxSetLockKeyReader(LockKeyReader reader);
