#include "views/charts/DashedColumn.h"

#include "framework/core/Types.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Whether the pixel whose centre lies at position q + 1/2 of a pattern (lengths, dash
// first) falls on a dash.
bool onDash(const std::vector<int>& pattern, int q)
{
    int end = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        end += pattern[i];
        if (q < end)
            return i % 2 == 0;
    }
    return false;
}

} // namespace

std::vector<int> DashedColumn::PatternOf(int penStyle)
{
    switch (penStyle) {
    case PS_DASH: return {4, 2};
    case PS_DOT: return {1, 2};
    case PS_DASHDOT: return {4, 2, 1, 2};
    default: return {};
    }
}

DashedColumn::DashedColumn(Model model, const std::vector<int>& pattern, std::int32_t first, std::int32_t top,
                           std::int32_t bottom, std::int32_t clipTop, std::int32_t clipBottom)
    : m_model(model), m_top(top), m_bottom(bottom), m_clipTop(clipTop), m_clipBottom(clipBottom), m_previous(first)
{
    m_length = 0;
    for (int p : pattern)
        m_length += std::max(p, 1);
    if (m_length <= 0)
        m_length = 1;
    for (auto& on : m_on)
        on.assign(std::size_t(m_length), 0);
    for (int q = 0; q < m_length; ++q) {
        // Downwards the pattern runs with the rows.
        m_on[0][std::size_t(q)] = onDash(pattern, q) ? 1 : 0;
        // Upwards it runs against them: position q from the pattern's end.
        m_on[1][std::size_t(q)] = onDash(pattern, mod(-std::int64_t(q) - 1)) ? 1 : 0;
    }
    std::int64_t low = top, high = bottom;
    if (model == Model::Pixels) {
        low = std::clamp<std::int64_t>(top, clipTop, clipBottom);
        high = std::clamp<std::int64_t>(bottom, clipTop, clipBottom);
    }
    m_base = std::int32_t(low - 1);
    m_rows = std::int32_t(high - low + 4);
    m_starts.assign(std::size_t(2 * m_length) * std::size_t(m_rows + 1), 0);
}

void DashedColumn::Add(const std::int32_t* rows, std::int64_t count)
{
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int32_t r = rows[i];
        segment(m_previous, r);
        m_previous = r;
    }
}

void DashedColumn::segment(std::int32_t from, std::int32_t to)
{
    if (m_model == Model::Pixels)
        pixelSegment(from, to);
    else
        lengthSegment(from, to);
}

void DashedColumn::cover(int direction, int s, std::int32_t from, std::int32_t to)
{
    const std::int64_t a = std::clamp<std::int64_t>(std::int64_t(from) - m_base, 0, m_rows);
    const std::int64_t b = std::clamp<std::int64_t>(std::int64_t(to) - m_base, 0, m_rows);
    if (a >= b)
        return;
    // Relative to the table's first row, the class's shift changes by the base.
    const int cls = direction * m_length + mod(std::int64_t(s) + m_base);
    std::int32_t* starts = m_starts.data() + std::size_t(cls) * std::size_t(m_rows + 1);
    ++starts[a];
    --starts[b];
}

bool DashedColumn::clip(std::int64_t& y1, std::int64_t& y2)
{
    // A segment wholly beyond the clip rows draws nothing; one whose end is cut forgets
    // the last pixel.
    if (y1 < m_clipTop) {
        if (y2 <= m_clipTop) {
            m_lastKnown = false;
            return false;
        }
        y1 = m_clipTop;
    } else if (y1 > m_clipBottom) {
        if (y2 >= m_clipBottom) {
            m_lastKnown = false;
            return false;
        }
        y1 = m_clipBottom;
    }
    if (y2 < m_clipTop) {
        m_lastKnown = false;
        y2 = m_clipTop;
    } else if (y2 > m_clipBottom) {
        m_lastKnown = false;
        y2 = m_clipBottom;
    }
    return true;
}

void DashedColumn::EndsAtStart(std::int32_t beforeLast)
{
    if (m_model != Model::Pixels)
        return;
    m_lastKnown = false;
    std::int64_t y1 = beforeLast, y2 = m_previous;
    if (!clip(y1, y2) || y1 == y2)
        return;
    m_lastKnown = true;
    if (y1 > y2) {
        m_lastRow = std::int32_t(y2);
        m_lastDirection = 2;
    } else {
        m_lastRow = std::int32_t(y2 - 1);
        m_lastDirection = 1;
    }
}

void DashedColumn::pixelSegment(std::int32_t from, std::int32_t to)
{
    std::int64_t y1 = from, y2 = to;
    if (!clip(y1, y2) || y1 == y2)
        return;
    // In 1/64 of a pixel, as the stroker steps.
    y1 *= 64;
    y2 *= 64;
    int direction = 1;
    const bool up = y1 > y2;
    if (up) {
        std::swap(y1, y2);
        direction = 2;
    }
    // Turning back, the segment is taken half a pixel longer at the turn.
    if ((m_lastDirection ^ 3) == direction) {
        if (up)
            y2 += 32;
        else
            y1 -= 32;
    }
    std::int64_t y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
    if (y == ys)
        return;
    std::int64_t firstRow = y, lastRow = ys - 1;
    if (up)
        std::swap(firstRow, lastRow);
    if (m_lastKnown) {
        if (firstRow == m_lastRow) {
            // The pixel drawn last is not drawn again.
            if (up)
                --ys;
            else
                ++y;
        } else if (m_lastDirection != direction && std::abs(m_lastRow - firstRow) > 1) {
            // A pixel between the two is drawn too.
            if (up)
                ++ys;
            else
                --y;
        }
    }
    m_lastDirection = direction;
    const std::int64_t delta = ys - y;
    // The pattern's position at the first pixel stepped (the top one; upwards counted
    // back from the end), and at least that pixel is drawn.
    const int q0 = up ? mod(-m_offset - delta) : mod(m_offset);
    m_offset = mod(m_offset + delta);
    cover(up ? 1 : 0, mod(std::int64_t(q0) - y), std::int32_t(y), std::int32_t(std::max(ys, y + 1)));
    m_lastKnown = true;
    m_lastRow = std::int32_t(lastRow);
}

void DashedColumn::lengthSegment(std::int32_t from, std::int32_t to)
{
    if (from == to)
        return;
    if (to > from) {
        cover(0, mod(m_offset - from), from, to);
    } else {
        // The unit below row r lies at position offset + from - 1 - r.
        cover(1, mod(-m_offset - from), to, from);
    }
    m_offset = mod(m_offset + std::abs(std::int64_t(to) - from));
}

std::vector<std::vector<char>> DashedColumn::coverage() const
{
    std::vector<std::vector<char>> covered(std::size_t(2 * m_length));
    for (std::size_t cls = 0; cls < covered.size(); ++cls) {
        const std::int32_t* starts = m_starts.data() + cls * std::size_t(m_rows + 1);
        std::vector<char>& rows = covered[cls];
        rows.assign(std::size_t(m_rows), 0);
        std::int64_t depth = 0;
        for (std::int32_t r = 0; r < m_rows; ++r) {
            depth += starts[r];
            rows[std::size_t(r)] = depth > 0 ? 1 : 0;
        }
    }
    return covered;
}

std::vector<char> DashedColumn::dashRows() const
{
    const std::vector<std::vector<char>> covered = coverage();
    std::vector<char> dash(std::size_t(m_rows), 0);
    for (int direction = 0; direction < 2; ++direction)
        for (int s = 0; s < m_length; ++s) {
            const std::vector<char>& rows = covered[std::size_t(direction * m_length + s)];
            const std::vector<char>& on = m_on[direction];
            for (std::int32_t r = 0, q = s; r < m_rows; ++r, q = q + 1 == m_length ? 0 : q + 1)
                dash[std::size_t(r)] |= char(rows[std::size_t(r)] & on[std::size_t(q)]);
        }
    return dash;
}

namespace {

std::vector<DashedColumn::Run> runsOf(const std::vector<char>& rows, std::int32_t base)
{
    std::vector<DashedColumn::Run> runs;
    for (std::size_t r = 0; r < rows.size();) {
        if (rows[r] == 0) {
            ++r;
            continue;
        }
        const std::size_t from = r;
        while (r < rows.size() && rows[r] != 0)
            ++r;
        runs.push_back({base + std::int32_t(from), base + std::int32_t(r)});
    }
    return runs;
}

} // namespace

std::vector<DashedColumn::Run> DashedColumn::Covered() const
{
    const std::vector<std::vector<char>> covered = coverage();
    std::vector<char> any(std::size_t(m_rows), 0);
    for (const std::vector<char>& rows : covered)
        for (std::size_t r = 0; r < any.size(); ++r)
            any[r] |= rows[r];
    return runsOf(any, m_base);
}

std::vector<DashedColumn::Run> DashedColumn::Dashes() const { return runsOf(dashRows(), m_base); }

bool DashedColumn::Settled(std::int32_t shownTop, std::int32_t shownBottom) const
{
    std::int64_t low = m_top, high = m_model == Model::Pixels ? std::int64_t(m_bottom) + 1 : m_bottom;
    if (m_model == Model::Pixels) {
        low = std::max<std::int64_t>(low, m_clipTop);
        high = std::min<std::int64_t>(high, std::int64_t(m_clipBottom) + 1);
    }
    low = std::max<std::int64_t>(low, shownTop);
    high = std::min<std::int64_t>(high, shownBottom);
    if (low >= high)
        return true;
    const std::vector<char> dash = dashRows();
    for (std::int64_t r = low; r < high; ++r)
        if (dash[std::size_t(r - m_base)] == 0)
            return false;
    return true;
}
