// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ViewWidget.h"

#include "framework/core/VirtualKeys.h"
#include "framework/windows/View.h"
#include "framework/windows/ViewToolTip.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

// Shows a view in a scrollable area and turns Qt's events into calls on that view. A mouse press
// first moves the entry focus and then reaches the view's mouse handlers; keys are mapped to
// virtual keys for OnKeyDown, and those it leaves go on to Qt. The scroll bars themselves hold the
// scroll position, and their ranges are worked out again when the extent or the window size
// changes. The view pointer is used without a null check, so a view must be there whenever events
// arrive.
CViewWidget::CViewWidget(CView* view, QWidget* parent) : QAbstractScrollArea(parent), m_pView(view)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // Qt does not clear the viewport before painting when this is set, so PaintClientArea has to
    // cover the whole area it is given, or old pixels stay.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void CViewWidget::SetTotalSize(QSize size)
{
    m_total = size;
    updateScrollBars();
}

QPoint CViewWidget::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QPoint CViewWidget::ScrollLimit() const
{
    return {horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()};
}

void CViewWidget::ScrollTo(QPoint position)
{
    // setValue keeps each value within the bar's range, so a position beyond the extent stops at
    // ScrollLimit. The extent must be set before scrolling to a place in it.
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void CViewWidget::updateScrollBars()
{
    // The page is the window less the bars that the extent needs, whatever bars show now:
    // a bar left over from a smaller size would otherwise keep itself needed.
    const QSize room = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = m_total.width() > room.width();
    bool down = m_total.height() > room.height();
    // One bar takes room from the other direction and may make the second needed. With room for
    // 400 x 300, a bar of 16 and an extent of 390 x 500, only down is set at first; 390 then
    // exceeds 384, so across is set too. The page is 384 x 284 and the ranges end at 6 and 216.
    across = across || (down && m_total.width() > room.width() - bar);
    down = down || (across && m_total.height() > room.height() - bar);
    const QSize page(room.width() - (down ? bar : 0), room.height() - (across ? bar : 0));
    horizontalScrollBar()->setRange(0, std::max(0, m_total.width() - page.width()));
    // The lower bound of 1 keeps the steps usable when the window is smaller than a bar. A page
    // width of 384 gives a single step of 38.
    horizontalScrollBar()->setPageStep(std::max(1, page.width()));
    horizontalScrollBar()->setSingleStep(std::max(1, page.width() / 10));
    verticalScrollBar()->setRange(0, std::max(0, m_total.height() - page.height()));
    verticalScrollBar()->setPageStep(std::max(1, page.height()));
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 10));
}

bool CViewWidget::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    // An ignored tooltip event is offered by Qt to the parent widget, which may have a text of its
    // own.
    if (!CViewToolTip(*m_pView).Show(*static_cast<QHelpEvent*>(event), viewport()))
        event->ignore();
    return true;
}

void CViewWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    try {
        PaintContents(painter, event->rect());
    } catch (const std::bad_alloc&) {
        // A picture that memory cannot hold: the window says so instead, and the program
        // and its other windows go on.
        painter.resetTransform();
        // The drawing that failed may have left a transform or a clip on the painter, which would
        // misplace the message or cut it off.
        painter.setClipping(false);
        painter.fillRect(viewport()->rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(viewport()->rect().adjusted(20, 20, -20, -20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QCoreApplication::translate("CViewWidget", "Not enough memory to draw this window."));
    }
}

void CViewWidget::PaintContents(QPainter& painter, const QRect& area)
{
    // CRect's right and bottom lie just past the area, while QRect::right() is the last pixel
    // inside: 10 pixels from 5 on must give 5 to 15, not 14.
    m_pView->PaintClientArea(painter, CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height()));
}

void CViewWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A shorter range can pull the scroll position back, so the bars are settled before the
    // repaint is asked for.
    updateScrollBars();
    m_pView->ClearTransient();
    viewport()->update();
}

// The whole viewport is redrawn instead of moving its pixels by the offsets. CViewFocus relies on
// this when SetEntry scrolls: the old mark is then invalidated at its new place, not where it was
// last drawn.
void CViewWidget::scrollContentsBy(int, int) { viewport()->update(); }

void CViewWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The focus moves before the view sees the press, so its handlers already find the new entry.
    m_pView->Focus().EntryAt(CPoint(p.x(), p.y()));
    m_pView->DispatchMouseEvent(*event);
}
void CViewWidget::mouseReleaseEvent(QMouseEvent* event) { m_pView->DispatchMouseEvent(*event); }
void CViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is also a second press, as the view's gestures expect.
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(), event->modifiers());
    // Sent straight to the view and not through mousePressEvent, so the entry focus is not moved a
    // second time.
    m_pView->DispatchMouseEvent(press);
    m_pView->DispatchMouseEvent(*event);
}

namespace {

// The virtual key of a key that views answer, 0 for any other.
UINT virtualKeyOf(const QKeyEvent& event)
{
    // Tells the keypad's plus and minus from those of the main keys, which have other virtual
    // keys.
    const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_A: return VK_KEY_A;
    case Qt::Key_F: return VK_KEY_F;
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    // Shares the virtual key of plus, so a shortcut with plus also works without Shift where both
    // signs are on one key.
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    default: return 0;
    }
}

} // namespace

void CViewWidget::keyPressEvent(QKeyEvent* event)
{
    // Modifier keys alone, as before a Ctrl + click, are no use of the keyboard.
    const UINT key = virtualKeyOf(*event);
    // Noted before the view is asked, so the mark appears even if OnKeyDown does not handle the
    // key.
    if (key != 0)
        m_pView->Focus().NoteKeyboardUse();
    UINT flags = 0;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::AltModifier)
        flags |= MK_ALT;
    // Keys that the view leaves go to the base class, which scrolls with the arrow and page keys.
    if (key != 0 && m_pView->OnKeyDown(key, flags)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CViewWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Only Tab and Shift + Tab count as coming by keyboard; a click or a call to setFocus does
    // not.
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Qt gives these reasons when a popup or the menu bar takes the focus or hands it back, so the
    // view can tell this from a fresh arrival.
    const bool fromMenu = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
    m_pView->OnSetFocus(byKeyboard, !fromMenu);
}

void CViewWidget::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_pView->OnKillFocus();
}

QSize CViewWidget::sizeHint() const { return {400, 300}; }
