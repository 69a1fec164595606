// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CMDIFrameWnd;

// The keys that reach the child windows from anywhere in the main window: Ctrl+F6 and
// Ctrl+Shift+F6 go to the next and the previous window, Ctrl+F4 closes the active one
// (asking to save as its close box does) and Alt+- opens its system menu.
class CMDIKeyboard {
public:
    static void Install(CMDIFrameWnd* frame);
};
