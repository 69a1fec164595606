// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ViewKinds.h"

#include "bench/BareCharts.h"
#include "bench/BareFitted.h"
#include "resources/ResourceIds.h"
#include "views/WindowKindTable.h"

#include <map>
#include <utility>

const std::vector<ViewKind>& ViewKinds()
{
    static const std::vector<ViewKind> kinds = [] {
        // The bare renderings of each kind's picture, by its template id: as laid out at
        // first and fitted.
        const std::map<UINT, std::pair<ViewKind::Bare, ViewKind::Bare>> bare{
            {IDR_DATAVIEW, {BareDataView, nullptr}},
            {IDR_LINESMARKERS, {BareLinesMarkers, BareFittedLines}},
            {IDR_COLUMNCHART, {BareColumnChart, BareFittedColumns}},
            {IDR_BARCHART, {BareBarChart, BareFittedBars}}};
        // A kind of window without a bare rendering is not measured.
        std::vector<ViewKind> made;
        for (const WindowKind& kind : WindowKinds())
            if (const auto it = bare.find(kind.templateId); it != bare.end())
                made.push_back({kind.viewName, kind.viewClass, it->second.first, it->second.second});
        return made;
    }();
    return kinds;
}
