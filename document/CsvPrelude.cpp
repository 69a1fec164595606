// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvPrelude.h"

#include "document/CsvNumber.h"

#include <algorithm>
#include <cctype>

namespace {

using Cell = CCsvPrelude::Cell;

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

CCsvNumber::Result numberOf(const std::string& text)
{
    return CCsvNumber::Scan(text.data(), text.data() + text.size()).number;
}

bool beginsLikeNumber(const Cell& cell)
{
    const std::size_t first = cell.text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const char c = cell.text[first];
    return std::isdigit((unsigned char)c) || c == '+' || c == '-' || c == '.';
}

bool isNumber(const Cell& cell) { return numberOf(cell.text).kind != CCsvNumber::Kind::text; }
bool isText(const Cell& cell) { return !cell.text.empty() && !beginsLikeNumber(cell) && !isNumber(cell); }
bool isWhole(const Cell& cell, std::int32_t value)
{
    const CCsvNumber::Result r = numberOf(cell.text);
    return r.kind == CCsvNumber::Kind::number && r.value == value;
}

// A number written with a decimal comma: digits, a comma, digits, a sign before them.
bool isCommaNumber(const std::string& text)
{
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    const std::size_t comma = text.find(',', i);
    if (comma == std::string::npos || comma == i || comma + 1 >= text.size())
        return false;
    for (; i < text.size(); ++i)
        if (i != comma && !std::isdigit((unsigned char)text[i]))
            return false;
    return true;
}

// The first line is a header though it holds a number, by what the second line holds.
bool headerByTheNextLine(const std::vector<Cell>& first, const std::vector<Cell>& next)
{
    const std::size_t n = first.size();
    if (n == 0 || next.empty())
        return false;
    // pandas' index under a first name left empty; R's "" over its quoted row names.
    if (n >= 2 && first[0].text.empty()
        && std::all_of(first.begin() + 1, first.end(), [](const Cell& c) { return !c.text.empty(); })
        && (isWhole(next[0], 0) || isWhole(next[0], 1)))
        return true;
    // pandas' names of unnamed columns, over a first column that does not count on from 0.
    bool counting = n >= 2;
    for (std::size_t i = 0; i < n && counting; ++i)
        counting = !first[i].quoted && first[i].text == std::to_string(i);
    if (counting && !isWhole(next[0], 1))
        return true;
    bool text = false;
    std::size_t numbers = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool under = i < next.size() && isNumber(next[i]) && !next[i].quoted;
        // A quoted number over an unquoted one: R quotes names, not values.
        if (first[i].quoted && beginsLikeNumber(first[i]) && under)
            return true;
        if (isText(first[i])) {
            text = true;
            if (under)
                return true;
        }
        numbers += beginsLikeNumber(first[i]);
    }
    if (!text)
        return false;
    if (n != next.size())
        return true;
    // "site,1990,2000" over "A,5,7": a name over the labels, and the names of two columns
    // or more; a label repeated on every row (gnuplot's "i") is no name.
    return numbers >= 2 && isText(first[0]) && isText(next[0]) && first[0].text != next[0].text;
}

// Whether a cell under a header tells commas from decimal points between tabs: a number
// with a comma that no grouping of thousands writes ("5,0", "2,50"; gnumeric quotes it)
// says they are decimal commas (1); a number with a point ("5.5", "1,000.5") that they
// are not (-1); anything else ("5,000", a date, a name) tells nothing (0).
int tellsDecimalComma(const Cell& cell)
{
    if (cell.text.empty())
        return 0;
    const std::string& text = cell.text;
    if (isCommaNumber(text))
        return text.size() - text.find(',') - 1 == 3 ? 0 : 1;
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.find('.', point + 1) != std::string::npos)
        return 0;
    if (isNumber(cell))
        return -1;
    // Digits grouped by commas before the point.
    const std::size_t from = text[0] == '-' || text[0] == '+' ? 1 : 0;
    for (std::size_t i = from; i < text.size(); ++i)
        if (!std::isdigit((unsigned char)text[i]) && text[i] != ',' && i != point)
            return 0;
    return text.find(',') < point ? -1 : 0;
}

struct Line {
    std::string text;
    bool ended = false;
};

} // namespace

bool CCsvPrelude::IsComment(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == '#'
        && (first + 1 == line.size() || line[first + 1] == ' ' || line[first + 1] == '\t' || line[first + 1] == '#');
}

char CCsvPrelude::NamedSeparator(const std::string& line)
{
    if (line.size() < 5 || std::tolower((unsigned char)line[0]) != 's' || std::tolower((unsigned char)line[1]) != 'e'
        || std::tolower((unsigned char)line[2]) != 'p' || line[3] != '=')
        return 0;
    const char separator = line[4];
    if (separator == '"' || isLineEnd(separator))
        return 0;
    for (std::size_t i = 5; i < line.size(); ++i)
        if (line[i] != separator && line[i] != ' ' && line[i] != '\t')
            return 0;
    return separator;
}

char CCsvPrelude::MostFrequentSeparator(const std::string& line)
{
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted) {
            tabs += c == '\t';
            semicolons += c == ';';
            commas += c == ',';
        }
    }
    if (tabs > 0 && tabs >= semicolons && tabs >= commas)
        return '\t';
    if (semicolons > 0 && semicolons >= commas)
        return ';';
    return commas > 0 ? ',' : 0;
}

std::vector<Cell> CCsvPrelude::Split(const std::string& line, unsigned char splitter)
{
    const auto blank = [splitter](unsigned char c) { return c == ' ' || (c == '\t' && splitter != '\t'); };
    const auto ends = [&](unsigned char c) { return splitter == 0 ? blank(c) : c == splitter; };
    std::vector<Cell> cells;
    std::size_t filled = 0;
    const std::size_t n = line.size();
    for (std::size_t i = 0;;) {
        while (i < n && blank((unsigned char)line[i]))
            ++i;
        if (i >= n)
            break;
        Cell cell;
        cell.quoted = line[i] == '"';
        if (cell.quoted) {
            for (++i; i < n;) {
                if (line[i] != '"') {
                    cell.text += line[i++];
                } else if (i + 1 < n && line[i + 1] == '"') {
                    cell.text += '"';
                    i += 2;
                } else {
                    ++i;
                    break;
                }
            }
        }
        while (i < n && !ends((unsigned char)line[i]))
            cell.text += line[i++];
        while (!cell.text.empty() && blank((unsigned char)cell.text.back()))
            cell.text.pop_back();
        cells.push_back(cell);
        if (cell.quoted || !cell.text.empty())
            filled = cells.size();
        if (i >= n)
            break;
        ++i;  // the separator
    }
    cells.resize(filled);
    return cells;
}

bool CCsvPrelude::Decide(const std::string& text, bool complete, Decision& decision)
{
    decision = Decision();
    // The lines up to the third that holds cells, each to its end outside quotes.
    std::vector<Line> lines;
    char named = 0;  // the separator a sep= line names
    char told = 0;   // the separator the first line that holds one tells
    std::size_t firstTelling = 0;
    {
        Line line;
        bool quoted = false;
        std::size_t contentLines = 0;
        for (std::size_t i = 0; i < std::min(text.size(), kLooked) && contentLines < 3; ++i) {
            const char c = text[i];
            if (c == '"')
                quoted = !quoted;
            if (quoted || !isLineEnd(c)) {
                line.text += c;
                continue;
            }
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            line.ended = true;
            if (lines.empty() && (named = NamedSeparator(line.text)) != 0) {
                line = Line();
                continue;
            }
            const bool blank = line.text.find_first_not_of(" \t,;") == std::string::npos;
            if (!blank && !IsComment(line.text)) {
                if (told == 0 && (told = MostFrequentSeparator(line.text)) != 0)
                    firstTelling = contentLines;
                ++contentLines;
                lines.push_back(line);
            }
            line = Line();
        }
        if (complete && text.size() <= kLooked && !line.text.empty() && contentLines < 3 && !IsComment(line.text)
            && line.text.find_first_not_of(" \t,;") != std::string::npos) {
            if (told == 0 && (told = MostFrequentSeparator(line.text)) != 0)
                firstTelling = lines.size();
            lines.push_back(line);
        }
    }
    const char separator = named != 0 ? named : told;
    if (lines.empty())
        return complete;
    const std::string& first = lines[0].text;
    const unsigned char splitter = separator == ' ' ? 0 : (unsigned char)separator;
    // Cells of the first line: split at blanks while no line before it told the separator.
    const bool firstAtBlanks = named == 0 && (told == 0 || firstTelling > 0);
    const std::vector<Cell> cells = Split(first, firstAtBlanks ? 0 : splitter);
    const bool anyNumber = std::any_of(cells.begin(), cells.end(), beginsLikeNumber);
    const bool anyText = std::any_of(cells.begin(), cells.end(), isText);
    const bool anyQuoted = std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return c.quoted; });
    const bool emptyFirst = !cells.empty() && cells[0].text.empty() && !cells[0].quoted;
    bool pandasNames = cells.size() >= 2;
    for (std::size_t i = 0; i < cells.size() && pandasNames; ++i)
        pandasNames = !cells[i].quoted && cells[i].text == std::to_string(i);
    // A first line of numbers alone is read as it stands; any other is decided from the
    // three first lines of cells, whatever pieces the text comes in.
    if (!(anyText || anyQuoted || emptyFirst || !anyNumber || pandasNames))
        return true;
    if (lines.size() < 3 && !complete)
        return false;
    if (lines.size() < 2)
        return true;
    const std::string& next = lines[1].text;

    // A title of blanks and digits above lines that blanks do not split as they split it.
    if (firstAtBlanks && anyNumber && anyText && cells.size() >= 2) {
        const bool nextTells = MostFrequentSeparator(next) != 0;
        if (nextTells || Split(next, 0).size() != cells.size()) {
            decision.wholeLine = true;
            decision.header = true;
            return true;
        }
    }
    const std::vector<Cell> nextCells = Split(next, firstAtBlanks && firstTelling > 1 ? 0 : splitter);
    if (anyNumber && headerByTheNextLine(cells, nextCells))
        decision.header = true;

    // R's dec = ",": a header without commas, then rows of numbers with a decimal comma
    // split at blanks, row names (which R quotes unless told not to) aside.
    const bool header = decision.header || !anyNumber;
    if (header && separator == ',' && named == 0 && firstTelling > 0) {
        // Every line a row of numbers with a decimal comma or whole (R writes 7 for 7.0),
        // quoted row names aside, and a comma among them.
        bool comma = true, any = false;
        for (std::size_t l = 1; l < lines.size() && comma; ++l) {
            int numbers = 0;
            for (const Cell& c : Split(lines[l].text, 0)) {
                if (c.quoted)
                    continue;
                ++numbers;
                if (isCommaNumber(c.text))
                    any = true;
                else if (!isWhole(c, numberOf(c.text).value) || c.text.find('.') != std::string::npos)
                    comma = false;
            }
            comma = comma && numbers > 0;
        }
        comma = comma && any;
        // Unquoted names over rows "1,5", "2,5": R's row names as likely as decimals; read
        // as row names, as the rows' first cells count.
        if (comma && !anyQuoted && !Split(next, ',').empty() && isWhole(Split(next, ',')[0], 1))
            comma = false;
        if (comma) {
            decision.decimalComma = true;
            decision.blanksSplit = true;
        }
    }

    // Between tabs under a header (LibreOffice in a locale of decimal commas, R's
    // sep = "\t", dec = ","), or in one column that nothing splits (gnumeric quotes "5,0"):
    // the rows' numbers tell, "5,0" against "5.5"; "1,000" alone tells nothing, and a line
    // of numbers alone is read as it stands.
    if (header && (separator == '\t' || separator == 0)) {
        bool comma = false, point = false;
        for (std::size_t l = 1; l < lines.size(); ++l) {
            const std::vector<Cell> row = Split(lines[l].text, (unsigned char)separator);
            // Rows that blanks split are of other writers.
            point = point || (separator == 0 && row.size() != 1);
            for (const Cell& c : row) {
                const int told = tellsDecimalComma(c);
                comma = comma || told > 0;
                point = point || told < 0;
            }
        }
        decision.decimalComma = comma && !point;
    }
    return true;
}
