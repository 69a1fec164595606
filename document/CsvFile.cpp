// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvFile.h"

#include "framework/core/Translate.h"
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
#include <limits>
#include <memory>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string nameOf(const std::string& path) { return AfxPathToQString(AfxFileNameOf(path)).toStdString(); }

// The lines of the file from its start, or -1 when it cannot be read.
std::int64_t countLines(QFile& file)
{
    if (!file.seek(0))
        return -1;
    const std::unique_ptr<char[]> buffer(new char[kChunk]);
    std::int64_t lines = 0;
    char last = '\n';
    for (;;) {
        const qint64 n = file.read(buffer.get(), kChunk);
        if (n < 0)
            return -1;
        if (n == 0)
            return lines + (last != '\n');
        lines += std::count(buffer.get(), buffer.get() + n, '\n');
        last = buffer[std::size_t(n - 1)];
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
        error = AfxFormatText(AfxTranslate("CCsvFile", "Cannot open %1: %2."), nameOf(path), reason);
        return false;
    }
    return Read(file, path, values, error, column, layout);
}

bool CCsvFile::Read(QFile& file, const std::string& path, CArray<std::int32_t>& values, std::string& error,
                    const std::string& column, CCsvLayout* layout)
{
    try {
        return read(file, path, values, error, column, layout);
    } catch (const std::bad_alloc&) {
        // The text holds the values, but memory cannot: the lines are counted now, with
        // the values let go, to say how large the file is.
        values.RemoveAll();
        const std::int64_t lines = countLines(file);
        error = lines < 0
            ? AfxFormatText(AfxTranslate("CCsvFile", "%1: not enough memory to open the file."), nameOf(path))
            : AfxFormatText(AfxTranslate("CCsvFile", "%1: not enough memory to open a file of %2 lines."),
                            nameOf(path), AfxGroupDigits(lines));
        return false;
    }
}

bool CCsvFile::read(QFile& file, const std::string& path, CArray<std::int32_t>& values, std::string& error,
                    const std::string& column, CCsvLayout* layout)
{
    values.RemoveAll();
    // Read once, in pieces. The values of the first piece foretell those of the file by
    // its size, and room for them and a sixteenth more is made at once: a long file of
    // even lines then grows no array by copying, and a file of empty lines takes
    // nothing. Where later lines hold more values, the array grows as they come.
    const std::unique_ptr<char[]> buffer(new char[kChunk]);
    const qint64 size = file.size() - file.pos();
    qint64 taken = 0;
    CCsvParser parser(values, column);
    for (bool foretold = false;;) {
        const qint64 n = file.read(buffer.get(), kChunk);
        if (n < 0) {
            values.RemoveAll();
            error = AfxFormatText(AfxTranslate("CCsvFile", "Cannot read %1: %2."), nameOf(path),
                                  file.errorString().toStdString());
            return false;
        }
        if (n == 0 || !parser.Feed(buffer.get(), std::size_t(n)))
            break;
        taken += n;
        if (!foretold && taken < size) {
            foretold = true;
            const double room = double(values.GetSize()) * double(size) / double(taken) * (17.0 / 16.0) + 1.0;
            try {
                values.Reserve(std::int64_t(std::min(room, double(std::numeric_limits<std::int32_t>::max()))));
            } catch (const std::bad_alloc&) {
                // The room foretold is a help, not a need: the values may still fit.
            }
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
