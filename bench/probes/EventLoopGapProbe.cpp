// SPDX-License-Identifier: GPL-3.0-or-later
// The longest gap between two turns of the program's event loop while it does long work:
// the program (its application object, offscreen) runs the work as the user's command
// does, and a zero-time timer notes every turn of the loop, whichever loop turns it.
//   probe_event_loop_gaps print FOLDER     10^6 rows of a data list printed to a PDF file
//   probe_event_loop_gaps save FOLDER      10^7 values saved (File > Save)
//   probe_event_loop_gaps lock FOLDER      a save that waits 3 s for another process's lock
//   probe_event_loop_gaps follow FOLDER    a file followed that grows by 10^6 values a second
//   probe_event_loop_gaps open FOLDER      10^8 values opened
//   probe_event_loop_gaps csv FOLDER       a CSV file of 3 x 10^6 lines saved back in its layout
// Each prints the work's time, the number of turns and the longest gap in milliseconds.

#include "app/VistrelApp.h"
#include "bench/probes/CountingLines.h"
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/documents/DocTemplate.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Notes the longest time between two turns of the event loop from Start to Stop.
class GapMeter {
public:
    GapMeter()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { turn(); });
    }
    void Start()
    {
        m_last = Clock::now();
        m_turns = 0;
        m_longest = {};
        m_timer.start();
    }
    void Stop()
    {
        turn();
        m_timer.stop();
    }
    double LongestMs() const { return std::chrono::duration<double, std::milli>(m_longest).count(); }
    long Turns() const { return m_turns; }

private:
    void turn()
    {
        const Clock::time_point now = Clock::now();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
        ++m_turns;
    }
    QTimer m_timer;
    Clock::time_point m_last;
    Clock::duration m_longest{};
    long m_turns = 0;
};

void writeDocument(const std::string& path, std::int64_t n)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto put = [&](std::int32_t v) {
        const unsigned char b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
        out.write(reinterpret_cast<const char*>(b), 4);
    };
    put(std::int32_t(n));
    for (std::int64_t i = 0; i < n; ++i)
        put(std::int32_t(i % 10));
}

void report(const char* work, double seconds, const GapMeter& meter)
{
    std::printf("%s: %.2f s, %ld turns of the event loop, longest gap %.1f ms\n", work, seconds, meter.Turns(),
                meter.LongestMs());
}

// Runs a command of the program's main frame under the meter.
double timed(GapMeter& meter, CMDIFrameWnd* frame, UINT command)
{
    const Clock::time_point begin = Clock::now();
    meter.Start();
    frame->ExecuteCommand(command);
    meter.Stop();
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

void leave(CVistrelApp& app)
{
    for (const auto& t : app.GetDocTemplates())
        for (CDocument* d : t->GetDocuments())
            d->SetModifiedFlag(FALSE);
    app.CloseAllDocuments();
}

CMDIFrameWnd* open(CVistrelApp& app, const std::vector<std::string>& arguments)
{
    app.SetArguments(arguments);
    if (!app.InitInstance())
        std::exit(1);
    QApplication::processEvents();
    return dynamic_cast<CMDIFrameWnd*>(app.m_pMainWnd);
}

int follow(CVistrelApp& app, const std::string& path, GapMeter& meter)
{
    constexpr long kRate = 1000000;
    constexpr double kSeconds = 5;
    {
        std::ofstream start(path, std::ios::trunc);
        start << "1\n2\n";
    }
    CMDIFrameWnd* frame = open(app, {"--follow", "--view", "lines", path});
    frame->ExecuteCommand(ID_WINDOW_NEW);  // a data list beside the chart
    auto* doc = dynamic_cast<CVistrelDoc*>(frame->GetActiveView()->GetDocument());
    QApplication::processEvents();
    const std::int64_t total = std::int64_t(kRate * kSeconds);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        AppendCountingLines(path, kRate, total, [](std::size_t, std::int64_t) {});
        done = true;
    });
    const Clock::time_point begin = Clock::now();
    meter.Start();
    while (doc->Series().GetSize() < total && Clock::now() - begin < std::chrono::seconds(int(kSeconds) + 30))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    meter.Stop();
    writer.join();
    report("following a file growing by 10^6 values a second", std::chrono::duration<double>(Clock::now() - begin).count(),
           meter);
    const bool all = doc->Series().GetSize() >= total;
    leave(app);
    return all ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: probe_event_loop_gaps print|save|lock|follow|open|csv FOLDER\n");
        return 2;
    }
    const std::string work = argv[1];
    const std::string folder = argv[2];
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CVistrelApp app;
    GapMeter meter;
    if (work == "follow")
        return follow(app, folder + "/followed.txt", meter);
    if (work == "print") {
        const std::string path = folder + "/rows.dv";
        writeDocument(path, 1000000);
        CMDIFrameWnd* frame = open(app, {path});
        const std::string pdf = folder + "/rows.pdf";
        QPrinter& printer = app.GetPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        const double seconds = timed(meter, frame, ID_FILE_PRINT_DIRECT);
        report("printing 10^6 rows to a PDF file", seconds, meter);
        std::ifstream printed(pdf, std::ios::binary | std::ios::ate);
        const long long size = printed ? (long long)printed.tellg() : 0;
        // A second job, cancelled as soon as its box shows: how long from Cancel to the
        // message that says so.
        printer.setOutputFileName(QString::fromStdString(folder + "/cancelled.pdf"));
        Clock::time_point cancelled{}, told{};
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                told = Clock::now();
                watch.stop();
                box->accept();
            } else if (cancelled == Clock::time_point{}) {
                cancelled = Clock::now();
                static_cast<QDialog*>(modal)->reject();
            }
        });
        watch.start();
        frame->ExecuteCommand(ID_FILE_PRINT_DIRECT);
        std::printf("a second job cancelled when its box showed: %.1f ms from Cancel to the message; %s\n",
                    std::chrono::duration<double, std::milli>(told - cancelled).count(),
                    std::ifstream(folder + "/cancelled.pdf") ? "a file was left" : "no file was left");
        leave(app);
        std::printf("the printout: %lld bytes\n", size);
        return size > 0 ? 0 : 1;
    }
    if (work == "save" || work == "lock") {
        const std::string path = folder + "/values.dv";
        writeDocument(path, work == "save" ? 10000000 : 1000);
        CMDIFrameWnd* frame = open(app, {path});
        frame->GetActiveView()->GetDocument()->SetModifiedFlag(TRUE);
        QProcess holder;
        if (work == "lock") {
            // Another program holds the file's lock for 3 s.
            holder.start("flock", {"-x", QString::fromStdString(path), "-c", "sleep 3"});
            holder.waitForStarted();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        const double seconds = timed(meter, frame, ID_FILE_SAVE);
        report(work == "save" ? "saving 10^7 values" : "saving while another process holds the lock for 3 s", seconds,
               meter);
        holder.waitForFinished();
        const bool saved = !frame->GetActiveView()->GetDocument()->IsModified();
        leave(app);
        return saved ? 0 : 1;
    }
    if (work == "open") {
        // Opening 10^8 values (a 400 MB file), as File > Open does once the name is chosen.
        const std::string path = folder + "/large.dv";
        writeDocument(path, 100000000);
        writeDocument(folder + "/small.dv", 20);
        open(app, {folder + "/small.dv"});
        const Clock::time_point begin = Clock::now();
        meter.Start();
        CDocument* doc = app.OpenDocumentFile(path);
        meter.Stop();
        report("opening 10^8 values", std::chrono::duration<double>(Clock::now() - begin).count(), meter);
        leave(app);
        return doc != nullptr ? 0 : 1;
    }
    if (work == "csv") {
        // Saving one changed value of a CSV file of 3 x 10^6 lines back in its layout.
        const std::string path = folder + "/values.csv";
        {
            std::ofstream out(path, std::ios::trunc);
            out << "x,y\n";
            for (int i = 1; i <= 3000000; ++i)
                out << i << ',' << i % 10 << '\n';
        }
        CMDIFrameWnd* frame = open(app, {path});
        auto* doc = dynamic_cast<CVistrelDoc*>(frame->GetActiveView()->GetDocument());
        CArray<std::int32_t> edited = doc->Series();
        edited.SetAt(1000, 42);
        doc->EditSeries(std::move(edited));
        const double seconds = timed(meter, frame, ID_FILE_SAVE);
        report("saving a CSV file of 3 x 10^6 lines back in its layout", seconds, meter);
        const bool saved = !doc->IsModified();
        leave(app);
        return saved ? 0 : 1;
    }
    std::fprintf(stderr, "unknown work %s\n", work.c_str());
    return 2;
}
