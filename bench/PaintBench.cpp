// One paint of each view into an image, beside a bare QPainter loop that draws the same
// picture: the same lines, texts and rectangles (or points and a polyline), with the
// same pens and brushes, straight onto the same image.

#include "bench/BenchFiles.h"
#include "bench/BareCharts.h"
#include "bench/Ratios.h"
#include "bench/ViewKinds.h"
#include "document/VistrelDoc.h"
#include "framework/ViewRenderer.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

CVistrelDoc* newDocument(std::int64_t n)
{
    auto* doc = new CVistrelDoc;
    doc->m_series.RemoveAll();
    const std::vector<std::int32_t> values = SampleValues(n);
    doc->m_series.Append(values.data(), std::int64_t(values.size()));
    return doc;
}

// Says once per view and count whether the bare loop's picture is the view's.
void checkSamePicture(const ViewKind& kind, std::int64_t n, const QImage& view, const QImage& bare)
{
    if (view == bare)
        return;
    int differing = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            differing += view.pixel(x, y) != bare.pixel(x, y) ? 1 : 0;
    std::fprintf(stderr, "note: %s at %lld: the bare loop's picture differs in %d pixels\n", kind.name,
                 (long long)n, differing);
}

void Paint(benchmark::State& state, const ViewKind& kind)
{
    const std::int64_t n = state.range(0);
    const CViewRenderer renderer(newDocument(n), kind.viewClass(), CSize(kWidth, kHeight));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        renderer.Paint(painter);
    }
    QImage bare(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter painter(&bare);
        kind.bare(painter, SampleValues(n), kWidth, kHeight);
    }
    checkSamePicture(kind, n, image, bare);
}

void Bare(benchmark::State& state, const ViewKind& kind)
{
    const std::vector<std::int32_t> values = SampleValues(state.range(0));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        kind.bare(painter, values, kWidth, kHeight);
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const ViewKind& kind : ViewKinds()) {
        const std::string paint = std::string("Paint_") + kind.name;
        const std::string bare = std::string("BareQPainter_") + kind.name;
        for (const std::string& name : {paint, bare}) {
            auto* b = benchmark::RegisterBenchmark(name.c_str(), name == paint ? Paint : Bare, kind);
            b->Arg(20)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime();
        }
        AddRatio(paint, bare, 1.3);
    }
    return RunBenchmarks(argc, argv, true);
}
