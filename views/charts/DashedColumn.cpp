// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/DashedColumn.h"

#include "framework/core/Types.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A segment of the walk within the clip rows, from previous to r after one in
// lastDirection (1 down, 2 up), the pattern at offset, as segment() works it out: the
// table rows [t, ts) from the table's first row base, the class of its dashes (its
// direction and phase) and the pattern's offset after it. Without branches on the
// direction, which a walk up and down changes at random.
struct ClipStep {
    bool up;
    std::int64_t t, ts;
    std::int64_t cls;
    int next;
};

inline ClipStep clipStep(std::int64_t r, std::int64_t previous, int lastDirection, int offset, const int* rowMod,
                         int length, std::int64_t base)
{
    const bool up = r < previous;
    const std::int64_t y = up ? r : previous + (lastDirection == 2 ? 1 : 0);
    const std::int64_t ys = up ? previous + (lastDirection == 1 ? 1 : 0) : r;
    const std::int64_t t = y - base, ts = ys - base;
    int deltaMod = rowMod[ts] - rowMod[t];
    deltaMod += deltaMod < 0 ? length : 0;
    int next = offset + deltaMod;
    next -= next >= length ? length : 0;
    const int q0 = up ? (next == 0 ? 0 : length - next) : offset;
    int shift = q0 - rowMod[t];
    shift += shift < 0 ? length : 0;
    return {up, t, ts, (up ? length : 0) + shift, next};
}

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

DashedColumn::DashedColumn(const std::vector<int>& pattern, std::int32_t first, std::int32_t top,
                           std::int32_t bottom, std::int32_t clipTop, std::int32_t clipBottom)
    : m_top(top), m_bottom(bottom), m_clipTop(clipTop), m_clipBottom(clipBottom), m_previous(first)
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
    const std::int64_t low = std::clamp<std::int64_t>(top, clipTop, clipBottom);
    const std::int64_t high = std::clamp<std::int64_t>(bottom, clipTop, clipBottom);
    m_base = std::int32_t(low - 1);
    m_rows = std::int32_t(high - low + 4);
    m_starts.assign(std::size_t(2 * m_length) * std::size_t(m_rows + 1) + 1, 0);
    m_rowMod.resize(std::size_t(m_rows + 1));
    for (std::int32_t t = 0; t <= m_rows; ++t)
        m_rowMod[std::size_t(t)] = t % m_length;
}

void DashedColumn::Add(const std::int32_t* rows, std::int64_t count)
{
    for (std::int64_t i = 0; i < count; ++i) {
        i += addWithinClip(rows + i, count - i);
        if (i == count)
            break;
        const std::int32_t r = rows[i];
        // A repeated point draws nothing; beyond the clip rows it forgets the last pixel.
        if (r == m_previous && r >= m_clipTop && r <= m_clipBottom)
            continue;
        segment(m_previous, r);
        m_previous = r;
    }
}

std::int64_t DashedColumn::addWithinClip(const std::int32_t* rows, std::int64_t count)
{
    // While the stroker knows its last pixel and no segment is cut, a segment's rows and
    // phase follow from its ends and the direction before it alone, as segment() works
    // them out: downwards [a, b), from a + 1 after an upward segment; upwards [b, a),
    // to a + 1 after a downward one (clipStep).
    if (!m_lastKnown || m_previous < m_clipTop || m_previous > m_clipBottom)
        return 0;
    const std::int32_t low = m_clipTop, high = m_clipBottom;
    const std::int64_t stride = m_rows + 1;
    std::int32_t* const starts = m_starts.data();
    const int* const rowMod = m_rowMod.data();
    const int length = m_length;
    std::int64_t previous = m_previous, lastRow = m_lastRow;
    int offset = int(m_offset), lastDirection = m_lastDirection;
    // A repeated point's counts go to a spare place past the table's end.
    const std::int64_t spare = std::int64_t(m_starts.size()) - 1;
    std::int64_t i = 0;
    for (; i < count; ++i) {
        const std::int64_t r = rows[i];
        if (r < low || r > high)
            break;
        const bool same = r == previous;
        const ClipStep step = clipStep(r, previous, lastDirection, offset, rowMod, length, m_base);
        const std::int64_t from = same ? spare : step.cls * stride + step.t;
        const std::int64_t to = same ? spare : step.cls * stride + std::max(step.ts, step.t + 1);
        ++starts[from];
        --starts[to];
        offset = same ? offset : step.next;
        lastRow = same ? lastRow : (step.up ? r : r - 1);
        lastDirection = same ? lastDirection : (step.up ? 2 : 1);
        previous = r;
    }
    m_previous = std::int32_t(previous);
    m_lastRow = std::int32_t(lastRow);
    m_offset = offset;
    m_lastDirection = lastDirection;
    return i;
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

void DashedColumn::segment(std::int32_t from, std::int32_t to)
{
    std::int64_t a = from, b = to;
    if (!clip(a, b) || a == b)
        return;
    // The stroker steps rows [y, ys), downwards from a to b, upwards from b to a, where a
    // segment turning back upwards is taken half a pixel longer at the turn, so that it
    // includes its first row.
    const bool up = a > b;
    const int direction = up ? 2 : 1;
    std::int64_t y = up ? b : a;
    std::int64_t ys = up ? a + (m_lastDirection == 1 ? 1 : 0) : b;
    const std::int64_t lastRow = up ? y : ys - 1;
    if (m_lastKnown) {
        const std::int64_t firstRow = up ? ys - 1 : y;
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
    // Rows from the table's first, and their places in the pattern.
    const std::size_t t = std::size_t(y - m_base), ts = std::size_t(ys - m_base);
    int deltaMod = m_rowMod[ts] - m_rowMod[t];
    deltaMod += deltaMod < 0 ? m_length : 0;
    int next = int(m_offset) + deltaMod;
    next -= next >= m_length ? m_length : 0;
    // The pattern's position at the first pixel stepped (the top one; upwards counted
    // back from the segment's end), and at least that pixel is drawn.
    const int q0 = up ? (next == 0 ? 0 : m_length - next) : int(m_offset);
    m_offset = next;
    int shift = q0 - m_rowMod[t];
    shift += shift < 0 ? m_length : 0;
    std::int32_t* starts = m_starts.data() + std::size_t((up ? m_length : 0) + shift) * std::size_t(m_rows + 1);
    ++starts[t];
    --starts[std::max(ts, t + 1)];
    m_lastKnown = true;
    m_lastRow = std::int32_t(lastRow);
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

bool DashedColumn::Final(const std::vector<std::int32_t>& rows, std::int32_t shownTop, std::int32_t shownBottom) const
{
    constexpr std::size_t kMostRows = 512;
    if (!m_lastKnown || m_lastDirection == 0 || rows.empty() || rows.size() > kMostRows || rows.front() < m_clipTop
        || rows.back() > m_clipBottom || rows.front() < m_base || rows.back() >= m_base + m_rows)
        return false;
    const auto at = std::lower_bound(rows.begin(), rows.end(), m_previous);
    if (at == rows.end() || *at != m_previous)
        return false;
    // Per class, how many rows up to each one a segment of that class would change: shown
    // rows not yet drawn, or not yet a dash where the class has one.
    const std::vector<std::vector<char>> covered = coverage();
    const std::vector<char> dash = dashRows();
    std::vector<char> any(std::size_t(m_rows), 0);
    for (const std::vector<char>& c : covered)
        for (std::size_t r = 0; r < any.size(); ++r)
            any[r] |= c[r];
    const std::size_t classes = covered.size(), stride = std::size_t(m_rows) + 1;
    std::vector<std::int32_t> changes(classes * stride, 0);
    for (std::size_t cls = 0; cls < classes; ++cls) {
        const std::vector<char>& on = m_on[cls / std::size_t(m_length)];
        const std::size_t shift = cls % std::size_t(m_length);
        std::int32_t* count = changes.data() + cls * stride;
        for (std::int32_t t = 0; t < m_rows; ++t) {
            const std::int64_t row = std::int64_t(m_base) + t;
            const bool shown = row >= shownTop && row < shownBottom;
            const bool dashHere = on[(shift + std::size_t(t)) % std::size_t(m_length)] != 0;
            const bool change = shown && (any[std::size_t(t)] == 0 || (dashHere && dash[std::size_t(t)] == 0));
            count[t + 1] = count[t] + (change ? 1 : 0);
        }
    }
    // Every state the walk can reach from its present one, each segment from there tried.
    const std::size_t n = rows.size(), L = std::size_t(m_length);
    auto stateOf = [L](std::size_t row, int direction, int offset) {
        return (row * 2 + std::size_t(direction - 1)) * L + std::size_t(offset);
    };
    std::vector<char> seen(n * 2 * L, 0);
    std::vector<std::size_t> pending{stateOf(std::size_t(at - rows.begin()), m_lastDirection, int(m_offset))};
    seen[pending.back()] = 1;
    while (!pending.empty()) {
        const std::size_t state = pending.back();
        pending.pop_back();
        const int offset = int(state % L), lastDirection = int(state / L % 2) + 1;
        const std::size_t from = state / L / 2;
        const std::int64_t previous = rows[from];
        for (std::size_t to = 0; to < n; ++to) {
            if (to == from)
                continue;
            // As addWithinClip steps it.
            const ClipStep step = clipStep(rows[to], previous, lastDirection, offset, m_rowMod.data(), m_length, m_base);
            const std::int32_t* count = changes.data() + std::size_t(step.cls) * stride;
            if (count[std::max(step.ts, step.t + 1)] != count[step.t])
                return false;
            const std::size_t following = stateOf(to, step.up ? 2 : 1, step.next);
            if (seen[following] == 0) {
                seen[following] = 1;
                pending.push_back(following);
            }
        }
    }
    return true;
}

bool DashedColumn::Settled(std::int32_t shownTop, std::int32_t shownBottom) const
{
    std::int64_t low = std::max<std::int64_t>(m_top, m_clipTop);
    std::int64_t high = std::min<std::int64_t>(std::int64_t(m_bottom) + 1, std::int64_t(m_clipBottom) + 1);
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
