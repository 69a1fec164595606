// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvSeparator.h"

#include <algorithm>

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Whether the line that begins the bytes ends within them holding no quote and none of
// the bytes that may separate cells (tab, semicolon, comma).
bool tellsNoSeparator(const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        switch (data[i]) {
        case '\n':
        case '\r':
            return true;
        case '"':
        case '\t':
        case ';':
        case ',':
            return false;
        default:
            break;
        }
    }
    return false;
}

} // namespace

bool CCsvSeparator::Holds(const char* data, std::size_t size, std::int64_t line, bool blanksFixed)
{
    if (m_separator != 0 || m_looked)
        return false;
    // A line after the first, which may be a sep= line.
    if (blanksFixed || (line > 1 && tellsNoSeparator(data, size))) {
        m_looked = true;
        return false;
    }
    m_holding = true;
    m_quoted = false;
    return true;
}

std::size_t CCsvSeparator::Hold(const char* data, std::size_t size, bool& complete)
{
    std::size_t i = 0;
    for (; i < size; ++i) {
        if (data[i] == '"')
            m_quoted = !m_quoted;
        else if (isLineEnd(data[i]) && !m_quoted)
            break;
    }
    const std::size_t taken = std::min(i, kHeld - m_held.size());
    m_held.append(data, taken);
    complete = taken < i || i < size;
    return taken;
}

std::string CCsvSeparator::Release()
{
    m_holding = false;
    m_looked = true;
    std::string text;
    text.swap(m_held);
    return text;
}
