// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "views/SeriesEntries.h"

#include <cstdint>

// The entries of the data list: the box of each X label, which follows from its row and
// the client rectangle of the last full paint alone, so that none is stored.
class CDataListEntries : public CSeriesEntries {
public:
    explicit CDataListEntries(const CArray<std::int32_t>& values) : CSeriesEntries(values, HitRule::AsLaidOut) {}

    // A row as the list shows it, its X and its Y: "3: 7".
    std::string Name(std::int64_t i) const override;

    // What a full paint leaves: the client rectangle that it laid the rows out in.
    void KeepPaint(const CRect& client);

protected:
    void PaintedRects(std::int64_t first, std::int64_t count, CRect* out) const override;

private:
    CRect m_client;
};
