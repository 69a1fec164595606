// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Rect.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// How a click is tested against the rectangle that a paint put an entry in: as laid out
// (left <= x < right and top <= y < bottom), or through a normalised copy, so that an
// entry laid out from right to left (a bar of a negative value) can be hit. An empty
// rectangle, such as that of an entry no paint has put, is never hit.
enum class HitRule { AsLaidOut, Normalised };

inline bool HitsEntry(HitRule rule, const CRect& laidOut, CPoint p)
{
    if (rule == HitRule::AsLaidOut)
        return laidOut.PtInRect(p) != FALSE;
    CRect r = laidOut;
    r.NormalizeRect();
    return r.PtInRect(p) != FALSE;
}

// What a view shows of its entries, as hit tests, tooltips and assistive technology
// read it: how many there are, each one's name and value, the rectangle that the view's
// last full paint put it in (drawing coordinates), and which entries lie under a point.
// A view offers it through CView::GetEntries.
//
// A model makes rectangles when they are asked for, a block at a time, from what the
// paint kept (its layout and values), so that no table of them grows with the entries.
class CEntryModel {
public:
    // The most rectangles made at once.
    static constexpr std::int64_t kBlock = 1024;
    // A tooltip names at most this many entries; the rest are counted.
    static constexpr std::size_t kNamedInToolTip = 5;

    virtual ~CEntryModel() = default;

    virtual std::int64_t Count() const = 0;
    // What the entry is called, with its value: "X = 3, Y = 7" for the entry at position 2.
    virtual std::string Name(std::int64_t i) const = 0;
    // The entry's value as text; empty outside the entries.
    virtual std::string Value(std::int64_t i) const = 0;
    // The text that names the entries under a point: named holds the first of them, in
    // entry order, and count says how many there are in all.
    virtual std::string HitsText(const std::vector<std::int64_t>& named, std::int64_t count) const = 0;
    // How a click tests the rectangles.
    virtual HitRule Rule() const = 0;
    // The rectangles of the count entries from first on into out, as the last full paint
    // laid them out (not normalised); an empty one for an entry that it did not put.
    // first and count lie within the entries.
    virtual void Rects(std::int64_t first, std::int64_t count, CRect* out) const = 0;

    // Entry i's rectangle, normalised; empty outside the entries.
    CRect Rect(std::int64_t i) const;
    // The first entry that a click at p hits, -1 for none.
    std::int64_t EntryAt(CPoint p) const;
    // Sets hit to one flag (0 or 1) per entry: whether a click at p hits it.
    void HitFlags(CPoint p, std::vector<std::uint8_t>& hit) const;
    // Calls visit(i, rect) with each entry that a click at p hits, in entry order, and
    // its rectangle as laid out, until visit returns false. The count is read again for
    // each block, so visit may change the entries behind the one it is given.
    template <class Visit>
    void ForEachHit(CPoint p, Visit&& visit) const
    {
        std::array<CRect, kBlock> rects;
        std::array<std::uint8_t, kBlock> flags;
        for (std::int64_t first = 0; first < Count(); first += kBlock) {
            const std::int64_t k = std::min(kBlock, Count() - first);
            Rects(first, k, rects.data());
            TestBlock(Rule(), p, rects.data(), k, flags.data());
            for (std::int64_t j = 0; j < k; ++j)
                if (flags[std::size_t(j)] != 0 && !visit(first + j, rects[std::size_t(j)]))
                    return;
        }
    }
    // The tooltip for a point in drawing coordinates: the text naming the entries hit
    // there, and in area the part of within over which it holds (within every rectangle
    // hit); no text where nothing is hit.
    std::string ToolTip(CPoint p, const CRect& within, CRect& area) const;

    // One flag per rectangle: whether a click at p hits it under the rule. A plain loop
    // for each rule, which the compiler vectorises.
    static void TestBlock(HitRule rule, CPoint p, const CRect* rects, std::int64_t count, std::uint8_t* flags);
};
