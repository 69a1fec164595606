// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// The column of a table asked for (--column): a name of the header, or else a number
// from 1; blanks around it do not count.
class CCsvColumnChoice {
public:
    explicit CCsvColumnChoice(std::string column);

    bool Empty() const { return m_text.empty(); }
    // As given, trimmed.
    const std::string& Text() const { return m_text; }
    // As a number, or 0 when it is none.
    int Number() const { return m_number; }
    // Its place among the header's names, from 1, or 0: the first name it is exactly, as
    // shown or as its bytes stand (raw), or else the one name it is in any case.
    int Find(const std::vector<std::string>& names, const std::vector<std::string>& raw) const;

private:
    std::string m_text;
    int m_number = 0;
};
