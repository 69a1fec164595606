// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/data/DataListLayout.h"

#include "framework/core/Saturate.h"

#include <algorithm>

// Turns row numbers into drawing positions and back. rowTop is the base: boxes, labels and the
// frame's bottom take their y from it, so a different firstRow shifts them together, while
// RowsWithin inverts it to find the rows in a band. RowsPerPage and PageCount split the list for
// printing, the first giving the second its divisor.
DataListLayout::DataListLayout(const CRect& clientRect, std::int64_t first)
    : M(clientRect.right / 2), client(clientRect), firstRow(first)
{
}

std::int64_t DataListLayout::rowTop(std::int64_t i) const
{
    return std::int64_t(client.top) + kFirstRowTop + kRowHeight * (i - firstRow);
}

CRect DataListLayout::RowBox(std::int64_t i) const
{
    const std::int64_t y = rowTop(i);
    return {Saturate32(std::int64_t(M) - 10), Saturate32(y), Saturate32(std::int64_t(M) + 20),
            Saturate32(y + kRowHeight)};
}

CPoint DataListLayout::XLabel(std::int64_t i) const { return {M, Saturate32(rowTop(i))}; }

CPoint DataListLayout::YLabel(std::int64_t i) const { return {Saturate32(std::int64_t(M) + 40), Saturate32(rowTop(i))}; }

void DataListLayout::RowsWithin(std::int32_t top, std::int32_t bottom, std::int64_t end, std::int64_t& first,
                                std::int64_t& last) const
{
    const std::int64_t origin = std::int64_t(client.top) + kFirstRowTop;
    // std::clamp needs a low bound no higher than its high one; a firstRow past end thus gives an
    // empty range.
    const std::int64_t begin = std::min(firstRow, end);
    // A row reaches from its top to 20 below it; its texts may reach a little further.
    first = std::clamp<std::int64_t>(firstRow + (std::int64_t(top) - origin) / kRowHeight - 1, begin, end);
    // With client.top and firstRow 0, a band from 200 to 260 gives first = 5 - 1 = 4 and last = 8
    // + 2 = 10.
    last = std::clamp<std::int64_t>(firstRow + (std::int64_t(bottom) - origin) / kRowHeight + 2, begin, end);
}

std::int32_t DataListLayout::ExtentHeight(std::int64_t count)
{
    return Saturate32(std::max<std::int64_t>(400, kFirstRowTop + kRowHeight * (count + 1)));
}

std::int32_t DataListLayout::LinesBottom(std::int64_t end) const
{
    return std::max(client.bottom, Saturate32(rowTop(std::max(end, firstRow))));
}

std::int64_t DataListLayout::RowsPerPage(std::int32_t pageBottom) const
{
    return std::max<std::int64_t>(1, (std::int64_t(pageBottom) - client.top - kFirstRowTop) / kRowHeight);
}

std::int64_t DataListLayout::PageCount(std::int64_t count, std::int64_t rowsPerPage)
{
    // Rounds up: 46 rows at 45 a page give 90 / 45 = 2.
    return std::max<std::int64_t>(1, (count + rowsPerPage - 1) / std::max<std::int64_t>(1, rowsPerPage));
}
