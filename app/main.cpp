#include "app/VistrelApp.h"

#include <QApplication>

#include <csignal>
#include <string>
#include <vector>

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
    // The arguments as bytes: a file name need not be UTF-8.
    theApp.SetArguments(std::vector<std::string>(argv + 1, argv + argc));
    return AfxWinMain(theApp);
}
