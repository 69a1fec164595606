// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/CommandLineInfo.h"

#include "framework/core/Translate.h"

// Sorts the arguments into switches and file names and passes each to the virtual ParseParam,
// which records the result in the members. Parse resets those members first, so one object can
// take several command lines in turn. Parsing goes on after an error.
void CCommandLineInfo::Parse(const std::vector<std::string>& arguments)
{
    m_nShellCommand = FileNew;
    m_strFileName.clear();
    m_fileNames.clear();
    m_bShowHelp = m_bShowVersion = false;
    m_strError.clear();
    bool switches = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const bool last = i + 1 == arguments.size();
        // An empty argument is a value (of the option before it) or a file name, never
        // skipped: "--view ''" must not take the next argument as the view.
        if (switches && arg == "--") {
            switches = false;
            continue;
        }
        // A lone "-" has size 1 and so counts as a file name. "---" is nothing but dashes and
        // becomes an empty switch name, which the base ParseParam reports as unknown.
        if (switches && arg.size() > 1 && arg[0] == '-') {
            const std::size_t name = arg.find_first_not_of('-');
            ParseParam(name == std::string::npos ? std::string() : arg.substr(name), true, last);
        } else {
            ParseParam(arg, false, last);
        }
    }
}

void CCommandLineInfo::ParseParam(const std::string& param, bool bFlag, bool)
{
    if (bFlag) {
        if (param == "help" || param == "h") {
            m_bShowHelp = true;
            return;
        }
        if (param == "version") {
            m_bShowVersion = true;
            return;
        }
        // Only the first error is kept; later ones do not overwrite it.
        if (m_strError.empty())
            m_strError = AfxFormatText(AfxTranslate("CCommandLineInfo", "Unknown option --%1."), param);
        return;
    }
    if (param.empty()) {
        if (m_strError.empty())
            m_strError = AfxTranslate("CCommandLineInfo", "An empty argument is no file name.");
        return;
    }
    // Empty names have returned above, so an empty m_strFileName means that no file was named yet.
    if (m_strFileName.empty())
        m_strFileName = param;
    m_fileNames.push_back(param);
    m_nShellCommand = FileOpen;
}
