#include "views/charts/ChartView.h"

#include "framework/drawing/DC.h"
#include "views/charts/ChartScale.h"
#include "views/charts/DialogGesturePrompts.h"

#include <algorithm>
#include <array>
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

void CChartView::KeepEntryRects(const RectsLayout& layout, StoreRects store)
{
    const bool sameValues = m_bRectsKept && m_values.GetVersion() == m_rectsOfValues;
    if (sameValues && m_entryRects.GetVersion() == m_rectsVersion && layout == m_rectsLayout)
        return;
    if (!sameValues)
        m_paintedValues = m_values;
    m_storeRects = std::move(store);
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
        hit.assign(std::size_t(n), 0);
        // In one band an entry's rectangle follows from its value alone: the rectangles
        // of the values painted are made a block at a time and tested while in the cache,
        // never stored. Otherwise there are no more entries than pixels along the axis.
        const bool oneBand = m_bRectsPending && m_rectsLayout[kEntrySpacing] == 0;
        if (!oneBand)
            PrepareEntryRects();
        std::int64_t count = std::min(n, m_entryRects.GetSize());
        if (oneBand)
            count = std::min(count, m_rectsPainted);
        // Flags of plain pointers, which the compiler can vectorise.
        auto test = [](auto hits, const CRect* rects, std::int64_t k, std::uint8_t* flags) {
            for (std::int64_t j = 0; j < k; ++j)
                flags[j] = hits(rects[j]) ? 1 : 0;
        };
        auto testAll = [&](auto hits) {
            if (!oneBand) {
                test(hits, std::as_const(m_entryRects).GetData(), count, hit.data());
                return;
            }
            const std::int32_t* painted = std::as_const(m_paintedValues).GetData();
            std::array<CRect, 1024> block;
            for (std::int64_t first = 0; first < count; first += std::int64_t(block.size())) {
                const std::int64_t k = std::min(std::int64_t(block.size()), count - first);
                m_storeRects(painted + first, k, block.data());
                test(hits, block.data(), k, hit.data() + first);
            }
        };
        if (GetHitRule() == HitRule::Normalised)
            testAll([p](const CRect& r) { return ::HitsEntry(HitRule::Normalised, r, p); });
        else
            testAll([p](const CRect& r) { return ::HitsEntry(HitRule::AsStored, r, p); });
    };
}

void CChartView::invalidateAndWriteBack()
{
    InvalidateRect(nullptr, TRUE);
    WriteBack();
}
