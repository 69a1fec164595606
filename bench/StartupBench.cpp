// Start-up to the first painted window of a twenty-value document and exit, beside a
// plain Qt program showing the same kind of window, and (for scale) beside a bare Qt
// main window that paints one frame and exits, alternating. Each is a process
// of its own, started with posix_spawn and waited for; both use the offscreen platform.
// Also the peak memory of the program with one window of each kind on a large document,
// above the same program with the same window on an empty one.

#include "bench/Alternating.h"
#include "bench/BenchFiles.h"
#include "bench/Ratios.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

std::string beside(const std::string& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(name)).toStdString();
}

// Runs the program to its end, its output dropped.
bool run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

BenchFiles& files()
{
    static BenchFiles f;
    return f;
}

// Both must end well, every time.
void StartVistrel(benchmark::State& state)
{
    const std::vector<std::string> vistrel{beside("probe_vistrel_startup"), files().Document(20)};
    const std::vector<std::string> bare{beside("probe_bare_window")};
    if (!run(vistrel) || !run(bare)) {  // also warms the disk cache
        state.SkipWithError("could not run the probes");
        return;
    }
    bool vistrelOk = true;
    bool bareOk = true;
    RunAlternating(
        state, [&] { vistrelOk = run(vistrel); }, [&] { bareOk = run(bare); }, [&] { return vistrelOk && bareOk; });
}

// Beside a plain Qt program showing the same kind of window: menus, toolbar, status
// bar and an MDI area with one child painting the same list.
void StartVistrelBesideComparableWindow(benchmark::State& state)
{
    const std::vector<std::string> vistrel{beside("probe_vistrel_startup"), files().Document(20)};
    const std::vector<std::string> comparable{beside("probe_comparable_window"), files().Document(20)};
    if (!run(vistrel) || !run(comparable)) {
        state.SkipWithError("could not run the probes");
        return;
    }
    bool vistrelOk = true;
    bool comparableOk = true;
    RunAlternating(
        state, [&] { vistrelOk = run(vistrel); }, [&] { comparableOk = run(comparable); },
        [&] { return vistrelOk && comparableOk; });
}

// The probe's peak resident size in kB with one window on a document file, or one of
// each kind with allKinds; 0 on failure.
long peakKilobytes(const std::string& document, bool allKinds = false)
{
    const QString out = QString::fromStdString(files().Path("peak.txt"));
    setenv("VISTREL_PROBE_PEAK", out.toLocal8Bit().constData(), 1);
    if (allKinds)
        setenv("VISTREL_PROBE_ALL_KINDS", "1", 1);
    const bool ok = run({beside("probe_vistrel_startup"), document});
    unsetenv("VISTREL_PROBE_PEAK");
    unsetenv("VISTREL_PROBE_ALL_KINDS");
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
