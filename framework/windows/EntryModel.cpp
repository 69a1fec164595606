// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/EntryModel.h"

// Hit tests over rectangles that a derived model makes on demand. HitFlags marks the entries block
// by block, while EntryAt and ToolTip walk the hits through ForEachHit; both ways test with
// TestBlock, so they agree on what a click hits.
void CEntryModel::TestBlock(HitRule rule, CPoint p, const CRect* rects, std::int64_t count, std::uint8_t* flags)
{
    if (rule == HitRule::Normalised) {
        for (std::int64_t j = 0; j < count; ++j)
            flags[j] = HitsEntry(HitRule::Normalised, rects[j], p) ? 1 : 0;
    } else {
        for (std::int64_t j = 0; j < count; ++j)
            flags[j] = rects[j].PtInRect(p) != FALSE ? 1 : 0;
    }
}

CRect CEntryModel::Rect(std::int64_t i) const
{
    if (i < 0 || i >= Count())
        return {};
    CRect r;
    Rects(i, 1, &r);
    r.NormalizeRect();
    return r;
}

std::int64_t CEntryModel::EntryAt(CPoint p) const
{
    std::int64_t first = -1;
    ForEachHit(p, [&first](std::int64_t i, const CRect&) {
        first = i;
        return false;
    });
    return first;
}

void CEntryModel::HitFlags(CPoint p, std::vector<std::uint8_t>& hit) const
{
    const std::int64_t n = Count();
    hit.assign(std::size_t(n), 0);
    // The rectangles are made a block at a time and tested while in the cache.
    std::array<CRect, kBlock> rects;
    for (std::int64_t first = 0; first < n; first += kBlock) {
        // With 2500 entries the blocks hold 1024, 1024 and 452.
        const std::int64_t k = std::min(kBlock, n - first);
        Rects(first, k, rects.data());
        TestBlock(Rule(), p, rects.data(), k, hit.data() + first);
    }
}

std::string CEntryModel::ToolTip(CPoint p, const CRect& within, CRect& area) const
{
    CRect common = within;
    std::vector<std::int64_t> named;
    std::int64_t count = 0;
    ForEachHit(p, [&](std::int64_t i, CRect r) {
        // The overlap below needs left <= right and top <= bottom, which a rectangle as laid out
        // may not keep.
        r.NormalizeRect();
        // Sides 0 to 10 and 4 to 20 leave 4 to 10.
        common = CRect(std::max(common.left, r.left), std::max(common.top, r.top), std::min(common.right, r.right),
                       std::min(common.bottom, r.bottom));
        if (named.size() < kNamedInToolTip)
            named.push_back(i);
        // Counts on past the names kept: 8 hits give 5 names and a count of 8.
        ++count;
        return true;
    });
    // The caller's area is left untouched when nothing is hit.
    if (count == 0)
        return {};
    area = common;
    return HitsText(named, count);
}
