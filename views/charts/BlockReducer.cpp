// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/BlockReducer.h"

#include "framework/drawing/DC.h"

// Keeps a short queue of blocks, oldest first, compares each newcomer with it and draws from the
// front, so that blocks reach the surface in the order they were added.
void BlockReducer::addOther(const CRect& block, const CRect& area)
{
    if (m_bOneColour)
        for (std::size_t k = 0; k < m_count; ++k)
            if (within(area, m_held[k].area))
                return;
    // The held blocks within this one are painted over by it.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < m_count; ++k)
        if (!within(m_held[k].area, area))
            m_held[kept++] = m_held[k];
    m_count = kept;
    hold(block, area);
}

void BlockReducer::hold(const CRect& block, const CRect& area)
{
    // A full queue draws its oldest block to make room: holding a 33rd draws the first.
    if (m_count == kHeld)
        drawFirst();
    m_held[m_count++] = {block, area};
}

void BlockReducer::Flush()
{
    while (m_count > 0)
        drawFirst();
}

void BlockReducer::drawFirst()
{
    m_pDC->Rectangle(m_held[0].block);
    for (std::size_t k = 1; k < m_count; ++k)
        m_held[k - 1] = m_held[k];
    --m_count;
}
