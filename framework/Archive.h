#pragma once
#include "framework/Types.h"

#include <cstdint>
#include <vector>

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
    BOOL IsLoading() const { return m_mode == load ? TRUE : FALSE; }

    CArchive& operator<<(std::int32_t value);
    CArchive& operator>>(std::int32_t& value);

    // Writes out what is buffered.
    void Flush();
    void Close() { if (m_mode == store) Flush(); }

private:
    void fill();

    static constexpr std::size_t kBufferSize = 64 * 1024;
    QIODevice* m_device;
    Mode m_mode;
    std::vector<unsigned char> m_buffer;
    std::size_t m_pos = 0;  // next byte to read or write
    std::size_t m_end = 0;  // end of the bytes read into the buffer
};
