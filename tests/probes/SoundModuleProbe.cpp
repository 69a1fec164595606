// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the wave file named on the command line as the About box does, then prints the
// path of the sound player module that the process has mapped, or "none". The
// application is named "Vistrel", so that the installed library folder is the program's.
#include "framework/platform/PlaySound.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vistrel");
    if (argc != 2)
        return 2;
    PlaySound(argv[1], nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    // The player loads its sample on a thread of its own; it is let finish.
    QTimer::singleShot(300, &application, &QApplication::quit);
    application.exec();
    PlaySound(nullptr, nullptr, SND_ASYNC);
    QByteArray module = "none";
    QFile maps("/proc/self/maps");
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const int at = line.indexOf('/');
            if (at >= 0 && line.endsWith("/" AFX_SOUND_MODULE_NAME)) {
                module = line.mid(at);
                break;
            }
        }
    }
    std::printf("%s\n", module.constData());
    return 0;
}
