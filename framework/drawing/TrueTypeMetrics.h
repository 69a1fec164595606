// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/TextMetrics.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The metrics of a TrueType font file at a pixel size, read from its tables without a
// font system, the way Qt's FreeType engine lays out unhinted text: each glyph's advance
// and each kerning pair of the 'kern' table cut to 1/64 pixel, summed, rounded to the
// pixel; ascent and descent rounded. Text outside the font's character map measures as
// its missing-glyph mark.
class CTrueTypeMetrics : public CTextMetrics {
public:
    // Reads the font; false when the file cannot be read or is not a TrueType font.
    bool Load(const std::string& path, int pixelSize);

    int Ascent() const override { return m_ascent; }
    int Height() const override { return m_ascent + m_descent; }
    int Advance(const std::string& text) const override;

private:
    std::uint16_t glyphOf(char32_t c) const;

    int m_ascent = 0, m_descent = 0;
    // In 1/64 pixel.
    std::vector<std::int32_t> m_advances;  // by glyph
    std::unordered_map<std::uint32_t, std::int32_t> m_kerning;  // left << 16 | right
    // The character map's segments (format 4) or groups (format 12): first and last
    // character, and the glyph of the first (delta) or a table of glyphs.
    struct Range {
        char32_t first, last;
        std::int32_t delta;
        std::int32_t glyphTable;  // index into m_glyphTable of the first character, -1: none
    };
    std::vector<Range> m_ranges;
    std::vector<std::uint16_t> m_glyphTable;
};
