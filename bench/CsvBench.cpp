// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a CSV file of values beside a plain reader of the same text, taking turns: the
// whole file read at once and parsed with std::from_chars into a vector reserved from its
// line count. Both read one value per line, the X,Y table that vistrel-render writes, and
// one value a line as numpy's savetxt writes it ("5.000000000000000000e+00", which the
// plain reader reads as a double and checks is whole); the counters give each one's peak
// memory above its start, measured in a child process, beside the memory the values
// themselves take.

#include "bench/Alternating.h"
#include "bench/BenchFiles.h"
#include "bench/Ratios.h"
#include "document/CsvFile.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

enum Shape { onePerLine = 0, table = 1, scientific = 2 };

const char* const kShapeNames[] = {"", "-table", "-scientific"};

BenchFiles& files()
{
    static BenchFiles f;
    return f;
}

std::string csvFile(std::int64_t n, Shape shape)
{
    const std::string path = files().Path("values-" + std::to_string(n) + kShapeNames[shape] + ".csv");
    if (QFile::exists(QString::fromStdString(path)))
        return path;
    std::string text = shape == table ? "X,Y\n" : "Value\n";
    char line[48];
    const std::vector<std::int32_t> values = SampleValues(n);
    for (std::size_t i = 0; i < values.size(); ++i) {
        char* end = line;
        if (shape == table) {
            end = std::to_chars(end, end + 19, std::int64_t(i + 1)).ptr;
            *end++ = ',';
        }
        end = shape == scientific ? std::to_chars(end, end + 32, double(values[i]), std::chars_format::scientific, 18).ptr
                                  : std::to_chars(end, end + 11, values[i]).ptr;
        *end++ = '\n';
        text.append(line, end);
    }
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly))
        file.write(text.data(), qint64(text.size()));
    return path;
}

// One value per line, or "x,y" lines with x counting from 1, after a header line.
bool plainRead(const std::string& path, Shape shape, std::vector<std::int32_t>& values)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    std::string text;
    std::fseek(f, 0, SEEK_END);
    text.resize(std::size_t(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    const bool read = std::fread(text.data(), 1, text.size(), f) == text.size();
    std::fclose(f);
    if (!read)
        return false;
    std::vector<std::int32_t>().swap(values);
    values.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')));
    const char* p = text.data();
    const char* end = p + text.size();
    p = std::find(p, end, '\n') + 1;  // the header
    for (std::int64_t x = 1; p < end; ++x) {
        if (shape == table) {
            std::int64_t got = 0;
            const auto r = std::from_chars(p, end, got);
            if (r.ec != std::errc() || got != x || r.ptr == end || *r.ptr != ',')
                return false;
            p = r.ptr + 1;
        }
        std::int32_t v = 0;
        std::from_chars_result r{};
        if (shape == scientific) {
            double d = 0;
            r = std::from_chars(p, end, d);
            if (d != std::trunc(d) || d < -2147483648.0 || d > 2147483647.0)
                return false;
            v = std::int32_t(d);
        } else {
            r = std::from_chars(p, end, v);
        }
        if (r.ec != std::errc() || (r.ptr != end && *r.ptr != '\n'))
            return false;
        values.push_back(v);
        p = r.ptr + 1;
    }
    return true;
}

std::int64_t statusField(const char* name)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return -1;
    char line[256];
    std::int64_t kb = -1;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::strncmp(line, name, length) == 0)
            kb = std::strtoll(line + length + 1, nullptr, 10);
    std::fclose(f);
    return kb;
}

// The peak resident memory that work adds, in bytes: run in a child whose peak is first
// reset to what it holds at its start, so the parent's memory does not count.
double peakGrowth(const std::function<void()>& work)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        // Free memory of the parent's heap goes back first, so that reusing it counts.
        ::malloc_trim(0);
        const int clear = ::open("/proc/self/clear_refs", O_WRONLY);
        if (clear >= 0) {
            [[maybe_unused]] const ssize_t w = ::write(clear, "5", 1);
            ::close(clear);
        }
        const std::int64_t start = statusField("VmRSS:");
        work();
        const std::int64_t growth = (statusField("VmHWM:") - start) * 1024;
        [[maybe_unused]] const ssize_t w = ::write(pipeEnds[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::int64_t growth = -1;
    if (::read(pipeEnds[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return double(growth);
}

// CCsvFile::Read beside plainRead, alternating; after each pair both must hold the same
// values, and before the run the plain reader must give the values written. Each one's
// peak is measured once, in a child of its own.
void CsvRead(benchmark::State& state)
{
    const auto shape = Shape(state.range(1));
    const std::string path = csvFile(state.range(0), shape);
    std::vector<std::int32_t> plainValues;
    if (!plainRead(path, shape, plainValues) || plainValues != SampleValues(state.range(0))) {
        state.SkipWithError("the plain reader did not give the values written");
        return;
    }
    CArray<std::int32_t> values;
    std::string error;
    if (!CCsvFile::Read(path, values, error)) {
        state.SkipWithError(("the CSV reader failed: " + error).c_str());
        return;
    }
    const double peak = peakGrowth([&] {
        CArray<std::int32_t> v;
        CCsvFile::Read(path, v, error);
    });
    const double baselinePeak = peakGrowth([&] {
        std::vector<std::int32_t> v;
        plainRead(path, shape, v);
    });
    bool read = false;
    bool plain = false;
    RunAlternating(
        state,
        [&] {
            read = CCsvFile::Read(path, values, error);
            benchmark::DoNotOptimize(values.GetData());
        },
        [&] {
            plain = plainRead(path, shape, plainValues);
            benchmark::DoNotOptimize(plainValues.data());
        },
        [&] {
            return read && plain
                && std::equal(values.begin(), values.end(), plainValues.begin(), plainValues.end());
        });
    state.counters["values_MB"] = double(state.range(0)) * 4 / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["baseline_peak_MB"] = baselinePeak / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    for (const std::int64_t n : {std::int64_t(1000), std::int64_t(1000000), std::int64_t(10000000)})
        for (const Shape shape : {onePerLine, table, scientific})
            benchmark::RegisterBenchmark("CsvRead", CsvRead)->Args({n, shape})->UseManualTime()->Unit(benchmark::kMillisecond);
    AddRatio("CsvRead", "PlainCsvRead", 2.0);
    return RunBenchmarks(argc, argv, false);
}
