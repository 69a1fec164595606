// SPDX-License-Identifier: GPL-3.0-or-later
// The chart layouts of one paint for series of growing length in a 600 x 400 window.

#include "bench/Ratios.h"
#include "views/charts/BarChartLayout.h"
#include "views/charts/ColumnChartLayout.h"
#include "views/charts/LinesMarkersLayout.h"

#include <benchmark/benchmark.h>

namespace {

// Times the Compute function of three chart layouts on the same rising pattern of values. The
// pattern restarts after 100, so a series of 20 reaches only 19 and the longer ones all have a
// highest value of 100.
CArray<std::int32_t> series(std::int64_t n)
{
    CArray<std::int32_t> values;
    for (std::int64_t i = 0; i < n; ++i)
        values.Add(std::int32_t(i % 101));
    return values;
}

template <class Layout>
void Compute(benchmark::State& state)
{
    // Built before the loop, so that only the layout is timed.
    const CArray<std::int32_t> values = series(state.range(0));
    const CRect client{0, 0, 600, 400};
    for (auto _ : state) {
        Layout layout = Layout::Compute(client, values);
        benchmark::DoNotOptimize(layout);
    }
    // Counts values and not layouts, so the rates of different lengths can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Compute<BarChartLayout>)->Arg(20)->Arg(1000)->Arg(100000);
BENCHMARK(Compute<ColumnChartLayout>)->Arg(20)->Arg(1000)->Arg(100000);
BENCHMARK(Compute<LinesMarkersLayout>)->Arg(20)->Arg(1000)->Arg(100000);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, false); }
