// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/TrueTypeMetrics.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace {

// Big-endian reads within a buffer; out of range reads as 0 and marks the read bad.
struct Reader {
    const std::string& bytes;
    // Once set it stays set, so Load can make a long chain of reads and test the outcome at its
    // end.
    bool bad = false;
    std::uint32_t get(std::size_t at, int size)
    {
        // The second test catches a sum that wraps around std::size_t and would otherwise pass as
        // a small offset.
        if (at + std::size_t(size) > bytes.size() || at + std::size_t(size) < at) {
            bad = true;
            return 0;
        }
        std::uint32_t v = 0;
        for (int i = 0; i < size; ++i)
            v = v << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
        return v;
    }
    std::uint16_t u16(std::size_t at) { return std::uint16_t(get(at, 2)); }
    std::int16_t s16(std::size_t at) { return std::int16_t(get(at, 2)); }
    std::uint32_t u32(std::size_t at) { return get(at, 4); }
};

// The next character of UTF-8 text; a byte that starts no character stands for itself.
char32_t nextCharacter(const std::string& text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return std::uint8_t(text[k]); };
    const std::uint8_t b = byte(i++);
    // The lead byte tells how many bytes follow it. A continuation byte (0x80 to 0xBF) met here
    // gives 0, as ASCII does, and is returned as itself.
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (more == 0 || i + std::size_t(more) > text.size())
        return b;
    // The shifted mask keeps the lead byte's own bits: for C3 A9 one byte follows, C3 & 1F is 3,
    // and 3 << 6 | 29 gives E9.
    char32_t c = b & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        // Only the first byte has been consumed at this point, so after a broken sequence the next
        // call starts at the byte right behind it.
        if ((byte(i + std::size_t(k)) & 0xC0) != 0x80)
            return b;
        c = c << 6 | (byte(i + std::size_t(k)) & 0x3F);
    }
    i += std::size_t(more);
    return c;
}

} // namespace

// Members are assigned while the tables are read, so the measures hold only after a true return.
bool CTrueTypeMetrics::Load(const std::string& path, int pixelSize)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || pixelSize < 1)
        return false;
    const std::streamoff size = file.tellg();
    if (size <= 0)
        return false;
    std::string bytes(std::size_t(size), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), size))
        return false;
    Reader r{bytes};
    std::map<std::string, std::size_t> tables;
    const std::uint16_t count = r.u16(4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 12 + 16 * i;
        if (entry + 16 > bytes.size())
            return false;
        // An entry has its tag at 0 and the table's offset in the file at 8. The check above also
        // keeps substr from throwing on a start beyond the buffer.
        tables[bytes.substr(entry, 4)] = r.u32(entry + 8);
    }
    for (const char* needed : {"head", "hhea", "hmtx", "cmap"})
        if (tables.find(needed) == tables.end())
            return false;
    const std::uint16_t unitsPerEm = r.u16(tables["head"] + 18);
    if (unitsPerEm == 0)
        return false;
    const double scale = double(pixelSize) / unitsPerEm;
    const std::size_t hhea = tables["hhea"];
    m_ascent = int(std::lround(r.s16(hhea + 4) * scale));
    // The table gives a descent below the baseline as a negative number; it is negated so that
    // Height can add it. With 2048 units per em at 16 pixels, -483 becomes 3.77 and then 4.
    m_descent = int(std::lround(-r.s16(hhea + 6) * scale));
    const std::uint16_t metrics = r.u16(hhea + 34);
    // Qt's engine keeps each advance in 1/64 pixel, cut.
    const auto sixtyFourths = [&](std::int32_t units) {
        // Floor cuts towards minus infinity, so a negative kerning grows in size. With 2048 units
        // per em at 16 pixels, 1139 units give 569.5, kept as 569, and -113 give -56.5, kept as
        // -57.
        return std::int32_t(std::floor(double(units) * pixelSize * 64 / unitsPerEm));
    };
    m_advances.assign(metrics, 0);
    // An entry is 4 bytes, the advance and then a side bearing that is not needed here.
    for (std::size_t g = 0; g < metrics; ++g)
        m_advances[g] = sixtyFourths(r.u16(tables["hmtx"] + 4 * g));

    // The Unicode character map: format 12 (all planes) when there is one, else format 4.
    const std::size_t cmap = tables["cmap"];
    std::size_t format4 = 0, format12 = 0;
    for (std::size_t i = 0, n = r.u16(cmap + 2); i < n; ++i) {
        const std::uint16_t platform = r.u16(cmap + 4 + 8 * i), encoding = r.u16(cmap + 6 + 8 * i);
        // Subtable offsets count from the start of the cmap table, not of the file.
        const std::size_t at = cmap + r.u32(cmap + 8 + 8 * i);
        const std::uint16_t format = r.u16(at);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (unicode && format == 4 && format4 == 0)
            format4 = at;
        if (unicode && format == 12 && format12 == 0)
            format12 = at;
    }
    m_ranges.clear();
    m_glyphTable.clear();
    if (format12 != 0) {
        // The count comes from the file; testing bad ends the loop at the first read past the
        // buffer, however large the count is.
        for (std::size_t i = 0, n = r.u32(format12 + 12); i < n && !r.bad; ++i) {
            const std::size_t g = format12 + 16 + 12 * i;
            const char32_t first = r.u32(g), last = r.u32(g + 4);
            // The delta turns a character into its glyph by one addition: a group from character
            // 32 at glyph 3 gets -29, so character 65 is glyph 36.
            m_ranges.push_back({first, last, std::int32_t(r.u32(g + 8)) - std::int32_t(first), -1});
        }
    } else if (format4 != 0) {
        const std::size_t segments = r.u16(format4 + 6) / 2;
        // The extra 2 skips a padding field between the last characters and the first ones.
        const std::size_t ends = format4 + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                          offsets = deltas + 2 * segments;
        for (std::size_t i = 0; i < segments && !r.bad; ++i) {
            const char32_t first = r.u16(starts + 2 * i), last = r.u16(ends + 2 * i);
            const std::int16_t delta = r.s16(deltas + 2 * i);
            const std::uint16_t offset = r.u16(offsets + 2 * i);
            Range range{first, last, delta, -1};
            if (offset != 0 && last >= first) {
                range.glyphTable = std::int32_t(m_glyphTable.size());
                // A segment's offset counts from the place where that offset itself is stored,
                // hence the 2 * i.
                const std::size_t table = offsets + 2 * i + offset;
                for (char32_t c = first; c <= last; ++c) {
                    const std::uint16_t glyph = r.u16(table + 2 * (c - first));
                    // Glyph 0 stays the missing mark and gets no delta; for the others the sum
                    // wraps at 16 bits, as the format wants.
                    m_glyphTable.push_back(glyph == 0 ? 0 : std::uint16_t(glyph + delta));
                }
            }
            m_ranges.push_back(range);
        }
    } else {
        return false;
    }

    // Kerning pairs of the horizontal subtables of format 0.
    m_kerning.clear();
    if (const auto kern = tables.find("kern"); kern != tables.end()) {
        std::size_t at = kern->second + 4;
        for (std::size_t t = 0, n = r.u16(kern->second + 2); t < n && !r.bad; ++t) {
            const std::uint16_t length = r.u16(at + 2), coverage = r.u16(at + 4);
            // The high byte is the subtable's format. The low bits must say horizontal, and
            // neither minimum values nor cross-stream, so that the values are plain changes of
            // advance.
            if ((coverage >> 8) == 0 && (coverage & 0x07) == 0x01)
                for (std::size_t p = 0, pairs = r.u16(at + 6); p < pairs && !r.bad; ++p) {
                    const std::size_t pair = at + 14 + 6 * p;
                    // The four bytes read are the left glyph and the right one, which is already
                    // the key that Advance builds.
                    m_kerning[r.u32(pair)] = sixtyFourths(r.s16(pair + 4));
                }
            at += length;
        }
    }
    // Advance takes the size of m_advances less one, so an empty table must fail here.
    return !r.bad && !m_advances.empty();
}

std::uint16_t CTrueTypeMetrics::glyphOf(char32_t c) const
{
    // Finds the first range that ends at or after c. This relies on the ranges ascending by last
    // character; Load keeps them in the file's order and does not sort.
    const auto range = std::lower_bound(m_ranges.begin(), m_ranges.end(), c,
                                        [](const Range& r, char32_t ch) { return r.last < ch; });
    if (range == m_ranges.end() || range->first > c)
        return 0;
    if (range->glyphTable >= 0)
        return m_glyphTable[std::size_t(range->glyphTable) + (c - range->first)];
    // The cast wraps at 16 bits, so a sum below 0 or above 65535 still names the glyph that format
    // 4 means.
    return std::uint16_t(std::int32_t(c) + range->delta);
}

int CTrueTypeMetrics::Advance(const std::string& text) const
{
    std::int64_t total = 0;
    int previous = -1;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCharacter(text, i);
        // A soft hyphen inside a line shows nothing and takes no room.
        if (c == 0xAD)
            continue;
        const std::uint16_t glyph = glyphOf(c);
        // Glyphs beyond the table share its last advance, which is how a font stores a run of
        // equal widths.
        total += m_advances[std::min<std::size_t>(glyph, m_advances.size() - 1)];
        if (previous >= 0)
            if (const auto k = m_kerning.find(std::uint32_t(previous) << 16 | glyph); k != m_kerning.end())
                total += k->second;
        // A soft hyphen does not get here, so the characters on its two sides are kerned as
        // neighbours.
        previous = glyph;
    }
    // Rounding the sum once keeps the fractions of single glyphs from adding up to an error.
    // Halves go up: 95/64 gives 1, 96/64 gives 2.
    return int((total + 32) >> 6);
}
