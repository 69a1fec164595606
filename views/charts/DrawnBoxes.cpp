// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/DrawnBoxes.h"

#include <algorithm>

bool DrawnBoxes::addOther(const CRect& box, std::int64_t row)
{
    if (row >= 0 && row < m_rows && box.bottom >= box.top) {
        // A box of another column or size: the rows start again with it.
        std::fill(m_rowSeen.begin(), m_rowSeen.end(), 0);
        m_column = box;
        m_height = std::int64_t(box.bottom) - box.top;
        m_rowSeen[std::size_t(row)] = 1;
        return true;
    }
    Slot& slot = m_slots[(std::uint32_t(box.top) * 0x9E3779B1u + std::uint32_t(box.left) * 0x85EBCA77u) >> kShift];
    if (slot.used && slot.box == box)
        return false;
    slot = {box, true};
    return true;
}
