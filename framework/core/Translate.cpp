// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/Translate.h"

#include <QCoreApplication>
#include <QString>

#include <initializer_list>

namespace {

// The arguments go in as bytes: a file name in a message need not be UTF-8.
std::string formatText(const std::string& pattern, std::initializer_list<const std::string*> args)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A placeholder is a % and one digit from 1 to 9, so "%12" is %1 followed by a plain 2.
        // The length check keeps a % at the very end as it is.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            // A number beyond the arguments given is copied as written: with two arguments "%3"
            // stays "%3".
            if (n < args.size()) {
                out += *args.begin()[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

std::string AfxTranslate(const char* context, const char* sourceText)
{
    return QCoreApplication::translate(context, sourceText).toStdString();
}

std::string AfxTranslateText(const char* context, const std::string& sourceText)
{
    // An empty text is returned without a lookup, so an empty caption or label stays empty
    // whatever the catalogues hold.
    if (sourceText.empty())
        return sourceText;
    return QCoreApplication::translate(context, sourceText.c_str()).toStdString();
}

std::string AfxFormatText(const std::string& pattern, const std::string& a1)
{
    // The list holds pointers to the caller's strings, which outlive the call, so no argument is
    // copied on the way in.
    return formatText(pattern, {&a1});
}

std::string AfxFormatText(const std::string& pattern, const std::string& a1, const std::string& a2)
{
    return formatText(pattern, {&a1, &a2});
}

std::string AfxFormatText(const std::string& pattern, const std::string& a1, const std::string& a2,
                          const std::string& a3)
{
    return formatText(pattern, {&a1, &a2, &a3});
}

std::string AfxFormatText(const std::string& pattern, const std::string& a1, const std::string& a2,
                          const std::string& a3, const std::string& a4)
{
    return formatText(pattern, {&a1, &a2, &a3, &a4});
}
