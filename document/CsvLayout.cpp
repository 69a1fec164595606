// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvLayout.h"

#include <algorithm>
#include <charconv>

// Never fewer digits than the value needs: 123456 in the form "5e0" is "1.23456e5", so
// that the text reads back as the same value.
std::string CCsvLayout::FormatValue(std::int32_t value) const
{
    char digits[16];
    // Widened before the sign is dropped, since -2147483648 has no positive counterpart in 32
    // bits. The magnitude then has at most 10 digits.
    const std::int64_t magnitude = value < 0 ? -std::int64_t(value) : std::int64_t(value);
    const std::size_t length = std::size_t(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    std::string text = value < 0 ? "-" : "";
    switch (notation) {
    case Notation::plain:
        text.append(digits, length);
        break;
    case Notation::fixed:
        text.append(digits, length);
        text += decimalComma ? ',' : '.';
        // The value is whole, so its decimals are zeros: 5 with 3 decimals is "5.000", and with 0
        // decimals it keeps the bare point, "5.".
        text.append(std::size_t(std::max(decimals, 0)), '0');
        break;
    case Notation::scientific: {
        std::size_t needed = length - 1;  // the digits after the first, less trailing zeros
        // For 1200, needed goes from 3 to 1, which gives "1.2e3". For 0 it starts at 0 and the
        // loop does not run.
        while (needed > 0 && digits[needed] == '0')
            --needed;
        const std::size_t places = std::max(std::size_t(std::max(decimals, 0)), needed);
        text += digits[0];
        if (places > 0) {
            text += decimalComma ? ',' : '.';
            // Places past the value's own digits are filled with zeros: 12 with 3 decimals is
            // "1.200e1".
            for (std::size_t i = 1; i <= places; ++i)
                text += i < length ? digits[i] : '0';
        }
        text += upperCaseE ? 'E' : 'e';
        if (exponentSign)
            text += '+';
        // The exponent of a whole number is its digit count less one, so it is not negative and
        // '+' is the one sign it can need.
        const std::string exponent = std::to_string(length - 1);
        text.append(std::size_t(std::max(0, exponentDigits - int(exponent.size()))), '0');
        text += exponent;
        break;
    }
    }
    return text;
}

std::string CCsvLayout::OtherColumns() const
{
    std::string list;
    for (int c = 1; c <= columns; ++c) {
        if (c == valueColumn)
            continue;
        const std::size_t at = std::size_t(c - 1);
        // The list of names may be shorter than the table is wide, so the place is checked before
        // the name is looked up.
        const std::string name = at < columnNames.size() && !columnNames[at].empty() ? columnNames[at] : std::to_string(c);
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}
