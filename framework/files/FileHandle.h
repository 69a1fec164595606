// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <unistd.h>
#include <utility>

// A file descriptor that is closed when it goes.
class CFileHandle {
public:
    explicit CFileHandle(int fd = -1) : m_fd(fd) {}
    ~CFileHandle() { Reset(); }
    // The moved-from handle is left with -1, so the descriptor has one owner and is closed once.
    CFileHandle(CFileHandle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    CFileHandle& operator=(CFileHandle&& other) noexcept
    {
        // Moving a handle onto itself would otherwise close the descriptor and leave it holding
        // -1.
        if (this != &other) {
            Reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    int Get() const { return m_fd; }
    // Descriptor 0 is valid, so only negative values count as empty.
    explicit operator bool() const { return m_fd >= 0; }
    void Reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};
