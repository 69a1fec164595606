// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's quick way and its cell-by-cell way must agree: every export of
// tests/document/exports/ and thousands of generated tables, read with the quick way and
// without it, whole and in small pieces, give the same series or the same refusal.
#include "document/CsvParser.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct Outcome {
    bool ok = false;
    std::string error;
    CArray<std::int32_t> values;
    bool operator==(const Outcome& o) const { return ok == o.ok && error == o.error && values == o.values; }
};

Outcome read(const std::string& text, bool quick, std::size_t step, const std::string& column)
{
    Outcome o;
    CCsvParser parser(o.values, column);
    parser.SetQuickPath(quick);
    for (std::size_t at = 0; at < text.size(); at += step)
        parser.Feed(text.data() + at, std::min(step, text.size() - at));
    o.ok = parser.Finish();
    o.error = parser.Message("values.csv");
    return o;
}

void expectSameBothWays(const std::string& text, const std::string& column, const std::string& what)
{
    const Outcome slow = read(text, false, text.size() + 1, column);
    for (const std::size_t step : {text.size() + 1, std::size_t(1), std::size_t(7), std::size_t(4096)}) {
        const Outcome quick = read(text, true, step, column);
        EXPECT_TRUE(quick == slow) << what << " in pieces of " << step << ": " << quick.error << " / " << slow.error;
    }
}

// A random table as programs write them: a header or none, a counting or text label or
// none, one to three columns, CRLF or LF, notations, blanks, quotes, and now and then a
// fault (a fraction, a gap, an empty cell, a word, a row too long).
std::string generated(std::mt19937& random)
{
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const char separators[] = {',', ';', '\t', ' '};
    const char separator = separators[pick(4)];
    const std::string sep(1, separator);
    const int columns = 1 + pick(3);
    const int label = columns > 1 ? pick(3) : 0;  // none, counting, text
    const std::string eol = pick(3) == 0 ? "\r\n" : "\n";
    std::string text = pick(3) == 0 ? "# made by a generator" + eol : "";
    if (pick(2) == 0) {
        for (int c = 0; c < columns; ++c)
            text += (c ? sep : "") + (c == 0 && label == 1 && pick(2) ? std::string() : "c" + std::to_string(c));
        text += eol;
    }
    const int rows = 1 + pick(40);
    const char* notations[] = {"%d", "%d.0", "+%d", "%03d", "%de0", "%d.000000000000000000e+00"};
    const char* notation = notations[pick(6)];
    for (int r = 0; r < rows; ++r) {
        if (pick(60) == 0)
            text += eol;  // a gap, or a break between blocks
        for (int c = 0; c < columns; ++c) {
            std::string cell;
            char buffer[64];
            if (c == 0 && label == 1)
                cell = std::to_string(r + (pick(50) == 0 ? 2 : 1));
            else if (c == 0 && label == 2)
                cell = "day" + std::to_string(r);
            else {
                std::snprintf(buffer, sizeof buffer, notation, int(random() % 2000) - 1000);
                cell = buffer;
            }
            switch (pick(80)) {
            case 0: cell = "1.5"; break;
            case 1: cell.clear(); break;
            case 2: cell = "x"; break;
            case 3: cell = "\"" + cell + "\""; break;
            case 4: cell = " " + cell + " "; break;
            default: break;
            }
            text += (c ? sep : "") + cell;
        }
        if (pick(100) == 0)
            text += sep + "9";
        if (r + 1 < rows || pick(2))
            text += eol;
    }
    return text;
}

int read_(const std::string& text, const std::string& column) { return read(text, true, text.size() + 1, column).ok; }

} // namespace

TEST(CsvDifferential, ExportsReadTheSameBothWays)
{
    const std::string folder = std::string(VISTREL_SOURCE_DIR) + "/tests/document/exports/";
    const std::vector<std::string> files = NamesIn(folder);
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string text = ReadBytes(folder + file);
        for (const char* column : {"", "1", "2", "3"})
            expectSameBothWays(text, column, file + " --column " + column);
    }
}

TEST(CsvDifferential, GeneratedTablesReadTheSameBothWays)
{
    std::mt19937 random(20270104);
    int read = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = generated(random);
        const std::string column = i % 4 == 0 ? "2" : "";
        expectSameBothWays(text, column, "table " + std::to_string(i) + ":\n" + text);
        read += read_(text, column);
        if (HasFailure())
            break;
    }
    // Both outcomes are well represented.
    EXPECT_GT(read, 300);
    EXPECT_LT(read, 2400);
}
