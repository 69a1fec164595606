// The program's own start-up, from main() as app/main.cpp has it, until its first view
// has painted; then it exits the usual way (the message loop ends, ExitInstance, the
// windows go). The start-up benchmark runs it as a process; with VISTREL_PROBE_PEAK set
// it writes its peak resident size in kB to that file.

#include "app/VistrelApp.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

CVistrelApp theApp;

// Ends the message loop once a view's drawing surface has been painted.
class FirstPaintQuits : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen && qobject_cast<QAbstractScrollArea*>(object->parent())) {
            m_bSeen = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool m_bSeen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vistrel");
    FirstPaintQuits quits;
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
