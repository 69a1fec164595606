// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvQuickPath.h"

#include "document/CsvNumber.h"

#include <limits>

namespace {

bool isLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }
bool isDigit(unsigned char c) { return unsigned(c - '0') < 10u; }

// Whether the cell from cell up to its end (a quote, a line end or where splits says)
// holds a whole number within 32 bits in any notation, read as a cell is read byte by
// byte; q is left at its end, v is the number.
template <class Splits>
[[gnu::noinline]] bool wholeNumberCell(const char* cell, const char* end, const Splits& splits, const char*& q,
                                       std::int32_t& v, bool decimalComma)
{
    // Digits end no cell: the quick way takes no separator that is one.
    const CCsvNumber::Scanned read = CCsvNumber::ScanUntil(cell, end, decimalComma, [&splits](unsigned char c) {
        return c == '"' || isLineEnd(c) || splits(c);
    });
    q = read.end;
    v = read.number.value;
    return read.number.kind == CCsvNumber::Kind::number && q < end && *q != '"';
}

} // namespace

// Aligned to a cache line, so that the speed of its loops does not hang on where the
// linker happens to place them.
[[gnu::aligned(64)]] CCsvQuickPath::Taken CCsvQuickPath::Take(const Rows& rows, const char* p, std::size_t n, CArray<std::int32_t>& values,
                                         std::int64_t& nextX, bool& afterCR)
{
    const bool table = rows.table;
    const int columns = table ? rows.columns : 1;
    const int valueColumn = table ? rows.valueColumn : 0;
    const bool counting = table && rows.counting;
    const unsigned char splitter = rows.splitter;
    const bool blanks = splitter == 0;
    const bool trailing = table && rows.trailingSeparator;
    // Before any line has told the separator, a line that the long way would split
    // tells it: only lines of one cell are plain.
    if (!rows.separatorKnown && columns > 1)
        return {};
    // A separator that a plain value can hold (a sep= line may name a digit or '-') is
    // split the long way, which looks for it before it reads a number.
    if (isDigit(splitter) || splitter == '-')
        return {};
    const char* const end = p + n;
    const auto splits = [blanks, splitter](unsigned char b) { return blanks ? b == ' ' || b == '\t' : b == splitter; };
    // A value, taken up to where its cell ends: mostly '-' and up to nine digits (within
    // 32 bits whatever they are); otherwise a whole number in any other notation ("5.0",
    // "+5", numpy's "5.000000000000000000e+00"), read as the long way reads a cell.
    const bool decimalComma = rows.decimalComma;
    const auto value = [end, &splits, decimalComma](const char*& q, std::int32_t& v) {
        const char* const cell = q;
        const bool negative = q < end && *q == '-';
        q += negative;
        const char* const from = q;
        std::uint32_t r = 0;  // wraps past nine digits, which are refused
        for (; q < end && isDigit((unsigned char)*q); ++q)
            r = r * 10 + std::uint32_t(*q - '0');
        v = std::int32_t(negative ? 0u - r : r);
        if (q > from && q - from <= 9 && (q >= end || isLineEnd((unsigned char)*q) || splits((unsigned char)*q)))
            return true;
        return q < end && *q != '"' && wholeNumberCell(cell, end, splits, q, v, decimalComma);
    };
    // The values go to the array a run at a time, not one call a value. The document's
    // count is a 32-bit number: a value that would pass it goes the long way, which
    // refuses it.
    constexpr std::size_t kRun = 512;
    std::int32_t run[kRun];
    std::size_t held = 0;
    std::int64_t room = std::numeric_limits<std::int32_t>::max() - values.GetSize();
    const char* taken = p;
    std::int64_t lines = 0;
    std::int64_t next = nextX;
    bool cr = afterCR;
    const auto keep = [&](std::int32_t y) {
        run[held++] = y;
        --room;
        if (held == kRun) {
            values.Append(run, std::int64_t(held));
            held = 0;
        }
    };
    // One value a line, the loop of most long files. While 16 bytes are left, a line
    // (a sign, at most nine digits and a line end of at most two bytes) ends within the
    // piece, and no byte is checked against its end.
    if (!table && n > 16) {
        for (const char* const last = end - 16; room > 0 && taken < last;) {
            const char* q = taken + (*taken == '-');
            std::uint32_t r = std::uint32_t((unsigned char)*q - '0');
            if (r > 9)
                break;
            const char* const nine = q + 9;
            for (++q; q < nine && isDigit((unsigned char)*q); ++q)
                r = r * 10 + std::uint32_t(*q - '0');
            if (*q == '\r')
                q += 1 + (q[1] == '\n');
            else if (*q == '\n')
                ++q;
            else
                break;  // ten digits, another notation, or another byte
            keep(std::int32_t(*taken == '-' ? 0u - r : r));
            ++lines;
            taken = q;
        }
        // Its lines end within the piece: no CR waits for an LF.
        if (lines > 0)
            cr = false;
    }
    while (room > 0 && taken < end) {
        const char* q = taken;
        std::int32_t y = 0;
        if (!table) {
            if (!value(q, y))
                break;
        } else {
            // Blanks that begin a line are skipped before a comment's '#' is looked for,
            // which the long way does.
            if (*q == '#' || *q == ' ' || *q == '\t')
                break;
            bool plain = true;
            for (int c = 0; c < columns && plain; ++c) {
                if (c > 0) {
                    if (q >= end || !splits((unsigned char)*q)) {
                        plain = false;
                        break;
                    }
                    ++q;
                }
                if (c == valueColumn) {
                    plain = value(q, y);
                } else if (c == 0 && counting) {
                    const char* const from = q;
                    std::uint64_t x = 0;  // wraps past 18 digits, which are refused
                    for (; q < end && isDigit((unsigned char)*q); ++q)
                        x = x * 10 + std::uint64_t(*q - '0');
                    plain = q > from && q - from <= 18 && std::int64_t(x) == next;
                } else {
                    // A cell not read: anything but quotes, line ends and separators.
                    const char* const from = q;
                    while (q < end && *q != '"' && !isLineEnd((unsigned char)*q) && !splits((unsigned char)*q))
                        ++q;
                    plain = q < end && *q != '"' && (!blanks || q > from);
                }
            }
            if (!plain)
                break;
            if (trailing && q < end && (unsigned char)*q == splitter)
                ++q;
        }
        if (q >= end || !isLineEnd((unsigned char)*q))
            break;
        keep(y);
        // CRLF is one line end; a CR at the end of the piece waits for what follows.
        cr = *q++ == '\r';
        if (cr && q < end && *q == '\n') {
            cr = false;
            ++q;
        }
        ++lines;
        next += counting;
        taken = q;
    }
    if (held > 0)
        values.Append(run, std::int64_t(held));
    nextX = next;
    afterCR = cr;
    return {std::size_t(taken - p), lines};
}
