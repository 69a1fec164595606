// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvLayout.h"
#include "document/Utf16Decoder.h"

#include <cstddef>
#include <string>

// The start of a text of values, told from its first bytes: a UTF-8 byte-order mark is
// skipped, and after a UTF-16 one (Excel's "Unicode Text", LibreOffice's UTF-16) the
// text is decoded to its UTF-8; the layout is told of either. The text goes on as UTF-8
// in pieces, to take(data, size).
class CCsvTextStart {
public:
    explicit CCsvTextStart(CCsvLayout& layout) : m_layout(layout) {}

    template <class Take>
    void Feed(const char* data, std::size_t size, const Take& take)
    {
        // The first three bytes wait until a byte-order mark can be told from text.
        while (!m_started && size > 0) {
            m_head[m_headSize++] = (unsigned char)*data++;
            --size;
            if (m_headSize == sizeof m_head)
                start(take);
        }
        if (size > 0) {
            if (m_utf16)
                decode(data, size, false, take);
            else
                take(data, size);
        }
    }
    // At the text's end: the bytes still held go on.
    template <class Take>
    void Finish(const Take& take)
    {
        if (!m_started)
            start(take);
        if (m_utf16)
            decode(nullptr, 0, true, take);
    }

private:
    template <class Take>
    void start(const Take& take)
    {
        m_started = true;
        const std::size_t skip = tellMark();
        if (m_utf16)
            decode(reinterpret_cast<const char*>(m_head) + skip, m_headSize - skip, false, take);
        else
            take(reinterpret_cast<const char*>(m_head) + skip, m_headSize - skip);
    }
    // The byte-order mark's bytes among the first, told to the layout.
    std::size_t tellMark();
    template <class Take>
    void decode(const char* data, std::size_t size, bool last, const Take& take)
    {
        decodeInto(data, size, last);
        if (!m_decoded.empty())
            take(m_decoded.data(), m_decoded.size());
    }
    void decodeInto(const char* data, std::size_t size, bool last);

    CCsvLayout& m_layout;
    bool m_started = false;
    unsigned char m_head[3] = {};
    std::size_t m_headSize = 0;
    bool m_utf16 = false;
    CUtf16Decoder m_decoder;
    std::string m_decoded;
};
