// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchFiles.h"

#include "document/VistrelDoc.h"

#include <QFile>
#include <QFileInfo>

#include <random>

// Supplies the benchmarks with repeatable series, as plain values, as a document in memory or as a
// file on disk. The other two forms take their values from SampleValues, so equal lengths hold
// equal data.
std::vector<std::int32_t> SampleValues(std::int64_t n)
{
    // The fixed seed also makes a shorter series the beginning of every longer one.
    std::mt19937 generator(20);
    std::uniform_int_distribution<std::int32_t> digit(0, 9);
    std::vector<std::int32_t> values(std::size_t(n > 0 ? n : 0));
    for (std::int32_t& v : values)
        v = digit(generator);
    return values;
}

CVistrelDoc* NewSampleDocument(std::int64_t n)
{
    auto* doc = new CVistrelDoc;
    CArray<std::int32_t> series;
    series.Assign(SampleValues(n));
    doc->SetSeries(std::move(series));
    return doc;
}

std::string BenchFiles::Path(const std::string& name) const
{
    return m_dir.filePath(QString::fromStdString(name)).toStdString();
}

std::string BenchFiles::Document(std::int64_t n, const std::string& extension)
{
    // Length and extension are both in the name, so each pair has its own file and a later call
    // can reuse it.
    const std::string path = Path("series-" + std::to_string(n) + extension);
    if (QFileInfo::exists(QString::fromStdString(path)))
        return path;
    const std::vector<std::int32_t> values = SampleValues(n);
    std::vector<unsigned char> bytes;
    bytes.reserve(4 * (values.size() + 1));
    // Writes the low byte first whatever the machine's own order: 258 becomes the bytes 2, 1, 0,
    // 0.
    auto put = [&bytes](std::int32_t v) {
        const auto u = std::uint32_t(v);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back((unsigned char)((u >> shift) & 0xFF));
    };
    // The count comes before the values, hence the one extra entry in the reserve.
    put(std::int32_t(values.size()));
    for (std::int32_t v : values)
        put(v);
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return path;
}
