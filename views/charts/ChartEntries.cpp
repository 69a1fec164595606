// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ChartEntries.h"

#include "framework/core/Saturate.h"
#include "views/EntryText.h"

#include <algorithm>
#include <utility>

// Keeps what the last paint placed and makes entry rectangles and tooltip text from it on demand.
// Each paint replaces layout, values and fit together; whether m_fitted is null then decides
// between the layout's own rectangles and those of the pixel columns.
void CChartEntries::KeepPaint(const ChartEntryLayout& layout, const CArray<std::int32_t>& painted)
{
    m_layout = layout;
    m_fitted.reset();
    m_paintedValues = painted;
    PaintedAll();
}

void CChartEntries::KeepFittedPaint(const ChartEntryLayout& layout, std::shared_ptr<const FittedLayout> fitted,
                                    const CArray<std::int32_t>& painted)
{
    m_layout = layout;
    m_fitted = std::move(fitted);
    m_paintedValues = painted;
    PaintedAll();
}

std::string CChartEntries::HitsText(const std::vector<std::int64_t>& named, std::int64_t count) const
{
    // In a fitted picture the entries hit are those of one pixel column, one run.
    if (m_fitted == nullptr || count < 2 || named.empty() || named.front() + count > Count())
        return CSeriesEntries::HitsText(named, count);
    // The run is fixed by its first entry and the count: 7 and 3 give the range 7 to 9.
    return EntryRangeText(Values(), named.front(), named.front() + count - 1);
}

void CChartEntries::PaintedRects(std::int64_t first, std::int64_t count, CRect* out) const
{
    if (m_fitted != nullptr)
        fittedRects(first, count, out);
    else
        m_layout.Store(std::as_const(m_paintedValues).GetData(), first, count, out);
}

void CChartEntries::fittedRects(std::int64_t first, std::int64_t count, CRect* out) const
{
    const FittedLayout& f = *m_fitted;
    const std::int64_t k = f.Pixels();
    // The entries before the strip that the paint showed have none.
    const std::int64_t before = std::clamp(f.firstNumber - first, std::int64_t(0), count);
    // With firstNumber 100, first 98 and count 5, two empty rectangles are written and three
    // entries remain, from 100 on.
    std::fill(out, out + before, CRect());
    out += before;
    first += before;
    count -= before;
    if (count == 0)
        return;
    // A fit that does not end exactly at the last painted value cannot describe these values, so
    // the rest get empty rectangles.
    if (k == 0 || f.firstNumber + f.n != m_paintedValues.GetSize()) {
        std::fill(out, out + count, CRect());
        return;
    }
    first -= f.firstNumber;
    auto y = [this](std::int64_t v) { return Saturate32(std::int64_t(m_layout.y0) - v * m_layout.unit); };
    auto x = [this](std::int64_t v) { return Saturate32(std::int64_t(m_layout.x0) + v * m_layout.unit); };
    // Looked up once; the loop then only moves c forward, which relies on visiting the entries in
    // ascending order.
    std::int64_t c = f.ColumnOf(first);
    for (std::int64_t j = 0; j < count; ++j) {
        const std::int64_t i = first + j;
        while (c + 1 < k && f.columns[std::size_t(c + 1)].first <= i)
            ++c;
        // The entry spans the columns from c up to the next one where a later entry starts.
        std::int64_t end = c + 1;
        // With c = 3 and no entry starting in columns 4 and 5, end becomes 6 and the entry is
        // three pixels wide.
        while (end < k && !f.columns[std::size_t(end)].Starts())
            ++end;
        const FittedLayout::Column& column = f.columns[std::size_t(c)];
        const std::int64_t lo = column.lowest, hi = column.highest;
        switch (m_layout.shape) {
        case ChartEntryLayout::Shape::Marker:
            // The highest value gives the top because y grows downwards. For a single value the
            // box is nine pixels high.
            out[j] = CRect(f.Pixel(c), Saturate32(std::int64_t(y(hi)) - 4), f.Pixel(end), Saturate32(std::int64_t(y(lo)) + 5));
            break;
        case ChartEntryLayout::Shape::Column:
            out[j] = CRect(f.Pixel(c), y(std::max<std::int64_t>(hi, 0)), f.Pixel(end), y(std::min<std::int64_t>(lo, 0)));
            break;
        case ChartEntryLayout::Shape::Bar:
            // Rows run upwards, so the last column, end - 1, gives the top, and the added 1 makes
            // the bottom exclusive.
            out[j] = CRect(x(std::min<std::int64_t>(lo, 0)), f.Pixel(end - 1), x(std::max<std::int64_t>(hi, 0)),
                           f.Pixel(c) + 1);
            break;
        }
    }
}
