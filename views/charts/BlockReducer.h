// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Rect.h"

#include <algorithm>
#include <cstddef>

class CDC;

// Sends a chart's blocks to the surface in entry order, leaving out those that change no
// pixel. Every block paints the whole of its area opaquely (outline and solid or hatched
// fill, hatches fixed to the surface), so a block lying within a later one is painted
// over entirely and is left out; with a solid fill in the outline's colour the blocks
// are one colour, and a block within an earlier one is left out too. A few blocks are
// held back to be compared with the next ones; a series of more entries than its axis
// has pixels stacks its blocks in one place and draws a handful of them.
class BlockReducer {
public:
    BlockReducer(CDC* pDC, bool oneColour) : m_pDC(pDC), m_bOneColour(oneColour) {}
    BlockReducer(const BlockReducer&) = delete;
    BlockReducer& operator=(const BlockReducer&) = delete;
    ~BlockReducer() { Flush(); }

    // The next block, as laid out (in any orientation).
    void Add(CRect block)
    {
        // Built field by field: a copy of the whole would wait on the block's four stores.
        const CRect area(std::min(block.left, block.right), std::min(block.top, block.bottom),
                         std::max(block.left, block.right), std::max(block.top, block.bottom));
        if (area.IsRectEmpty())
            return;  // covers no pixel
        // No held block lies within the one held last (those went when it came), so a
        // block within that one covers no held block either, and one in its place
        // replaces it.
        if (m_count > 0 && within(area, m_held[m_count - 1].area)) {
            if (m_bOneColour)
                return;
            if (area == m_held[m_count - 1].area)
                m_held[m_count - 1].block = block;
            else
                hold(block, area);
            return;
        }
        addOther(block, area);
    }
    // Draws the blocks still held back.
    void Flush();

private:
    struct Held {
        CRect block;  // as given, for the surface
        CRect area;   // normalised, for the comparisons
    };
    static bool within(const CRect& inner, const CRect& outer)
    {
        return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top
            && inner.bottom <= outer.bottom;
    }
    void addOther(const CRect& block, const CRect& area);
    void hold(const CRect& block, const CRect& area);
    void drawFirst();

    static constexpr std::size_t kHeld = 32;
    CDC* m_pDC;
    bool m_bOneColour;
    Held m_held[kHeld];
    std::size_t m_count = 0;
};
