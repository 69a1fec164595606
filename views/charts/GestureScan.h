// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "framework/windows/EntryModel.h"
#include "views/charts/GesturePrompts.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <vector>

// The scans of the four chart gestures over a view's copy of the series and the
// rectangles of its last paint. Every position is tested, from 0 upwards, against the
// rectangle stored at that position, so a click in several rectangles hits each of
// their entries. Each scan is one pass over the series, whatever the number of hits.
//
// A refusal's message is shown once per scan, at the first entry refused; the entries
// refused after it stay as they are without another message.
namespace GestureText {
// In English; the scans show them in the user's language (context "GestureText").
inline constexpr const char* kAboveMaximum = QT_TRANSLATE_NOOP("GestureText", "Value cannot be greater than 100");
inline constexpr const char* kBelowMinimum = QT_TRANSLATE_NOOP("GestureText", "Value cannot be less than 0!");
inline constexpr const char* kLastEntry = QT_TRANSLATE_NOOP("GestureText", "Must have at least 1 element remaining.");
} // namespace GestureText

// Adds 1 to every hit entry below 100; refuses those at 100 or more.
void IncrementHits(CArray<std::int32_t>& values, const CArray<CRect>& rects, HitRule rule, CPoint p,
                   CGesturePrompts& prompts);
// Subtracts 1 from every hit entry above 0; refuses those at 0 or less.
void DecrementHits(CArray<std::int32_t>& values, const CArray<CRect>& rects, HitRule rule, CPoint p,
                   CGesturePrompts& prompts);

// Which positions a click hits, for the scans that change no rectangle: sets hit to
// one flag (0 or 1) for each of the values' positions, tested against the rectangles of
// the last full paint. A scan asks again after its message, while which the window may
// have repainted.
using HitsOfPaint = std::function<void(std::vector<std::uint8_t>& hit)>;
// As above, with the hits told by hits.
void IncrementHits(CArray<std::int32_t>& values, const HitsOfPaint& hits, CGesturePrompts& prompts);
void DecrementHits(CArray<std::int32_t>& values, const HitsOfPaint& hits, CGesturePrompts& prompts);

// Inserts value after every hit entry, as a scan that inserts at i + 1 and goes on at
// i + 1 would: the rectangles are not moved, so position i + 1 is tested with the
// rectangle of the entry that stood there before (an inserted value is hit again when
// that rectangle is), and each insertion adds an empty rectangle at the end, which is
// never hit. Returns the number of values inserted.
std::int64_t InsertAfterHits(CArray<std::int32_t>& values, CArray<CRect>& rects, HitRule rule, CPoint p,
                             std::int32_t value);
// As above, with one flag (0 or 1) per position of values telling whether it is hit;
// the caller's entries follow the values' count.
std::int64_t InsertAfterHits(CArray<std::int32_t>& values, const std::vector<std::uint8_t>& hit, std::int32_t value);

// Removes every hit entry, as a scan that removes entry i and goes on at i + 1 would:
// the entry that moved down into position i is kept untested, and each removal drops
// the last rectangle, not the one at i. The only entry is never removed: it is refused.
void DeleteHits(CArray<std::int32_t>& values, CArray<CRect>& rects, HitRule rule, CPoint p,
                CGesturePrompts& prompts);
// As above, with one flag per position telling whether it is hit.
void DeleteHits(CArray<std::int32_t>& values, const std::vector<std::uint8_t>& hit, CGesturePrompts& prompts);
