#pragma once
#include "framework/Rect.h"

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
    void Add(const CRect& block);
    // Draws the blocks still held back.
    void Flush();

private:
    struct Held {
        CRect block;  // as given, for the surface
        CRect area;   // normalised, for the comparisons
    };
    void drawFirst();

    static constexpr std::size_t kHeld = 32;
    CDC* m_pDC;
    bool m_bOneColour;
    Held m_held[kHeld];
    std::size_t m_count = 0;
};
