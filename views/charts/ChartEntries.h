// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "views/SeriesEntries.h"
#include "views/charts/ChartEntryLayout.h"
#include "views/charts/FittedLayout.h"

#include <cstdint>
#include <memory>

// The entries of a chart view. A full paint keeps its layout and the values it painted
// (which share their elements with the view's copy until that changes), and each
// rectangle is made from them when asked for, so that no paint writes one.
//
// A fitted paint also keeps its pixel columns: every entry of a column then has the
// column's band as its rectangle (the markers' boxes from its highest to its lowest
// value, the blocks' union), so that a click hits all the entries of the column as it
// hits overlapping entries, and the tooltip of several entries names their range.
class CChartEntries : public CSeriesEntries {
public:
    using CSeriesEntries::CSeriesEntries;

    // What a full paint leaves: where it put the entries, and the values it painted.
    void KeepPaint(const ChartEntryLayout& layout, const CArray<std::int32_t>& painted);
    // The same for a fitted paint, whose columns say where each entry went; the entries
    // before the one that its entry 0 stands for (its firstNumber) have no rectangle.
    void KeepFittedPaint(const ChartEntryLayout& layout, std::shared_ptr<const FittedLayout> fitted,
                         const CArray<std::int32_t>& painted);
    std::string HitsText(const std::vector<std::int64_t>& named, std::int64_t count) const override;

protected:
    void PaintedRects(std::int64_t first, std::int64_t count, CRect* out) const override;

private:
    void fittedRects(std::int64_t first, std::int64_t count, CRect* out) const;

    ChartEntryLayout m_layout;
    std::shared_ptr<const FittedLayout> m_fitted;
    CArray<std::int32_t> m_paintedValues;
};
