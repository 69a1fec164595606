// SPDX-License-Identifier: GPL-3.0-or-later
// The file loader on arbitrary bytes: a file is either refused as too short or loaded
// with exactly the counted values; storage never follows the count beyond the data.
#include "document/VistrelDoc.h"
#include "framework/files/Archive.h"
#include "framework/files/ArchiveException.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CVistrelDoc doc;
    std::int32_t count = 0;
    if (size >= 4)
        std::memcpy(&count, data, 4);  // little-endian machines only, as the format
    const std::int64_t available = size >= 4 ? std::int64_t(size - 4) / 4 : -1;
    try {
        CArchive ar(&buffer, CArchive::load);
        doc.Serialize(ar);
    } catch (const CArchiveException& e) {
        // Refused: too short for the count or for the values it announces.
        if (e.m_cause != CArchiveException::endOfFile || !(size < 4 || count > available))
            std::abort();
        // Once the count is read, only values actually read were kept.
        if (size >= 4 && doc.Series().GetSize() > available)
            std::abort();
        return 0;
    }
    const std::int64_t expected = count <= 0 ? 0 : count;
    if (size < 4 || expected > available || doc.Series().GetSize() != expected)
        std::abort();
    for (std::int64_t i = 0; i < expected; ++i) {
        std::int32_t v;
        std::memcpy(&v, data + 4 + 4 * i, 4);
        if (doc.Series()[i] != v)
            std::abort();
    }
    return 0;
}
