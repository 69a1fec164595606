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

private:
    CMDIFrameWnd* m_pFrame;
};
