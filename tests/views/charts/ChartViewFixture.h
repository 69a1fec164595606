// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/VistrelDoc.h"
#include "framework/drawing/RecordingDC.h"
#include "tests/support/AppFixture.h"
#include "tests/views/charts/ChartTestSeries.h"
#include "views/charts/BarChartLayout.h"
#include "views/charts/BarChartView.h"
#include "views/charts/ColumnChartLayout.h"
#include "views/charts/ColumnChartView.h"
#include "views/charts/LinesMarkersLayout.h"
#include "views/charts/LinesMarkersView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The three chart kinds by the name File New offers them under.
enum class ChartKind { Bar, Column, Lines };

inline std::string NewKindName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Bar: return "Bar Chart";
    case ChartKind::Column: return "Column Chart";
    default: return "Lines And Markers";
    }
}

inline std::string KindName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Bar: return "Bar";
    case ChartKind::Column: return "Column";
    default: return "Lines";
    }
}

// The hit rectangles that a paint of this kind stores.
inline std::vector<CRect> LaidOutRects(ChartKind kind, const CRect& client, const CArray<std::int32_t>& values)
{
    switch (kind) {
    case ChartKind::Bar: return Bars(BarChartLayout::Compute(client, values), values);
    case ChartKind::Column: return Columns(ColumnChartLayout::Compute(client, values), values);
    default: return Markers(LinesMarkersLayout::Compute(client, values), values);
    }
}

// A running application whose File New made one chart window of a kind.
class ChartWindow {
public:
    explicit ChartWindow(ChartKind kind) : app({}, NewKindName(kind)), kind(kind)
    {
        view = dynamic_cast<CChartView*>(app.ActiveView());
        doc = app.ActiveDocument();
    }

    // Gives the document a series and lets every view copy it.
    void SetSeries(const std::vector<std::int32_t>& values)
    {
        doc->SetSeries(SeriesOf(values));
    }
    // Paints the view with a client area of w x h onto a recording surface.
    void Paint(CRecordingDC& dc, int w, int h)
    {
        SetClientSize(view, w, h);
        EXPECT_EQ(view->GetClientRect(), CRect(0, 0, w, h));
        dc.Clear();
        view->OnDraw(&dc);
    }
    std::vector<CRect> StoredRects() const
    {
        return view->GetEntries()->AllRects();
    }

    AppFixture app;
    ChartKind kind;
    CChartView* view = nullptr;
    CVistrelDoc* doc = nullptr;
};
