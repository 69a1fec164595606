#pragma once
#include <string>

// A ratio to report after the run: the time of each benchmark of the subject family
// over the time of the baseline family's benchmark with the same arguments, beside the
// goal it should stay within.
void AddRatio(const std::string& subject, const std::string& baseline, double goal);

// Runs the benchmarks named on the command line (Google Benchmark's flags), then prints
// the ratios, ratios first. Makes the offscreen QApplication when gui is true.
int RunBenchmarks(int argc, char** argv, bool gui);
