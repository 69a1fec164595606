#include "views/charts/ChartView.h"

#include "framework/DC.h"
#include "views/charts/ChartScale.h"
#include "views/charts/DialogGesturePrompts.h"

#include <algorithm>
#include <optional>
#include <utility>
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
    // Positions dropped from the rectangles are not the paint's when they come back.
    m_rectsPainted = std::min(m_rectsPainted, m_entryRects.GetSize());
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

void CChartView::KeepEntryRects(const RectsLayout& layout, StoreRects store, HitRects hits)
{
    const bool sameValues = m_bRectsKept && m_values.GetVersion() == m_rectsOfValues;
    if (sameValues && m_entryRects.GetVersion() == m_rectsVersion && layout == m_rectsLayout)
        return;
    if (!sameValues)
        m_paintedValues = m_values;
    m_storeRects = std::move(store);
    m_hitRects = std::move(hits);
    m_bRectsKept = true;
    m_bRectsPending = true;
    m_rectsPainted = m_values.GetSize();
    m_rectsOfValues = m_values.GetVersion();
    m_rectsVersion = m_entryRects.GetVersion();
    m_rectsLayout = layout;
}

void CChartView::PrepareEntryRects() const
{
    if (!m_bRectsPending)
        return;
    m_bRectsPending = false;
    const std::int64_t n = std::min(m_rectsPainted, m_entryRects.GetSize());
    m_storeRects(std::as_const(m_paintedValues).GetData(), n, m_entryRects.GetData());
    m_rectsVersion = m_entryRects.GetVersion();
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
        DeleteHits(m_values, EntryRects(), GetHitRule(), p, prompts());
        invalidateAndWriteBack();
    }
    Default();
}

void CChartView::addAfterHits(CPoint p)
{
    const std::optional<std::int32_t> value = prompts().AskValueToAdd();
    if (!value)
        return;
    InsertAfterHits(m_values, EntryRects(), GetHitRule(), p, *value);
    invalidateAndWriteBack();
}

HitsOfPaint CChartView::hitsOfPaint(CPoint p) const
{
    return [this, p](std::vector<std::uint8_t>& hit) {
        const std::int64_t n = m_values.GetSize();
        const std::int64_t stored = std::min(n, m_entryRects.GetSize());
        hit.assign(std::size_t(n), 0);
        if (m_bRectsPending) {
            // The positions past those painted hold empty rectangles, which nothing hits.
            m_hitRects(std::as_const(m_paintedValues).GetData(), std::min(stored, m_rectsPainted), p, GetHitRule(),
                       hit.data());
            return;
        }
        const CRect* rects = std::as_const(m_entryRects).GetData();
        for (std::int64_t i = 0; i < stored; ++i)
            hit[std::size_t(i)] = HitsEntry(rects[i], p) ? 1 : 0;
    };
}

void CChartView::invalidateAndWriteBack()
{
    InvalidateRect(nullptr, TRUE);
    WriteBack();
}
