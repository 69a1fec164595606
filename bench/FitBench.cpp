// SPDX-License-Identifier: GPL-3.0-or-later
// A fitted paint of each chart into an image, alternating with a bare QPainter function
// that draws the same minimum-maximum columns the plain way (bench/BareFitted.h), on the
// same series, at the same size; each pair is checked to be the same pixels.

#include "bench/Alternating.h"
#include "bench/Ratios.h"
#include "bench/ViewKinds.h"
#include "document/VistrelDoc.h"
#include "framework/application/ViewRenderer.h"
#include "views/charts/ChartView.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A slow wave with noise, so that the columns' extremes differ from column to column.
std::vector<std::int32_t> waveValues(std::int64_t n)
{
    std::mt19937 generator(35);
    std::uniform_int_distribution<std::int32_t> noise(-8, 8);
    std::vector<std::int32_t> values(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t phase = (i * 400 / std::max<std::int64_t>(n, 1)) % 200;
        values[std::size_t(i)] = std::int32_t(10 + (phase < 100 ? phase : 200 - phase) * 8 / 10) + noise(generator);
    }
    return values;
}

void FittedPaint(benchmark::State& state, const ViewKind& kind)
{
    const std::vector<std::int32_t> values = waveValues(state.range(0));
    auto* doc = new CVistrelDoc;
    CArray<std::int32_t> series;
    series.Append(values.data(), std::int64_t(values.size()));
    doc->SetSeries(std::move(series));
    const CViewRenderer renderer(doc, kind.viewClass(), CSize(kWidth, kHeight));
    dynamic_cast<CChartView*>(renderer.GetView())->SetFitted(true);
    QImage view(kWidth, kHeight, QImage::Format_RGB32), bare(kWidth, kHeight, QImage::Format_RGB32);
    RunAlternating(
        state,
        [&] {
            QPainter painter(&view);
            renderer.Paint(painter);
        },
        [&] {
            QPainter painter(&bare);
            kind.bareFitted(painter, values, kWidth, kHeight);
        },
        [&] { return view == bare; });
}

} // namespace

int main(int argc, char** argv)
{
    // The kinds that have a fitted layout, in the table's order.
    for (const ViewKind& kind : ViewKinds()) {
        if (kind.bareFitted == nullptr)
            continue;
        const std::string name = std::string("FittedPaint_") + kind.name;
        benchmark::RegisterBenchmark(name.c_str(), FittedPaint, kind)
            ->Arg(1000)
            ->Arg(1000000)
            ->Arg(10000000)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        AddRatio(name, "", 1.25);
    }
    return RunBenchmarks(argc, argv, true);
}
