// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VistrelCommandLineInfo.h"

#include "framework/core/Translate.h"
#include "views/WindowKindTable.h"

#include <charconv>
#include <system_error>
#include <utility>

// Turns the command line into the settings that CVistrelApp reads when it opens a file, and
// supplies the help and version texts. ParseParam receives the parameters one by one and in order,
// and passes those it does not handle to the base class. A switch whose value is a separate
// parameter waits in m_pending until the next call hands that value to takeValue. An error does
// not stop the parsing: fail records it in m_strError, where main looks for it.
std::string CVistrelCommandLineInfo::HelpText()
{
    return AfxFormatText(
        AfxTranslate("CVistrelCommandLineInfo",
                     "Usage: vistrel [OPTION]... [FILE]...\n"
                     "Chart one series of small integer values. Each FILE opens in a window of its own:\n"
                     "a document file in the kind of window its extension names (.dv a data list, .lm\n"
                     "lines and markers, .cc columns, .bc bars), any other file, such as a .csv or .txt\n"
                     "file of values, in a data list. Without FILE, Vistrel asks which kind of new\n"
                     "document to make.\n"
                     "\n"
                     "  --view KIND      open each FILE in KIND of window: %1\n"
                     "  --column COLUMN  the column of a CSV table that is the series: its name in the\n"
                     "                   header line or its number from 1\n"
                     "  --follow         keep each document in step with its file as the file grows\n"
                     "  --fit            lay a chart's entries over its whole axis (F switches back)\n"
                     "  --last N         charts show the last N values, fitted, moving on as values come\n"
                     "  -h, --help       print this help and exit\n"
                     "      --version    print the version and exit\n"
                     "\n"
                     "An option's value may also be joined to it by '=' (--view=bars); \"--\" ends the\n"
                     "options, so that a FILE whose name begins with '-' can be named.\n"
                     "\n"
                     "Exit status: 0 when Vistrel ran and was closed, or printed what was asked; 1 when\n"
                     "the command line is wrong or none of the files it names can be opened.\n"),
        WindowKindNames());
}

std::string CVistrelCommandLineInfo::VersionText(const std::string& program)
{
    return AfxFormatText(
        AfxTranslate("CVistrelCommandLineInfo",
                     "%1 %2\n"
                     "Copyright 2026 the Vistrel developers.\n"
                     "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n"),
        program, VISTREL_VERSION);
}

void CVistrelCommandLineInfo::fail(const std::string& message)
{
    // The first message wins: after an unknown --view kind, a later --last=0 leaves the report
    // about the view in place.
    if (m_strError.empty())
        m_strError = message;
}

void CVistrelCommandLineInfo::takeValue(const std::string& option, const std::string& value)
{
    if (option == "view") {
        if (FindWindowKind(value) == nullptr)
            fail(AfxFormatText(AfxTranslate("CVistrelCommandLineInfo", "Unknown view \"%1\": choose %2."), value,
                               WindowKindNames()));
        m_strView = value;
    } else if (option == "last") {
        // A count of values from 1, in plain digits.
        std::int64_t count = 0;
        // from_chars skips no spaces and stops at the first character that does not fit, so end
        // must reach the end of the text. "12x" stops at the x and is refused, "0" and "-3" fail
        // the test for at least 1, and a number too large for 64 bits sets error.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (value.empty() || error != std::errc() || end != value.data() + value.size() || count < 1)
            fail(AfxTranslateText("CVistrelCommandLineInfo", kLastNeedsCount));
        else
            m_nLast = count;
    } else {
        // ParseParam passes only view, last or column, so what is left here is column. A new
        // switch with a value needs a branch of its own before this one.
        if (value.empty())
            fail(AfxTranslate("CVistrelCommandLineInfo", "The option --column needs a column's name or number."));
        m_strColumn = value;
    }
}

void CVistrelCommandLineInfo::ParseParam(const std::string& param, bool bFlag, bool bLast)
{
    // Taking the waiting switch also empties m_pending, so the parameter after this value is read
    // normally again.
    if (!m_pending.empty()) {
        // The value of the switch before, whatever it looks like.
        const std::string option = std::exchange(m_pending, std::string());
        // A flag gets a dash back in front: "5" with bFlag set becomes "-5", which --last then
        // refuses instead of counting 5 values.
        takeValue(option, bFlag ? "-" + param : param);
    } else if (bFlag) {
        // Without '=' the position is npos and name is the whole parameter. Only the first '='
        // splits, so "column=a=b" asks for the column "a=b".
        const std::size_t equals = param.find('=');
        const std::string name = param.substr(0, equals);
        if (name == "view" || name == "column" || name == "last") {
            if (equals != std::string::npos)
                takeValue(name, param.substr(equals + 1));
            else if (bLast)
                fail(name == "last"   ? AfxTranslateText("CVistrelCommandLineInfo", kLastNeedsCount)
                     : name == "view" ? AfxFormatText(AfxTranslate("CVistrelCommandLineInfo",
                                                                   "The option --view needs a value: %1."),
                                                      WindowKindNames())
                                      : AfxTranslate("CVistrelCommandLineInfo",
                                                     "The option --column needs a value: a column's name or number."));
            else
                m_pending = name;
        } else if (param == "follow") {
            // Compared as a whole, so "follow=1" does not match and goes to the base class.
            m_bFollow = true;
        } else if (param == "fit") {
            m_bFit = true;
        } else {
            CCommandLineInfo::ParseParam(param, bFlag, bLast);
        }
    } else {
        CCommandLineInfo::ParseParam(param, bFlag, bLast);
    }
    // Tested at the last parameter only, since a file may follow its switches, and after the
    // branches above, so that this parameter counts too: "--last 5" alone has set m_nLast to 5 and
    // is refused for want of a file. With several such switches, --follow picks the message before
    // --fit and --last, and these before --view and --column.
    if (bLast && m_strFileName.empty()
        && (m_bFollow || m_bFit || m_nLast > 0 || !m_strView.empty() || !m_strColumn.empty()))
        fail(m_bFollow ? AfxTranslate("CVistrelCommandLineInfo", "The option --follow needs a file to follow.")
               : m_bFit || m_nLast > 0
               ? AfxTranslate("CVistrelCommandLineInfo", "The options --fit and --last need a file.")
               : AfxTranslate("CVistrelCommandLineInfo", "The options --view and --column need a file."));
}
