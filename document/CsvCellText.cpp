// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvCellText.h"

#include <algorithm>
#include <cstdio>

std::string CCsvCellText::Shown() const
{
    std::string shown = m_quoted ? "" : "\"";
    // m_trimmed counts the whole cell less its end blanks, even past the 24 bytes kept, so this
    // bound keeps the loop inside m_text.
    const std::size_t length = std::min(m_trimmed, kShown);
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = (unsigned char)m_text[i];
        if (c >= 0x20 && c < 0x7F) {
            shown += char(c);
        } else {
            // Room for four characters and the terminator: a tab becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    if (m_trimmed > kShown)
        shown += "...";
    if (!m_quoted)
        shown += '"';
    return shown;
}
