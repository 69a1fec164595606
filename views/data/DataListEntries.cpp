/*
 * Recomputes row boxes on demand from the client rectangle kept at the last paint, counting rows
 * from 0.
 */
#include "views/data/DataListEntries.h"

#include "views/data/DataViewLayout.h"

void CDataListEntries::KeepPaint(const CRect& client)
{
    m_client = client;
    PaintedAll();
}

void CDataListEntries::PaintedRects(std::int64_t first, std::int64_t count, CRect* out) const
{
    const DataViewLayout layout(m_client);
    for (std::int64_t j = 0; j < count; ++j)
        out[j] = layout.RowBox(first + j);
}
