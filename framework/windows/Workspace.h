#pragma once
#include <QPointer>
#include <QSize>

#include <vector>

class QMdiArea;
class QMdiSubWindow;

// Where the child windows go in the main frame's workspace: a new window in the cascade
// from the top-left, in the free place after the window in front; Cascade with every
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
    // Cascades windows in their order (the last in front), restoring maximised ones.
    void Cascade(const std::vector<QMdiSubWindow*>& windows);

private:
    QSize areaSize() const;
    static QSize preferredSize(const QMdiSubWindow* window);
    static int titleStep(const QMdiSubWindow* window);
    static int captionWidth(const QMdiSubWindow* window);
    void placeNow(QMdiSubWindow* window);
    void placePending();

    QMdiArea* m_pArea;
    std::vector<QPointer<QMdiSubWindow>> m_pending;
};
