// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/CascadeLayout.h"

#include <algorithm>

CCascadeLayout::CCascadeLayout(QSize area, QSize window, int step, int captionWidth)
    : m_window(window.boundedTo(area).expandedTo(QSize(1, 1))), m_step(std::max(1, step))
{
    // The window is at least 1 by 1 even in an empty area, so the area is raised to match and the
    // differences below stay at 0 or more.
    const int width = std::max(area.width(), m_window.width());
    const int height = std::max(area.height(), m_window.height());
    // A column holds as many steps as fit both down and across.
    m_rows = std::min((height - m_window.height()) / m_step, (width - m_window.width()) / m_step) + 1;
    const int diagonal = (m_rows - 1) * m_step;
    // The last title of a column shows up to the end of its caption.
    m_columnWidth = diagonal + std::max(1, (m_window.width() + captionWidth) / 2);
    // An area of 1000 by 500, a window of 400 by 400, step 25 and caption 100 give 5 rows, a
    // diagonal of 100, a column width of 350 and 500 / 350 + 1 = 2 columns.
    m_columns = (width - m_window.width() - diagonal) / m_columnWidth + 1;
}

CCascadeLayout CCascadeLayout::ForCount(QSize area, QSize preferred, int step, int captionWidth, int count)
{
    step = std::max(1, step);
    const QSize floor(std::min(preferred.width(), captionWidth + 4 * step), std::min(preferred.height(), 4 * step));
    // Shorter windows leave room for more rows and so need fewer columns. The height is clamped to
    // the floor, which makes the loop end there.
    for (int height = preferred.height();; height -= step) {
        height = std::max(height, floor.height());
        // The widest window for which the columns that count needs fit across.
        CCascadeLayout layout(area, QSize(preferred.width(), height), step, captionWidth);
        // Rounded up: 12 windows in rows of 5 need 3 columns.
        const int columns = (count + layout.m_rows - 1) / layout.m_rows;
        const int width = std::min(preferred.width(), area.width() - (columns - 1) * layout.m_columnWidth -
                                                          (layout.m_rows - 1) * step);
        if (width >= floor.width()) {
            CCascadeLayout fitted(area, QSize(width, height), step, captionWidth);
            // A narrower window changes the rows and the column width, so the count is checked
            // again on the final layout.
            if (fitted.PlaceCount() >= count)
                return fitted;
        }
        if (height == floor.height())
            return CCascadeLayout(area, floor, step, captionWidth);
    }
}

QPoint CCascadeLayout::Place(int index) const
{
    // Negative indexes count as 0. With 5 rows, a column width of 350 and step 25, index 7 is
    // column 1, row 2, at (400, 50).
    index = std::max(0, index) % PlaceCount();
    const int column = index / m_rows;
    const int row = index % m_rows;
    return {column * m_columnWidth + row * m_step, row * m_step};
}
