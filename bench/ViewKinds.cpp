// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ViewKinds.h"

#include "bench/BareCharts.h"
#include "resources/ResourceIds.h"
#include "views/WindowKindTable.h"

#include <map>

const std::vector<ViewKind>& ViewKinds()
{
    static const std::vector<ViewKind> kinds = [] {
        // The bare rendering of each kind's picture, by its template id.
        const std::map<UINT, decltype(ViewKind::bare)> bare{{IDR_DATAVIEW, BareDataView},
                                                            {IDR_LINESMARKERS, BareLinesMarkers},
                                                            {IDR_COLUMNCHART, BareColumnChart},
                                                            {IDR_BARCHART, BareBarChart}};
        // A kind of window without a bare rendering is not measured.
        std::vector<ViewKind> made;
        for (const WindowKind& kind : WindowKinds())
            if (const auto it = bare.find(kind.templateId); it != bare.end())
                made.push_back({kind.viewName, kind.viewClass, it->second});
        return made;
    }();
    return kinds;
}
