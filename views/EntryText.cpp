// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/EntryText.h"

#include "framework/core/DigitGroups.h"
#include "framework/core/Translate.h"

#include <algorithm>

// Puts entries into words by position and value: EntryName and EntryValue give the parts that
// EntriesText joins, and EntryRangeText sums up a stretch by its extremes. Positions count from 0
// in the arguments and from 1 in the text.
std::string EntryName(std::int64_t i) { return "X = " + std::to_string(i + 1); }

std::string EntryValue(const CArray<std::int32_t>& values, std::int64_t i) { return std::to_string(values[i]); }

std::string EntriesText(const CArray<std::int32_t>& values, const std::vector<std::int64_t>& named,
                        std::int64_t count)
{
    if (named.empty())
        return {};
    if (count == 1)
        return EntryName(named.front()) + ", Y = " + EntryValue(values, named.front());
    std::string text;
    for (std::int64_t i : named) {
        if (!text.empty())
            text += ", ";
        text += EntryName(i) + ": " + EntryValue(values, i);
    }
    // With 3 entries named out of a count of 15, the text ends in "and 12 more".
    if (count > std::int64_t(named.size()))
        text += AfxFormatText(AfxTranslate("EntriesText", ", \u2026 and %1 more"),
                              std::to_string(count - std::int64_t(named.size())));
    return text;
}

std::string EntryRangeText(const CArray<std::int32_t>& values, std::int64_t first, std::int64_t last)
{
    const std::int32_t* v = values.GetData();
    // last is inclusive, hence the + 1; the range must hold at least one entry, since both results
    // are dereferenced.
    const auto [lo, hi] = std::minmax_element(v + first, v + last + 1);
    const std::string from = AfxGroupDigits(first + 1), to = AfxGroupDigits(last + 1);
    if (*hi == *lo)
        return AfxFormatText("X = %1\u2013%2: %3", from, to, std::to_string(*lo));
    return AfxFormatText(AfxTranslate("EntriesText", "X = %1\u2013%2: %3 to %4"), from, to, std::to_string(*lo),
                         std::to_string(*hi));
}
