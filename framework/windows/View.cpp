#include "framework/windows/View.h"

#include "framework/prompts/MessageBox.h"
#include "framework/drawing/PainterDC.h"
#include "framework/prompts/PrintDialog.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/PrintJob.h"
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
    dc.SetClipBox(box);
    OnPrepareDC(&dc);
    OnDraw(&dc);
    DrawTransient(dc);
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

void CView::NotifyEntriesChanged(std::int64_t oldCount, const std::vector<std::int64_t>& changed, bool many)
{
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->NotifyEntriesChanged(this, oldCount, changed, many);
}

void CView::NotifyNameChanged()
{
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->NotifyNameChanged(this);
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
    switch (job.Print(info)) {
    case CPrintJob::Outcome::Printed:
        break;
    case CPrintJob::Outcome::NoPages:
        AfxMessageBox("Nothing was printed: the printout has " + std::to_string(info.GetMaxPage())
                      + (info.GetMaxPage() == 1 ? " page" : " pages") + ", none of them among those chosen.");
        break;
    case CPrintJob::Outcome::Failed: {
        const QString file = info.m_pPrinter->outputFileName();
        AfxMessageBox(file.isEmpty() ? std::string("Cannot print: the printer did not take the page.")
                                     : "Cannot print to " + std::string(QFile::encodeName(file).constData())
                                           + ": the file cannot be written.");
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
