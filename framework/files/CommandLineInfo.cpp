#include "framework/files/CommandLineInfo.h"

void CCommandLineInfo::Parse(const std::vector<std::string>& arguments)
{
    m_nShellCommand = FileNew;
    m_strFileName.clear();
    for (const std::string& arg : arguments) {
        if (arg.empty())
            continue;
        // The first plain argument names the file; the program has no switches.
        if (m_strFileName.empty()) {
            m_strFileName = arg;
            m_nShellCommand = FileOpen;
        }
    }
}
