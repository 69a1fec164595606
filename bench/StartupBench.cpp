// Start-up to the first painted window of a twenty-value document and exit, beside a
// bare Qt main window that paints one frame and exits, alternating. Each is a process
// of its own, started with posix_spawn and waited for; both use the offscreen platform.

#include "bench/Alternating.h"
#include "bench/BenchFiles.h"
#include "bench/Ratios.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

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

bool run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

} // namespace

BENCHMARK(StartVistrel)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

int main(int argc, char** argv)
{
    // The programs run without a display, with their settings in a folder of their own.
    QTemporaryDir settings;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QCoreApplication application(argc, argv);
    AddRatio("StartVistrel", "StartBareWindow", 1.2);
    return RunBenchmarks(argc, argv, false);
}
