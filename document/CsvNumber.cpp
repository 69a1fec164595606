// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvNumber.h"

// Turns the state gathered by Take into a 32-bit result, using integers alone so that no digit is
// rounded, while WriteTo passes a number's written form to the layout.
CCsvNumber::Result CCsvNumber::Read() const
{
    const bool complete = m_state == State::integer || m_state == State::fraction || m_state == State::exponent
        || m_state == State::end;
    if (!complete || m_mantissaDigits == 0)
        return {};
    // Zero stays zero whatever its exponent or decimals.
    if (!m_nonzero)
        return {Kind::number, 0};
    // The value is the digits kept times ten to the power of scale.
    const std::int64_t scale = m_zeros - m_fractionDigits + (m_exponentNegative ? -m_exponent : m_exponent);
    // 1.20e2 keeps 12, with scale 1 - 2 + 2 = 1, giving 120; 1.5 has scale -1.
    if (scale < 0)
        return {Kind::fraction, 0};
    // Also bounds the loop below, so magnitude cannot overflow.
    if (m_span + scale > 10)
        return {Kind::outOfRange, 0};
    std::uint64_t magnitude = m_mantissa;
    for (std::int64_t s = 0; s < scale; ++s)
        magnitude *= 10;
    // The negative side reaches one further, to -2147483648.
    const std::uint64_t limit = m_negative ? std::uint64_t(1) << 31 : (std::uint64_t(1) << 31) - 1;
    if (magnitude > limit)
        return {Kind::outOfRange, 0};
    return {Kind::number, m_negative ? std::int32_t(-std::int64_t(magnitude)) : std::int32_t(magnitude)};
}

void CCsvNumber::Form::WriteTo(CCsvLayout& layout) const
{
    layout.notation = notation;
    layout.decimals = decimals;
    layout.decimalComma = commaPoint;
    layout.upperCaseE = upperCaseE;
    layout.exponentSign = exponentSign;
    layout.exponentDigits = std::max(1, exponentDigits);
}
