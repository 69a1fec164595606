// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/MDIKeyboard.h"

#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"

#include <QMdiSubWindow>
#include <QShortcut>

#include <functional>

namespace {

// Binds key sequences to callbacks through shortcuts that the frame's widget owns, so they last as
// long as it does. The next and previous keys call the frame directly; the close and system menu
// keys look up the active child at the moment of the key press and do nothing when there is none.
void addKey(CMDIFrameWnd* frame, const char* keys, std::function<void()> action)
{
    auto* shortcut = new QShortcut(QKeySequence(keys), frame->GetWidget());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, frame->GetWidget(), action);
}

QMdiSubWindow* activeWindow(CMDIFrameWnd* frame)
{
    CMDIChildWnd* child = frame->MDIGetActive();
    // The cast is unchecked, so a child frame's widget has to be a QMdiSubWindow.
    return child != nullptr ? static_cast<QMdiSubWindow*>(child->GetWidget()) : nullptr;
}

} // namespace

void CMDIKeyboard::Install(CMDIFrameWnd* frame)
{
    addKey(frame, "Ctrl+F6", [frame] { frame->MDINext(); });
    addKey(frame, "Ctrl+Shift+F6", [frame] { frame->MDIPrev(); });
    addKey(frame, "Ctrl+F4", [frame] {
        if (QMdiSubWindow* window = activeWindow(frame))
            window->close();
    });
    addKey(frame, "Alt+-", [frame] {
        if (QMdiSubWindow* window = activeWindow(frame))
            window->showSystemMenu();
    });
}
