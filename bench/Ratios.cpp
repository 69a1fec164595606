// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Ratios.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// Collects the time of each benchmark run and, after the usual console table, prints how subject
// families compare with their baselines. AddRatio fills a list shared by the whole process, which
// PrintRatios walks at the end, so ratios must be added before RunBenchmarks is called. In
// between, the reporter receives the runs and stores times in seconds under the run's name.
struct Ratio {
    std::string subject;
    std::string baseline;
    double goal;
    long long at;
};

std::vector<Ratio>& ratios()
{
    // Built on the first call, so AddRatio also works from another file's static initialiser.
    static std::vector<Ratio> list;
    return list;
}

// Keeps each benchmark's real time per iteration (the median when repeated) besides
// showing the usual console table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed run never enters m_order, so it gets no ratio row.
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            // The maps sort by text, which would put "/1000000" before "/20"; this list keeps the
            // order of the run.
            if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
                m_order.push_back(name);
            // Families may report in different units, so times are stored in seconds: 250 in
            // milliseconds becomes 0.25.
            const double seconds = run.GetAdjustedRealTime() * timeUnitSeconds(run.time_unit);
            // An alternating benchmark carries its baseline's time beside its own.
            const auto baseline = run.counters.find("baseline");
            // The counter is taken as seconds already; 0 stands for no counter and sends
            // PrintRatios to the baseline family.
            const double baselineSeconds = baseline != run.counters.end() ? double(baseline->second.value) : 0.0;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    m_median[name] = seconds;
                    m_medianBaseline[name] = baselineSeconds;
                }
            } else if (!m_single.count(name)) {
                // Only the first repetition is kept, with the baseline of that same run.
                m_single[name] = seconds;
                m_singleBaseline[name] = baselineSeconds;
            }
        }
    }

    // "Load/1000/real_time" is the family "Load" with the arguments "/1000/real_time".
    void PrintRatios() const
    {
        // A median, where there is one, replaces the first repetition's time.
        std::map<std::string, double> times = m_single;
        for (const auto& [name, t] : m_median)
            times[name] = t;
        std::map<std::string, double> baselines = m_singleBaseline;
        for (const auto& [name, t] : m_medianBaseline)
            baselines[name] = t;
        if (ratios().empty() || times.empty())
            return;
        std::printf("\nRatios (time of the first over the second; goal: at most the figure given)\n");
        for (const Ratio& r : ratios()) {
            for (const std::string& name : m_order) {
                const double t = times.count(name) ? times.at(name) : 0.0;
                // The slash keeps "RenderColumns" from also matching
                // "RenderColumnsBesideBefore/10000000".
                if (name.compare(0, r.subject.size() + 1, r.subject + "/") != 0)
                    continue;
                // The leading slash stays, so the suffix can be appended to the baseline's name,
                // and atoll below starts one character in and stops at the next slash.
                const std::string args = name.substr(r.subject.size());
                double baseTime = baselines.count(name) ? baselines.at(name) : 0.0;
                if (baseTime <= 0 && times.count(r.baseline + args))
                    baseTime = times.at(r.baseline + args);
                if (baseTime <= 0)
                    continue;
                // baseTime is above 0 here. For example, 30 ms over 60 ms gives 0.50, which meets
                // a goal of 0.6.
                const double ratio = t / baseTime;
                // "/1000000/real_time": the first argument.
                const bool judged = r.at <= 0 || std::atoll(args.c_str() + 1) == r.at;
                char verdict[48];
                if (r.goal <= 0)
                    std::snprintf(verdict, sizeof verdict, "for scale, no goal");
                else if (judged)
                    std::snprintf(verdict, sizeof verdict, "goal %.2f: %s", r.goal, ratio <= r.goal ? "met" : "MISSED");
                else
                    std::snprintf(verdict, sizeof verdict, "goal at %lld only", r.at);
                std::printf("  %-44s %7.2f  (%s)   %s %.3g ms, %s %.3g ms\n",
                            (r.subject + args + " : " + r.baseline).c_str(), ratio, verdict, r.subject.c_str(),
                            t * 1e3, r.baseline.c_str(), baseTime * 1e3);
            }
        }
    }

private:
    static double timeUnitSeconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1.0;
        }
    }
    std::vector<std::string> m_order;
    std::map<std::string, double> m_single;
    std::map<std::string, double> m_median;
    std::map<std::string, double> m_singleBaseline;
    std::map<std::string, double> m_medianBaseline;
};

} // namespace

void AddRatio(const std::string& subject, const std::string& baseline, double goal, long long at)
{
    ratios().push_back({subject, baseline, goal, at});
}

int RunBenchmarks(int argc, char** argv, bool gui)
{
    std::unique_ptr<QApplication> application;
    if (gui) {
        // Drawing goes to images; no display is needed.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Must precede the QApplication, which reads the variable when constructed; a scale left
        // in the user's environment would change the drawing.
        unsetenv("QT_SCALE_FACTOR");
        application = std::make_unique<QApplication>(argc, argv);
        // The offscreen platform's remarks (no raise(), no size hints) would bury the table.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
                std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        });
    }
    // Removes the flags it knows from argv, so whatever remains is reported as an error. Qt's own
    // options were taken out before, when gui is true.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Waits for the whole run, since a baseline family may run after its subject. A missed goal
    // shows only in the table; the result is still 0.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
