// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The CSV reader's refusals in words, without the file's name: "line 3, cell 2 is empty",
// "has 3 columns (time, temp, humidity); choose one with --column". A cell is shown as
// CCsvCellText shows it; names are UTF-8, "" standing for a column without a name.
// (The texts keep the reader's context, CCsvParser, in the catalogues.)
class CCsvMessages {
public:
    static std::string At(std::int64_t line, int cell);
    static std::string IsEmpty(std::int64_t line, int cell);
    static std::string IsMissing(std::int64_t line, int cell);
    static std::string NotWhole(std::int64_t line, int cell, const std::string& shown, bool outOfRange);
    static std::string TooManyForOneValue(std::int64_t line, int cell, const std::string& shown);
    static std::string TooManyForTable(std::int64_t line, int cell, const std::string& shown, int columns);
    static std::string NoClosingQuote(std::int64_t line, int cell, const std::string& shown);
    static std::string MoreValuesThan(std::int64_t line, int cell, std::int64_t most);
    // The table's columns left to choose from, named by names (the first columns) when
    // it has a header; note follows, as the counting column's below.
    static std::string ChooseColumn(int columns, bool header, const std::vector<std::string>& names,
                                    const std::string& note);
    static std::string StopsCounting(std::int64_t line, const std::string& found, std::int64_t expected);
    static std::string EmptyCellFound();
    // A column asked for by name that the header does not have (or there is no header).
    static std::string NoColumnNamed(const std::string& column, bool header, const std::vector<std::string>& names);
    // A column asked for by number past the table's columns.
    static std::string NoColumnNumbered(const std::string& column, int columns, bool header,
                                        const std::vector<std::string>& names);
    // The refusal as a sentence naming the file; atLine when it names a line.
    static std::string Sentence(const std::string& fileName, const std::string& error, bool atLine);

private:
    static std::string columnList(int columns, const std::vector<std::string>& names);
};
