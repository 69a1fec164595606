// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvColumnChoice.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lower(std::string text)
{
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

CCsvColumnChoice::CCsvColumnChoice(std::string column) : m_text(std::move(column))
{
    while (!m_text.empty() && (m_text.back() == ' ' || m_text.back() == '\t'))
        m_text.pop_back();
    m_text.erase(0, std::min(m_text.find_first_not_of(" \t"), m_text.size()));
    // Nine digits at most fit an int, so stoi cannot throw; ten could overflow.
    if (!m_text.empty() && m_text.size() <= 9
        && std::all_of(m_text.begin(), m_text.end(), [](unsigned char c) { return unsigned(c - '0') < 10u; }))
        m_number = std::stoi(m_text);
}

// Gives a position counted from 1, or 0 for none; an exact match, the first if repeated, beats one
// ignoring case.
int CCsvColumnChoice::Find(const std::vector<std::string>& names, const std::vector<std::string>& raw) const
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == m_text || (i < raw.size() && raw[i] == m_text))
            return int(i) + 1;
    const std::string wanted = lower(m_text);
    int match = 0, matches = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (lower(names[i]) == wanted) {
            match = int(i) + 1;
            ++matches;
        }
    // Names Time and TIME both match time, giving 0, while TIME itself gives 2 above.
    return matches == 1 ? match : 0;
}
