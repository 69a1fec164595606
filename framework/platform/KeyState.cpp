// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/KeyState.h"

#include <QGuiApplication>

#ifdef AFX_HAVE_XKB
#include <X11/XKBlib.h>
#endif

namespace {

// Answers whether a lock key is on, from the reader set here or else from the keyboard indicators
// that X11 reports through XKB. Whatever cannot be found out counts as not locked, so callers
// cannot tell "off" from "unknown".
LockKeyReader g_reader = nullptr;

#ifdef AFX_HAVE_XKB
Display* x11Display()
{
    if (qGuiApp == nullptr)
        return nullptr;
    // Null when Qt runs on another platform than X11, such as Wayland.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

const char* indicatorName(int nVirtKey)
{
    switch (nVirtKey) {
    case VK_CAPITAL: return "Caps Lock";
    case VK_NUMLOCK: return "Num Lock";
    case VK_SCROLL: return "Scroll Lock";
    default: return nullptr;
    }
}
#endif

bool systemLockState(int nVirtKey)
{
#ifdef AFX_HAVE_XKB
    Display* display = x11Display();
    const char* name = indicatorName(nVirtKey);
    if (display == nullptr || name == nullptr)
        return false;
    // The indicator lights are named by atoms that exist once the keyboard has them.
    const Atom atom = XInternAtom(display, name, True);
    // With only-if-exists True, XInternAtom gives None for an unknown name instead of creating it.
    if (atom == None)
        return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on != False;
#else
    (void)nVirtKey;
    return false;
#endif
}

} // namespace

short GetKeyState(int nVirtKey)
{
    // Other keys are turned away first, so a replaced reader is asked about these three only.
    if (nVirtKey != VK_CAPITAL && nVirtKey != VK_NUMLOCK && nVirtKey != VK_SCROLL)
        return 0;
    const bool locked = g_reader != nullptr ? g_reader(nVirtKey) : systemLockState(nVirtKey);
    return locked ? 1 : 0;
}

void AfxSetLockKeyReader(LockKeyReader reader) { g_reader = reader; }
