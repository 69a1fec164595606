// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// A ratio to report after the run: the time of each benchmark of the subject family
// over its baseline's, beside the goal it should stay within. The baseline's time is the
// subject's own "baseline" counter when it has one (RunAlternating), otherwise the time
// of the baseline family's benchmark with the same arguments. With at > 0 the goal is
// for that first argument alone; the other sizes are shown without one. A goal of 0:
// the ratio is shown for scale only.
void AddRatio(const std::string& subject, const std::string& baseline, double goal, long long at = 0);

// Runs the benchmarks named on the command line (Google Benchmark's flags), then prints
// the ratios, ratios first. Makes the offscreen QApplication when gui is true.
int RunBenchmarks(int argc, char** argv, bool gui);
