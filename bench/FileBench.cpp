// Load and save of a document beside a plain buffered read and write of the same bytes.

#include "bench/BenchFiles.h"
#include "bench/Ratios.h"
#include "document/VistrelDoc.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr std::size_t kBuffer = 64 * 1024;  // as the archive's

BenchFiles& files()
{
    static BenchFiles f;
    return f;
}

void Load(benchmark::State& state)
{
    const std::string path = files().Document(state.range(0));
    CVistrelDoc doc;
    for (auto _ : state) {
        if (!doc.OnOpenDocument(path))
            state.SkipWithError("the file did not open");
        benchmark::DoNotOptimize(doc.m_series.GetData());
    }
}

// Reads the file with stdio straight into an array sized by the count, held to what
// the file can hold.
void PlainRead(benchmark::State& state)
{
    const std::string path = files().Document(state.range(0));
    std::vector<std::int32_t> values;
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::int32_t count = 0;
        struct stat st {};
        if (f == nullptr || ::fstat(fileno(f), &st) != 0 || std::fread(&count, 4, 1, f) != 1) {
            state.SkipWithError("the file did not open");
            break;
        }
        std::vector<std::int32_t>().swap(values);
        values.resize(std::size_t(std::clamp<std::int64_t>(count, 0, (st.st_size - 4) / 4)));
        if (std::fread(values.data(), 4, values.size(), f) != values.size())
            state.SkipWithError("the file ended too soon");
        std::fclose(f);
        benchmark::DoNotOptimize(values.data());
    }
}

void Save(benchmark::State& state)
{
    const std::string source = files().Document(state.range(0));
    const std::string target = files().Path("saved-" + std::to_string(state.range(0)) + ".dv");
    CVistrelDoc doc;
    doc.OnOpenDocument(source);
    for (auto _ : state)
        if (!doc.OnSaveDocument(target))
            state.SkipWithError("the file was not saved");
}

// Writes the same bytes with stdio through a 64 KiB buffer, replacing the target the
// way a save does: a temporary file beside it, its data synced, then renamed over it.
void PlainWrite(benchmark::State& state)
{
    const std::vector<std::int32_t> values = SampleValues(state.range(0));
    const std::string target = files().Path("plain-" + std::to_string(state.range(0)) + ".dv");
    const std::string temporary = target + ".tmp";
    for (auto _ : state) {
        std::unique_ptr<char[]> buffer(new char[kBuffer]);
        std::FILE* f = std::fopen(temporary.c_str(), "wb");
        if (f == nullptr) {
            state.SkipWithError("the file did not open");
            break;
        }
        std::setvbuf(f, buffer.get(), _IOFBF, kBuffer);
        const auto count = std::int32_t(values.size());
        std::fwrite(&count, 4, 1, f);
        std::fwrite(values.data(), 4, values.size(), f);
        std::fflush(f);
        ::fdatasync(fileno(f));
        std::fclose(f);
        std::rename(temporary.c_str(), target.c_str());
    }
}

} // namespace

BENCHMARK(Load)->Arg(20)->Arg(1000)->Arg(1000000)->UseRealTime();
BENCHMARK(PlainRead)->Arg(20)->Arg(1000)->Arg(1000000)->UseRealTime();
BENCHMARK(Save)->Arg(20)->Arg(1000)->Arg(1000000)->UseRealTime();
BENCHMARK(PlainWrite)->Arg(20)->Arg(1000)->Arg(1000000)->UseRealTime();

int main(int argc, char** argv)
{
    AddRatio("Load", "PlainRead", 1.5);
    AddRatio("Save", "PlainWrite", 1.5);
    return RunBenchmarks(argc, argv, false);
}
