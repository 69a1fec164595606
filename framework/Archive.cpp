/*
 * Moves 32-bit integers between memory and a device through one buffer, stored little-endian
 * whatever the machine's byte order. Read takes whole values from the buffer and calls fill when
 * fewer than 4 bytes are left; Write packs values in and calls Flush when no further one fits.
 * m_pos is the next byte to take when loading and the number of bytes waiting when storing.
 */
#include "framework/Archive.h"

#include "framework/ArchiveException.h"

#include <QIODevice>

#include <algorithm>

CArchive::CArchive(QIODevice* device, Mode mode)
    : m_device(device), m_mode(mode), m_buffer(new unsigned char[kBufferSize])
{
}

void CArchive::fill()
{
    // Keep the bytes not yet read and append what the device has.
    const std::size_t left = m_end - m_pos;
    std::memmove(m_buffer.get(), m_buffer.get() + m_pos, left);
    m_pos = 0;
    m_end = left;
    while (m_end < kBufferSize) {
        const qint64 n = m_device->read(reinterpret_cast<char*>(m_buffer.get() + m_end), qint64(kBufferSize - m_end));
        if (n < 0)
            throw CArchiveException(CArchiveException::readError);
        if (n == 0)
            break;
        m_end += std::size_t(n);
        // One whole value is enough, so a slow device is not waited on for a full buffer.
        if (m_end - m_pos >= 4)
            break;
    }
    if (m_end - m_pos < 4)
        throw CArchiveException(CArchiveException::endOfFile);
}

std::int64_t CArchive::BytesAvailable() const
{
    // In bytes, buffered ones included; CVistrelDoc::Serialize divides by 4 to size its next step.
    return std::int64_t(m_end - m_pos) + (m_mode == load ? std::max<qint64>(0, m_device->bytesAvailable()) : 0);
}

std::size_t CArchive::Read(std::int32_t* values, std::size_t max)
{
    if (max == 0)
        return 0;
    if (m_end - m_pos < 4)
        fill();
    // May be fewer than max. With 10 bytes buffered and max 5, 2 values are copied and the last 2
    // bytes wait for fill to move them to the front.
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

void CArchive::Write(const std::int32_t* values, std::size_t count)
{
    while (count > 0) {
        if (kBufferSize - m_pos < 4)
            Flush();
        // From an empty buffer, 20000 values go as 16384, a Flush, then 3616 that stay buffered.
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
    std::size_t written = 0;
    while (written < m_pos) {
        const qint64 n = m_device->write(reinterpret_cast<const char*>(m_buffer.get() + written),
                                         qint64(m_pos - written));
        // Zero counts as failure too, since the loop would otherwise never end.
        if (n <= 0)
            throw CArchiveException(CArchiveException::writeError);
        written += std::size_t(n);
    }
    m_pos = 0;
}
