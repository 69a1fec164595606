// The program's own start-up, from main() as app/main.cpp has it, until its first view
// has painted; then it exits the usual way (the message loop ends, ExitInstance, the
// windows go). The start-up benchmark runs it as a process.

#include "app/VistrelApp.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <csignal>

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
    return AfxWinMain(theApp);
}
