// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <string>
#include <vector>

class QMimeData;
class QWidget;

// Lets a window take files dropped on it (CWnd::DragAcceptFiles). A drag is taken only
// when it carries files and nothing else: local files, no folders. The dropped files go
// to the window's OnDropFiles once the drop has ended, so that the program the files
// came from is not kept waiting by what opening them shows.
class CFileDropFilter : public QObject {
public:
    explicit CFileDropFilter(QWidget* widget);
    // The filter of a widget, if it has one.
    static CFileDropFilter* Of(QWidget* widget);

    // The paths of the files a drag carries, in its order; empty when it carries
    // anything else as well, or nothing.
    static std::vector<std::string> DroppedFiles(const QMimeData* data);

protected:
    static constexpr const char* kName = "vistrel-file-drop";

    bool eventFilter(QObject* watched, QEvent* event) override;
};
