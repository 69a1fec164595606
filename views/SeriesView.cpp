#include "views/SeriesView.h"

#include "app/VistrelApp.h"
#include "document/VistrelDoc.h"
#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/MessageBox.h"
#include "resources/ResourceIds.h"
#include "views/EntryText.h"

#include <algorithm>
#include <vector>

const CCmdTarget::CommandMap* CSeriesView::GetCommandMap() const
{
    static const CommandMap map{CScrollView::GetCommandMap(),
                                {Command(ID_WINDOW_NEW, &CSeriesView::OnNewDataView),
                                 Command(ID_NEW_LINES_MARKERS_VIEW, &CSeriesView::OnNewLinesMarkersView),
                                 Command(ID_NEW_COLUMNS_VIEW, &CSeriesView::OnNewColumnsView),
                                 Command(ID_NEW_BARS_VIEW, &CSeriesView::OnNewBarsView)}};
    return &map;
}

CVistrelDoc* CSeriesView::GetDocument() const { return static_cast<CVistrelDoc*>(CScrollView::GetDocument()); }

void CSeriesView::CopySeries()
{
    m_values.RemoveAll();
    const CVistrelDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    for (std::int32_t value : doc->m_series)
        m_values.Add(value);
    m_entryRects.SetSize(doc->m_series.GetSize(), 1);
}

void CSeriesView::WriteBack()
{
    CVistrelDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    doc->m_series.RemoveAll();
    for (std::int32_t value : m_values)
        doc->m_series.Add(value);
    doc->SetModifiedFlag(TRUE);
    doc->UpdateAllViews(this, 0, nullptr);
}

std::string CSeriesView::GetToolTipText(CPoint point, CRect& area) const
{
    const CPoint p = ToDrawing(point);
    // The text holds where the pointer stays within every rectangle hit and within the
    // window; leaving that area may change what is hit.
    const CRect client = GetClientRect();
    CRect common(p.x - point.x, p.y - point.y, p.x - point.x + client.right, p.y - point.y + client.bottom);
    std::vector<std::int64_t> named;
    std::int64_t count = 0;
    const std::int64_t n = std::min(m_values.GetSize(), m_entryRects.GetSize());
    for (std::int64_t i = 0; i < n; ++i) {
        if (!HitsEntry(m_entryRects[i], p))
            continue;
        CRect r = m_entryRects[i];
        r.NormalizeRect();
        common = CRect(std::max(common.left, r.left), std::max(common.top, r.top),
                       std::min(common.right, r.right), std::min(common.bottom, r.bottom));
        if (named.size() < kEntriesNamed)
            named.push_back(i);
        ++count;
    }
    if (count == 0)
        return {};
    area = common;
    area.OffsetRect(point.x - p.x, point.y - p.y);
    return EntriesText(m_values, named, count);
}

CPoint CSeriesView::ToDrawing(CPoint client) const { return client + GetScrollPosition(); }

void CSeriesView::OnNewDataView() { openInNewWindow(CVistrelApp::Get()->m_pDataViewTemplate); }
void CSeriesView::OnNewLinesMarkersView() { openInNewWindow(CVistrelApp::Get()->m_pLinesMarkersTemplate); }
void CSeriesView::OnNewColumnsView() { openInNewWindow(CVistrelApp::Get()->m_pColumnChartTemplate); }
void CSeriesView::OnNewBarsView() { openInNewWindow(CVistrelApp::Get()->m_pBarChartTemplate); }

void CSeriesView::openInNewWindow(CDocTemplate* pTemplate)
{
    CVistrelDoc* doc = GetDocument();
    CFrameWnd* frame = pTemplate != nullptr ? pTemplate->CreateNewFrame(doc, nullptr) : nullptr;
    if (frame == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK);
        return;
    }
    pTemplate->InitialUpdateFrame(frame, doc, TRUE);
}
