// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Rect.h"

#include <cstdint>

// Where the data list puts things for a client rectangle: a frame open at the bottom
// around two columns, X labels in boxes from y = 100 on, 20 pixels a row, and the
// count of pairs near the bottom-left corner. Positions are computed in 64 bits and
// held to the 32-bit range, so any count of rows lays out. A printed page lays out the
// same way with its first row where the screen has the first: the layout's rows then
// start at firstRow.
struct DataListLayout {
    static constexpr std::int32_t kFirstRowTop = 100;
    static constexpr std::int32_t kRowHeight = 20;

    explicit DataListLayout(const CRect& client, std::int64_t firstRow = 0);

    std::int32_t M;  // the middle of the client width
    CRect client;
    std::int64_t firstRow;

    // The X label's box of entry i.
    CRect RowBox(std::int64_t i) const;
    CPoint XLabel(std::int64_t i) const;
    CPoint YLabel(std::int64_t i) const;
    CPoint CountLabel() const { return {client.left + 10, client.bottom - 20}; }
    // The rows [first, last) of those from firstRow up to end that can touch the band
    // of drawing y from top to bottom.
    void RowsWithin(std::int32_t top, std::int32_t bottom, std::int64_t end, std::int64_t& first,
                    std::int64_t& last) const;
    // Where the frame and the divider end: the client's bottom, or the bottom of the
    // row before end when that lies lower.
    std::int32_t LinesBottom(std::int64_t end) const;
    // The height of the drawing that holds count rows.
    static std::int32_t ExtentHeight(std::int64_t count);
    // How many whole rows a page holds whose drawing area ends at pageBottom (at least
    // one), and the pages count rows take (at least one, which shows the frame and the
    // count of an empty list).
    std::int64_t RowsPerPage(std::int32_t pageBottom) const;
    static std::int64_t PageCount(std::int64_t count, std::int64_t rowsPerPage);

private:
    std::int64_t rowTop(std::int64_t i) const;
};
