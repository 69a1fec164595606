// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/View.h"

#include "framework/drawing/PainterDC.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/AccessibilityBridge.h"
#include "framework/windows/ViewPrinter.h"
#include "framework/windows/ViewToolTip.h"
#include "framework/windows/ViewWidget.h"

#include <QPainter>
#include <QWidget>

// Connects a view's drawing, commands and focus with its widget, its document and the
// accessibility bridge. Painting on screen and drawing offscreen both end in drawClipped, which
// calls the view's OnDraw and lays the focus mark and the transient drawing over it. Notifications
// go to the bridge if there is one and are dropped otherwise; printing is handed to a short-lived
// CViewPrinter. A view takes itself off its document when destroyed, so that the document does not
// keep a pointer to it.
CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::Create(QWidget* parent)
{
    // The bridge prepares before the widget exists, so this must stay ahead of its construction.
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->PrepareView();
    auto* widget = new CViewWidget(this, parent);
    Attach(widget, true);
}

namespace {
// A scroll area shows its content in its viewport, and updating the area itself would not repaint
// that. A null widget gives nullptr, which callers take as a view without a widget.
QWidget* surfaceOf(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    return area != nullptr ? area->viewport() : widget;
}
} // namespace

CRect CView::GetClientRect() const
{
    const QWidget* surface = surfaceOf(GetWidget());
    return surface != nullptr ? CRect(0, 0, surface->width(), surface->height())
                              : CRect(0, 0, m_offscreenClient.cx, m_offscreenClient.cy);
}

void CView::PaintClientArea(QPainter& painter, const CRect& area)
{
    // The white is filled before the shift because area is in client coordinates.
    painter.fillRect(QRect(area.left, area.top, area.Width(), area.Height()), Qt::white);
    const CPoint scroll = GetScrollPosition();
    painter.translate(-scroll.x, -scroll.y);
    // Only the area is drawn: the view skips what lies outside it, and a widget's
    // painter is clipped to it already.
    CPainterDC dc(&painter);
    // OnDraw works in drawing coordinates, so the clip box moves the opposite way to the painter.
    // At scroll (0, 300) an area from (0, 0) to (200, 100) gives a box from (0, 300) to (200,
    // 400), and a drawing point at y = 350 lands at y = 50.
    CRect box = area;
    box.OffsetRect(scroll.x, scroll.y);
    drawClipped(dc, box);
}

void CView::DrawClientArea(CDC& dc, const CRect& area)
{
    // The null pen keeps a border off the white. The old pen and brush go back before the view
    // draws, so that OnDraw does not start with these.
    CPen* oldPen = static_cast<CPen*>(dc.SelectStockObject(NULL_PEN));
    CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(WHITE_BRUSH));
    dc.Rectangle(area);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    // Nothing is shifted here, so area serves directly as the box in drawing coordinates.
    drawClipped(dc, area);
}

void CView::drawClipped(CDC& dc, const CRect& box)
{
    // The clip box is set before OnDraw so that the view can skip what lies outside it.
    dc.SetClipBox(box);
    OnPrepareDC(&dc);
    OnDraw(&dc);
    m_focus.Draw(dc);
    DrawTransient(dc);
}

bool CView::HasKeyboardFocus() const
{
    const QWidget* widget = GetWidget();
    return widget != nullptr && widget->hasFocus();
}

// An entry from (10, 20) to (50, 40) gets a mark from (8, 18) to (52, 42). An index out of range,
// such as -1, gives an empty rectangle.
CRect CView::GetFocusMarkRect(std::int64_t i) const
{
    const CEntryModel* entries = GetEntries();
    if (entries == nullptr || i < 0 || i >= entries->Count())
        return {};
    CRect r = entries->Rect(i);
    r.InflateRect(2, 2);
    return r;
}

void CView::OnSetFocus(bool byKeyboard, bool fromAnotherWindow)
{
    // Keyboard use is noted before Came, so the focus already knows of it when it arrives.
    if (byKeyboard)
        m_focus.NoteKeyboardUse();
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge(); bridge != nullptr && fromAnotherWindow)
        bridge->NotifyViewEntered(this);
    m_focus.Came();
}

void CView::Invalidate(BOOL)
{
    m_transient.clear();
    if (QWidget* surface = surfaceOf(GetWidget()))
        surface->update();
}

// The rectangle is in client coordinates. Unlike Invalidate, a partial update keeps the transient
// drawing, which is drawn again with the part.
void CView::InvalidateRect(const CRect* pRect, BOOL bErase)
{
    if (pRect == nullptr) {
        Invalidate(bErase);
        return;
    }
    if (QWidget* surface = surfaceOf(GetWidget()))
        surface->update(pRect->left, pRect->top, pRect->Width(), pRect->Height());
}

void CView::UpdateWindow()
{
    // repaint draws before it returns, where update only schedules a paint.
    if (QWidget* surface = surfaceOf(GetWidget()))
        surface->repaint();
}

std::string CView::GetToolTipText(CPoint point, CRect& area) const { return CViewToolTip(*this).TextAt(point, area); }

bool CView::IsAccessibilityActive()
{
    const CAccessibilityBridge* bridge = AfxGetAccessibilityBridge();
    return bridge != nullptr && bridge->IsListening();
}

void CView::NotifyEntriesChanged(std::int64_t oldCount, const std::vector<std::int64_t>& changed, bool many,
                                 bool edited)
{
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->NotifyEntriesChanged(this, oldCount, changed, many, edited);
}

void CView::NotifyNameChanged()
{
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->NotifyNameChanged(this);
}

void CView::NotifyDescriptionChanged()
{
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->NotifyDescriptionChanged(this);
}

// There is no sender or hint here, so an override of OnUpdate must accept null for both.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, std::intptr_t, CObject*) { Invalidate(TRUE); }

BOOL CView::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    if (CWnd::OnCmdMsg(id, pCmdUI))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(id, pCmdUI);
}

void CView::AddTransientDrawing(const CRecordingDC& drawing)
{
    m_transient.insert(m_transient.end(), drawing.Calls().begin(), drawing.Calls().end());
    // Invalidate would clear the calls just added, so the surface is updated directly.
    if (QWidget* surface = surfaceOf(GetWidget()))
        surface->update();
}

// The recorded calls are kept after the replay, as each later paint needs them again.
void CView::DrawTransient(CDC& dc) const { CRecordingDC::Replay(m_transient, dc); }

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) { return CViewPrinter(*this).AskRange(*pInfo); }
void CView::OnFilePrint() { CViewPrinter(*this).Print(false); }
void CView::OnFilePrintDirect() { CViewPrinter(*this).Print(true); }
void CView::OnFilePrintPreview() { CViewPrinter(*this).Preview(); }
