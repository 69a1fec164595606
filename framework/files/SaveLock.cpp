// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/SaveLock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

namespace {

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// However Acquire returns, it no longer waits for the lock.
struct WaitShown {
    CSafeWriteSignals* monitor;
    ~WaitShown()
    {
        if (monitor != nullptr)
            monitor->waitingForLock = false;
    }
};

} // namespace

CSaveLock::Result CSaveLock::Acquire(const std::string& target, std::chrono::steady_clock::time_point deadline, int& err,
                                     CSafeWriteSignals* monitor)
{
    using namespace std::chrono;
    const WaitShown shown{monitor};
    for (;;) {
        Release();
        // Read access is enough for the lock, and opening the file so changes nothing
        // that a watcher sees; a file that may only be written is opened for writing.
        m_writable = false;
        int fd = ::open(target.c_str(), O_RDONLY | kOpenFlags);
        if (fd < 0 && errno == EACCES)
            fd = ::open(target.c_str(), O_WRONLY | kOpenFlags);
        if (fd < 0) {
            err = errno;
            struct stat st {};
            const bool standing = ::lstat(target.c_str(), &st) == 0;
            if (!standing && errno == ENOENT)
                return Result::absent;
            if (standing && S_ISLNK(st.st_mode))
                return Result::relinked;
            if (standing && err == EACCES) {
                m_status = st;
                return Result::unlocked;
            }
            return Result::failed;
        }
        m_file.Reset(fd);
        if (::fstat(fd, &m_status) != 0) {
            err = errno;
            return Result::failed;
        }
        if (!S_ISREG(m_status.st_mode))
            return Result::unlocked;
        milliseconds pause(1);
        for (;;) {
            if (::flock(m_file.Get(), LOCK_EX | LOCK_NB) == 0)
                break;
            if (errno == EINTR)
                continue;
            if (errno == EWOULDBLOCK) {
                const auto now = steady_clock::now();
                if (monitor != nullptr) {
                    monitor->waitingForLock = true;
                    if (monitor->cancel)
                        return Result::cancelled;
                }
                if (now >= deadline)
                    return Result::busy;
                std::this_thread::sleep_for(std::min<steady_clock::duration>(pause, deadline - now));
                pause = std::min(pause * 2, milliseconds(20));
                continue;
            }
            // Where flock is carried by byte-range locks (NFS), an exclusive lock needs a
            // file open for writing.
            if (errno == EBADF && !m_writable) {
                const int rw = ::open(target.c_str(), O_RDWR | kOpenFlags);
                struct stat st {};
                if (rw >= 0 && ::fstat(rw, &st) == 0 && sameFile(st, m_status)) {
                    m_file.Reset(rw);
                    m_writable = true;
                    continue;
                }
                if (rw >= 0)
                    ::close(rw);
            }
            return Result::unlocked;  // no locks on this file system
        }
        // While this save waited, the other may have put a new file in its place.
        struct stat now {};
        if (::lstat(target.c_str(), &now) == 0 && sameFile(now, m_status)) {
            ::fstat(m_file.Get(), &m_status);  // as the other save left it
            return Result::locked;
        }
        if (S_ISLNK(now.st_mode)) {
            Release();
            return Result::relinked;
        }
    }
}

CFileHandle CSaveLock::OpenForWriting(const std::string& target, int& err) const
{
    if (m_writable && m_file) {
        const int fd = ::dup(m_file.Get());
        if (fd < 0)
            err = errno;
        return CFileHandle(fd);
    }
    CFileHandle file(::open(target.c_str(), O_RDWR | kOpenFlags));
    struct stat st {};
    if (!file || ::fstat(file.Get(), &st) != 0) {
        err = errno;
        return CFileHandle();
    }
    if (!sameFile(st, m_status)) {
        err = EAGAIN;
        return CFileHandle();
    }
    return file;
}
