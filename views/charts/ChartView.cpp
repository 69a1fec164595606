#include "views/charts/ChartView.h"

#include "framework/DC.h"
#include "views/charts/ChartScale.h"
#include "views/charts/DialogGesturePrompts.h"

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

CRect* CChartView::EntryRectsToStore(const RectsLayout& layout)
{
    if (m_bRectsStored && m_values.GetVersion() == m_rectsOfValues && m_entryRects.GetVersion() == m_rectsVersion
        && layout == m_rectsLayout)
        return nullptr;
    return m_entryRects.GetData();
}

void CChartView::EntryRectsStored(const RectsLayout& layout)
{
    m_bRectsStored = true;
    m_rectsOfValues = m_values.GetVersion();
    m_rectsVersion = m_entryRects.GetVersion();
    m_rectsLayout = layout;
}

void CChartView::OnLButtonDown(UINT nFlags, CPoint point)
{
    const CPoint p = ToDrawing(point);
    if (nFlags & MK_CONTROL) {
        IncrementHits(m_values, m_entryRects, GetHitRule(), p, prompts());
        invalidateAndWriteBack();
    }
    if (nFlags & MK_SHIFT)
        addAfterHits(p);
    Default();
}

void CChartView::OnRButtonDown(UINT nFlags, CPoint point)
{
    const CPoint p = ToDrawing(point);
    if (nFlags & MK_CONTROL) {
        DecrementHits(m_values, m_entryRects, GetHitRule(), p, prompts());
        invalidateAndWriteBack();
    }
    if (nFlags & MK_SHIFT) {
        DeleteHits(m_values, m_entryRects, GetHitRule(), p, prompts());
        invalidateAndWriteBack();
    }
    Default();
}

CGesturePrompts& CChartView::prompts() const
{
    static CDialogGesturePrompts dialogs;
    return m_pPrompts != nullptr ? *m_pPrompts : dialogs;
}

void CChartView::addAfterHits(CPoint p)
{
    const std::optional<std::int32_t> value = prompts().AskValueToAdd();
    if (!value)
        return;
    InsertAfterHits(m_values, m_entryRects, GetHitRule(), p, *value);
    invalidateAndWriteBack();
}

void CChartView::invalidateAndWriteBack()
{
    InvalidateRect(nullptr, TRUE);
    WriteBack();
}
