// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>

class CMDIFrameWnd;

// The widget of the main frame: closing it asks the frame first.
class CMainFrameWidget : public QMainWindow {
public:
    explicit CMainFrameWidget(CMDIFrameWnd* frame) : m_pFrame(frame) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    // The bars are shown and hidden through the View menu only.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    CMDIFrameWnd* m_pFrame;
};
