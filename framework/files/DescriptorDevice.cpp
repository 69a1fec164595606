// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/DescriptorDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Gathers small writes in one buffer and sends them with pwrite at explicit offsets, so the
// descriptor's own file offset plays no part. A seek, or a write that does not continue or fit the
// held bytes, goes through Flush first. The first error sticks: later writes and flushes fail. The
// destructor neither flushes nor closes the descriptor, so the owner must call Flush before
// letting go.
CDescriptorDevice::CDescriptorDevice(int fd) : m_fd(fd), m_held(new char[kPiece])
{
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

CDescriptorDevice::~CDescriptorDevice() = default;

qint64 CDescriptorDevice::size() const
{
    struct stat st {};
    const qint64 onDisk = ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
    return std::max<qint64>(onDisk, m_heldAt + m_heldSize);
}

bool CDescriptorDevice::seek(qint64 pos)
{
    return Flush() && QIODevice::seek(pos);
}

qint64 CDescriptorDevice::readData(char*, qint64) { return -1; }

bool CDescriptorDevice::put(const char* data, qint64 size, std::int64_t at)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t n = ::pwrite(m_fd, data + done, std::size_t(size - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that moves nothing without an error is a device that takes no more.
            const int err = n < 0 ? errno : EIO;
            if (m_errno == 0)
                m_errno = err;
            setErrorString(QString::fromLocal8Bit(std::strerror(err)));
            // Bytes written before the failure still count towards the reach.
            m_reach = std::max<std::int64_t>(m_reach, at + done);
            return false;
        }
        done += n;
    }
    m_reach = std::max<std::int64_t>(m_reach, at + size);
    return true;
}

bool CDescriptorDevice::Flush()
{
    // The count is cleared before the write, so held bytes that fail are dropped and not tried
    // again.
    const qint64 held = m_heldSize;
    m_heldSize = 0;
    return (held == 0 || put(m_held.get(), held, m_heldAt)) && m_errno == 0;
}

qint64 CDescriptorDevice::writeData(const char* data, qint64 size)
{
    if (m_errno != 0)
        return -1;
    const std::int64_t at = pos();
    // With 65000 bytes held, 1000 more would exceed 65536, so the held ones go out first. A large
    // write flushes them too, which keeps the order.
    if (m_heldSize > 0 && (m_heldAt + m_heldSize != at || m_heldSize + size > kPiece) && !Flush())
        return -1;
    if (size >= kPiece)
        return put(data, size, at) ? size : -1;
    if (m_heldSize == 0)
        m_heldAt = at;
    std::memcpy(m_held.get() + m_heldSize, data, std::size_t(size));
    m_heldSize += size;
    return size;
}
