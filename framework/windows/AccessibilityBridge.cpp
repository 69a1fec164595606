// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/AccessibilityBridge.h"

namespace {
CAccessibilityBridge* g_bridge = nullptr;
}

// The pointer is kept without ownership, so null must be set before the bridge is destroyed.
void AfxSetAccessibilityBridge(CAccessibilityBridge* bridge) { g_bridge = bridge; }

CAccessibilityBridge* AfxGetAccessibilityBridge() { return g_bridge; }
