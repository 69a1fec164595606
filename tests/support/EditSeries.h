// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/VistrelDoc.h"
#include "framework/core/Array.h"

#include <cstdint>
#include <utility>

// Edits the document's series as a view's write-back does: change(values) edits a copy,
// which then becomes the series; the document is modified and its views copy it.
template <class Change>
void EditSeries(CVistrelDoc& doc, Change change)
{
    CArray<std::int32_t> values = doc.Series();
    change(values);
    doc.EditSeries(std::move(values));
}
