// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QSize>

// Cascaded places for child windows in a workspace: each a step right of and below the
// one before, so that the title bar of every window shows above the next. A diagonal
// that would leave the workspace starts again at the top, far enough right that the
// captions of the column before stay readable (a caption is centred in its title bar);
// only when no column fits do places repeat.
class CCascadeLayout {
public:
    // Windows of size window (cut to the area) in area; step is the height of a title
    // bar, captionWidth the room a caption needs.
    CCascadeLayout(QSize area, QSize window, int step, int captionWidth);
    // The layout for count windows: the preferred size, made smaller (down to a floor)
    // until every window has a place of its own.
    static CCascadeLayout ForCount(QSize area, QSize preferred, int step, int captionWidth, int count);

    QSize WindowSize() const { return m_window; }
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    int PlaceCount() const { return m_rows * m_columns; }
    // The top-left corner of place index; indexes past the last place start again.
    QPoint Place(int index) const;

private:
    QSize m_window;
    int m_step;
    int m_columnWidth;
    int m_rows;
    int m_columns;
};
