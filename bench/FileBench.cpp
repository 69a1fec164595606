// SPDX-License-Identifier: GPL-3.0-or-later
// Load and save of a document beside a plain buffered read and write of the same bytes,
// alternating.

#include "bench/Alternating.h"
#include "bench/BenchFiles.h"
#include "bench/Ratios.h"
#include "document/VistrelDoc.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// Reads the file with stdio straight into an array sized by the count, held to what
// the file can hold.
bool plainRead(const std::string& path, std::vector<std::int32_t>& values)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::int32_t count = 0;
    struct stat st {};
    bool ok = f != nullptr && ::fstat(fileno(f), &st) == 0 && std::fread(&count, 4, 1, f) == 1;
    if (ok) {
        std::vector<std::int32_t>().swap(values);
        values.resize(std::size_t(std::clamp<std::int64_t>(count, 0, (st.st_size - 4) / 4)));
        ok = std::fread(values.data(), 4, values.size(), f) == values.size();
    }
    if (f != nullptr)
        std::fclose(f);
    return ok;
}

// Writes the same bytes with stdio through a 64 KiB buffer, replacing the target the
// way a save does: a temporary file beside it, its data synced, renamed over it, and
// the folder synced so that the rename lasts.
bool plainWrite(const std::string& target, const std::vector<std::int32_t>& values)
{
    const std::string temporary = target + ".tmp";
    std::unique_ptr<char[]> buffer(new char[kBuffer]);
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (f == nullptr)
        return false;
    std::setvbuf(f, buffer.get(), _IOFBF, kBuffer);
    const auto count = std::int32_t(values.size());
    bool ok = std::fwrite(&count, 4, 1, f) == 1 && std::fwrite(values.data(), 4, values.size(), f) == values.size();
    ok = std::fflush(f) == 0 && ::fdatasync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0)
        return false;
    const int folder = ::open(files().Path("").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return ok;
}

bool sameBytes(const std::string& a, const std::string& b)
{
    QFile fa(QString::fromStdString(a)), fb(QString::fromStdString(b));
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

// CDocument::OnOpenDocument beside plainRead, alternating.
void Load(benchmark::State& state)
{
    const std::string path = files().Document(state.range(0));
    CVistrelDoc doc;
    std::vector<std::int32_t> values;
    bool opened = true;
    bool read = true;
    RunAlternating(
        state, [&] { opened = doc.OnOpenDocument(path) != FALSE; }, [&] { read = plainRead(path, values); },
        [&] {
            return opened && read && doc.Series().GetSize() == std::int64_t(values.size())
                && std::equal(values.begin(), values.end(), doc.Series().begin());
        });
}

// CDocument::OnSaveDocument beside plainWrite, alternating; both files must hold the same bytes.
void Save(benchmark::State& state)
{
    const std::vector<std::int32_t> values = SampleValues(state.range(0));
    const std::string source = files().Document(state.range(0));
    const std::string target = files().Path("saved-" + std::to_string(state.range(0)) + ".dv");
    const std::string plain = files().Path("plain-" + std::to_string(state.range(0)) + ".dv");
    CVistrelDoc doc;
    doc.OnOpenDocument(source);
    bool saved = true;
    bool written = true;
    bool checked = false;
    RunAlternating(
        state, [&] { saved = doc.OnSaveDocument(target) != FALSE; }, [&] { written = plainWrite(plain, values); },
        [&] {
            // The bytes are compared once: reading them back each time would only warm the cache.
            if (saved && written && !checked)
                checked = sameBytes(target, plain) && sameBytes(target, source);
            return saved && written && checked;
        });
}

// A text file of the n sample values, one a line, beside the document file of them.
std::string csvOf(std::int64_t n)
{
    const std::string path = files().Path("values-" + std::to_string(n) + ".csv");
    if (QFile::exists(QString::fromStdString(path)))
        return path;
    std::string text;
    for (const std::int32_t v : SampleValues(n))
        text += std::to_string(v) + "\n";
    QFile out(QString::fromStdString(path));
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), qint64(text.size())) != qint64(text.size()))
        std::abort();
    return path;
}

// Opening a CSV document beside opening the same values from a document file, alternating.
void OpenCsv(benchmark::State& state)
{
    const std::string csv = csvOf(state.range(0));
    const std::string dv = files().Document(state.range(0));
    CVistrelDoc fromCsv, fromDv;
    bool both = true;
    RunAlternating(
        state, [&] {}, [&] { both = fromCsv.OnOpenDocument(csv) != FALSE && both; },
        [&] { both = fromDv.OnOpenDocument(dv) != FALSE && both; },
        [&] { return both && fromCsv.Series() == fromDv.Series(); });
}

} // namespace

BENCHMARK(OpenCsv)->Arg(1000000)->Arg(10000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(20)->Arg(1000)->Arg(1000000)->UseManualTime();
BENCHMARK(Save)->Arg(20)->Arg(1000)->Arg(1000000)->UseManualTime();

int main(int argc, char** argv)
{
    // The load goal is for a million values; small files show the fixed costs of an open.
    AddRatio("Load", "PlainRead", 1.2, 1000000);
    AddRatio("Save", "PlainWrite", 1.1);
    // A CSV document of 10^7 lines opens within twice the time of the same values' .dv.
    AddRatio("OpenCsv", "OpenDocumentFile", 2.0, 10000000);
    return RunBenchmarks(argc, argv, false);
}
