// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ViewKinds.h"

#include "bench/BareCharts.h"
#include "framework/core/RuntimeClass.h"
#include "views/charts/BarChartView.h"
#include "views/charts/ColumnChartView.h"
#include "views/charts/LinesMarkersView.h"
#include "views/data/VistrelView.h"

const std::vector<ViewKind>& ViewKinds()
{
    static const std::vector<ViewKind> kinds{
        {"data", [] { return RuntimeClassOf<CVistrelView>(); }, BareDataView, ".dv"},
        {"lines", [] { return RuntimeClassOf<CLinesMarkersView>(); }, BareLinesMarkers, ".lm"},
        {"columns", [] { return RuntimeClassOf<CColumnChartView>(); }, BareColumnChart, ".cc"},
        {"bars", [] { return RuntimeClassOf<CBarChartView>(); }, BareBarChart, ".bc"},
    };
    return kinds;
}
