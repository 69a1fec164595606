// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

// Times a subject beside its baseline in one benchmark, alternating them iteration by
// iteration (and which of the two goes first), so that both see the same machine. Each
// is timed on its own: the benchmark's time is the subject's (register it with
// UseManualTime), and the counter "baseline" holds the baseline's time per iteration in
// seconds, which the ratio reporter sets beside it. Before each pair, prepare(), untimed,
// sets up what both start from; after it, same(), untimed, says whether both gave the
// same result; a difference stops the benchmark with an error.
template <class Prepare, class Subject, class Baseline, class Same>
void RunAlternating(benchmark::State& state, Prepare&& prepare, Subject&& subject, Baseline&& baseline, Same&& same)
{
    using Clock = std::chrono::steady_clock;
    auto time = [](auto& work) {
        const Clock::time_point start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double baselineSeconds = 0;
    bool subjectFirst = true;
    for (auto _ : state) {
        prepare();
        double subjectTime = 0;
        if (subjectFirst) {
            subjectTime = time(subject);
            baselineSeconds += time(baseline);
        } else {
            baselineSeconds += time(baseline);
            subjectTime = time(subject);
        }
        subjectFirst = !subjectFirst;
        state.SetIterationTime(subjectTime);
        if (!same()) {
            state.SkipWithError("the subject and the baseline gave different results");
            break;
        }
    }
    state.counters["baseline"] = benchmark::Counter(baselineSeconds, benchmark::Counter::kAvgIterations);
}

// The same with nothing to set up before each pair.
template <class Subject, class Baseline, class Same>
void RunAlternating(benchmark::State& state, Subject&& subject, Baseline&& baseline, Same&& same)
{
    RunAlternating(state, [] {}, subject, baseline, same);
}
