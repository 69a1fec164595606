#include "views/charts/ChartView.h"

#include "framework/DC.h"
#include "framework/MessageBox.h"
#include "views/charts/ChartScale.h"
#include "views/data/AddValueDlg.h"

void CChartView::OnInitialUpdate()
{
    CSeriesView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(400, 400));
    CopySeries();
}

void CChartView::OnUpdate(CView*, std::intptr_t, CObject*)
{
    CopySeries();
    InvalidateRect(nullptr, TRUE);
}

std::int32_t CChartView::GetMaxValue() const { return LargestValue(m_values); }

std::int64_t CChartView::GetScaleMaximum() const { return ScaleMaximum(GetMaxValue()); }

void CChartView::OnDraw(CDC* pDC)
{
    const CRect client = GetClientRect();
    if (IsTooSmall(client)) {
        // The rectangles of the last full paint stay as they were.
        pDC->TextOut(20, 20, kTooSmall);
        return;
    }
    // Every entry gets a rectangle, whatever happened to the sizes since the last paint.
    if (m_entryRects.GetSize() != m_values.GetSize())
        m_entryRects.SetSize(m_values.GetSize(), 1);
    DrawChart(pDC, client);
}

std::string CChartView::GetToolTipText(CPoint point, CRect& area) const
{
    if (IsTooSmall(GetClientRect()))
        return {};
    return CSeriesView::GetToolTipText(point, area);
}

void CChartView::OnLButtonDown(UINT nFlags, CPoint point)
{
    const CPoint p = ToDrawing(point);
    if (nFlags & MK_CONTROL)
        increment(p);
    if (nFlags & MK_SHIFT)
        addAfterHits(p);
    Default();
}

void CChartView::OnRButtonDown(UINT nFlags, CPoint point)
{
    const CPoint p = ToDrawing(point);
    if (nFlags & MK_CONTROL)
        decrement(p);
    if (nFlags & MK_SHIFT)
        deleteHits(p);
    Default();
}

void CChartView::increment(CPoint p)
{
    for (std::int64_t i = 0; i < m_values.GetSize(); ++i) {
        if (!hits(i, p))
            continue;
        if (m_values[i] >= 100)
            AfxMessageBox(kAboveMaximum, MB_OK);
        else
            ++m_values[i];
    }
    invalidateAndWriteBack();
}

void CChartView::decrement(CPoint p)
{
    for (std::int64_t i = 0; i < m_values.GetSize(); ++i) {
        if (!hits(i, p))
            continue;
        if (m_values[i] <= 0)
            AfxMessageBox(kBelowMinimum, MB_OK);
        else
            --m_values[i];
    }
    invalidateAndWriteBack();
}

void CChartView::addAfterHits(CPoint p)
{
    CAddValueDlg dlg;
    dlg.m_value = 0;
    if (dlg.DoModal() != IDOK)
        return;
    const std::int32_t v = dlg.m_value;
    // The count grows with each insertion. The rectangles are not moved: position
    // i + 1, tested next, still holds the rectangle of the entry that stood there, and
    // the new last position holds an empty rectangle until the next paint.
    for (std::int64_t i = 0; i < m_values.GetSize(); ++i) {
        if (!hits(i, p))
            continue;
        m_values.InsertAt(i + 1, v);
        m_entryRects.SetSize(m_values.GetSize(), 1);
    }
    invalidateAndWriteBack();
}

void CChartView::deleteHits(CPoint p)
{
    // After a removal the scan goes on at i + 1, so the entry that moved down into
    // position i is not tested again; the rectangle dropped is the last one.
    for (std::int64_t i = 0; i < m_values.GetSize(); ++i) {
        if (!hits(i, p))
            continue;
        if (m_values.GetSize() <= 1) {
            AfxMessageBox(kLastEntry, MB_OK);
            continue;
        }
        m_values.RemoveAt(i);
        m_entryRects.SetSize(m_values.GetSize(), 1);
    }
    invalidateAndWriteBack();
}

void CChartView::invalidateAndWriteBack()
{
    InvalidateRect(nullptr, TRUE);
    WriteBack();
}
