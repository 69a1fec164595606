// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/ResourceSet.h"
#include "framework/documents/DocTemplate.h"
#include "views/WindowKindTable.h"

#include <QString>
#include <QStringList>

#include <span>

// The tests give the four kinds' texts as they are; a kind added after them (a row of
// WindowKinds() past the fourth) joins the lists that name every kind in its row's words.
inline std::span<const WindowKind> LaterKinds() { return WindowKinds().subspan(4); }

// The File Open and Save As filters of the later kinds, in the table's order.
inline QStringList LaterKindsFilters()
{
    QStringList filters;
    for (const WindowKind& kind : LaterKinds())
        filters << QString::fromStdString(AfxExtractSubString(kind.documentString, CDocTemplate::filterName));
    return filters;
}
