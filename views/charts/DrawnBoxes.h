// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The boxes of shapes already drawn in one colour: a shape of that colour whose box is
// found here paints no new pixel. Boxes of one size in one column, with their tops in a
// band of rows (the window's), are kept as one flag a row; any other box in a table of
// fixed size, where it replaces whatever box stood in its slot. So nothing grows with
// the series, and a box forgotten only costs drawing it again.
class DrawnBoxes {
public:
    // Tops from firstTop on, `rows` of them, are kept by the row.
    DrawnBoxes(std::int32_t firstTop, std::int32_t rows)
        : m_firstTop(firstTop), m_rows(rows > 0 ? rows : 0), m_rowSeen(std::size_t(m_rows)), m_slots(kSlots)
    {
    }

    // Remembers the box; false when it was drawn already.
    bool Add(const CRect& box)
    {
        const std::int64_t row = std::int64_t(box.top) - m_firstTop;
        if (row >= 0 && row < m_rows && box.bottom - box.top == m_height && box.left == m_column.left
            && box.right == m_column.right) {
            char& seen = m_rowSeen[std::size_t(row)];
            const bool added = seen == 0;
            seen = 1;
            return added;
        }
        return addOther(box, row);
    }

private:
    bool addOther(const CRect& box, std::int64_t row);

    struct Slot {
        CRect box;
        bool used = false;
    };
    static constexpr int kShift = 22;
    static constexpr std::size_t kSlots = std::size_t(1) << (32 - kShift);
    std::int32_t m_firstTop;
    std::int32_t m_rows;
    // The column whose boxes the rows hold: its left and right edges and the boxes' height.
    CRect m_column{1, 0, 0, 0};
    std::int64_t m_height = -1;
    std::vector<char> m_rowSeen;
    std::vector<Slot> m_slots;
};
