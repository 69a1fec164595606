// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMdiSubWindow>

class CMDIChildWnd;

// The widget of a child frame: closing it asks the frame first.
class CChildFrameWidget : public QMdiSubWindow {
public:
    explicit CChildFrameWidget(CMDIChildWnd* frame) : m_pFrame(frame) {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CMDIChildWnd* m_pFrame;
};
