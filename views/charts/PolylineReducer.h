#pragma once
#include "framework/Point.h"

#include <cstdint>
#include <vector>

// Builds the lines chart's polyline point by point, leaving out the points that change
// no pixel, so that a series of far more entries than the window has pixel columns
// draws a line of a few points per column.
// - PerColumn, for a solid pen (one pixel wide, or wider with round joins and caps): of
//   each run of consecutive points in one pixel column, the first, the highest, the
//   lowest and the last, the two extremes in the order the run reached them. The run
//   walks up and down between its extremes, and so do the four points: the pen covers
//   the same pixels. The polyline's last point stays apart from its run, since the line
//   does not paint its own end pixel unless something before it passed there.
// - Repeats, for a dashed pen, whose dashes run on along the whole length so that every
//   turn counts: only a point that repeats the one before it is left out (a segment of
//   no length draws nothing and moves no dash).
class PolylineReducer {
public:
    enum class Mode { PerColumn, Repeats };
    explicit PolylineReducer(Mode mode) : m_mode(mode) {}

    void Add(CPoint p);
    // The points to draw, once every point has been added.
    const std::vector<CPoint>& Points();

private:
    void addToRun(CPoint p);
    void endRun();
    void keep(CPoint p);

    Mode m_mode;
    std::vector<CPoint> m_points;
    // The point added last, held back until the next one shows whether it ends the line.
    CPoint m_held;
    bool m_bHeld = false;
    // The run of the current column: its first and last points and its extremes, each
    // extreme with the position in the run where it was first reached.
    bool m_bRun = false;
    CPoint m_first, m_last, m_top, m_bottom;
    std::int64_t m_topAt = 0, m_bottomAt = 0, m_runLength = 0;
    bool m_bFinished = false;
};
