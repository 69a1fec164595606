/*
 * Keeps the layout and values of a full paint as a pair and computes rectangles from that pair
 * alone, not from values edited since.
 */
#include "views/charts/ChartEntries.h"

#include <utility>

void CChartEntries::KeepPaint(const ChartEntryLayout& layout, const CArray<std::int32_t>& painted)
{
    m_layout = layout;
    m_paintedValues = painted;
    PaintedAll();
}

void CChartEntries::PaintedRects(std::int64_t first, std::int64_t count, CRect* out) const
{
    m_layout.Store(std::as_const(m_paintedValues).GetData(), first, count, out);
}
