// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VistrelApp.h"
#include "app/VistrelCommandLineInfo.h"
#include "framework/core/Translate.h"
#include "framework/platform/DisplayAvailable.h"
#include "framework/platform/Translations.h"

#include <QApplication>
#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
CVistrelApp theApp;

// Prints what --help or --version asks for; a failed write is a failure.
int print(const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fputs(AfxFormatText(AfxTranslate("main", "vistrel: cannot write to the standard output: %1\n"),
                                 std::strerror(errno))
                       .c_str(),
                   stderr);
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    // A write past a file-size limit then fails with an error the save reports,
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Help, the version and a wrong command line without a display are answered before
    // Qt looks for a display, which it needs for the windows alone; in the user's
    // language, which needs no display either.
    CVistrelCommandLineInfo early;
    early.Parse(std::vector<std::string>(argv + 1, argv + argc));
    const bool wrongWithoutDisplay =
        !early.m_strError.empty() && !AfxDisplayAvailable(std::vector<std::string>(argv + 1, argv + argc));
    if (early.m_bShowHelp || early.m_bShowVersion || wrongWithoutDisplay) {
        QCoreApplication console(argc, argv);
        AfxInstallTranslations("vistrel", AfxTranslationFolders("vistrel"));
        // Parsed again, so that the error is in the language installed.
        CVistrelCommandLineInfo info;
        info.Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (info.m_bShowHelp)
            return print(CVistrelCommandLineInfo::HelpText());
        if (info.m_bShowVersion)
            return print(CVistrelCommandLineInfo::VersionText("vistrel"));
        std::fputs(AfxFormatText(AfxTranslate("main", "vistrel: %1\nTry 'vistrel --help' for more information.\n"),
                                 info.m_strError)
                       .c_str(),
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vistrel");
    // Wayland matches the window to the menu entry by this name (X11 by the class, Vistrel).
    QGuiApplication::setDesktopFileName("org.vistrel.vistrel");
    // The user's language where there is a catalogue for it, else the texts as written.
    AfxInstallTranslations("vistrel", AfxTranslationFolders("vistrel"));
    // What is opened or saved also reaches the desktop's recent documents.
    theApp.ShareRecentFilesWithDesktop("Vistrel", "vistrel %u");
    // The arguments as bytes: a file name need not be UTF-8.
    theApp.SetArguments(std::vector<std::string>(argv + 1, argv + argc));
    return AfxWinMain(theApp);
}
