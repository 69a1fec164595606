// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/Wnd.h"

#include "framework/core/Translate.h"
#include "framework/windows/FileDropFilter.h"
#include "framework/prompts/MessageBox.h"
#include "framework/windows/WndLink.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

// Ties a CWnd to its Qt widget and passes window calls on to it, from repainting and text to mouse
// events. Either side may go first: the CWndLink made in Attach reports the widget's end to the
// CWnd, and ReleaseWidget detaches that link when the CWnd lets go. FromWidget finds a widget's
// CWnd through the same link, which GetParentFrame uses to climb to the frame. Mouse events enter
// at DispatchMouseEvent and end in the handler for their button and type.
CWndLink::~CWndLink()
{
    if (m_pWnd != nullptr)
        m_pWnd->onWidgetDestroyed();
}

CWnd::~CWnd() { ReleaseWidget(); }

void CWnd::ReleaseWidget()
{
    if (m_pWidget != nullptr) {
        // Detached before the delete: the link dies with the widget, and its destructor would
        // otherwise call onWidgetDestroyed, and so PostNcDestroy, on a CWnd that is letting go.
        m_pLink->Detach();
        QWidget* widget = m_pWidget;
        // Cleared before the delete, so that code run by the widget's destruction finds no widget
        // here.
        m_pWidget = nullptr;
        // With m_bAutoDelete set, the widget is left alone, as its lifetime is settled elsewhere.
        if (!m_bAutoDelete)
            delete widget;
    }
}

void CWnd::Attach(QWidget* widget, bool autoDelete)
{
    m_pWidget = widget;
    m_bAutoDelete = autoDelete;
    // The link belongs to the widget and is destroyed with it, so it is not deleted here. Attach
    // expects that no widget is attached yet.
    m_pLink = new CWndLink(widget, this);
}

void CWnd::onWidgetDestroyed()
{
    m_pWidget = nullptr;
    m_pLink = nullptr;
    // Comes last because an override may delete this object, after which no member may be touched.
    PostNcDestroy();
}

CWnd* CWnd::FromWidget(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    // Only direct children are searched; otherwise the link of a control inside the widget could
    // be taken for the widget's own.
    const auto* link = widget->findChild<CWndLink*>(QString(), Qt::FindDirectChildrenOnly);
    return link != nullptr ? link->Wnd() : nullptr;
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (m_pWidget == nullptr)
        return;
    // Looking for a filter first means that accepting twice installs just one. Refusing without a
    // filter deletes a null pointer, which does nothing.
    CFileDropFilter* filter = CFileDropFilter::Of(m_pWidget);
    if (bAccept && filter == nullptr)
        new CFileDropFilter(m_pWidget);
    else if (!bAccept)
        delete filter;
    m_pWidget->setAcceptDrops(bAccept != FALSE);
}

CRect CWnd::GetClientRect() const
{
    if (m_pWidget == nullptr)
        return {};
    return {0, 0, m_pWidget->width(), m_pWidget->height()};
}

void CWnd::Invalidate(BOOL) { if (m_pWidget) m_pWidget->update(); }

void CWnd::InvalidateRect(const CRect* pRect, BOOL bErase)
{
    if (pRect == nullptr || m_pWidget == nullptr)
        Invalidate(bErase);
    else
        m_pWidget->update(pRect->left, pRect->top, pRect->Width(), pRect->Height());
}

// repaint draws before it returns, while update in Invalidate only queues a paint event.
void CWnd::UpdateWindow() { if (m_pWidget) m_pWidget->repaint(); }

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (m_pWidget == nullptr)
        return FALSE;
    // Qt also reports a widget as not visible while a parent is hidden, and the result then is
    // FALSE.
    const bool wasVisible = m_pWidget->isVisible();
    // Any command but SW_HIDE simply shows the widget; none of them minimizes or maximizes it
    // here.
    m_pWidget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (m_pWidget == nullptr)
        return FALSE;
    // The result tells whether the window was disabled before, as EnableWindow does in Windows,
    // and not whether the call worked.
    const bool wasDisabled = !m_pWidget->isEnabled();
    m_pWidget->setEnabled(bEnable != FALSE);
    return wasDisabled ? TRUE : FALSE;
}

// A control's text is what it shows; a window's is its caption.
void CWnd::SetWindowText(const std::string& text)
{
    const QString t = QString::fromStdString(text);
    // qobject_cast gives null for a null widget, so without one every branch is passed over.
    if (auto* edit = qobject_cast<QLineEdit*>(m_pWidget))
        edit->setText(t);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        button->setText(t);
    else if (auto* label = qobject_cast<QLabel*>(m_pWidget))
        label->setText(t);
    else if (auto* group = qobject_cast<QGroupBox*>(m_pWidget))
        group->setTitle(t);
    else if (m_pWidget)
        m_pWidget->setWindowTitle(t);
}

std::string CWnd::GetWindowText() const
{
    // Tests the same kinds as SetWindowText, so that a text is read from where it was set.
    if (auto* edit = qobject_cast<QLineEdit*>(m_pWidget))
        return edit->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(m_pWidget))
        return label->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(m_pWidget))
        return group->title().toStdString();
    return m_pWidget ? m_pWidget->windowTitle().toStdString() : std::string();
}

void CWnd::SetFocus() { if (m_pWidget) m_pWidget->setFocus(Qt::OtherFocusReason); }

int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT nType)
{
    return AfxShowMessageBox(m_pWidget, text, caption, nType);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    if (m_pWidget == nullptr)
        return nullptr;
    // Starts at the parent, so a frame does not find itself. Widgets without a CWnd, such as plain
    // containers, are stepped over.
    for (QWidget* w = m_pWidget->parentWidget(); w != nullptr; w = w->parentWidget())
        if (CWnd* wnd = FromWidget(w); wnd != nullptr && wnd->AsFrameWnd() != nullptr)
            return wnd->AsFrameWnd();
    return nullptr;
}

// The base handlers pass on to Default; a derived class overrides those it wants to answer.
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }

UINT CWnd::KeyFlags(const QMouseEvent& event)
{
    UINT flags = 0;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    // buttons() holds those still down after the event: Ctrl with a left press gives MK_CONTROL |
    // MK_LBUTTON, while the release that follows no longer has MK_LBUTTON.
    if (event.buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event.buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    return flags;
}

void CWnd::DispatchMouseEvent(const QMouseEvent& event)
{
    // An exception must not cross Qt's event loop: a gesture that memory could not hold
    // ends here with a message, and the program and its documents go on.
    try {
        callMouseHandler(event);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(AfxTranslate("CWnd", "Not enough memory to finish this action."), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CWnd::callMouseHandler(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    const CPoint point(p.x(), p.y());
    const UINT flags = KeyFlags(event);
    // button() is the one that caused the event. Other buttons, such as the middle one, set
    // neither flag, so their presses and releases reach no handler.
    const bool left = event.button() == Qt::LeftButton;
    const bool right = event.button() == Qt::RightButton;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (left) OnLButtonDown(flags, point);
        else if (right) OnRButtonDown(flags, point);
        break;
    case QEvent::MouseButtonRelease:
        if (left) OnLButtonUp(flags, point);
        else if (right) OnRButtonUp(flags, point);
        break;
    case QEvent::MouseButtonDblClick:
        if (left) OnLButtonDblClk(flags, point);
        else if (right) OnRButtonDblClk(flags, point);
        break;
    // A move has no causing button, so it is passed on whatever is held; flags tells which buttons
    // are down.
    case QEvent::MouseMove: OnMouseMove(flags, point); break;
    default: break;
    }
}
