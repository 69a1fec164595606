// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/View.h"

#include "framework/core/Translate.h"
#include "framework/prompts/MessageBox.h"
#include "framework/drawing/PainterDC.h"
#include "framework/prompts/PrintDialog.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/PrintJob.h"
#include "framework/windows/PrintRun.h"
#include "framework/prompts/ProgressBox.h"
#include "framework/windows/DockSite.h"
#include "framework/windows/FrameWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/PrintPreview.h"
#include "framework/windows/AccessibilityBridge.h"
#include "framework/windows/ViewWidget.h"
#include "framework/windows/AppHost.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPageRanges>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::Create(QWidget* parent)
{
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->PrepareView();
    auto* widget = new CViewWidget(this, parent);
    Attach(widget, true);
}

namespace {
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
    painter.fillRect(QRect(area.left, area.top, area.Width(), area.Height()), Qt::white);
    const CPoint scroll = GetScrollPosition();
    painter.translate(-scroll.x, -scroll.y);
    // Only the area is drawn: the view skips what lies outside it, and a widget's
    // painter is clipped to it already.
    CPainterDC dc(&painter);
    CRect box = area;
    box.OffsetRect(scroll.x, scroll.y);
    drawClipped(dc, box);
}

void CView::DrawClientArea(CDC& dc, const CRect& area)
{
    CPen* oldPen = static_cast<CPen*>(dc.SelectStockObject(NULL_PEN));
    CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(WHITE_BRUSH));
    dc.Rectangle(area);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    drawClipped(dc, area);
}

void CView::drawClipped(CDC& dc, const CRect& box)
{
    dc.SetClipBox(box);
    OnPrepareDC(&dc);
    OnDraw(&dc);
    drawFocusMark(dc);
    DrawTransient(dc);
}

bool CView::HasKeyboardFocus() const
{
    const QWidget* widget = GetWidget();
    return widget != nullptr && widget->hasFocus();
}

CRect CView::GetFocusMarkRect(std::int64_t i) const
{
    const CEntryModel* entries = GetEntries();
    if (entries == nullptr || i < 0 || i >= entries->Count())
        return {};
    CRect r = entries->Rect(i);
    r.InflateRect(2, 2);
    return r;
}

void CView::drawFocusMark(CDC& dc) const
{
    if (!m_bKeyboardUsed || m_focusEntry < 0 || !HasKeyboardFocus())
        return;
    const CRect r = GetFocusMarkRect(m_focusEntry);
    if (!r.IsRectEmpty())
        dc.DrawFocusRect(r);
}

void CView::invalidateFocusMark(std::int64_t i)
{
    if (!m_bKeyboardUsed || i < 0)
        return;
    CRect r = GetFocusMarkRect(i);
    if (r.IsRectEmpty())
        return;
    // In the window, cut to it.
    const CPoint scroll = GetScrollPosition();
    const CRect client = GetClientRect();
    auto within = [](std::int64_t v, std::int32_t size) { return std::int32_t(std::clamp<std::int64_t>(v, 0, size)); };
    r = CRect(within(std::int64_t(r.left) - scroll.x, client.right), within(std::int64_t(r.top) - scroll.y, client.bottom),
              within(std::int64_t(r.right) - scroll.x, client.right),
              within(std::int64_t(r.bottom) - scroll.y, client.bottom));
    if (!r.IsRectEmpty())
        InvalidateRect(&r, FALSE);
}

void CView::SetFocusEntry(std::int64_t i)
{
    const CEntryModel* entries = GetEntries();
    const std::int64_t n = entries != nullptr ? entries->Count() : 0;
    i = n == 0 ? -1 : std::clamp<std::int64_t>(i, 0, n - 1);
    if (i >= 0) {
        // Into view, by as little as it takes.
        auto* widget = dynamic_cast<CViewWidget*>(GetWidget());
        const CRect r = entries->Rect(i);
        const CRect client = GetClientRect();
        if (widget != nullptr && !r.IsRectEmpty()) {
            CPoint scroll = GetScrollPosition();
            auto follow = [](std::int32_t& at, std::int32_t low, std::int32_t high, std::int32_t page) {
                if (high - low > page || low < at)
                    at = low;
                else if (high > at + page)
                    at = high - page;
            };
            follow(scroll.x, r.left, r.right, client.Width());
            follow(scroll.y, r.top, r.bottom, client.Height());
            widget->ScrollTo(QPoint(scroll.x, scroll.y));
        }
    }
    if (i == m_focusEntry)
        return;
    invalidateFocusMark(m_focusEntry);
    m_focusEntry = i;
    invalidateFocusMark(m_focusEntry);
    notifyFocusEntry();
}

void CView::KeepFocusEntry()
{
    const CEntryModel* entries = GetEntries();
    const std::int64_t n = entries != nullptr ? entries->Count() : 0;
    if (m_focusEntry >= n || (m_focusEntry < 0 && n > 0 && HasKeyboardFocus())) {
        m_focusEntry = n == 0 ? -1 : std::max<std::int64_t>(0, std::min(m_focusEntry, n - 1));
        notifyFocusEntry();
    }
    // The mark follows the entry's rectangle, which the repaint after a change redraws.
}

void CView::NoteKeyboardUse()
{
    if (m_bKeyboardUsed)
        return;
    m_bKeyboardUsed = true;
    invalidateFocusMark(m_focusEntry);
}

void CView::FocusEntryAt(CPoint point)
{
    const CEntryModel* entries = GetEntries();
    if (entries == nullptr)
        return;
    const std::int64_t i = entries->EntryAt(point + GetScrollPosition());
    if (i >= 0 && i != m_focusEntry) {
        invalidateFocusMark(m_focusEntry);
        m_focusEntry = i;
        invalidateFocusMark(m_focusEntry);
        notifyFocusEntry();
    }
}

void CView::OnSetFocus(bool byKeyboard, bool fromAnotherWindow)
{
    if (byKeyboard)
        NoteKeyboardUse();
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge(); bridge != nullptr && fromAnotherWindow)
        bridge->NotifyViewEntered(this);
    const CEntryModel* entries = GetEntries();
    if (m_focusEntry < 0 && entries != nullptr && entries->Count() > 0)
        m_focusEntry = 0;
    notifyFocusEntry();
    invalidateFocusMark(m_focusEntry);
}

void CView::OnKillFocus() { invalidateFocusMark(m_focusEntry); }

void CView::notifyFocusEntry()
{
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->NotifyFocusEntry(this);
}

void CView::Invalidate(BOOL)
{
    m_transient.clear();
    if (QWidget* surface = surfaceOf(GetWidget()))
        surface->update();
}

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
    if (QWidget* surface = surfaceOf(GetWidget()))
        surface->repaint();
}

std::string CView::GetToolTipText(CPoint point, CRect& area) const
{
    const CEntryModel* entries = GetEntries();
    if (entries == nullptr)
        return {};
    // The text holds where the pointer stays within every rectangle hit and within the
    // window; leaving that area may change what is hit.
    const CPoint scroll = GetScrollPosition();
    const CRect client = GetClientRect();
    const CRect window(scroll.x, scroll.y, scroll.x + client.right, scroll.y + client.bottom);
    const std::string text = entries->ToolTip(point + scroll, window, area);
    if (!text.empty())
        area.OffsetRect(-scroll.x, -scroll.y);
    return text;
}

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
    if (QWidget* surface = surfaceOf(GetWidget()))
        surface->update();
}

void CView::DrawTransient(CDC& dc) const { CRecordingDC::Replay(m_transient, dc); }

// The application's printer, so that Print Setup's choices apply to every printout.
QPrinter& CView::printerOf()
{
    static QPrinter fallback(QPrinter::HighResolution);
    CAppHost* app = AfxGetAppHost();
    return app != nullptr ? app->GetPrinter() : fallback;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->m_bPreview || pInfo->m_bDirect)
        return TRUE;
    CPrintDialog dialog(FALSE, pInfo->m_pPrinter, GetWidget() ? GetWidget()->window() : nullptr);
    dialog.SetMinMax(pInfo->GetMinPage(), pInfo->GetMaxPage());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The dialog may have changed the paper.
    CPrintJob(this).LayOut(*pInfo);
    return TRUE;
}

void CView::OnFilePrint() { print(false); }

void CView::OnFilePrintDirect() { print(true); }

namespace {

// The pages go one by one between turns of the event loop, under the printing box, which
// shows once the job has lasted half a second; the status bar says that it prints.
CPrintJob::Outcome printInSteps(CView* view, CPrintInfo& info)
{
    CAppHost* app = AfxGetAppHost();
    CDockSite* site = app != nullptr ? dynamic_cast<CDockSite*>(app->m_pMainWnd) : nullptr;
    if (site != nullptr)
        site->SetMessageText(AfxTranslate("CView", "Printing…"));
    CPrintRun run(view, info);
    if (run.Start()) {
        const std::string pages = std::to_string(run.PageCount());
        const std::string pattern = AfxTranslate("CView", "Printing page %1 of %2");
        CProgressBox box(AfxFormatText(pattern, "1", pages), true);
        while (!run.Done()) {
            box.SetText(AfxFormatText(pattern, std::to_string(run.PagesDone() + 1), pages));
            box.SetProgress(std::int64_t(run.PagesDone()), std::int64_t(run.PageCount()));
            if (!box.Pump()) {
                run.Cancel();
                break;
            }
            run.Step();
        }
    }
    const CPrintJob::Outcome outcome = run.Finish();
    if (site != nullptr)
        site->SetMessageText(site->GetMessageString(AFX_IDS_IDLEMESSAGE));
    return outcome;
}

} // namespace

void CView::print(bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct ? TRUE : FALSE;
    info.m_pPrinter = &printerOf();
    // The print job is named after the document.
    if (m_pDocument != nullptr)
        info.m_pPrinter->setDocName(QString::fromStdString(m_pDocument->GetTitle()));
    const CPrintJob job(this);
    job.LayOut(info);
    if (direct) {
        // Printing without the dialog prints every page.
        info.m_pPrinter->setPrintRange(QPrinter::AllPages);
        info.m_pPrinter->setPageRanges(QPageRanges());
    }
    if (!OnPreparePrinting(&info))
        return;
    switch (printInSteps(this, info)) {
    case CPrintJob::Outcome::Printed:
        break;
    case CPrintJob::Outcome::Cancelled:
        AfxMessageBox(AfxTranslate("CView", "Printing was cancelled."));
        break;
    case CPrintJob::Outcome::NoPages:
        AfxMessageBox(AfxFormatText(
            info.GetMaxPage() == 1 ? AfxTranslate("CView", "Nothing was printed: the printout has %1 page, none of "
                                                           "them among those chosen.")
                                   : AfxTranslate("CView", "Nothing was printed: the printout has %1 pages, none of "
                                                           "them among those chosen."),
            std::to_string(info.GetMaxPage())));
        break;
    case CPrintJob::Outcome::Failed: {
        const QString file = info.m_pPrinter->outputFileName();
        AfxMessageBox(file.isEmpty()
                          ? AfxTranslate("CView", "Cannot print: the printer did not take the page.")
                          : AfxFormatText(AfxTranslate("CView", "Cannot print to %1: the file cannot be written."),
                                          std::string(QFile::encodeName(file).constData())));
        break;
    }
    }
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    info.m_pPrinter = &printerOf();
    const CPrintJob job(this);
    job.LayOut(info);
    if (!OnPreparePrinting(&info))
        return;
    // The view counts its pages; the preview draws those it shows, as it shows them.
    CRecordingDC nothing;
    OnBeginPrinting(&nothing, &info);
    bool print = false;
    {
        CPrintPreview preview(this, info, GetWidget() ? GetWidget()->window() : nullptr);
        print = preview.exec() == CPrintPreview::kPrint;
    }
    OnEndPrinting(&nothing, &info);
    if (print)
        OnFilePrint();
}
