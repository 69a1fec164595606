// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/DigitGroups.h"

#include <QLocale>

namespace {

std::string groupedInThrees(std::int64_t n)
{
    // -(n + 1) cannot overflow even for the lowest value; adding the unsigned 1 restores the
    // magnitude: -5 gives 4 + 1.
    const std::string digits = std::to_string(n < 0 ? -(n + 1) + std::uint64_t(1) : std::uint64_t(n));
    std::string out = n < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits left: 12345 gets its comma at i = 2, with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

std::string AfxGroupDigits(std::int64_t n)
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return groupedInThrees(n);
    return locale.toString(qlonglong(n)).toStdString();
}
