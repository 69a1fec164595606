#include "app/VistrelApp.h"

#include <QApplication>

#include <csignal>

namespace {
CVistrelApp theApp;
}

int main(int argc, char* argv[])
{
    // A write past a file-size limit then fails with an error the save reports,
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vistrel");
    return AfxWinMain(theApp);
}
