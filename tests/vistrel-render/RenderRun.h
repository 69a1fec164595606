// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs vistrel-render as a second process, for the tests of what it writes and says.

#include <QProcess>
#include <QString>
#include <QStringList>

struct RenderRun {
    int exitCode = -1;  // -1: it did not end normally within the wait
    QString errors;
};

inline RenderRun RunRender(const QStringList& arguments, int waitMs = 120000)
{
    QProcess process;
    process.start(QStringLiteral(VISTREL_RENDER), arguments);
    RenderRun run;
    if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}
