#include "document/CsvFile.h"

#include "document/CsvParser.h"
#include "framework/core/DigitGroups.h"
#include "framework/files/FileIO.h"
#include "framework/files/NativePath.h"
#include "framework/files/SafeFileWriter.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string nameOf(const std::string& path) { return AfxPathToQString(AfxFileNameOf(path)).toStdString(); }

// Adds the lines and the digits of the bytes to the counts.
void countBytes(const char* bytes, qint64 n, std::int64_t& lines, std::int64_t& digits)
{
    for (qint64 i = 0; i < n; ++i) {
        lines += bytes[i] == '\n';
        digits += unsigned(bytes[i] - '0') < 10u;
    }
}

} // namespace

bool CCsvFile::IsCsvPath(const std::string& path)
{
    const std::string name = AfxFileNameOf(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string suffix = name.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return suffix == "csv" || suffix == "txt" || suffix == "tsv" || suffix == "tab" || suffix == "dat";
}

bool CCsvFile::Read(const std::string& path, CArray<std::int32_t>& values, std::string& error,
                    const std::string& column, CCsvLayout* layout)
{
    values.RemoveAll();
    QFile file;
    std::string reason;
    // Unbuffered: the reader reads in pieces of its own.
    if (!AfxOpenRegularFileForReading(path, file, reason, nullptr, true)) {
        error = "Cannot open " + nameOf(path) + ": " + reason + ".";
        return false;
    }
    return Read(file, path, values, error, column, layout);
}

bool CCsvFile::Read(QFile& file, const std::string& path, CArray<std::int32_t>& values, std::string& error,
                    const std::string& column, CCsvLayout* layout)
{
    std::int64_t lines = 0;
    try {
        return read(file, path, values, error, column, layout, lines);
    } catch (const std::bad_alloc&) {
        // The text holds the values, but memory cannot.
        values.RemoveAll();
        error = nameOf(path) + ": not enough memory to open a file of " + AfxGroupDigits(lines) + " lines.";
        return false;
    }
}

bool CCsvFile::read(QFile& file, const std::string& path, CArray<std::int32_t>& values, std::string& error,
                    const std::string& column, CCsvLayout* layout, std::int64_t& textLines)
{
    values.RemoveAll();
    auto readError = [&] {
        values.RemoveAll();
        error = "Cannot read " + nameOf(path) + ": " + file.errorString().toStdString() + ".";
        return false;
    };
    // Room for the values of a text of one value, or one X,Y pair, a line: no more than
    // its lines, nor than its digits. Reading such a long file then grows no array by
    // copying, and a file of empty lines takes nothing; rows of several values grow as
    // they come. A file that ends within the first piece is counted and parsed from it,
    // read once; a longer one is counted first and read again from the start.
    const std::unique_ptr<char[]> buffer(new char[kChunk]);
    qint64 held = file.read(buffer.get(), kChunk);
    if (held < 0)
        return readError();
    bool whole = false;
    if (held < qint64(kChunk)) {
        const qint64 more = file.read(buffer.get() + held, qint64(kChunk) - held);
        if (more < 0)
            return readError();
        whole = more == 0;
        held += more;
    }
    std::int64_t lines = 1, digits = 0;
    char last = held > 0 ? buffer[std::size_t(held - 1)] : '\n';
    countBytes(buffer.get(), held, lines, digits);
    if (!whole) {
        for (;;) {
            const qint64 n = file.read(buffer.get(), kChunk);
            if (n < 0)
                return readError();
            if (n == 0)
                break;
            last = buffer[std::size_t(n - 1)];
            countBytes(buffer.get(), n, lines, digits);
        }
        if (!file.seek(0))
            return readError();
        held = 0;
    }
    textLines = lines - (last == '\n');
    CCsvParser parser(values, column);
    values.Reserve(std::min(lines, digits));
    if (whole) {
        parser.Feed(buffer.get(), std::size_t(held));
    } else {
        for (;;) {
            const qint64 n = file.read(buffer.get(), kChunk);
            if (n < 0)
                return readError();
            if (n == 0 || !parser.Feed(buffer.get(), std::size_t(n)))
                break;
        }
    }
    const bool finished = parser.Finish();
    if (layout != nullptr)
        *layout = parser.Layout();
    if (!finished) {
        error = parser.Message(nameOf(path));
        return false;
    }
    return true;
}

bool CCsvFile::WriteTable(QIODevice& device, const CArray<std::int32_t>& values)
{
    std::string text = "X,Y\n";
    text.reserve(kChunk + 64);
    char line[48];  // "x,y\n": at most 19 + 1 + 11 + 1 characters
    for (std::int64_t i = 0; i < values.GetSize(); ++i) {
        char* end = std::to_chars(line, line + 19, i + 1).ptr;
        *end++ = ',';
        end = std::to_chars(end, end + 11, values[i]).ptr;
        *end++ = '\n';
        text.append(line, end);
        if (text.size() >= kChunk) {
            if (device.write(text.data(), qint64(text.size())) != qint64(text.size()))
                return false;
            text.clear();
        }
    }
    return device.write(text.data(), qint64(text.size())) == qint64(text.size());
}

bool CCsvFile::Write(const std::string& path, const CArray<std::int32_t>& values, std::string& reason,
                     CSafeWriteInfo* info)
{
    return AfxWriteFileSafely(path, [&values](QIODevice& file) { return WriteTable(file, values); }, reason, info);
}
