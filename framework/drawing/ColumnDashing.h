// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// How a surface dashes a one-pixel dashed, dotted or dash-dot line whose points all lie
// in one pixel column, so that a drawing of a long walk up and down that column can work
// out which rows the dashes cover and send those runs instead (the gaps are painted
// white, before any dash). The pattern runs on along the whole line, across its points.
struct ColumnDashing {
    enum class Kind {
        // Unknown to the drawing: the line is to be sent as it is.
        Unknown,
        // A raster surface at its own scale, which steps each segment pixel by pixel and
        // counts the pattern in pixels drawn: from a segment's first row up to, not
        // including, its last; a pixel already drawn at a turn is not drawn again; each
        // segment is first cut to the rows from clipTop to clipBottom.
        Pixels,
    };
    Kind kind = Kind::Unknown;
    // Drawing coordinates. Pixels: the rows segments are cut to, and the rows that the
    // surface shows of the column (none when the column lies off the surface).
    std::int32_t clipTop = 0, clipBottom = 0;
    std::int32_t shownTop = 0, shownBottom = 0;
};
