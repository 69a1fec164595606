// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted window of a twenty-value document and exit, beside a
// plain Qt program showing the same kind of window, and (for scale) beside a bare Qt
// main window that paints one frame and exits, alternating. Each is a process
// of its own, started and waited for; both use the offscreen platform.
// Also the peak memory of the program with one window of each kind on a large document,
// above the same program with the same window on an empty one.

#include "bench/Alternating.h"
#include "bench/BenchFiles.h"
#include "bench/ChildProcess.h"
#include "bench/Ratios.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

std::string beside(const std::string& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(name)).toStdString();
}

BenchFiles& files()
{
    static BenchFiles f;
    return f;
}

// The program's start-up beside a probe's, taking turns; both must end well, every time.
void StartBeside(benchmark::State& state, const char* probe)
{
    const std::vector<std::string> vistrel{beside("probe_vistrel_startup"), files().Document(20)};
    const std::vector<std::string> baseline{beside(probe), files().Document(20)};
    if (!RunChild(vistrel) || !RunChild(baseline)) {  // also warms the disk cache
        state.SkipWithError("could not run the probes");
        return;
    }
    bool vistrelOk = true;
    bool baselineOk = true;
    RunAlternating(
        state, [&] { vistrelOk = RunChild(vistrel); }, [&] { baselineOk = RunChild(baseline); },
        [&] { return vistrelOk && baselineOk; });
}

// Beside a bare Qt main window painting one frame, for scale.
void StartVistrel(benchmark::State& state) { StartBeside(state, "probe_bare_window"); }

// Beside a plain Qt program showing the same kind of window: menus, toolbar, status
// bar and an MDI area with one child painting the same list.
void StartVistrelBesideComparableWindow(benchmark::State& state) { StartBeside(state, "probe_comparable_window"); }

// The probe's peak resident size in kB with one window on a document file, or one of
// each kind with allKinds; 0 on failure.
long peakKilobytes(const std::string& document, bool allKinds = false)
{
    const QString out = QString::fromStdString(files().Path("peak.txt"));
    std::vector<std::string> environment{"VISTREL_PROBE_PEAK=" + out.toStdString()};
    if (allKinds)
        environment.push_back("VISTREL_PROBE_ALL_KINDS=1");
    const bool ok = RunChild({beside("probe_vistrel_startup"), document}, environment);
    QFile file(out);
    return ok && file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().split(' ').front().toLong() : 0;
}

// One window of a kind (by the file's extension) on n values, to its first paint: the
// peak resident size above the same window on an empty document.
// With allKinds, the window of the file's kind and then one of each other kind, all
// open at once, above the same four windows on an empty document.
void PeakMemory(benchmark::State& state, const char* extension, bool allKinds = false)
{
    const std::int64_t n = state.range(0);
    long empty = 0;
    long full = 0;
    for (auto _ : state) {
        empty = peakKilobytes(files().Document(0, extension), allKinds);
        full = peakKilobytes(files().Document(n, extension), allKinds);
        if (empty == 0 || full == 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    const double above = double(full - empty) * 1024.0;
    state.counters["peak_MB"] = double(full) / 1024.0;
    state.counters["MB_above_empty"] = above / (1024.0 * 1024.0);
    state.counters["bytes_per_value"] = above / double(n);
}

} // namespace

BENCHMARK_CAPTURE(PeakMemory, data, ".dv")->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, lines, ".lm")->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, columns, ".cc")->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, bars, ".bc")->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, all_four_kinds, ".cc", true)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartVistrel)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(StartVistrelBesideComparableWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

int main(int argc, char** argv)
{
    // The programs run without a display, with their settings in a folder of their own.
    QTemporaryDir settings;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QCoreApplication application(argc, argv);
    AddRatio("StartVistrel", "StartBareWindow", 0);
    AddRatio("StartVistrelBesideComparableWindow", "StartComparableWindow", 1.0);
    return RunBenchmarks(argc, argv, false);
}
