// SPDX-License-Identifier: GPL-3.0-or-later
// One paint of each view into an image, alternating with a bare QPainter function that
// draws the same picture the careful plain way (bench/BareCharts.h), on the same series,
// at the same size. Each case checks that both pictures are the same pixels and reports
// the bare loop's time and the ratio beside the view's time. Paint_ repaints an
// unchanged document, as an uncovered window does; PaintAfterEdit_ paints after each
// write to the view's copy, as the edit cycle does, so that nothing the last paint kept
// for the hit test still holds.

#include "bench/BareCharts.h"
#include "bench/BenchFiles.h"
#include "bench/Ratios.h"
#include "bench/ViewKinds.h"
#include "document/VistrelDoc.h"
#include "framework/application/ViewRenderer.h"
#include "views/SeriesView.h"
#include "views/charts/LinesMarkersView.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Goals: a small document paints within this ratio of its bare loop, where the fixed
// costs of the paint show; at 10^6 entries a paint takes at most this long.
constexpr double kRatioGoal = 1.3;
constexpr std::int64_t kSmall = 20;
constexpr double kMillisecondsGoal = 5.0;
constexpr std::int64_t kLarge = 1000000;  // the time goal is for this count
// Every pen's goal at ten times that.
constexpr double kHugeMillisecondsGoal = 50.0;
constexpr std::int64_t kHuge = 10000000;

CVistrelDoc* newDocument(const std::vector<std::int32_t>& values)
{
    auto* doc = new CVistrelDoc;
    CArray<std::int32_t> series;
    series.Append(values.data(), std::int64_t(values.size()));
    doc->SetSeries(std::move(series));
    return doc;
}

int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The medians of the view's and the bare loop's times in one run of a case.
struct Run {
    std::int64_t iterations;
    double view, bare;
};

// The runs of each case by view name and count: the measured ones and the shorter
// ones by which Google Benchmark finds how many iterations to measure.
std::map<std::pair<std::string, std::int64_t>, std::vector<Run>>& results()
{
    static std::map<std::pair<std::string, std::int64_t>, std::vector<Run>> r;
    return r;
}

// What one case paints: a view, after an edit or not, and for the lines chart a pen.
struct PaintCase {
    const ViewKind* kind;
    bool afterEdit;  // the view's copy is written to before each paint
    std::int32_t lineStyle = CLinesMarkersView::Solid;
    std::int32_t lineWidth = 1;
    std::string name;  // of the view and the pen, for the summary
};

Qt::PenStyle qtStyle(std::int32_t lineStyle)
{
    switch (lineStyle) {
    case CLinesMarkersView::Dash: return Qt::DashLine;
    case CLinesMarkersView::Dot: return Qt::DotLine;
    case CLinesMarkersView::DashDot: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

// afterEdit: before each paint the view's copy of the values is written to (with the
// same values), as an edit does, so that nothing stored by the last paint still holds.
void Paint(benchmark::State& state, const PaintCase& c)
{
    const ViewKind& kind = *c.kind;
    const bool afterEdit = c.afterEdit;
    const std::int64_t n = state.range(0);
    const std::vector<std::int32_t> values = SampleValues(n);
    const CViewRenderer renderer(newDocument(values), kind.viewClass(), CSize(kWidth, kHeight));
    auto* seriesView = dynamic_cast<CSeriesView*>(renderer.GetView());
    auto* linesView = dynamic_cast<CLinesMarkersView*>(renderer.GetView());
    if (linesView != nullptr) {
        linesView->m_lineStyle = c.lineStyle;
        linesView->m_lineWidth = c.lineWidth;
    }
    QImage view(kWidth, kHeight, QImage::Format_RGB32);
    QImage bare(kWidth, kHeight, QImage::Format_RGB32);
    auto paintView = [&] {
        QPainter painter(&view);
        renderer.Paint(painter);
    };
    auto paintBare = [&] {
        QPainter painter(&bare);
        if (linesView != nullptr)
            BareLinesMarkersWithPen(painter, values, kWidth, kHeight, qtStyle(c.lineStyle), c.lineWidth);
        else
            kind.bare(painter, values, kWidth, kHeight);
    };
    std::vector<double> viewTimes, bareTimes;
    bool viewFirst = true;
    for (auto _ : state) {
        if (afterEdit && seriesView != nullptr && n > 0)
            seriesView->SetValueAt(0, seriesView->Values()[0]);
        // The two take turns going first, so that neither always finds the other's caches.
        double tView = 0, tBare = 0;
        if (viewFirst) {
            tView = secondsOf(paintView);
            tBare = secondsOf(paintBare);
        } else {
            tBare = secondsOf(paintBare);
            tView = secondsOf(paintView);
        }
        viewFirst = !viewFirst;
        state.SetIterationTime(tView);
        viewTimes.push_back(tView);
        bareTimes.push_back(tBare);
    }
    if (view != bare) {
        const std::string message = std::string("the bare loop's picture differs in ")
            + std::to_string(differingPixels(view, bare)) + " pixels";
        state.SkipWithError(message.c_str());
        return;
    }
    const double v = median(viewTimes), b = median(bareTimes);
    state.counters["bare_ms"] = b * 1e3;
    state.counters["ratio"] = b > 0 ? v / b : 0.0;
    results()[{c.name, n}].push_back({std::int64_t(state.iterations()), v, b});
}

// Every view repainted and painted after an edit, then the lines chart with its other
// pens: wide ones are reduced as solid ones, dashed ones in one column are drawn from the
// rows their dashes cover, beside the bare loop that draws every turn.
const std::vector<PaintCase>& cases()
{
    static const std::vector<PaintCase> list = [] {
        std::vector<PaintCase> l;
        for (bool afterEdit : {false, true})
            for (const ViewKind& kind : ViewKinds())
                l.push_back({&kind, afterEdit, CLinesMarkersView::Solid, 1,
                             std::string(afterEdit ? "AfterEdit_" : "_") + kind.name});
        const ViewKind& lines = *std::find_if(ViewKinds().begin(), ViewKinds().end(),
                                              [](const ViewKind& k) { return std::string(k.name) == "lines"; });
        l.push_back({&lines, false, CLinesMarkersView::Dash, 1, "_lines_dash"});
        l.push_back({&lines, false, CLinesMarkersView::Dot, 1, "_lines_dot"});
        l.push_back({&lines, false, CLinesMarkersView::DashDot, 1, "_lines_dashdot"});
        l.push_back({&lines, false, CLinesMarkersView::Solid, 3, "_lines_width3"});
        l.push_back({&lines, false, CLinesMarkersView::Solid, 8, "_lines_width8"});
        return l;
    }();
    return list;
}

void printRatios()
{
    std::printf("\nPaint beside the bare loop, alternating (medians of the measured runs; goals: ratio at most %.1f "
                "at %lld entries, at most %.0f ms at %lld, at most %.0f ms at %lld)\n",
                kRatioGoal, (long long)kSmall, kMillisecondsGoal, (long long)kLarge, kHugeMillisecondsGoal,
                (long long)kHuge);
    for (const PaintCase& c : cases())
        for (const auto& [key, runs] : results()) {
            if (key.first != c.name)
                continue;
            std::int64_t most = 0;
            for (const Run& r : runs)
                most = std::max(most, r.iterations);
            std::vector<double> v, b;
            for (const Run& r : runs)
                if (r.iterations * 2 > most)
                    v.push_back(r.view), b.push_back(r.bare);
            const double tv = median(v), tb = median(b), ratio = tb > 0 ? tv / tb : 0.0;
            const char* verdict = "";
            if (key.second <= kSmall)
                verdict = ratio <= kRatioGoal ? "met" : "MISSED";
            else if (key.second == kLarge)
                verdict = tv * 1e3 <= kMillisecondsGoal ? "met" : "MISSED";
            else if (key.second == kHuge)
                verdict = tv * 1e3 <= kHugeMillisecondsGoal ? "met" : "MISSED";
            std::printf("  %-24s %9lld  %9.3f ms  bare %9.3f ms  ratio %5.2f  %s\n", ("Paint" + key.first).c_str(),
                        (long long)key.second, tv * 1e3, tb * 1e3, ratio, verdict);
        }
}

} // namespace

int main(int argc, char** argv)
{
    for (const PaintCase& c : cases()) {
        const std::string name = "Paint" + c.name;
        const bool dashed = c.lineStyle != CLinesMarkersView::Solid && c.lineWidth == 1;
        auto* b = benchmark::RegisterBenchmark(name.c_str(), Paint, c);
        if (!dashed) {
            if (c.lineWidth == 1)
                b->Arg(20);
            b->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(10000000);
            b->Unit(benchmark::kMillisecond)->UseManualTime();
            continue;
        }
        // The bare loop draws a dashed walk of 10^5 points in a few tenths of a second, of
        // 10^7 in half a minute: a few pairs each, both orders.
        b->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();
        for (const auto& [count, pairs] : {std::pair{std::int64_t(100000), 4}, std::pair{kLarge, 4}, std::pair{kHuge, 2}})
            benchmark::RegisterBenchmark(name.c_str(), Paint, c)
                ->Arg(count)
                ->Iterations(pairs)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
    }
    const int rc = RunBenchmarks(argc, argv, true);
    printRatios();
    return rc;
}
