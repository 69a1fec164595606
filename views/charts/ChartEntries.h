#pragma once
#include "views/SeriesEntries.h"
#include "views/charts/ChartEntryLayout.h"

#include <cstdint>

// The entries of a chart view. A full paint keeps its layout and the values it painted
// (which share their elements with the view's copy until that changes), and each
// rectangle is made from them when asked for, so that no paint writes one.
class CChartEntries : public CSeriesEntries {
public:
    using CSeriesEntries::CSeriesEntries;

    // What a full paint leaves: where it put the entries, and the values it painted.
    void KeepPaint(const ChartEntryLayout& layout, const CArray<std::int32_t>& painted);

protected:
    void PaintedRects(std::int64_t first, std::int64_t count, CRect* out) const override;

private:
    ChartEntryLayout m_layout;
    CArray<std::int32_t> m_paintedValues;
};
