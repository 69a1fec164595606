// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CMDIFrameWnd;
class QMdiSubWindow;
class QMenu;

// The system menu of a child window: Restore, Move, Size, Minimize, Maximize, Close and
// Next, each tagged with its system command so that the status bar shows its prompt.
class CChildSystemMenu {
public:
    // Replaces the window's default system menu, which offers "Stay on Top" and closes
    // on keys that no accelerator table holds, by this one.
    static QMenu* Install(QMdiSubWindow* window, CMDIFrameWnd* frame);
};
