// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvPatchWriter.h"

#include "document/CsvNumber.h"
#include "document/CsvParser.h"
#include "document/Utf16Decoder.h"
#include "framework/core/Translate.h"

#include <algorithm>
#include <vector>

namespace {

// Rewrites the text a series was read from so that it gives a new series, keeping the bytes around
// the changed cells. Patch decodes a UTF-16 text to UTF-8 and encodes the outcome again; patch
// does the work between. It finds the stretch where the two series differ, walks the text with
// RowScanner, checks the values met against those read, and copies rows with numbers put in by
// FormatLike. CCsvParser must then read the new series back. A stale result carries no reason:
// text, layout and values read do not fit, or one line of values changes length. A refused one
// gives its reason in why.
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Where a cell's number stands in the text: within quotes and blanks, when it has them.
struct Token {
    std::size_t begin = 0, end = 0;
    // Set for a quoted cell even when nothing stands between its quotes, so begin == end alone
    // does not mean an empty cell.
    bool filled = false;
};

// One row as the reader splits it: from its first byte to after its line end.
struct Row {
    // contentEnd equals end just when the text stops without a line end after this row; the adding
    // of rows relies on that.
    std::size_t begin = 0, contentEnd = 0, end = 0;
    std::int64_t lines = 0;  // line ends it takes, those within quotes too
    bool comment = false;
    bool closed = true;  // every quote closed
    std::vector<Token> cells;
    // Counts up to the last filled cell, so empty cells at the end drop out while those between
    // stay: "1,,3," has four cells and gives 3. A row of separators alone gives 0.
    int Filled() const
    {
        int filled = 0;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].filled)
                filled = int(i) + 1;
        return filled;
    }
};

// Splits one row at a time by the separator the layout names, or by runs of blanks when the
// splitter is 0. It notes positions only and copies no text, so that a row can be written back
// byte for byte. The text is held by reference and must outlive the scanner.
class RowScanner {
public:
    RowScanner(const std::string& text, unsigned char splitter) : m_text(text), m_splitter(splitter) {}

    Row Scan(std::size_t pos) const
    {
        const std::string& t = m_text;
        const std::size_t n = t.size();
        Row row;
        row.begin = pos;
        std::size_t i = pos;
        skipBlanks(i);
        // A '#' opens a comment only before a blank, another '#', a line end or the end of the
        // text; "#5" is a cell. Quotes in a comment are passed over as plain characters, so an odd
        // one does not leave the row unclosed.
        if (i < n && t[i] == '#' && (i + 1 >= n || blank(t[i + 1]) || t[i + 1] == '#' || isLineEnd(t[i + 1]))) {
            row.comment = true;
            while (i < n && !isLineEnd(t[i]))
                ++i;
        } else {
            bool afterSeparator = false;
            for (;;) {
                skipBlanks(i);
                if (i >= n || isLineEnd(t[i])) {
                    // A separator just before the line end leaves one more empty cell: "1,2," has
                    // three. Blanks as separators leave none.
                    if (m_splitter != 0 && afterSeparator)
                        row.cells.push_back(Token{});
                    break;
                }
                afterSeparator = false;
                Token cell;
                if (t[i] == '"') {
                    std::size_t j = i + 1;
                    bool afterCR = false;
                    for (; j < n; ++j) {
                        if (t[j] == '"') {
                            // A doubled quote stands for a quote inside the cell, so both
                            // characters are passed and the cell goes on.
                            if (j + 1 < n && t[j + 1] == '"') {
                                ++j;
                                continue;
                            }
                            break;
                        }
                        // A CRLF inside quotes counts once: the CR is counted and the LF after it
                        // is not. The count has to agree with firstValueLine, which is given in
                        // lines and not in rows.
                        if (t[j] == '\r' || (t[j] == '\n' && !afterCR))
                            ++row.lines;
                        afterCR = t[j] == '\r';
                    }
                    // The quote runs to the end of the text, so the row has no certain end; patch
                    // gives up on such a row.
                    if (j >= n) {
                        row.closed = false;
                        i = n;
                        break;
                    }
                    cell = trimmed(i + 1, j);
                    cell.filled = true;
                    // Whatever stands between the closing quote and the next separator is outside
                    // the token, but still inside the row's bytes, so it is copied along with
                    // them.
                    for (i = j + 1; i < n && !isLineEnd(t[i]) && !ends(t[i]);)
                        ++i;
                } else {
                    const std::size_t start = i;
                    while (i < n && !isLineEnd(t[i]) && !ends(t[i]))
                        ++i;
                    cell = trimmed(start, i);
                    cell.filled = cell.end > cell.begin;
                }
                row.cells.push_back(cell);
                if (m_splitter != 0 && i < n && (unsigned char)t[i] == m_splitter) {
                    ++i;
                    afterSeparator = true;
                }
            }
        }
        row.contentEnd = i;
        if (i < n) {
            i += t[i] == '\r' && i + 1 < n && t[i + 1] == '\n' ? 2 : 1;
            ++row.lines;
        }
        row.end = i;
        return row;
    }

private:
    // A tab is a blank unless it separates the cells; skipping it then would swallow empty cells.
    bool blank(char c) const { return c == ' ' || (c == '\t' && m_splitter != '\t'); }
    bool ends(char c) const { return m_splitter == 0 ? blank(c) : (unsigned char)c == m_splitter; }
    void skipBlanks(std::size_t& i) const
    {
        while (i < m_text.size() && blank(m_text[i]))
            ++i;
    }
    Token trimmed(std::size_t begin, std::size_t end) const
    {
        while (begin < end && blank(m_text[begin]))
            ++begin;
        while (end > begin && blank(m_text[end - 1]))
            --end;
        // The caller sets filled, since an empty range means an empty cell without quotes but a
        // filled one within them.
        return Token{begin, end, false};
    }

    const std::string& m_text;
    unsigned char m_splitter;
};

// value is set even when the token is no number, so the return value has to be tested first.
bool readNumber(const std::string& text, const Token& token, std::int32_t& value)
{
    const CCsvNumber::Result r = CCsvNumber::Scan(text.data() + token.begin, text.data() + token.end, true).number;
    value = r.value;
    return r.kind == CCsvNumber::Kind::number;
}

// "the columns time, humidity beside the values added" (or deleted).
std::string otherColumns(const CCsvLayout& layout, bool added)
{
    const std::string list = layout.OtherColumns();
    // One column holds the values, so more than two columns leave at least two others and need the
    // plural.
    if (layout.columns > 2)
        return AfxFormatText(added ? AfxTranslate("CCsvPatchWriter", "the columns %1 beside the values added")
                                   : AfxTranslate("CCsvPatchWriter", "the columns %1 beside the values deleted"),
                             list);
    return AfxFormatText(added ? AfxTranslate("CCsvPatchWriter", "the column %1 beside the values added")
                               : AfxTranslate("CCsvPatchWriter", "the column %1 beside the values deleted"),
                         list);
}

// A row's bytes from..to with some of its tokens replaced (in the order they stand).
struct Replacement {
    Token token;
    std::string text;
};

// Tokens must lie within from..to and must not overlap. They are sorted because callers add the
// value before the label, though the label stands first in the row; out of order, the unsigned
// length r.token.begin - from would wrap round.
void appendReplaced(std::string& out, const std::string& text, std::size_t from, std::size_t to,
                    std::vector<Replacement> replacements)
{
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.token.begin < b.token.begin; });
    for (const Replacement& r : replacements) {
        out.append(text, from, r.token.begin - from);
        out += r.text;
        from = r.token.end;
    }
    out.append(text, from, to - from);
}

bool endsInLineEnd(const std::string& s) { return !s.empty() && isLineEnd(s.back()); }

} // namespace

// Takes the notation from the old number through a layout of its own, then restores what that
// layout does not carry: a plus sign and the zeros in front.
std::string CCsvPatchWriter::FormatLike(const std::string& number, std::int32_t value)
{
    CCsvLayout form;
    CCsvNumber::Scan(number.data(), number.data() + number.size(), true).form.WriteTo(form);
    std::string text = form.FormatValue(value);
    // A plus sign and leading zeros, as the number had them.
    const std::size_t first = number.find_first_not_of(" \t");
    const bool plus = first != std::string::npos && number[first] == '+';
    if (form.notation != CCsvLayout::Notation::scientific && first != std::string::npos) {
        const std::size_t digits = first + (number[first] == '+' || number[first] == '-');
        std::size_t width = 0;
        while (digits + width < number.size() && unsigned(number[digits + width] - '0') < 10u)
            ++width;
        // Only a number of two or more leading digits that starts with 0 sets a width; "0" and
        // "0.5" do not. With "007" as the model, "12" becomes "012" and "-5" becomes "-005", the
        // zeros going in after the minus.
        if (width > 1 && number[digits] == '0') {
            const std::size_t at = value < 0 ? 1 : 0;
            std::size_t have = 0;
            while (at + have < text.size() && unsigned(text[at + have] - '0') < 10u)
                ++have;
            if (have < width)
                text.insert(at, width - have, '0');
        }
    }
    // Added after the zeros, so that the sign stays in front of them; a negative value keeps its
    // minus alone.
    if (plus && value >= 0)
        text.insert(0, 1, '+');
    return text;
}

CCsvPatchWriter::Result CCsvPatchWriter::Patch(const std::string& text, const CArray<std::int32_t>& read,
                                               const CArray<std::int32_t>& values, const CCsvLayout& layout,
                                               std::string& out, std::string& why)
{
    if (!layout.utf16)
        return patch(text, text, read, values, layout, out, why);
    // UTF-16: the rows are those of its UTF-8, written back as UTF-16 after the same mark.
    if (text.size() < 2)
        return Result::stale;
    // The two bytes of the mark are left out of the decoding and put back unchanged in front of
    // the encoded result.
    std::string utf8;
    CUtf16Decoder decoder(layout.utf16BigEndian);
    decoder.Decode(text.data() + 2, text.size() - 2, utf8);
    decoder.Finish(utf8);
    std::string patched;
    const Result result = patch(utf8, text, read, values, layout, patched, why);
    out.clear();
    if (result == Result::written)
        out = text.substr(0, 2) + CUtf16Decoder::Encode(patched, layout.utf16BigEndian);
    return result;
}

CCsvPatchWriter::Result CCsvPatchWriter::patch(const std::string& text, const std::string& file,
                                               const CArray<std::int32_t>& read, const CArray<std::int32_t>& values,
                                               const CCsvLayout& layout, std::string& out, std::string& why)
{
    using Shape = CCsvLayout::Shape;
    // out is emptied before text is read, so the two must not be the same string. Its content
    // counts only when the result is written; other results can leave part of a text in it.
    out.clear();
    why.clear();
    if (layout.shape == Shape::empty || layout.firstValueLine <= 0)
        return Result::stale;
    const std::int64_t n = read.GetSize(), m = values.GetSize();
    std::int64_t p = 0;
    while (p < n && p < m && read[p] == values[p])
        ++p;
    std::int64_t s = 0;
    // The common end may not reach into the common start. From 5 5 to 5 5 5, p is 2 and s has to
    // stay 0, which leaves one value added; an overlap would make the middles negative.
    while (s < n - p && s < m - p && read[n - 1 - s] == values[m - 1 - s])
        ++s;
    // From 1 2 3 4 to 1 9 4, p and s are 1, mo is 2 and mn is 1: the second row gets 9, the third
    // goes, and the fourth gives values[2].
    const std::int64_t mo = n - s - p, mn = m - s - p;  // the middles that differ
    const std::int64_t common = std::min(mo, mn);
    const bool table = layout.shape == Shape::table;
    // A label that counts can be worked out anew for any row, so rows may come and go beside it.
    // The label is the first cell, hence the test that the values are not there.
    const bool counting = table && layout.valueColumn != 1
        && (layout.label == CCsvLayout::Label::countsFromZero || layout.label == CCsvLayout::Label::countsFromOne);
    const std::int64_t firstLabel = layout.label == CCsvLayout::Label::countsFromZero ? 0 : 1;
    if (mo != mn) {
        // Rows come and go only where no other cell goes with them.
        if (layout.shape == Shape::oneLine)
            return Result::stale;
        const bool rowsFree = !table || layout.columns == 1 || (layout.columns == 2 && counting);
        if (!rowsFree) {
            why = otherColumns(layout, mn > mo);
            return Result::refused;
        }
    }
    const char* eol = layout.lineEnd == CCsvLayout::LineEnd::crlf ? "\r\n"
        : layout.lineEnd == CCsvLayout::LineEnd::cr              ? "\r"
                                                                 : "\n";
    // 0 tells the scanner to split at runs of blanks, for a layout with a space or no separator.
    const unsigned char splitter
        = layout.separator == ' ' || layout.separator == 0 ? 0 : (unsigned char)layout.separator;
    const RowScanner scanner(text, splitter);
    const int valueCell = table ? layout.valueColumn : 1;

    out.reserve(text.size() + 64);
    std::size_t pos = layout.byteOrderMark && text.size() >= 3 ? 3 : 0;
    out.append(text, 0, pos);
    std::int64_t line = 1;
    std::int64_t i = 0;  // the next value read
    Row last;            // the last row of values, the form of rows added after it
    bool haveLast = false;
    // Rows for the values added, in the form of the row given.
    const auto addRows = [&](const Row& form, bool before) {
        // Takes values[p + mo] up to values[p + mn], and does nothing when the new middle is not
        // the longer one, so the calls below need no test for that.
        for (std::int64_t j = p + mo; j < p + mn; ++j) {
            // The model row ended the text without a line end, so the first added row needs one
            // before it.
            if (!out.empty() && !endsInLineEnd(out) && form.contentEnd == form.end)
                out += eol;
            std::vector<Replacement> r;
            const Token& v = form.cells[std::size_t(valueCell - 1)];
            r.push_back({v, FormatLike(text.substr(v.begin, v.end - v.begin), values[j])});
            if (counting) {
                const Token& x = form.cells[0];
                r.push_back({x, FormatLike(text.substr(x.begin, x.end - x.begin), std::int32_t(firstLabel + j))});
            }
            appendReplaced(out, text, form.begin, form.contentEnd, r);
            if (form.contentEnd != form.end)
                out.append(text, form.contentEnd, form.end - form.contentEnd);
            else if (before || j + 1 < p + mn)
                out += eol;
        }
    };
    while (pos < text.size()) {
        const Row row = scanner.Scan(pos);
        if (!row.closed)
            return Result::stale;
        // Lines before the first value, comments and rows without a filled cell are copied as they
        // are and use up no value. The test uses the line where the row begins, so it comes before
        // line is moved on.
        const bool values_ = line >= layout.firstValueLine && !row.comment && row.Filled() > 0;
        line += row.lines;
        pos = row.end;
        if (!values_) {
            out.append(text, row.begin, row.end - row.begin);
            continue;
        }
        if (layout.shape == Shape::oneLine) {
            if (i != 0 || row.Filled() != n)
                return Result::stale;
            std::vector<Replacement> r;
            for (std::int64_t k = 0; k < n; ++k) {
                const Token& t = row.cells[std::size_t(k)];
                std::int32_t v = 0;
                if (!readNumber(text, t, v) || v != read[k])
                    return Result::stale;
                if (values[k] != v)
                    r.push_back({t, FormatLike(text.substr(t.begin, t.end - t.begin), values[k])});
            }
            appendReplaced(out, text, row.begin, row.end, r);
            i = n;
            continue;
        }
        if (i >= n || int(row.cells.size()) < valueCell)
            return Result::stale;
        const Token& token = row.cells[std::size_t(valueCell - 1)];
        std::int32_t v = 0;
        // Each row must still hold the number read from it; otherwise the text has changed since,
        // and the positions of the differences mean nothing in it.
        if (!readNumber(text, token, v) || v != read[i])
            return Result::stale;
        // Values put before the first one have no earlier row to follow, so the first row is their
        // model and they are written ahead of it. From 4 5 to 3 4 5, p and mo are both 0.
        if (i == 0 && p + mo == 0)
            addRows(row, true);
        std::vector<Replacement> r;
        if (i >= p + common && i < p + mo) {
            // A value deleted: its row goes.
        } else {
            // Rows up to the end of the shared middle keep their place; later ones shift by the
            // difference in length. With mo 2 and mn 1, row 3 now holds values[2].
            const std::int64_t j = i < p + common ? i : i + (mn - mo);
            if (values[j] != v)
                r.push_back({token, FormatLike(text.substr(token.begin, token.end - token.begin), values[j])});
            // A row that moved gets the label of its new place: counting from one, a row moved to
            // index 2 is labelled 3.
            if (counting && j != i) {
                const Token& x = row.cells[0];
                r.push_back({x, FormatLike(text.substr(x.begin, x.end - x.begin), std::int32_t(firstLabel + j))});
            }
            appendReplaced(out, text, row.begin, row.end, r);
        }
        last = row;
        haveLast = true;
        // The added values follow the last row of the old middle, or of the common start when that
        // middle is empty. No row was deleted in this case, so the model is one that stays.
        if (i == p + mo - 1)
            addRows(last, false);
        ++i;
    }
    if (i != n || (n == 0 && m > 0) || !haveLast)
        return Result::stale;
    // The text ended without a line end: so does the new one.
    if (!endsInLineEnd(text) && endsInLineEnd(out)) {
        // Deleting the last rows leaves the line end of the row before them, which is taken off
        // here; a CRLF is two characters to remove.
        out.pop_back();
        if (!out.empty() && out.back() == '\r' && layout.lineEnd == CCsvLayout::LineEnd::crlf)
            out.pop_back();
    }
    // What is written must read back as the series.
    const std::string written = layout.utf16 ? file.substr(0, 2) + CUtf16Decoder::Encode(out, layout.utf16BigEndian) : out;
    CArray<std::int32_t> back;
    CCsvParser parser(back, layout.column);
    parser.Feed(written.data(), written.size());
    // The text is read with the same chosen column, so a changed row that makes the parser see
    // another header, label or shape is caught here and refused.
    if (!parser.Finish() || !(back == values)) {
        why = AfxTranslate("CCsvPatchWriter", "the layout of its lines, which would not read back as the series");
        return Result::refused;
    }
    return Result::written;
}
