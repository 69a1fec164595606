// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "framework/core/Types.h"
#include "framework/windows/EntryModel.h"

#include <cstdint>
#include <vector>

class FuzzedDataProvider;
struct CRuntimeClass;
class CView;

// What the gesture targets read from their input and check after every step.
using FuzzValues = std::vector<std::int32_t>;

// A Shift + left click on stacked entries inserts after each of them, doubling the
// series. The targets cancel the Add Y-Value dialog once the series is longer than
// this, so that an input measures the gestures, not the paints of millions of entries.
inline constexpr std::int64_t kFuzzMostEntriesToAddTo = 1 << 12;

// The kinds of view that the gesture targets show: the table's first four rows.
inline constexpr int kFuzzKinds = 4;
// The class of view kind 0 bar, 1 column, 2 lines, 3 data (those rows of WindowKinds()
// from the fourth back); the data list for any other number.
const CRuntimeClass* FuzzViewClass(int kind);
// A series of none to `most` entries (longer ones cut to `most`): values as edits make
// them, as a new document has them, at the edges, or anything a file holds; a few
// straight from the input. Inputs read alike whatever `most` is.
FuzzValues FuzzSeries(FuzzedDataProvider& in, std::size_t most);
// A client width or height from 0 to `most` (at least 1000), often one of the sizes
// where the layouts change. Inputs read alike whatever `most` is.
int FuzzClientLength(FuzzedDataProvider& in, int most = 4000);
// A click on or at the edge of a stored rectangle, anywhere in or around the client
// area, or anywhere at all.
CPoint FuzzClickPoint(FuzzedDataProvider& in, const CView& view, const CEntryModel& entries);

// The flags of a click: Ctrl, Shift, both or neither, now and then other buttons held.
UINT FuzzClickFlags(FuzzedDataProvider& in);

struct FuzzClick {
    bool left;
    UINT flags;
};
// Checks one step: values outside 0..100 only as loaded (or one step nearer to the
// range), never the last entry removed, and for a click only the changes its keys allow.
void CheckGestureStep(const FuzzValues& before, const FuzzValues& after, const FuzzClick* click, bool dataView);
