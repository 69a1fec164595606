#include "framework/windows/Workspace.h"

#include "framework/windows/CascadeLayout.h"
#include "framework/platform/EventWatcher.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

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
    window->resize(preferredSize(window));
    if (!m_pArea->isVisible()) {
        // Marked as placed, so that the area does not place it by its own rule meanwhile.
        window->move(0, 0);
        m_pending.emplace_back(window);
        return;
    }
    placeNow(window);
}

void CWorkspace::placeNow(QMdiSubWindow* window)
{
    std::vector<QRect> shown;  // back to front
    for (const QMdiSubWindow* other : m_pArea->subWindowList(QMdiArea::StackingOrder))
        if (other != window && other->isVisible() && !other->isMinimized() && !other->isMaximized())
            shown.push_back(other->geometry());
    // No window may lie wholly under the new one, nor, while there is room, have its
    // corner where the new one goes.
    const auto fits = [&shown](const QRect& rect, bool cornerFree) {
        return std::none_of(shown.begin(), shown.end(), [&rect, cornerFree](const QRect& other) {
            return (cornerFree && other.topLeft() == rect.topLeft()) || rect.contains(other);
        });
    };
    // The places of a cascade from the one after the window in front: the cascade goes
    // on from there, so the new window hides no title.
    const auto places = [&shown](const CCascadeLayout& layout) {
        int start = 0;
        for (int place = 0; !shown.empty() && place < layout.PlaceCount(); ++place)
            if (layout.Place(place) == shown.back().topLeft())
                start = place + 1;
        std::vector<QRect> rects;
        for (int i = 0; i < layout.PlaceCount(); ++i)
            rects.emplace_back(layout.Place(start + i), layout.WindowSize());
        return rects;
    };
    const QSize area = areaSize();
    const QSize preferred = preferredSize(window);
    const int step = titleStep(window);
    const int caption = captionWidth(window);
    // With no place of the full size free, a smaller window in a cascade that has a place
    // for every window; in a workspace too small for that, a spot where it covers none.
    const CCascadeLayout full(area, preferred, step, caption);
    const CCascadeLayout smaller = CCascadeLayout::ForCount(area, preferred, step, caption, int(shown.size()) + 1);
    const std::pair<std::vector<QRect>, bool> tries[] = {
        {places(full), true}, {places(smaller), true}, {places(smaller), false}};
    for (const auto& [rects, cornerFree] : tries)
        for (const QRect& rect : rects)
            if (fits(rect, cornerFree)) {
                window->setGeometry(rect);
                return;
            }
    const QSize size = smaller.WindowSize();
    const int nudge = std::max(1, step / 2);
    for (int y = 0; y + size.height() <= area.height(); y += nudge)
        for (int x = 0; x + size.width() <= area.width(); x += nudge)
            if (fits(QRect(QPoint(x, y), size), false)) {
                window->setGeometry(QRect(QPoint(x, y), size));
                return;
            }
    window->setGeometry(QRect(QPoint(0, 0), size));
}

void CWorkspace::placePending()
{
    for (const QPointer<QMdiSubWindow>& window : m_pending)
        if (window != nullptr)
            placeNow(window);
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
}
