// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/WindowKindTable.h"

#include "framework/core/ResourceSet.h"
#include "framework/core/RuntimeClass.h"
#include "resources/ResourceIds.h"
#include "resources/VistrelResources.h"
#include "views/charts/BarChartView.h"
#include "views/charts/ColumnChartView.h"
#include "views/charts/LinesMarkersView.h"
#include "views/data/VistrelView.h"

#include <QtGlobal>

namespace {

// The document strings' seven fields: window title, file-new name, filter name, extension,
// file type id and its name. The extension and the file type id stay as they are.
const WindowKind kKinds[] = {
    {"data", IDR_DATAVIEW, ID_WINDOW_NEW, QT_TRANSLATE_NOOP("Menu", "&New Data View"),
     QT_TRANSLATE_NOOP("String", "Open active document to Data view"),
     QT_TRANSLATE_NOOP("String", "\nData View \nData View\nData View Files (*.dv)\n.dv\n"
                                 "DataView.Document\nData View Document"),
     KindMenu::None, "129", [] { return RuntimeClassOf<CVistrelView>(); }},
    {"lines", IDR_LINESMARKERS, ID_NEW_LINES_MARKERS_VIEW, QT_TRANSLATE_NOOP("Menu", "New &Lines and Markers View"),
     QT_TRANSLATE_NOOP("String", "Open active document to Lines and Markers view"),
     QT_TRANSLATE_NOOP("String", "\nLines And Markers View \nLines And Markers\n"
                                 "Lines And Markers (*.lm)\n.lm\n"
                                 "LinesAndMarkers.Document\nLines And Markers Document"),
     KindMenu::Line, "130", [] { return RuntimeClassOf<CLinesMarkersView>(); }},
    {"columns", IDR_COLUMNCHART, ID_NEW_COLUMNS_VIEW, QT_TRANSLATE_NOOP("Menu", "New Columns Vi&ew"),
     QT_TRANSLATE_NOOP("String", "Open active document in Columns view"),
     QT_TRANSLATE_NOOP("String", "\nColumn Chart View \nColumn Chart\nColumn Chart (*.cc)\n"
                                 ".cc\nColumnChart.Document\nColumn Chart Document"),
     KindMenu::Block, "131", [] { return RuntimeClassOf<CColumnChartView>(); }},
    {"bars", IDR_BARCHART, ID_NEW_BARS_VIEW, QT_TRANSLATE_NOOP("Menu", "New Ba&rs View"),
     QT_TRANSLATE_NOOP("String", "Open active document in Bars view"),
     QT_TRANSLATE_NOOP("String", "\nBar Chart View \nBar Chart\nBar Chart (*.bc)\n.bc\n"
                                 "BarChart.Document\nBar Chart Document"),
     KindMenu::Block, "132", [] { return RuntimeClassOf<CBarChartView>(); }},
};

} // namespace

// The span points into the static table and copies nothing, so it and pointers to its rows stay
// valid while the program runs. The order is that of the rows: data, lines, columns, bars.
std::span<const WindowKind> WindowKinds() { return kKinds; }

std::string WindowKindNames()
{
    std::string names;
    // The separator goes before each name but the first, which finds names still empty; the result
    // is "data, lines, columns, bars".
    for (const WindowKind& kind : kKinds)
        names += (names.empty() ? "" : ", ") + std::string(kind.viewName);
    return names;
}

// Names are compared whole and with their case: "bars" finds the bar chart's row, while "Bars" and
// "bar" give null, which the caller has to check for.
const WindowKind* FindWindowKind(std::string_view viewName)
{
    for (const WindowKind& kind : kKinds)
        if (viewName == kind.viewName)
            return &kind;
    return nullptr;
}

// Null means that the command is not one of the kinds'; CSeriesView::OnCommandRange relies on it
// to pass other commands to its base class. The first matching row wins, so each row needs a
// command id of its own.
const WindowKind* WindowKindOfCommand(UINT id)
{
    for (const WindowKind& kind : kKinds)
        if (id == kind.windowCommand)
            return &kind;
    return nullptr;
}

const CResourceSet& VistrelResources()
{
    // Built on the first call and kept, so later calls return the same object and references to it
    // stay valid. The resources come from the same rows that the lookups above search, so a kind
    // added to the table reaches both.
    static const CResourceSet resources = BuildVistrelResources(kKinds);
    return resources;
}
