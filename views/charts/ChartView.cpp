#include "views/charts/ChartView.h"

#include "framework/drawing/DC.h"
#include "views/charts/ChartScale.h"
#include "views/charts/DialogGesturePrompts.h"

#include <optional>
#include <vector>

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


void CChartView::OnDraw(CDC* pDC)
{
    const CRect client = GetClientRect();
    if (IsTooSmall(client)) {
        // The rectangles of the last full paint stay as they were.
        pDC->TextOut(20, 20, kTooSmall);
        return;
    }
    DrawChart(pDC, client);
}

std::string CChartView::GetToolTipText(CPoint point, CRect& area) const
{
    if (IsTooSmall(GetClientRect()))
        return {};
    return CSeriesView::GetToolTipText(point, area);
}

CGesturePrompts& CChartView::prompts() const
{
    static CDialogGesturePrompts dialogs;
    return m_pPrompts != nullptr ? *m_pPrompts : dialogs;
}

void CChartView::OnLButtonDown(UINT nFlags, CPoint point)
{
    const CPoint p = ToDrawing(point);
    if (nFlags & MK_CONTROL) {
        IncrementHits(m_values, hitsOfPaint(p), prompts());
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
        DecrementHits(m_values, hitsOfPaint(p), prompts());
        invalidateAndWriteBack();
    }
    if (nFlags & MK_SHIFT) {
        std::vector<std::uint8_t> hit;
        m_entries.HitFlags(p, hit);
        DeleteHits(m_values, hit, prompts());
        m_entries.Resized();
        invalidateAndWriteBack();
    }
    Default();
}

void CChartView::addAfterHits(CPoint p)
{
    const std::optional<std::int32_t> value = prompts().AskValueToAdd();
    if (!value)
        return;
    try {
        // The rectangles as the window shows them once the dialog has gone.
        std::vector<std::uint8_t> hit;
        m_entries.HitFlags(p, hit);
        InsertAfterHits(m_values, hit, *value);
    } catch (const std::bad_alloc&) {
        // The insertion at most doubles the series: where memory cannot hold that, the
        // view takes back the document's series, which the failed insertion left alone.
        CopySeries();
        prompts().ShowMessage(NoMemoryToAddText(m_values.GetSize()).c_str());
        return;
    }
    m_entries.Resized();
    invalidateAndWriteBack();
}

HitsOfPaint CChartView::hitsOfPaint(CPoint p) const
{
    return [this, p](std::vector<std::uint8_t>& hit) { m_entries.HitFlags(p, hit); };
}

void CChartView::invalidateAndWriteBack()
{
    InvalidateRect(nullptr, TRUE);
    WriteBack();
}
