// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvTextStart.h"

// Tells a byte-order mark from the first bytes, sets decoder and layout to match, and returns how
// many bytes to skip; decodeInto then turns each UTF-16 piece into UTF-8.
std::size_t CCsvTextStart::tellMark()
{
    const unsigned char* h = m_head;
    if (m_headSize >= 2 && ((h[0] == 0xFF && h[1] == 0xFE) || (h[0] == 0xFE && h[1] == 0xFF))) {
        m_utf16 = true;
        m_decoder = CUtf16Decoder(h[0] == 0xFE);
        m_layout.utf16 = true;
        m_layout.utf16BigEndian = h[0] == 0xFE;
        return 2;
    }
    // Fewer than three bytes are held when Finish ends a very short text.
    if (m_headSize == 3 && h[0] == 0xEF && h[1] == 0xBB && h[2] == 0xBF) {
        m_layout.byteOrderMark = true;
        return 3;
    }
    return 0;
}

void CCsvTextStart::decodeInto(const char* data, std::size_t size, bool last)
{
    // Holds one piece at a time, so its bytes must be passed on before the next call.
    m_decoded.clear();
    m_decoder.Decode(data, size, m_decoded);
    if (last)
        m_decoder.Finish(m_decoded);
}
