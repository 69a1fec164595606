// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/data/DataListEntries.h"

#include "views/EntryText.h"
#include "views/data/DataListLayout.h"

// Names rows for the list and works out their boxes from the client rectangle kept at the last
// paint; a position outside the series gets its number alone.
std::string CDataListEntries::Name(std::int64_t i) const
{
    const std::string x = std::to_string(i + 1);
    return i >= 0 && i < Count() ? x + ": " + EntryValue(Values(), i) : x;
}

void CDataListEntries::KeepPaint(const CRect& client)
{
    // Stored before PaintedAll, since PaintedRects lays the rows out from it.
    m_client = client;
    PaintedAll();
}

void CDataListEntries::PaintedRects(std::int64_t first, std::int64_t count, CRect* out) const
{
    const DataListLayout layout(m_client);
    for (std::int64_t j = 0; j < count; ++j)
        out[j] = layout.RowBox(first + j);
}
