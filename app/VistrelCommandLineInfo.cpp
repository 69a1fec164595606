/*
 * Reads the program's own switches and hands every other parameter to CCommandLineInfo. Parameters
 * come one at a time, so a switch that still waits for its value is kept in m_pending until the
 * next call. Errors do not stop the parsing: they are left in m_strError for the caller to check.
 */
#include "app/VistrelCommandLineInfo.h"

#include <iterator>
#include <utility>

namespace {

std::string viewList()
{
    std::string list;
    for (const char* name : CVistrelCommandLineInfo::kViewNames)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

} // namespace

int CVistrelCommandLineInfo::ViewIndex(const std::string& name)
{
    for (int i = 0; i < int(std::size(kViewNames)); ++i)
        if (name == kViewNames[i])
            return i;
    return -1;
}

void CVistrelCommandLineInfo::fail(const std::string& message)
{
    // The first error wins. "--view=pie" without a file also fails the check for a missing file,
    // but the message about the unknown view stays.
    if (m_strError.empty())
        m_strError = message;
}

void CVistrelCommandLineInfo::takeValue(const std::string& option, const std::string& value)
{
    if (option == "view") {
        if (ViewIndex(value) < 0)
            fail("Unknown view \"" + value + "\": choose " + viewList() + ".");
        m_strView = value;
    } else {
        if (value.empty())
            fail("The option --column needs a column's name or number.");
        m_strColumn = value;
    }
}

void CVistrelCommandLineInfo::ParseParam(const std::string& param, bool bFlag, bool bLast)
{
    if (!m_pending.empty()) {
        // The value of the switch before, whatever it looks like.
        const std::string option = std::exchange(m_pending, std::string());
        // A value that begins with a dash arrives as a flag, so the dash is put back: the flag "3"
        // becomes the value "-3".
        takeValue(option, bFlag ? "-" + param : param);
    } else if (bFlag) {
        const std::size_t equals = param.find('=');
        // For "view=lines" equals is 4 and the name is "view". Without '=' it is npos, and substr
        // takes the whole parameter.
        const std::string name = param.substr(0, equals);
        if (name == "view" || name == "column") {
            if (equals != std::string::npos)
                takeValue(name, param.substr(equals + 1));
            else if (bLast)
                fail("The option --" + name + " needs a value"
                     + (name == "view" ? ": " + viewList() + "." : ": a column's name or number."));
            else
                m_pending = name;
        } else if (param == "follow") {
            m_bFollow = true;
        } else {
            CCommandLineInfo::ParseParam(param, bFlag, bLast);
        }
    } else {
        CCommandLineInfo::ParseParam(param, bFlag, bLast);
    }
    // This waits for the last parameter, so the switches may stand before or after the file.
    if (bLast && m_strFileName.empty() && (m_bFollow || !m_strView.empty() || !m_strColumn.empty()))
        fail(m_bFollow ? "The option --follow needs a file to follow." : "The options --view and --column need a file.");
}
