// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// UTF-16 text, fed in pieces of any size, as UTF-8: a byte or a surrogate cut by a
// piece's end waits for the next piece; a surrogate without its pair becomes U+FFFD.
class CUtf16Decoder {
public:
    explicit CUtf16Decoder(bool bigEndian = false) : m_bigEndian(bigEndian) {}

    // The UTF-8 of the bytes, appended to out.
    void Decode(const char* data, std::size_t size, std::string& out);
    // Ends the text: what waits becomes U+FFFD.
    void Finish(std::string& out);

    // UTF-8 text as UTF-16 in the given byte order, without a byte-order mark.
    static std::string Encode(const std::string& utf8, bool bigEndian);

private:
    void unit(std::uint16_t u, std::string& out);

    bool m_bigEndian;
    bool m_haveByte = false;
    unsigned char m_byte = 0;
    std::uint16_t m_high = 0;  // a high surrogate waiting for its pair, or 0
};
