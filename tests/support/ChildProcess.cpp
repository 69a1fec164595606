// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs parts of a test in another process, either a forked copy of this one or a shell, and waits
// for it to end.
int RunInChild(const std::function<int()>& body, uid_t uid, gid_t gid)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // The groups are changed first, because setuid gives up the right to change them.
        if (uid != 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(99);
        // _exit skips the exit handlers and the unflushed output copied from the parent.
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool UnderAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

void RunShell(const std::string& folder, const std::string& command)
{
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(folder));
    p.start("sh", {"-c", QString::fromStdString(command)});
    // A failed ASSERT returns from this function only; the caller carries on.
    ASSERT_TRUE(p.waitForFinished(20000)) << command;
    ASSERT_EQ(p.exitCode(), 0) << command << ": " << p.readAllStandardError().toStdString();
}
