// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Translate.h"
#include "framework/files/CommandLineInfo.h"

#include <cstdint>
#include <string>

// The program's command line: [--view KIND] [--column COLUMN] [--follow] [FILE]...
//   --view KIND                       the kind of window FILE opens in (else by its extension),
//                                     a viewName of WindowKinds()
//   --column NAME|N                   the column of a CSV table that is the series
//   --follow                          keep the document in step with a file that grows
//   --fit                             charts in the fitted layout (every entry in the window)
//   --last N                          charts show the last N values, fitted
// A switch's value follows it, or is joined to it by '=' ("--view=lines").
class CVistrelCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(const std::string& param, bool bFlag, bool bLast) override;

    std::string m_strView;
    std::string m_strColumn;
    bool m_bFollow = false;
    bool m_bFit = false;
    std::int64_t m_nLast = 0;  // --last: the count of values a chart shows, 0 for all
    static constexpr const char* kLastNeedsCount =
        QT_TRANSLATE_NOOP("CVistrelCommandLineInfo", "The option --last needs a count of values from 1.");

    // What --help prints: the usage, the options and the exit statuses.
    static std::string HelpText();
    // What --version prints for program (vistrel, vistrel-render): version and licence.
    static std::string VersionText(const std::string& program);

private:
    void takeValue(const std::string& option, const std::string& value);
    void fail(const std::string& message);
    std::string m_pending;  // a switch whose value comes next
};
