// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvMessages.h"

#include "framework/core/Translate.h"

// Puts the CSV reader's refusals into words, translated in the context CCsvParser and filled in by
// numbered placeholders. Messages about a cell take their place from At, so it reads alike in all
// of them, while those about columns give no place and list names through columnList. The results
// are fragments without a full stop, which Sentence later joins to a file name. Nothing is stored
// between calls.
std::string CCsvMessages::At(std::int64_t line, int cell)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "line %1, cell %2"), std::to_string(line), std::to_string(cell));
}

std::string CCsvMessages::IsEmpty(std::int64_t line, int cell)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "%1 is empty"), At(line, cell));
}

std::string CCsvMessages::IsMissing(std::int64_t line, int cell)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "%1 is missing"), At(line, cell));
}

std::string CCsvMessages::NotWhole(std::int64_t line, int cell, const std::string& shown, bool outOfRange)
{
    // Only a whole number too large for 32 bits gets the range, as 3000000000 does; 1.5 and "abc"
    // get the shorter text.
    const std::string pattern = outOfRange
        ? AfxTranslate("CCsvParser", "%1: %2 is not a whole number within 32 bits (-2147483648 to 2147483647)")
        : AfxTranslate("CCsvParser", "%1: %2 is not a whole number");
    return AfxFormatText(pattern, At(line, cell), shown);
}

std::string CCsvMessages::TooManyForOneValue(std::int64_t line, int cell, const std::string& shown)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "%1: %2 is one cell too many where each line holds one value"),
                         At(line, cell), shown);
}

std::string CCsvMessages::TooManyForTable(std::int64_t line, int cell, const std::string& shown, int columns)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "%1: %2 is one cell too many for a table of %3 columns"),
                         At(line, cell), shown, std::to_string(columns));
}

// The open cell was never completed, so the parser passes the count of completed cells plus one.
std::string CCsvMessages::NoClosingQuote(std::int64_t line, int cell, const std::string& shown)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "%1: the quoted cell %2 has no closing quote"), At(line, cell),
                         shown);
}

std::string CCsvMessages::MoreValuesThan(std::int64_t line, int cell, std::int64_t most)
{
    return AfxFormatText(AfxTranslate("CCsvParser", "%1: more than %2 values"), At(line, cell), std::to_string(most));
}

std::string CCsvMessages::ChooseColumn(int columns, bool header, const std::vector<std::string>& names,
                                       const std::string& note)
{
    const std::string message = header
        ? AfxFormatText(AfxTranslate("CCsvParser", "has %1 columns (%2); choose one with --column"),
                        std::to_string(columns), columnList(columns, names))
        : AfxFormatText(
            AfxTranslate("CCsvParser", "has %1 columns, without names; choose one by its number with --column"),
            std::to_string(columns));
    // The note is joined on as it is, so it must bring its own leading space, as the text of
    // StopsCounting does; an empty note changes nothing.
    return message + note;
}

// Worded as a note for ChooseColumn. With labels 0, 1, 5 it says "5 where 2 was expected"; found
// may also be the text of EmptyCellFound.
std::string CCsvMessages::StopsCounting(std::int64_t line, const std::string& found, std::int64_t expected)
{
    return AfxFormatText(AfxTranslate("CCsvParser", " (the first column stops counting the rows at line %1: "
                                                    "%2 where %3 was expected)"),
                         std::to_string(line), found, std::to_string(expected));
}

std::string CCsvMessages::EmptyCellFound()
{
    return AfxTranslate("CCsvParser", "an empty cell");
}

std::string CCsvMessages::NoColumnNamed(const std::string& column, bool header, const std::vector<std::string>& names)
{
    // Without a header there are no names to offer, so names is not looked at.
    if (!header)
        return AfxFormatText(AfxTranslate("CCsvParser", "has no column \"%1\": no header line names its columns"),
                             column);
    return AfxFormatText(AfxTranslate("CCsvParser", "has no column \"%1\"; its columns are %2"), column,
                         columnList(int(names.size()), names));
}

std::string CCsvMessages::NoColumnNumbered(const std::string& column, int columns, bool header,
                                           const std::vector<std::string>& names)
{
    std::string message =
        AfxFormatText(AfxTranslate("CCsvParser", "has no column %1; it has %2"), column, std::to_string(columns));
    if (header)
        message += " (" + columnList(columns, names) + ")";
    return message;
}

std::string CCsvMessages::Sentence(const std::string& fileName, const std::string& error, bool atLine)
{
    const std::string pattern = atLine ? AfxTranslate("CCsvParser", "%1, %2.") : AfxTranslate("CCsvParser", "%1 %2.");
    return AfxFormatText(pattern, fileName, error);
}

std::string CCsvMessages::columnList(int columns, const std::vector<std::string>& names)
{
    std::string list;
    for (int i = 0; i < columns; ++i) {
        // Rows can be wider than the header, so columns may exceed the names; the rest count as
        // nameless. Three columns with the names time and temp give: time, temp, "".
        const std::string name = std::size_t(i) < names.size() ? names[std::size_t(i)] : "";
        list += (i == 0 ? "" : ", ") + (name.empty() ? std::string("\"\"") : name);
    }
    return list;
}
