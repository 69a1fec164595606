// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader on arbitrary bytes, with no column chosen or with one chosen by the
// first byte: the same outcome whatever pieces the text comes in; a refusal names a line
// the text has, or speaks of the columns, and keeps no values; a series read is never
// longer than the text has digits (the reader's room for it), writes back as a table
// that reads as the same series, and written one value a line in the notation of the
// layout read reads back as the same series too; and a series saved back in the layout
// it was read in, as the program saves a CSV document, edited or not, reads back as itself.
#include "document/CsvFile.h"
#include "document/CsvLayoutWriter.h"
#include "document/CsvParser.h"
#include "document/CsvPatchWriter.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Outcome {
    bool ok = false;
    CArray<std::int32_t> values;
    std::string error;
    std::int64_t line = 0;
    CCsvLayout layout;
};

// The text in pieces: whole when step is 0, else step bytes at a time.
Outcome parse(const char* data, std::size_t size, std::size_t step, const std::string& column = std::string())
{
    Outcome o;
    CCsvParser parser(o.values, column);
    if (step == 0) {
        parser.Feed(data, size);
    } else {
        for (std::size_t at = 0; at < size; at += step)
            parser.Feed(data + at, std::min(step, size - at));
    }
    o.ok = parser.Finish();
    o.error = parser.Error();
    o.line = parser.ErrorLine();
    o.layout = parser.Layout();
    return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const auto* data = reinterpret_cast<const char*>(bytes);
    static const char* const columns[] = {"", "", "1", "2", "3", "b", "Y", "temp"};
    const std::string column = size == 0 ? "" : columns[bytes[0] % 8];
    const Outcome whole = parse(data, size, 0, column);
    const std::size_t step = size == 0 ? 1 : 1 + bytes[0] % 7;
    for (std::size_t s : {std::size_t(1), step}) {
        const Outcome pieces = parse(data, size, s, column);
        if (pieces.ok != whole.ok || pieces.error != whole.error || !(pieces.values == whole.values))
            std::abort();
    }

    std::int64_t lineEnds = 0, digits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        lineEnds += data[i] == '\n' || data[i] == '\r';
        digits += bytes[i] >= '0' && bytes[i] <= '9';
    }
    if (!whole.ok) {
        if (whole.values.GetSize() != 0)
            std::abort();
        // "line N..." with N a line of the text, or a word on the columns.
        if (whole.line == 0) {
            if (whole.error.rfind("has ", 0) != 0)
                std::abort();
            return 0;
        }
        if (whole.error.rfind("line " + std::to_string(whole.line), 0) != 0 || whole.line < 1 || whole.line > lineEnds + 1)
            std::abort();
        return 0;
    }
    if (whole.values.GetSize() > digits)
        std::abort();

    // Decimal commas are points after a sep=; line.
    std::string lines = whole.layout.decimalComma ? "sep=;\n" : "";
    for (const std::int32_t v : whole.values)
        lines += whole.layout.FormatValue(v) + "\n";
    const Outcome again = parse(lines.data(), lines.size(), 0);
    if (!again.ok || !(again.values == whole.values))
        std::abort();

    QByteArray table;
    QBuffer buffer(&table);
    buffer.open(QIODevice::WriteOnly);
    if (!CCsvFile::WriteTable(buffer, whole.values))
        std::abort();
    const Outcome back = parse(table.constData(), std::size_t(table.size()), 0);
    if (!back.ok || !(back.values == whole.values))
        std::abort();

    // Saved over the text with only the changed values rewritten: unchanged, the text
    // comes back byte for byte; edited, it reads back as the series written.
    {
        const std::string text(data, size);
        std::string out, why;
        if (CCsvPatchWriter::Patch(text, whole.values, whole.values, whole.layout, out, why)
                == CCsvPatchWriter::Result::written
            && out != text)
            std::abort();
        CArray<std::int32_t> edited = whole.values;
        if (edited.GetSize() > 0) {
            edited.SetAt(0, edited[0] == 7 ? 8 : 7);
            edited.InsertAt(edited.GetSize() / 2, -3);
        }
        if (CCsvPatchWriter::Patch(text, whole.values, edited, whole.layout, out, why) == CCsvPatchWriter::Result::written) {
            const Outcome reread = parse(out.data(), out.size(), 0, column);
            if (!reread.ok || !(reread.values == edited))
                std::abort();
        }
    }

    // As the program saves a CSV document: in the layout read, where that keeps every
    // cell of the file. Unchanged, and with a value changed and one added, it must read
    // back (with the same column) as the series written.
    std::string why;
    if (!CCsvLayoutWriter::CanWriteBack(whole.layout, why))
        return 0;
    CArray<std::int32_t> edited = whole.values;
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            if (edited.GetSize() == 0)
                break;
            edited.SetAt(0, edited[0] == 7 ? 8 : 7);
            edited.Add(-3);
        }
        QByteArray saved;
        QBuffer out(&saved);
        out.open(QIODevice::WriteOnly);
        if (!CCsvLayoutWriter::Write(out, edited, whole.layout))
            std::abort();
        const Outcome reread = parse(saved.constData(), std::size_t(saved.size()), 0, column);
        if (!reread.ok || !(reread.values == edited))
            std::abort();
    }
    return 0;
}
