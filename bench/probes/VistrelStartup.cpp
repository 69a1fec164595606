// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, from main() as app/main.cpp has it, until its first view
// has painted; then it exits the usual way (the message loop ends, ExitInstance, the
// windows go). The start-up benchmark runs it as a process; with VISTREL_PROBE_PEAK set
// it writes its peak resident size in kB to that file. With VISTREL_PROBE_ALL_KINDS set,
// once the first view has painted it opens the document in the other three kinds of
// window (the Window menu's commands) and exits once all four have painted.

#include "app/VistrelApp.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "resources/ResourceIds.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

CVistrelApp theApp;

// Ends the message loop once the views' drawing surfaces have been painted: the first,
// or with allKinds the first and the three that it then opens.
class FirstPaintQuits : public QObject {
public:
    explicit FirstPaintQuits(bool allKinds) : m_bAllKinds(allKinds) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_bDone || !qobject_cast<QAbstractScrollArea*>(object->parent()))
            return false;
        if (!m_painted.insert(object).second)
            return false;
        if (m_painted.size() == 1 && m_bAllKinds) {
            QTimer::singleShot(0, qApp, [] {
                if (auto* frame = dynamic_cast<CMDIFrameWnd*>(theApp.m_pMainWnd))
                    for (UINT id : {ID_WINDOW_NEW, ID_NEW_LINES_MARKERS_VIEW, ID_NEW_BARS_VIEW})
                        frame->ExecuteCommand(id);
            });
            return false;
        }
        if (m_painted.size() == (m_bAllKinds ? 4u : 1u)) {
            m_bDone = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool m_bAllKinds;
    bool m_bDone = false;
    std::set<QObject*> m_painted;
};

} // namespace

int main(int argc, char* argv[])
{
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vistrel");
    FirstPaintQuits quits(std::getenv("VISTREL_PROBE_ALL_KINDS") != nullptr);
    application.installEventFilter(&quits);
    const int code = AfxWinMain(theApp);
    // The peak resident size of this program alone, for the memory benchmark: the
    // kernel's own figure for a process started by another also counts the starter's.
    if (const char* out = std::getenv("VISTREL_PROBE_PEAK")) {
        std::ifstream status("/proc/self/status");
        std::ofstream peak(out);
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                peak << line.substr(6) << '\n';
    }
    return code;
}
