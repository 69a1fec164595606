// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Utf16Decoder.h"

#include "document/TextEncoding.h"

// Pairs bytes into 16-bit units and joins surrogate pairs into code points, appended to out as
// UTF-8; Encode goes the other way. An odd byte and a high surrogate are kept between calls, so
// pieces must come in order, with Finish after the last.
void CUtf16Decoder::Decode(const char* data, std::size_t size, std::string& out)
{
    out.reserve(out.size() + size / 2 + 4);
    for (std::size_t i = 0; i < size; ++i) {
        const auto b = (unsigned char)data[i];
        if (!m_haveByte) {
            m_byte = b;
            m_haveByte = true;
            continue;
        }
        m_haveByte = false;
        unit(m_bigEndian ? std::uint16_t(m_byte << 8 | b) : std::uint16_t(b << 8 | m_byte), out);
    }
}

void CUtf16Decoder::unit(std::uint16_t u, std::string& out)
{
    if (m_high != 0) {
        if (u >= 0xDC00 && u <= 0xDFFF) {
            // D83D then DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            CTextEncoding::AppendUtf8(out, 0x10000 + ((std::uint32_t(m_high) - 0xD800) << 10) + (u - 0xDC00));
            m_high = 0;
            return;
        }
        // Only the waiting surrogate is replaced: u is still handled below, and may itself begin a
        // pair.
        CTextEncoding::AppendUtf8(out, 0xFFFD);
        m_high = 0;
    }
    if (u >= 0xD800 && u <= 0xDBFF) {
        m_high = u;
        return;
    }
    CTextEncoding::AppendUtf8(out, u >= 0xDC00 && u <= 0xDFFF ? 0xFFFD : u);
}

void CUtf16Decoder::Finish(std::string& out)
{
    // One U+FFFD stands for the cut end, even when both a surrogate and a byte wait.
    if (m_high != 0 || m_haveByte)
        CTextEncoding::AppendUtf8(out, 0xFFFD);
    m_high = 0;
    m_haveByte = false;
}

// Expects well-formed UTF-8, since continuation bytes are masked without being checked.
std::string CUtf16Decoder::Encode(const std::string& utf8, bool bigEndian)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    const auto put = [&](std::uint32_t u) {
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = (unsigned char)utf8[i];
        std::uint32_t code = c;
        std::size_t more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
        // Keeps the lead's payload bits: more = 2 gives the mask 0x0F, so E2 leaves 2.
        if (c >= 0x80)
            code = c & (0x3F >> more);
        for (std::size_t k = 1; k <= more && i + k < utf8.size(); ++k)
            code = (code << 6) | ((unsigned char)utf8[i + k] & 0x3F);
        i += more + 1;
        if (code >= 0x10000) {
            // Leaves 20 bits, ten for each surrogate.
            code -= 0x10000;
            put(0xD800 + (code >> 10));
            put(0xDC00 + (code & 0x3FF));
        } else {
            put(code);
        }
    }
    return out;
}
