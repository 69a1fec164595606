// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// The picture of a one-pixel dashed line whose points all lie in one pixel column, worked
// out from the dash phase at each segment's start instead of drawn: a walk of a million
// points up and down a few hundred rows comes down to a few runs of rows, which the
// surface then draws solid. The dash pattern runs on along the whole walk, across its
// points; the gaps are painted in the background colour before any dash, so a row is a
// dash's colour when any segment's dash passes over it and the background's when only
// gaps do. The dashing followed is a raster surface's stroker (Qt's for one-pixel pens),
// which steps each segment pixel by pixel and counts the dash pattern in the pixels it
// draws: a segment covers the rows from its start up to, not including, its end; at a turn
// the pixel already drawn is not drawn again, and a segment that turns back upwards
// includes its first row; each segment is first cut to the rows from clipTop to
// clipBottom, and a segment so cut, or one cut away entirely, forgets which pixel the walk
// drew last. Rows are drawing coordinates of the column; the surface's offset is a whole
// number of pixels, so that its pixel grid is the rows'.
class DashedColumn {
public:
    // Rows [from, to).
    struct Run {
        std::int32_t from, to;
        bool operator==(const Run&) const = default;
    };
    // The lengths in pixels of the dash, the gap, and so on, of a pen style (PS_DASH,
    // PS_DOT, PS_DASHDOT); empty for a style that is not dashed.
    static std::vector<int> PatternOf(int penStyle);

    // A walk from row first whose points lie between rows top and bottom (top <= bottom).
    DashedColumn(const std::vector<int>& pattern, std::int32_t first, std::int32_t top,
                 std::int32_t bottom, std::int32_t clipTop, std::int32_t clipBottom);

    // A walk that ends where it starts is a closed one to the stroker, which then begins
    // as if it had just drawn the walk's last segment, from row beforeLast to the first
    // row. To be called before the points are added.
    void EndsAtStart(std::int32_t beforeLast);

    // The next points of the walk.
    void Add(const std::int32_t* rows, std::int64_t count);

    // Whether every row from shownTop up to, not including, shownBottom that the walk can
    // reach (those between its top and bottom, within the clip rows) already shows a dash,
    // so that no further point changes the picture there.
    bool Settled(std::int32_t shownTop, std::int32_t shownBottom) const;

    // Whether no walk on from here whose points lie on the given rows (ascending, among
    // them every row the remaining points can take) can change the picture within shownTop
    // up to, not including, shownBottom: the walk's state (its last row, direction and
    // dash phase) can take only so many values, and none of the segments from any state
    // it can reach adds a row to the picture. Answers false where it cannot tell cheaply
    // (rows beyond the clip rows, too many rows).
    bool Final(const std::vector<std::int32_t>& rows, std::int32_t shownTop, std::int32_t shownBottom) const;

    // The rows drawn at all, where the background shows unless a dash does, and the rows
    // a dash covers; each list ascending, its runs apart.
    std::vector<Run> Covered() const;
    std::vector<Run> Dashes() const;

private:
    // Adds points from the start of rows while no segment needs cutting; how many.
    std::int64_t addWithinClip(const std::int32_t* rows, std::int64_t count);
    // Cuts the segment to the clip rows; false when nothing of it is left.
    bool clip(std::int64_t& y1, std::int64_t& y2);
    // The segment between two points, cut to the clip rows.
    void segment(std::int32_t from, std::int32_t to);
    int mod(std::int64_t v) const
    {
        const int m = int(v % m_length);
        return m < 0 ? m + m_length : m;
    }
    // Per class, whether each row of the table is covered.
    std::vector<std::vector<char>> coverage() const;
    std::vector<char> dashRows() const;

    int m_length = 1;                   // of the pattern, in pixels
    std::vector<char> m_on[2];          // [direction][position]: a dash there
    std::int32_t m_top, m_bottom, m_clipTop, m_clipBottom;
    std::int32_t m_base = 0;            // the table's first row
    std::int32_t m_rows = 0;            // the table's rows
    // Per class (direction * length + shift), +1 where a covered range starts, -1 after it;
    // one spare place at the end.
    std::vector<std::int32_t> m_starts;
    std::vector<int> m_rowMod;          // each table row's place in the pattern
    std::int32_t m_previous;
    // The walk's state: the pattern's offset at the next segment's start (pixels), the
    // last pixel drawn and the last direction.
    std::int64_t m_offset = 0;
    bool m_lastKnown = false;
    std::int32_t m_lastRow = 0;
    int m_lastDirection = 0;            // 0 none, 1 down, 2 up
};
