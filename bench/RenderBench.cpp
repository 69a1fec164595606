// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel-render drawing the column chart of N values into an 800 x 600 PNG, beside the
// plain Qt program that draws the same picture from the same file, with the same labels
// and font configuration, and writes it the same safe way (probes/BareRender.cpp). The
// two take turns, process by process; after the first pair both PNGs must hold the same
// pixels. Each side's peak memory is measured once, in a traced run of its own: the
// counters give vistrel-render's peak, its bytes a value (the whole peak, and above the
// same drawing of 20 values) and the plain program's peak.
//
// VISTREL_RENDER names another vistrel-render to measure. With VISTREL_RENDER_BEFORE
// naming an earlier build's, RenderColumnsBesideBefore also takes turns with that one
// (both must succeed; their pixels are not compared, since an earlier build may draw its
// labels from other fonts), and reports its peak beside.

#include "bench/Alternating.h"
#include "bench/BenchFiles.h"
#include "bench/ChildProcess.h"
#include "bench/Ratios.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

BenchFiles& files()
{
    static BenchFiles f;
    return f;
}

std::string beside(const std::string& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(name)).toStdString();
}

std::string renderProgram()
{
    const char* chosen = std::getenv("VISTREL_RENDER");
    return chosen != nullptr ? std::string(chosen) : beside("../vistrel-render");
}

std::vector<std::string> renderRun(const std::string& document, const std::string& out,
                                   const std::string& program = renderProgram())
{
    return {program, document, "--view", "columns", "--size", "800x600", "-o", out};
}

std::vector<std::string> bareRun(const std::string& document, const std::string& out)
{
    return {beside("probe_bare_render"), document, out};
}

// The plain program reads vistrel-render's own font configuration.
std::vector<std::string> bareEnvironment()
{
    const std::string fonts = QFileInfo(QString::fromStdString(renderProgram())).absolutePath().toStdString()
        + "/vistrel-render-fonts.conf";
    return {"FONTCONFIG_FILE=" + fonts};
}

bool samePixels(const std::string& a, const std::string& b)
{
    const QImage x(QString::fromStdString(a)), y(QString::fromStdString(b));
    if (x.isNull() || x.size() != y.size())
        return false;
    const QImage p = x.convertToFormat(QImage::Format_RGB32), q = y.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < p.height(); ++row)
        for (int col = 0; col < p.width(); ++col)
            if (p.pixel(col, row) != q.pixel(col, row))
                return false;
    return true;
}

void RenderColumns(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    const std::string document = files().Document(n, ".cc");
    const std::string mine = files().Path("render.png"), plain = files().Path("bare.png");
    const std::vector<std::string> environment = bareEnvironment();
    if (!RunChild(renderRun(document, mine)) || !RunChild(bareRun(document, plain), environment)) {
        state.SkipWithError("a first run failed");
        return;
    }
    if (!samePixels(mine, plain)) {
        state.SkipWithError("vistrel-render and the plain program drew different pixels");
        return;
    }
    bool mineOk = true, plainOk = true;
    RunAlternating(
        state, [&] { mineOk = RunChild(renderRun(document, mine)); },
        [&] { plainOk = RunChild(bareRun(document, plain), environment); }, [&] { return mineOk && plainOk; });

    const long peak = RunChildForPeak(renderRun(document, mine));
    const long small = RunChildForPeak(renderRun(files().Document(20, ".cc"), mine));
    const long plainPeak = RunChildForPeak(bareRun(document, plain), environment);
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["baseline_peak_MB"] = double(plainPeak) / 1024.0;
    state.counters["bytes_per_value"] = double(peak) * 1024.0 / double(n);
    state.counters["bytes_per_value_above_20"] = double(peak - small) * 1024.0 / double(n);
}

void RenderColumnsBesideBefore(benchmark::State& state)
{
    const char* before = std::getenv("VISTREL_RENDER_BEFORE");
    if (before == nullptr) {
        state.SkipWithError("VISTREL_RENDER_BEFORE names no earlier vistrel-render");
        return;
    }
    const std::int64_t n = state.range(0);
    const std::string document = files().Document(n, ".cc");
    const std::string mine = files().Path("render.png"), earlier = files().Path("before.png");
    bool mineOk = true, earlierOk = true;
    RunAlternating(
        state, [&] { mineOk = RunChild(renderRun(document, mine)); },
        [&] { earlierOk = RunChild(renderRun(document, earlier, before)); }, [&] { return mineOk && earlierOk; });
    state.counters["peak_MB"] = double(RunChildForPeak(renderRun(document, mine))) / 1024.0;
    state.counters["baseline_peak_MB"] = double(RunChildForPeak(renderRun(document, earlier, before))) / 1024.0;
}

} // namespace

BENCHMARK(RenderColumns)
    ->Arg(20)->Arg(100000)->Arg(1000000)->Arg(10000000)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(RenderColumnsBesideBefore)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication application(argc, argv);
    AddRatio("RenderColumns", "PlainRenderColumns", 0);
    AddRatio("RenderColumnsBesideBefore", "EarlierRenderColumns", 0.6);
    return RunBenchmarks(argc, argv, false);
}
