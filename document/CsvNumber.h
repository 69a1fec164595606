// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvLayout.h"

#include <algorithm>
#include <cstdint>

// The text of one cell read as a whole number, a byte at a time, keeping nothing of the
// text: a sign, digits with a point among them, an exponent, blanks before and after
// (5, +5, -5, 5.0, 5., 5e0, 0.5e1, 5.000000000000000000e+00; 5,0 where a comma is the
// decimal point). Of the digits no more are
// kept than a 64-bit number holds, so a long text costs nothing, and the number tells
// one beyond 32 bits or with a fraction from a text that is no number at all.
class CCsvNumber {
public:
    enum class Kind : std::uint8_t { number, outOfRange, fraction, text };
    struct Result {
        Kind kind = Kind::text;
        std::int32_t value = 0;  // for a number
    };
    // How a number was written, so that others can be written alike.
    struct Form {
        CCsvLayout::Notation notation = CCsvLayout::Notation::plain;
        int decimals = 0;
        bool commaPoint = false;
        bool upperCaseE = false;
        bool exponentSign = false;
        int exponentDigits = 0;
        // Makes the layout write its values in this form.
        void WriteTo(CCsvLayout& layout) const;
    };
    // What one cell's bytes hold, and how the number was written.
    struct Scanned {
        Result number;
        const char* end = nullptr;  // where the scan stopped
        Form form;
    };

    // The scan of one cell, a pure function of its bytes: from p up to end or the first
    // byte that stops says ends the cell. Both the reader's quick way and the tools
    // around it (CCsvPrelude, CCsvPatchWriter) scan a cell so; the reader's long way
    // feeds the same machine a byte at a time (Take), as its pieces come.
    template <class Stops>
    static Scanned ScanUntil(const char* p, const char* end, bool decimalComma, const Stops& stops);
    static Scanned Scan(const char* p, const char* end, bool decimalComma = false)
    {
        return ScanUntil(p, end, decimalComma, [](unsigned char) { return false; });
    }

    // Starts a new cell; with decimalComma a comma is the decimal point as well.
    void Begin(bool decimalComma = false)
    {
        *this = CCsvNumber();
        m_decimalComma = decimalComma;
    }
    // The cell's next byte.
    void Take(unsigned char c);
    // The digits from p on (before end) that go on the mantissa just begun, taken as Take
    // would take them; returns where they end.
    const char* TakeDigits(const char* p, const char* end);
    // Makes the cell no number, whatever follows (text after a closing quote).
    void Spoil() { m_state = State::bad; }
    // What the bytes taken are.
    Result Read() const;

    // How the number was written.
    Form Written() const;

private:
    enum class State : std::uint8_t { start, sign, integer, fraction, mark, expSign, exponent, end, bad };
    static constexpr std::int64_t kExponentCap = 100000000;

    void takeMantissaDigit(unsigned d);

    State m_state = State::start;
    bool m_decimalComma = false;
    bool m_negative = false;
    bool m_nonzero = false;        // a digit other than 0 seen
    std::uint64_t m_mantissa = 0;  // the digits from the first to the last that is not 0
    int m_span = 0;                // how many those are (20: more than 19)
    std::int64_t m_mantissaDigits = 0;
    std::int64_t m_zeros = 0;      // zeros after the last digit that is not 0
    std::int64_t m_fractionDigits = 0;
    std::int64_t m_exponent = 0;
    bool m_exponentNegative = false;
    bool m_point = false;
    bool m_commaPoint = false;  // the point was a decimal comma
    bool m_hasExponent = false;
    bool m_upperCaseE = false;
    bool m_exponentSign = false;
    int m_exponentDigits = 0;
};

// Defined here and always inline, as the reader takes every byte of a cell through it.
[[gnu::always_inline]] inline void CCsvNumber::Take(unsigned char c)
{
    const bool blank = c == ' ' || c == '\t';
    const unsigned d = c - unsigned('0');
    switch (m_state) {
    case State::start:
        if (blank)
            return;
        if (c == '+' || c == '-') {
            m_negative = c == '-';
            m_state = State::sign;
            return;
        }
        [[fallthrough]];
    case State::sign:
    case State::integer:
    case State::fraction:
        if (d < 10) {
            if (m_state == State::fraction)
                ++m_fractionDigits;
            else
                m_state = State::integer;
            takeMantissaDigit(d);
            return;
        }
        if ((c == '.' || (c == ',' && m_decimalComma)) && m_state != State::fraction) {
            m_state = State::fraction;
            m_point = true;
            m_commaPoint = c == ',';
            return;
        }
        // An exponent, or blanks to the end, only after a digit.
        if ((c == 'e' || c == 'E') && m_mantissaDigits > 0) {
            m_state = State::mark;
            m_hasExponent = true;
            m_upperCaseE = c == 'E';
            return;
        }
        m_state = blank && m_mantissaDigits > 0 ? State::end : State::bad;
        return;
    case State::mark:
        if (c == '+' || c == '-') {
            m_exponentNegative = c == '-';
            m_exponentSign = true;
            m_state = State::expSign;
            return;
        }
        [[fallthrough]];
    case State::expSign:
    case State::exponent:
        if (d < 10) {
            m_state = State::exponent;
            ++m_exponentDigits;
            m_exponent = std::min(m_exponent * 10 + d, kExponentCap);
            return;
        }
        m_state = blank && m_state == State::exponent ? State::end : State::bad;
        return;
    case State::end:
        if (!blank)
            m_state = State::bad;
        return;
    case State::bad:
        return;
    }
}

inline const char* CCsvNumber::TakeDigits(const char* p, const char* end)
{
    if (m_state != State::integer && m_state != State::fraction)
        return p;
    const bool fraction = m_state == State::fraction;
    for (unsigned d; p < end && (d = unsigned((unsigned char)*p) - '0') < 10; ++p) {
        m_fractionDigits += fraction;
        takeMantissaDigit(d);
    }
    return p;
}

// A digit of the mantissa: zeros after the last other digit wait, since only a digit that
// follows them makes them part of the digits kept.
inline void CCsvNumber::takeMantissaDigit(unsigned d)
{
    ++m_mantissaDigits;
    if (d == 0) {
        m_zeros += m_nonzero;
        return;
    }
    if (!m_nonzero) {
        m_nonzero = true;
        m_mantissa = d;
        m_span = 1;
    } else if (m_span + m_zeros + 1 <= 19) {
        for (std::int64_t z = 0; z < m_zeros; ++z)
            m_mantissa *= 10;
        m_mantissa = m_mantissa * 10 + d;
        m_span += int(m_zeros) + 1;
    } else {
        m_span = 20;  // more than any 32-bit value has
    }
    m_zeros = 0;
}

// Inline, so that a scan whose form is not asked for does not work it out.
inline CCsvNumber::Form CCsvNumber::Written() const
{
    Form form;
    form.notation = m_hasExponent ? CCsvLayout::Notation::scientific
        : m_point                 ? CCsvLayout::Notation::fixed
                                  : CCsvLayout::Notation::plain;
    form.decimals = int(std::min<std::int64_t>(m_fractionDigits, 100));
    form.commaPoint = m_commaPoint;
    form.upperCaseE = m_upperCaseE;
    form.exponentSign = m_exponentSign;
    form.exponentDigits = m_exponentDigits;
    return form;
}

template <class Stops>
CCsvNumber::Scanned CCsvNumber::ScanUntil(const char* p, const char* end, bool decimalComma, const Stops& stops)
{
    CCsvNumber number;
    number.Begin(decimalComma);
    while (p < end && !stops((unsigned char)*p)) {
        number.Take((unsigned char)*p++);
        p = number.TakeDigits(p, end);
    }
    return {number.Read(), p, number.Written()};
}
