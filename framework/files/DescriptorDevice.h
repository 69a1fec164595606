// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIODevice>

#include <cstdint>
#include <memory>

// A device that writes to an open file descriptor and keeps the errno of the call that
// failed (ENOSPC, EDQUOT, EIO, EFBIG ...), which QFile drops when a write ends part-way.
// Small writes are gathered into pieces of kPiece bytes; Flush writes what is held. Writes
// go to the device's position (pwrite), so a writer that seeks back (a PDF's
// cross-reference) works too; Reach says how far from the start of the file anything may
// have been written.
class CDescriptorDevice : public QIODevice {
public:
    explicit CDescriptorDevice(int fd);
    ~CDescriptorDevice() override;
    CDescriptorDevice(const CDescriptorDevice&) = delete;
    CDescriptorDevice& operator=(const CDescriptorDevice&) = delete;

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

    // Writes what is held; false when that or an earlier write failed.
    bool Flush();
    // The errno of the first write that failed, 0 when none did.
    int Error() const { return m_errno; }
    // One past the furthest byte that a write may have changed.
    std::int64_t Reach() const { return m_reach; }

    static constexpr qint64 kPiece = 1 << 16;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool put(const char* data, qint64 size, std::int64_t at);

    int m_fd;
    int m_errno = 0;
    std::int64_t m_reach = 0;
    std::unique_ptr<char[]> m_held;
    qint64 m_heldSize = 0;
    std::int64_t m_heldAt = 0;  // where the held bytes go
};
