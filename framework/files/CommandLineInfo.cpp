/*
 * Parse resets the results, sorts each non-empty argument into switch or plain parameter and hands
 * it to the virtual ParseParam, which sets the file name, the command or the error.
 */
#include "framework/files/CommandLineInfo.h"

void CCommandLineInfo::Parse(const std::vector<std::string>& arguments)
{
    m_nShellCommand = FileNew;
    m_strFileName.clear();
    m_strError.clear();
    bool switches = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const bool last = i + 1 == arguments.size();
        if (arg.empty())
            continue;
        if (switches && arg == "--") {
            switches = false;
            continue;
        }
        // A lone "-" fails the size test and counts as a plain parameter.
        if (switches && arg.size() > 1 && arg[0] == '-') {
            // An argument of dashes only, such as "---", gives an empty switch name.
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
        // The first unknown switch is the one reported.
        if (m_strError.empty())
            m_strError = "Unknown option --" + param + ".";
        return;
    }
    // The first plain argument names the file.
    if (m_strFileName.empty()) {
        m_strFileName = param;
        m_nShellCommand = FileOpen;
    }
}
