// SPDX-License-Identifier: GPL-3.0-or-later
// The program run as a process, as a shell or a script runs it: --help and --version
// print to stdout and succeed without a display, and a wrong command line is told on
// stderr and fails, without a window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct RunResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program without any display: no X or Wayland one, and no Qt platform named.
RunResult runWithoutDisplay(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VISTREL_PROGRAM), arguments);
    RunResult run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(CommandLineProcess, HelpListsEveryOptionOnStdoutAndSucceeds)
{
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"a.bc", "--help"}}) {
        const RunResult run = runWithoutDisplay(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, QString());
        EXPECT_TRUE(run.out.startsWith("Usage: vistrel [OPTION]... [FILE]...\n")) << run.out.toStdString();
        for (const char* option : {"--view", "--column", "--follow", "--help", "--version", "Exit status"})
            EXPECT_TRUE(run.out.contains(option)) << option;
    }
}

TEST(CommandLineProcess, VersionNamesTheReleaseAndTheLicence)
{
    const RunResult run = runWithoutDisplay({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(run.out.startsWith("vistrel " VISTREL_VERSION "\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("GPL-3.0-or-later"));
}

TEST(CommandLineProcess, AWrongCommandLineIsToldOnStderrAndFails)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    for (const Case& c : {Case{{"--view", "pie", "a.bc"}, "vistrel: Unknown view \"pie\": choose data, lines, columns, bars.\n"},
                          Case{{"--follow"}, "vistrel: The option --follow needs a file to follow.\n"},
                          Case{{"--colour"}, "vistrel: Unknown option --colour.\n"},
                          Case{{"--view", "", "a.bc"}, "vistrel: Unknown view \"\": choose data, lines, columns, bars.\n"}}) {
        const RunResult run = runWithoutDisplay(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.startsWith(c.message)) << run.err.toStdString();
    }
}

} // namespace
