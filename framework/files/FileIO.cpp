// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/FileIO.h"

#include "framework/core/Translate.h"
#include "framework/files/FileIdentity.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens the path once and judges the descriptor it got, so that the type check, the recorded
// status and the later reads concern the same file even if the path is replaced meanwhile. The
// descriptor belongs to the QFile only once its open succeeds; until then each failure closes it
// here.
bool AfxOpenRegularFileForReading(const std::string& path, QFile& file, std::string& reason,
                                  CFileIdentity* identity, bool unbuffered)
{
    // Without O_NONBLOCK the open itself would wait on a pipe that has no writer, before fstat
    // could refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? AfxTranslate("AfxOpenRegularFile", "it is a folder, not a file")
                                      : AfxTranslate("AfxOpenRegularFile", "it is not a regular file");
        ::close(fd);
        return false;
    }
    if (identity != nullptr) {
        // fstat saw the file behind any link, so the path needs its own lstat.
        struct stat link {};
        *identity = CFileIdentity::FromStat(st, ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode));
    }
    // O_NONBLOCK stays: it changes nothing for a regular file.
    const QIODevice::OpenMode mode = unbuffered ? QIODevice::ReadOnly | QIODevice::Unbuffered : QIODevice::ReadOnly;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString().toStdString();
        ::close(fd);
        return false;
    }
    return true;
}
