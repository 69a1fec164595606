// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/FileDropFilter.h"

#include "framework/files/NativePath.h"
#include "framework/windows/Wnd.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <sys/stat.h>

// Watches the drag events of one widget and passes accepted paths on to its CWnd. The constructor
// makes the filter a child of the widget, so it lives no longer than the widget and Of can find it
// by name. Drag and drop events run the same DroppedFiles test, so the pointer shown agrees with
// what the drop then does.
CFileDropFilter::CFileDropFilter(QWidget* widget) : QObject(widget)
{
    setObjectName(kName);
    widget->installEventFilter(this);
}

CFileDropFilter* CFileDropFilter::Of(QWidget* widget)
{
    // Found by name: the class has no meta-object of its own to be cast to.
    return static_cast<CFileDropFilter*>(widget->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
}

std::vector<std::string> CFileDropFilter::DroppedFiles(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        // One unsuitable item refuses the lot: a.txt dragged with a web address gives an empty
        // list, not a.txt alone.
        if (!url.isLocalFile())
            return {};
        const std::string path = AfxPathFromFileUrl(url);
        struct stat st {};
        // A path that stat fails on still counts as a file; only a confirmed directory is refused.
        if (path.empty() || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
            return {};
        paths.push_back(path);
    }
    return paths;
}

bool CFileDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // An ignored drag shows the pointer that says the drop is refused.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DroppedFiles(drag->mimeData()).empty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> paths = DroppedFiles(drop->mimeData());
        if (paths.empty() || widget == nullptr) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // The guarded pointer turns null if the widget is destroyed before the timer fires.
        QTimer::singleShot(0, this, [target = QPointer<QWidget>(widget), paths = std::move(paths)] {
            if (CWnd* wnd = CWnd::FromWidget(target))
                wnd->OnDropFiles(paths);
        });
        return true;
    }
    default:
        return false;
    }
}
