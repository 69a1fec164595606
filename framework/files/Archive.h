// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

class QIODevice;

// Reads or writes little-endian 32-bit integers on a device through a buffer of its own.
// Reading past the end, or a failed transfer, throws CArchiveException.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(QIODevice* device, Mode mode);
    // A storing archive must be flushed (Close) before it goes; unwritten data is dropped.
    ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_mode == store ? TRUE : FALSE; }

    // One value each; the buffer is refilled or written out only when it runs out, so
    // the common case is a few instructions, inline.
    CArchive& operator<<(std::int32_t value)
    {
        if (kBufferSize - m_pos < 4)
            Flush();
        store32(m_buffer.get() + m_pos, value);
        m_pos += 4;
        return *this;
    }
    CArchive& operator>>(std::int32_t& value)
    {
        if (m_end - m_pos < 4)
            fill();
        value = load32(m_buffer.get() + m_pos);
        m_pos += 4;
        return *this;
    }

    // Many values at once, as the one-value operators would move them. Read takes up to
    // max values, at least one, as many as the buffer holds after at most one refill,
    // and says how many it took; reading past the end throws as above.
    std::size_t Read(std::int32_t* values, std::size_t max);
    // Exactly count values into values: what is buffered, then large runs straight from
    // the device into values, without passing through the buffer. Running out of data
    // throws endOfFile; values then holds what was read, the rest is unspecified.
    void ReadExactly(std::int32_t* values, std::size_t count);
    // Large runs go straight from values to the device, after what is buffered.
    void Write(const std::int32_t* values, std::size_t count);

    // The bytes that can be read without waiting, those buffered included: for a file,
    // what was left of it when the archive was made, less what was read since. A bound
    // that no count read from the data can inflate.
    std::int64_t BytesAvailable() const;

    // Writes out what is buffered.
    void Flush();
    void Close() { if (m_mode == store) Flush(); }

private:
    // Refills the buffer so that it holds at least 4 unread bytes, or throws.
    void fill();
    // Reads up to max bytes from the device, no more than a file has left; throws on failure.
    std::int64_t readDevice(unsigned char* to, std::size_t max);
    // Writes size bytes to the device, or throws.
    void writeAll(const unsigned char* bytes, std::size_t size);

    static void store32(unsigned char* p, std::int32_t value)
    {
        auto u = std::uint32_t(value);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, &u, 4);
        } else {
            for (int i = 0; i < 4; ++i, u >>= 8)
                p[i] = (unsigned char)(u & 0xFF);
        }
    }
    static std::int32_t load32(const unsigned char* p)
    {
        std::uint32_t u;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&u, p, 4);
        else
            u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
                | (std::uint32_t(p[3]) << 24);
        return std::int32_t(u);
    }

    static constexpr std::size_t kBufferSize = 64 * 1024;
    QIODevice* m_device;
    Mode m_mode;
    std::unique_ptr<unsigned char[]> m_buffer;  // not cleared: only bytes read or written are used
    std::size_t m_pos = 0;  // next byte to read or write
    std::size_t m_end = 0;  // end of the bytes read into the buffer
    std::int64_t m_deviceLeft = -1;  // what a file has left to read; -1 for a stream
};
