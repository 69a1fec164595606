// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/Workspace.h"

#include "framework/windows/CascadeLayout.h"
#include "framework/platform/EventWatcher.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

// Sizes and positions the MDI area's child windows. PlaceNew gives each new window the next index
// and either places it at once or, while the area is hidden, queues it until the area's Show event
// runs placePending. Both paths end in placeNow, which turns the index into a corner through
// NewWindowPlace. Cascade lays out a given list instead and moves the shared index on.
CWorkspace::CWorkspace(QMdiArea* area) : m_pArea(area)
{
    area->installEventFilter(new CEventWatcher(area, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Show)
            placePending();
    }));
}

QSize CWorkspace::areaSize() const { return m_pArea->viewport()->size(); }

QSize CWorkspace::preferredSize(const QMdiSubWindow* window)
{
    return kChildClientSize.grownBy(window->contentsMargins());
}

// The title bar with the border above it: the step that keeps each title in sight.
int CWorkspace::titleStep(const QMdiSubWindow* window) { return std::max(1, window->contentsMargins().top()); }

// The room of a caption such as "Lines And Markers View 1:2".
int CWorkspace::captionWidth(const QMdiSubWindow* window) { return 26 * window->fontMetrics().averageCharWidth(); }

void CWorkspace::PlaceNew(QMdiSubWindow* window)
{
    // Taken even while the area is hidden, so queued windows keep the places of their opening
    // order.
    const int index = m_nextPlace++;
    if (!m_pArea->isVisible()) {
        // Marked as placed, so that the area does not place it by its own rule meanwhile.
        window->resize(preferredSize(window));
        window->move(0, 0);
        m_pending.emplace_back(window, index);
        return;
    }
    placeNow(window, index);
}

// Walks the columns, subtracting each one's rows from the index. With area 1000x600, window
// 400x400 and step 30, column 0 has 200 / 30 + 1 = 7 rows, so index 7 gives (30, 0).
QPoint CWorkspace::NewWindowPlace(QSize area, QSize window, int step, int index)
{
    step = std::max(1, step);
    const int spareWidth = std::max(0, area.width() - window.width());
    const int spareHeight = std::max(0, area.height() - window.height());
    // Column c starts at (c * step, 0) and goes down while the windows stay inside.
    const int columns = spareWidth / step + 1;
    // Going down also moves right, so columns near the right edge hold fewer rows.
    const auto rows = [&](int column) { return std::min(spareHeight, spareWidth - column * step) / step + 1; };
    long long places = 0;
    for (int column = 0; column < columns; ++column)
        places += rows(column);
    // Past the last place the count wraps to the top-left; a negative index counts as 0.
    long long left = std::max(0, index) % std::max(1LL, places);
    for (int column = 0; column < columns; ++column) {
        if (left < rows(column))
            return {(column + int(left)) * step, int(left) * step};
        left -= rows(column);
    }
    return {0, 0};
}

void CWorkspace::placeNow(QMdiSubWindow* window, int index)
{
    const QSize area = areaSize();
    // An area without room still yields a window of at least 1x1.
    const QSize size = preferredSize(window).boundedTo(area).expandedTo(QSize(1, 1));
    window->setGeometry(QRect(NewWindowPlace(area, size, titleStep(window), index), size));
}

void CWorkspace::placePending()
{
    // A window deleted while queued reads as null here; its index stays used.
    for (const auto& [window, index] : m_pending)
        if (window != nullptr)
            placeNow(window, index);
    m_pending.clear();
}

void CWorkspace::Cascade(const std::vector<QMdiSubWindow*>& windows)
{
    if (windows.empty())
        return;
    for (QMdiSubWindow* window : windows)
        if (window->isMaximized())
            window->showNormal();
    const QMdiSubWindow* first = windows.front();
    const CCascadeLayout layout = CCascadeLayout::ForCount(areaSize(), preferredSize(first), titleStep(first),
                                                           captionWidth(first), int(windows.size()));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(QRect(layout.Place(int(i)), layout.WindowSize()));
        windows[i]->raise();
    }
    m_nextPlace = int(windows.size());
}
