// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QSize>

#include <utility>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

// Where the child windows go in the main frame's workspace. A new window always gets
// the default size (cut to the workspace) and the next place of the new windows' cascade:
// each a title bar's height right of and below the one before, and, when that place
// would leave the workspace, at the top again, one step further right than the column
// before (at the top-left once no column fits). The places follow from how many windows
// were placed since the workspace was last empty or arranged, so the same steps give the
// same places every time; a new window may cover earlier ones. Cascade arranges with every
// title showing.
class CWorkspace {
public:
    // The client size a child window gets when the workspace has room: the usual scroll
    // size of a view, so that a fresh view shows no scroll bars.
    static constexpr QSize kChildClientSize{400, 400};

    explicit CWorkspace(QMdiArea* area);

    // Sizes and places a new window. While the workspace is hidden its size is not known
    // yet: the window is placed when the workspace shows.
    void PlaceNew(QMdiSubWindow* window);
    // Cascades windows in their order (the last in front), restoring maximised ones; new
    // windows go on after them.
    void Cascade(const std::vector<QMdiSubWindow*>& windows);
    // The new windows' cascade starts again from the top-left (after Tile, or once no
    // window is left).
    void Restart() { m_nextPlace = 0; }

    // The top-left corner of place index of the new windows' cascade for windows of size
    // window in area, step apart.
    static QPoint NewWindowPlace(QSize area, QSize window, int step, int index);

private:
    QSize areaSize() const;
    static QSize preferredSize(const QMdiSubWindow* window);
    static int titleStep(const QMdiSubWindow* window);
    static int captionWidth(const QMdiSubWindow* window);
    void placeNow(QMdiSubWindow* window, int index);
    void placePending();

    QMdiArea* m_pArea;
    int m_nextPlace = 0;
    std::vector<std::pair<QPointer<QMdiSubWindow>, int>> m_pending;
};
