#include "framework/Archive.h"

#include "framework/ArchiveException.h"

#include <QIODevice>

CArchive::CArchive(QIODevice* device, Mode mode) : m_device(device), m_mode(mode), m_buffer(kBufferSize) {}

CArchive& CArchive::operator<<(std::int32_t value)
{
    if (m_pos + 4 > m_buffer.size())
        Flush();
    const auto u = std::uint32_t(value);
    m_buffer[m_pos++] = (unsigned char)(u & 0xFF);
    m_buffer[m_pos++] = (unsigned char)((u >> 8) & 0xFF);
    m_buffer[m_pos++] = (unsigned char)((u >> 16) & 0xFF);
    m_buffer[m_pos++] = (unsigned char)((u >> 24) & 0xFF);
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value)
{
    if (m_end - m_pos < 4)
        fill();
    if (m_end - m_pos < 4)
        throw CArchiveException(CArchiveException::endOfFile);
    const std::uint32_t u = std::uint32_t(m_buffer[m_pos]) | (std::uint32_t(m_buffer[m_pos + 1]) << 8)
        | (std::uint32_t(m_buffer[m_pos + 2]) << 16) | (std::uint32_t(m_buffer[m_pos + 3]) << 24);
    m_pos += 4;
    value = std::int32_t(u);
    return *this;
}

void CArchive::fill()
{
    // Keep the bytes not yet read and append what the device has.
    const std::size_t left = m_end - m_pos;
    for (std::size_t i = 0; i < left; ++i)
        m_buffer[i] = m_buffer[m_pos + i];
    m_pos = 0;
    m_end = left;
    while (m_end < m_buffer.size()) {
        const qint64 n = m_device->read(reinterpret_cast<char*>(m_buffer.data() + m_end),
                                        qint64(m_buffer.size() - m_end));
        if (n < 0)
            throw CArchiveException(CArchiveException::readError);
        if (n == 0)
            break;
        m_end += std::size_t(n);
        if (m_end - m_pos >= 4)
            break;
    }
}

void CArchive::Flush()
{
    std::size_t written = 0;
    while (written < m_pos) {
        const qint64 n = m_device->write(reinterpret_cast<const char*>(m_buffer.data() + written),
                                         qint64(m_pos - written));
        if (n <= 0)
            throw CArchiveException(CArchiveException::writeError);
        written += std::size_t(n);
    }
    m_pos = 0;
}
