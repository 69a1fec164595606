// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"
#include "framework/windows/EntryModel.h"

#include <cstdint>
#include <string>
#include <vector>

// The entries of a Vistrel view: one per value of the view's copy of the series, named
// by position and value ("X = 3, Y = 7") and valued by the copy. Their rectangles are those of the last
// full paint, by position: a paint puts every position there is then; a position that
// the copy drops is no longer the paint's when it comes back, and one that the copy
// gains has none, until the next paint. A kind of view says where its paint put them.
class CSeriesEntries : public CEntryModel {
public:
    CSeriesEntries(const CArray<std::int32_t>& values, HitRule rule) : m_values(values), m_rule(rule) {}

    std::int64_t Count() const override { return m_values.GetSize(); }
    std::string Name(std::int64_t i) const override;
    std::string Value(std::int64_t i) const override;
    std::string HitsText(const std::vector<std::int64_t>& named, std::int64_t count) const override;
    HitRule Rule() const override { return m_rule; }
    void Rects(std::int64_t first, std::int64_t count, CRect* out) const override;

    // The view calls it whenever its copy changed its count: the positions beyond it are gone.
    void Resized();
    // The number of positions, from the first, that the last full paint put.
    std::int64_t Painted() const { return m_painted; }

    // Every entry's rectangle as laid out, in one table: for tests and checks, since
    // the views themselves never make one.
    std::vector<CRect> AllRects() const;

    // Gives the entries these rectangles, from position 0, as if a paint had put them,
    // until the next full paint; positions beyond them have none. For tests that need
    // rectangles no layout makes.
    void Place(std::vector<CRect> rects);

protected:
    // The view's copy, which the entries stand for.
    const CArray<std::int32_t>& Values() const { return m_values; }
    // Every position there is now was put by this paint.
    void PaintedAll();
    // The rectangles of the count positions from first on, as the last full paint put
    // them; all of them lie below Painted().
    virtual void PaintedRects(std::int64_t first, std::int64_t count, CRect* out) const = 0;

private:
    const CArray<std::int32_t>& m_values;
    HitRule m_rule;
    std::int64_t m_painted = 0;
    bool m_bPlaced = false;
    std::vector<CRect> m_placed;
};
