// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The encodings that text files of values come in, turned into UTF-8.
class CTextEncoding {
public:
    // Whether the bytes are well-formed UTF-8.
    static bool IsUtf8(const std::string& text);
    // The text as UTF-8: as it stands when it is UTF-8 already, else read as Windows-1252,
    // the likeliest 8-bit encoding of a name written by a spreadsheet.
    static std::string Utf8OrWindows1252(const std::string& text);
    // One code point as UTF-8 onto out.
    static void AppendUtf8(std::string& out, std::uint32_t code);
};
