#include "bench/ViewKinds.h"

#include "bench/BareCharts.h"
#include "framework/RuntimeClass.h"
#include "views/data/VistrelView.h"

const std::vector<ViewKind>& ViewKinds()
{
    static const std::vector<ViewKind> kinds{
        {"data", [] { return RuntimeClassOf<CVistrelView>(); }, BareDataView, ".dv"},
    };
    return kinds;
}
