// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SeriesEntries.h"

#include "views/EntryText.h"

#include <algorithm>
#include <utility>

// Answers for a view's entries from two sources: texts are read from the current values,
// rectangles come from the last full paint or from the table given to Place. m_painted is the
// number of leading positions that have a rectangle, and Rects gives empty ones beyond it.
std::string CSeriesEntries::Name(std::int64_t i) const
{
    return i >= 0 && i < m_values.GetSize() ? EntryName(i) + ", Y = " + EntryValue(m_values, i) : EntryName(i);
}

std::string CSeriesEntries::Value(std::int64_t i) const
{
    return i >= 0 && i < m_values.GetSize() ? EntryValue(m_values, i) : std::string();
}

std::string CSeriesEntries::HitsText(const std::vector<std::int64_t>& named, std::int64_t count) const
{
    return EntriesText(m_values, named, count);
}

void CSeriesEntries::Rects(std::int64_t first, std::int64_t count, CRect* out) const
{
    // With 10 positions painted, first 8 and count 5 give 2 rectangles and 3 empty ones; a first
    // beyond the painted part gives 0.
    const std::int64_t painted = std::clamp(std::min(m_painted, Count()) - first, std::int64_t(0), count);
    if (painted > 0) {
        if (m_bPlaced)
            std::copy(m_placed.begin() + first, m_placed.begin() + first + painted, out);
        else
            PaintedRects(first, painted, out);
    }
    std::fill(out + painted, out + count, CRect());
}

std::vector<CRect> CSeriesEntries::AllRects() const
{
    std::vector<CRect> all(static_cast<std::size_t>(Count()));
    if (!all.empty())
        Rects(0, Count(), all.data());
    return all;
}

// The bound only shrinks here, so a position dropped and then regained stays without a rectangle.
void CSeriesEntries::Resized() { m_painted = std::min(m_painted, Count()); }

void CSeriesEntries::PaintedAll()
{
    m_bPlaced = false;
    m_placed = {};
    m_painted = Count();
}

void CSeriesEntries::Place(std::vector<CRect> rects)
{
    m_bPlaced = true;
    m_placed = std::move(rects);
    m_painted = std::min(std::int64_t(m_placed.size()), Count());
}
