// SPDX-License-Identifier: GPL-3.0-or-later
// The program following a file that a writer appends to at a given rate: a writer thread
// appends one value a line (the values count 1, 2, 3, ...) in batches every millisecond
// and notes when each batch was written; the program (its application object, offscreen,
// with a lines chart and a data list on the file, as `vistrel --follow` opens them)
// follows it in the main thread. Reported: the longest time from a batch's write to the
// first moment both windows showed it (after their repaints), the repaints a second of
// each window, how many updates left the data list showing its last row, the main thread's
// CPU time beyond the paints as a share of one core, and
// the peak memory above the program with the file's first values, in bytes a value.
//   probe_follow FILE VALUES_PER_SECOND SECONDS [--fit]   (--fit: the chart fitted)

#include "app/VistrelApp.h"
#include "bench/probes/CountingLines.h"
#include "document/VistrelDoc.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "framework/core/FrameworkIds.h"
#include "framework/documents/DocTemplate.h"
#include "resources/ResourceIds.h"
#include "views/SeriesView.h"
#include "views/data/VistrelView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {

double threadCpu()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

long peakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

using Clock = std::chrono::steady_clock;

// Counts and times the paints of every widget.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        const double start = threadCpu();
        const bool done = QApplication::notify(receiver, event);
        paintCpu += threadCpu() - start;
        ++paints[receiver];
        return done;
    }
    double paintCpu = 0;
    std::map<QObject*, long> paints;
};

struct Batch {
    std::int64_t last;  // the last value it holds
    Clock::time_point written;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 && !(argc == 5 && std::string(argv[4]) == "--fit")) {
        std::fprintf(stderr, "usage: probe_follow FILE VALUES_PER_SECOND SECONDS [--fit]\n");
        return 2;
    }
    const std::string path = argv[1];
    const long rate = std::atol(argv[2]);
    const double seconds = std::atof(argv[3]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication application(argc, argv);
    {
        std::ofstream start(path, std::ios::trunc);
        start << "1\n2\n";
    }
    CVistrelApp app;
    std::vector<std::string> arguments{"--follow", "--view", "lines", path};
    if (argc == 5)
        arguments.insert(arguments.begin(), "--fit");  // the chart in the fitted layout
    app.SetArguments(arguments);
    if (!app.InitInstance())
        return 1;
    auto* frame = dynamic_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    frame->ExecuteCommand(ID_WINDOW_NEW);  // a data list beside the chart
    auto* doc = dynamic_cast<CVistrelDoc*>(frame->GetActiveView()->GetDocument());
    QApplication::processEvents();
    const long baseline = peakKiB();

    const std::int64_t total = std::int64_t(rate * seconds);
    std::vector<Batch> batches(std::size_t(seconds * 1000) + 16);
    std::atomic<std::size_t> written{0};
    std::thread writer([&] {
        AppendCountingLines(path, double(rate), total, [&](std::size_t b, std::int64_t last) {
            batches[b] = {last, Clock::now()};
            written.store(b + 1, std::memory_order_release);
        });
    });

    const double cpuStart = threadCpu();
    const double paintStart = application.paintCpu;
    const Clock::time_point begin = Clock::now();
    std::size_t seen = 0;
    double worst = 0;
    std::int64_t shown = 0;
    // Whether the data list, whose last row was in view at the start, still shows its end
    // after each update that grew its copy.
    CVistrelView* list = nullptr;
    for (CView* view : doc->GetViews())
        list = list != nullptr ? list : dynamic_cast<CVistrelView*>(view);
    std::int64_t listRows = list != nullptr ? list->Values().GetSize() : 0, listUpdates = 0, listAtEnd = 0;
    for (;;) {
        // Waits for the program's next event (its follow timer, a repaint), as its own loop does.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // What both windows show now: the shorter of their copies.
        std::int64_t both = doc->Series().GetSize();
        for (CView* view : doc->GetViews())
            both = std::min<std::int64_t>(both, dynamic_cast<CSeriesView*>(view)->Values().GetSize());
        shown = both + 0;  // values 1 .. n are shown
        if (list != nullptr && list->Values().GetSize() != listRows) {
            listRows = list->Values().GetSize();
            ++listUpdates;
            listAtEnd += list->GetScrollPosition().y == list->GetScrollLimit().y ? 1 : 0;
        }
        const Clock::time_point now = Clock::now();
        const std::size_t done = written.load(std::memory_order_acquire);
        while (seen < done && batches[seen].last <= shown) {
            worst = std::max(worst, std::chrono::duration<double>(now - batches[seen].written).count());
            ++seen;
        }
        if (shown >= total)
            break;
        if (std::chrono::duration<double>(now - begin).count() > seconds + 30)
            break;  // fell behind for good
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
    writer.join();
    const double cpu = threadCpu() - cpuStart;
    const double paint = application.paintCpu - paintStart;
    long mostPaints = 0;
    for (const auto& [widget, n] : application.paints)
        mostPaints = std::max(mostPaints, n);
    std::printf("values %lld of %lld shown in %.2f s; longest write-to-shown %.1f ms\n", (long long)shown,
                (long long)total, elapsed, worst * 1000);
    std::printf("repaints of the busiest window %.1f a second\n", double(mostPaints) / elapsed);
    std::printf("the data list showed its last row after %lld of %lld updates\n", (long long)listAtEnd,
                (long long)listUpdates);
    std::printf("main thread CPU %.2f s, of which paints %.2f s: beyond the paints %.1f %% of a core\n", cpu, paint,
                100 * (cpu - paint) / elapsed);
    std::printf("peak memory above the start %.2f bytes a value\n",
                double(peakKiB() - baseline) * 1024 / double(std::max<std::int64_t>(shown, 1)));
    for (const auto& t : app.GetDocTemplates())
        for (CDocument* d : t->GetDocuments())
            d->SetModifiedFlag(FALSE);
    app.CloseAllDocuments();
    return shown >= total ? 0 : 1;
}
