/*
 * Keeps the one installed bridge as a plain pointer, which it does not own.
 */
#include "framework/windows/AccessibilityBridge.h"

namespace {
CAccessibilityBridge* g_bridge = nullptr;
}

void AfxSetAccessibilityBridge(CAccessibilityBridge* bridge) { g_bridge = bridge; }

CAccessibilityBridge* AfxGetAccessibilityBridge() { return g_bridge; }
