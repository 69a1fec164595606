// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/CmdTarget.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"
#include "framework/core/Types.h"

#include <string>
#include <vector>

class QWidget;
class QMouseEvent;
class CFrameWnd;
class CWndLink;

// A window: a CCmdTarget tied to a Qt widget. A window made with auto-delete belongs
// to its widget and is deleted when the widget goes (views, child frames); otherwise
// the object owns the widget and deletes it with itself.
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    QWidget* GetWidget() const { return m_pWidget; }
    static CWnd* FromWidget(const QWidget* widget);

    void GetClientRect(CRect* pRect) const { *pRect = GetClientRect(); }
    virtual CRect GetClientRect() const;
    virtual void Invalidate(BOOL bErase = TRUE);
    virtual void InvalidateRect(const CRect* pRect, BOOL bErase = TRUE);
    virtual void UpdateWindow();
    BOOL ShowWindow(int nCmdShow);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void SetFocus();
    // A modal message box owned by this window, captioned with caption or the app's name.
    int MessageBox(const std::string& text, const std::string& caption = {}, UINT nType = MB_OK);
    // The frame window that holds this one, if any.
    virtual CFrameWnd* GetParentFrame() const;
    // The window as a frame, nullptr for any other window: the base class finds frames
    // without knowing their class.
    virtual CFrameWnd* AsFrameWnd() { return nullptr; }

    // Whether files dropped on the window are taken: OnDropFiles gets their paths.
    void DragAcceptFiles(BOOL bAccept = TRUE);
    virtual void OnDropFiles(const std::vector<std::string>& /*paths*/) {}

    // Mouse messages, with MK_* key flags and the point in client coordinates.
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);

    // The default handling of the message in progress: nothing further here.
    void Default() {}

    // Delivers a Qt mouse press, release, double click or move as a mouse message; a
    // handler that runs out of memory ends with a message instead of the program.
    void DispatchMouseEvent(const QMouseEvent& event);
    static UINT KeyFlags(const QMouseEvent& event);

protected:
    // Ties the object to a widget; with autoDelete the widget owns the object.
    void Attach(QWidget* widget, bool autoDelete);
    // Unties the widget, deleting it unless it owns this object. Derived classes whose
    // members the widget's children use call it in their destructor.
    void ReleaseWidget();
    // Called once the widget is gone; auto-delete windows delete themselves here.
    virtual void PostNcDestroy() {}

private:
    // Calls the handler of the mouse message that the event is.
    void callMouseHandler(const QMouseEvent& event);
    friend class CWndLink;
    void onWidgetDestroyed();

    QWidget* m_pWidget = nullptr;
    CWndLink* m_pLink = nullptr;
    bool m_bAutoDelete = false;
};
