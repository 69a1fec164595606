// The CSV reader on arbitrary bytes: the same outcome whatever pieces the text comes
// in; a refusal names a line the text has and keeps no values; a series read is never
// longer than the text has digits (the reader's room for it) and writes back as a table
// that reads as the same series.
#include "document/CsvFile.h"
#include "document/CsvParser.h"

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
};

// The text in pieces: whole when step is 0, else step bytes at a time.
Outcome parse(const char* data, std::size_t size, std::size_t step)
{
    Outcome o;
    CCsvParser parser(o.values);
    if (step == 0) {
        parser.Feed(data, size);
    } else {
        for (std::size_t at = 0; at < size; at += step)
            parser.Feed(data + at, std::min(step, size - at));
    }
    o.ok = parser.Finish();
    o.error = parser.Error();
    return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const auto* data = reinterpret_cast<const char*>(bytes);
    const Outcome whole = parse(data, size, 0);
    const std::size_t step = size == 0 ? 1 : 1 + bytes[0] % 7;
    for (std::size_t s : {std::size_t(1), step}) {
        const Outcome pieces = parse(data, size, s);
        if (pieces.ok != whole.ok || pieces.error != whole.error || !(pieces.values == whole.values))
            std::abort();
    }

    std::int64_t lineEnds = 0, digits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        lineEnds += data[i] == '\n' || data[i] == '\r';
        digits += bytes[i] >= '0' && bytes[i] <= '9';
    }
    if (!whole.ok) {
        // "line N..." with N a line of the text.
        if (whole.values.GetSize() != 0 || whole.error.rfind("line ", 0) != 0)
            std::abort();
        const std::int64_t line = std::strtoll(whole.error.c_str() + 5, nullptr, 10);
        if (line < 1 || line > lineEnds + 1)
            std::abort();
        return 0;
    }
    if (whole.values.GetSize() > digits)
        std::abort();

    QByteArray table;
    QBuffer buffer(&table);
    buffer.open(QIODevice::WriteOnly);
    if (!CCsvFile::WriteTable(buffer, whole.values))
        std::abort();
    const Outcome back = parse(table.constData(), std::size_t(table.size()), 0);
    if (!back.ok || !(back.values == whole.values))
        std::abort();
    return 0;
}
