/*
 * Places list rows in a client rectangle: a box and two label points for a row, the rows that a
 * vertical band touches, and the heights that the list needs. Row i starts kFirstRowTop +
 * kRowHeight * i below the client's top, summed in 64 bits before Saturate32 narrows it.
 */
#include "views/data/DataViewLayout.h"

#include "framework/core/Saturate.h"

#include <algorithm>

DataViewLayout::DataViewLayout(const CRect& clientRect) : M(clientRect.right / 2), client(clientRect) {}

CRect DataViewLayout::RowBox(std::int64_t i) const
{
    const std::int64_t y = std::int64_t(client.top) + kFirstRowTop + kRowHeight * i;
    return {Saturate32(std::int64_t(M) - 10), Saturate32(y), Saturate32(std::int64_t(M) + 20),
            Saturate32(y + kRowHeight)};
}

CPoint DataViewLayout::XLabel(std::int64_t i) const
{
    return {M, Saturate32(std::int64_t(client.top) + kFirstRowTop + kRowHeight * i)};
}

CPoint DataViewLayout::YLabel(std::int64_t i) const
{
    return {Saturate32(std::int64_t(M) + 40), Saturate32(std::int64_t(client.top) + kFirstRowTop + kRowHeight * i)};
}

void DataViewLayout::RowsWithin(std::int32_t top, std::int32_t bottom, std::int64_t count, std::int64_t& first,
                                std::int64_t& last) const
{
    const std::int64_t origin = std::int64_t(client.top) + kFirstRowTop;
    // A row reaches from its top to 20 below it; its texts may reach a little further.
    first = std::clamp<std::int64_t>((std::int64_t(top) - origin) / kRowHeight - 1, 0, count);
    // The spare rows on both sides make up for the remainder that the division drops. Clamping to
    // 0 and count leaves an empty range for a band well outside the list.
    last = std::clamp<std::int64_t>((std::int64_t(bottom) - origin) / kRowHeight + 2, 0, count);
}

std::int32_t DataViewLayout::ExtentHeight(std::int64_t count)
{
    // Leaves one row's height spare below the last row.
    return Saturate32(std::max<std::int64_t>(400, kFirstRowTop + kRowHeight * (count + 1)));
}

std::int32_t DataViewLayout::LinesBottom(std::int64_t count) const
{
    return std::max(client.bottom, Saturate32(std::int64_t(client.top) + kFirstRowTop + kRowHeight * count));
}
