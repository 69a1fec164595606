// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/Archive.h"

#include "framework/files/ArchiveException.h"

#include <QIODevice>

#include <algorithm>

// Moves 32-bit integers, little-endian in the stream, between a QIODevice and a fixed buffer. When
// loading, the bytes from m_pos to m_end wait to be read, and readDevice refills them; when
// storing, the bytes before m_pos wait to be written, and Flush sends them through writeAll. Large
// blocks in ReadExactly and Write can pass the buffer by, but only once it is empty, so that the
// order of the bytes is kept. Failures of the device and a premature end are thrown as
// CArchiveException.
CArchive::CArchive(QIODevice* device, Mode mode)
    : m_device(device), m_mode(mode), m_buffer(new unsigned char[kBufferSize])
{
    // A file's size is asked once: reads then ask for no more than it holds, which
    // spares the read that would only find its end.
    if (mode == load && !device->isSequential())
        m_deviceLeft = std::max<qint64>(0, device->bytesAvailable());
}

std::int64_t CArchive::readDevice(unsigned char* to, std::size_t max)
{
    // A negative m_deviceLeft means that the size is not known, and the device itself then tells
    // the end.
    if (m_deviceLeft >= 0)
        max = std::size_t(std::min<std::int64_t>(std::int64_t(max), m_deviceLeft));
    if (max == 0)
        return 0;
    const qint64 n = m_device->read(reinterpret_cast<char*>(to), qint64(max));
    if (n < 0)
        throw CArchiveException(CArchiveException::readError);
    if (m_deviceLeft >= 0)
        m_deviceLeft -= n;
    return n;
}

// Called with fewer than 4 bytes left, so there is always room to append; afterwards at least one
// whole value waits, or it has thrown.
void CArchive::fill()
{
    // Keep the bytes not yet read and append what the device has.
    const std::size_t left = m_end - m_pos;
    // The two places may overlap, which memcpy does not allow.
    std::memmove(m_buffer.get(), m_buffer.get() + m_pos, left);
    m_pos = 0;
    m_end = left;
    while (m_end < kBufferSize) {
        const qint64 n = readDevice(m_buffer.get() + m_end, kBufferSize - m_end);
        if (n == 0)
            break;
        m_end += std::size_t(n);
        // One value is enough to go on, so a slow device is not asked again just to fill the
        // buffer.
        if (m_end - m_pos >= 4)
            break;
    }
    // One to three bytes left over at the end count as the end of the file too.
    if (m_end - m_pos < 4)
        throw CArchiveException(CArchiveException::endOfFile);
}

std::int64_t CArchive::BytesAvailable() const
{
    if (m_mode != load)
        return 0;
    return std::int64_t(m_end - m_pos) + (m_deviceLeft >= 0 ? m_deviceLeft : std::max<qint64>(0, m_device->bytesAvailable()));
}

// Returns from 1 to max values, as many as are buffered, so callers loop; at the end it throws
// rather than returning 0.
std::size_t CArchive::Read(std::int32_t* values, std::size_t max)
{
    if (max == 0)
        return 0;
    if (m_end - m_pos < 4)
        fill();
    // Whole values only: of 10 bytes two values are taken, and the other 2 bytes wait for fill to
    // join them.
    const std::size_t n = std::min(max, (m_end - m_pos) / 4);
    const unsigned char* p = m_buffer.get() + m_pos;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(values, p, 4 * n);
    else
        for (std::size_t i = 0; i < n; ++i)
            values[i] = load32(p + 4 * i);
    m_pos += 4 * n;
    return n;
}

void CArchive::ReadExactly(std::int32_t* values, std::size_t count)
{
    // Bytes, not values, so that a value split between the buffer and the device, or
    // between two short reads, is joined where it lands.
    auto* out = reinterpret_cast<unsigned char*>(values);
    std::size_t want = 4 * count;
    while (want > 0) {
        if (m_pos == m_end) {
            m_pos = m_end = 0;
            // A request at least as large as the buffer is read straight into the caller's memory,
            // saving a copy.
            const bool direct = want >= kBufferSize;
            unsigned char* to = direct ? out : m_buffer.get();
            const qint64 n = readDevice(to, direct ? want : kBufferSize);
            if (n == 0)
                throw CArchiveException(CArchiveException::endOfFile);
            if (direct) {
                out += n;
                want -= std::size_t(n);
                continue;
            }
            m_end = std::size_t(n);
        }
        const std::size_t n = std::min(want, m_end - m_pos);
        std::memcpy(out, m_buffer.get() + m_pos, n);
        m_pos += n;
        out += n;
        want -= n;
    }
    // The byte order is put right only now, since a value may have arrived in pieces.
    if constexpr (std::endian::native != std::endian::little)
        for (std::size_t i = 0; i < count; ++i)
            values[i] = load32(reinterpret_cast<const unsigned char*>(values + i));
}

void CArchive::Write(const std::int32_t* values, std::size_t count)
{
    if constexpr (std::endian::native == std::endian::little) {
        if (4 * count >= kBufferSize) {
            // What was buffered earlier must reach the device before this block does.
            Flush();
            writeAll(reinterpret_cast<const unsigned char*>(values), 4 * count);
            return;
        }
    }
    while (count > 0) {
        if (kBufferSize - m_pos < 4)
            Flush();
        const std::size_t n = std::min(count, (kBufferSize - m_pos) / 4);
        unsigned char* p = m_buffer.get() + m_pos;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(p, values, 4 * n);
        else
            for (std::size_t i = 0; i < n; ++i)
                store32(p + 4 * i, values[i]);
        m_pos += 4 * n;
        values += n;
        count -= n;
    }
}

void CArchive::Flush()
{
    writeAll(m_buffer.get(), m_pos);
    m_pos = 0;
}

void CArchive::writeAll(const unsigned char* bytes, std::size_t size)
{
    for (std::size_t written = 0; written < size;) {
        const qint64 n = m_device->write(reinterpret_cast<const char*>(bytes + written), qint64(size - written));
        // A write of 0 bytes counts as a failure, since the loop would otherwise make no progress.
        if (n <= 0)
            throw CArchiveException(CArchiveException::writeError);
        written += std::size_t(n);
    }
}
