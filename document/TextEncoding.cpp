// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TextEncoding.h"

namespace {

// Windows-1252's bytes 0x80 to 0x9F; 0 where it has none (those stay as Latin-1 has them).
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

// Walks the text one sequence at a time: the lead byte gives the number of continuation bytes and
// the least code that length may carry. Empty text passes.
bool CTextEncoding::IsUtf8(const std::string& text)
{
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const auto c = (unsigned char)text[i];
        std::size_t more = 0;
        std::uint32_t code = 0, least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            more = 1, code = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, code = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, code = c & 0x07, least = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, begins no sequence.
            return false;
        }
        // A sequence cut by the text's end fails: a three-byte lead at 0 with n = 2 gives 0 + 2 >=
        // 2.
        if (i + more >= n)
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto b = (unsigned char)text[i + k];
            if ((b & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (b & 0x3F);
        }
        // The bits can fit and still be ill-formed: C0 80 gives code 0, below the least 0x80 of
        // two bytes.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

// The code is not checked here, so callers must keep out surrogates and values past 0x10FFFF.
// U+20AC takes the three-byte branch and gives E2 82 AC.
void CTextEncoding::AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

std::string CTextEncoding::Utf8OrWindows1252(const std::string& text)
{
    if (IsUtf8(text))
        return text;
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (const char ch : text) {
        const auto c = (unsigned char)ch;
        // 0x93 finds 0x201C in the table; 0x81 finds 0 there and stays U+0081; 0xE9 lies past the
        // table and is its own code.
        const std::uint32_t code = c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] != 0 ? kHigh[c - 0x80] : c;
        AppendUtf8(out, code);
    }
    return out;
}
