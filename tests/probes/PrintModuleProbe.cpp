// Asks for a printer as the first printout does and prints three words: whether Qt
// Print Support was mapped before, whether it is after, and the path of the printing
// module that the process has mapped, or "none". The application is named "Vistrel", so
// that the installed library folder is the program's.
#include "framework/PrintSupport.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// The path of the first mapped file whose name starts with name, or "none".
QByteArray mapped(const QByteArray& name)
{
    QFile maps("/proc/self/maps");
    if (maps.open(QIODevice::ReadOnly))
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const int at = line.indexOf('/');
            const QByteArray path = at >= 0 ? line.mid(at) : QByteArray();
            if (path.mid(path.lastIndexOf('/') + 1).startsWith(name))
                return path;
        }
    return "none";
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vistrel");
    const bool before = mapped("libQt6PrintSupport.so") != "none";
    const CPrintSupport* support = CPrintSupport::Get();
    QPrinter* printer = support != nullptr ? support->NewPrinter() : nullptr;
    const bool after = mapped("libQt6PrintSupport.so") != "none";
    if (printer != nullptr)
        support->DeletePrinter(printer);
    std::printf("%s %s %s\n", before ? "yes" : "no", after ? "yes" : "no", mapped(AFX_PRINT_MODULE_NAME).constData());
    return 0;
}
