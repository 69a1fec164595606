// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CsvLayoutWriter.h"

#include "framework/core/Translate.h"
#include "document/CsvParser.h"

#include <QBuffer>
#include <QIODevice>

#include <initializer_list>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

bool countingLabel(CCsvLayout::Label label)
{
    return label == CCsvLayout::Label::countsFromZero || label == CCsvLayout::Label::countsFromOne;
}

std::string quoted(const std::string& text, bool quote) { return quote ? "\"" + text + "\"" : text; }

// Whether the sample, written in the layout, reads back as itself under the same lines
// (sep=, title, header) as the layout's, read as a reload reads the file: with the column
// asked for. The reader tells a header, its separator and the shape from the lines before
// the values and from what follows them, and what Save drops (empty lines, comments
// between the values, the lines of other columns) can change that.
bool readsBack(const CCsvLayout& layout, std::initializer_list<std::int32_t> sample)
{
    CArray<std::int32_t> written;
    for (const std::int32_t v : sample)
        written.Add(v);
    QByteArray text;
    QBuffer device(&text);
    device.open(QIODevice::WriteOnly);
    if (!CCsvLayoutWriter::Write(device, written, layout))
        return false;
    CArray<std::int32_t> values;
    CCsvParser parser(values, layout.column);
    parser.Feed(text.constData(), std::size_t(text.size()));
    const CCsvLayout& read = parser.Layout();
    return parser.Finish() && values == written && read.separatorLine == layout.separatorLine
        && read.titleLine == layout.titleLine && read.hasHeader == layout.hasHeader
        && read.headerLine == layout.headerLine;
}

// Why the layout's lines around the values, or its separator, do not read back; empty
// when they do. Tried with no value, two, and two that hold every digit and a sign.
std::string whyNotReadBack(const CCsvLayout& layout)
{
    if (!readsBack(layout, {}) || !readsBack(layout, {1, 2}))
        return AfxTranslate("CCsvLayoutWriter", "lines around its values");
    // A sep= line may name a byte that values are written with.
    if (!readsBack(layout, {-1234567890, 1234567890}))
        return AfxFormatText(AfxTranslate("CCsvLayoutWriter", "values that hold its separator \"%1\""),
                             std::string(1, layout.separator));
    return std::string();
}

} // namespace

bool CCsvLayoutWriter::CanWriteBack(const CCsvLayout& layout, std::string& why)
{
    using Shape = CCsvLayout::Shape;
    if (layout.utf16) {
        why = AfxTranslate("CCsvLayoutWriter", "its UTF-16 encoding");
        return false;
    }
    // Every cell is kept in a series of one column, or in a table of two whose first
    // column counts.
    if (layout.shape != Shape::table || layout.columns <= 1
        || (layout.columns == 2 && layout.valueColumn == 2 && countingLabel(layout.label))) {
        why = whyNotReadBack(layout);
        return why.empty();
    }
    why = AfxFormatText(layout.columns > 2 ? AfxTranslate("CCsvLayoutWriter", "the columns %1")
                                           : AfxTranslate("CCsvLayoutWriter", "the column %1"),
                        layout.OtherColumns());
    return false;
}

bool CCsvLayoutWriter::Write(QIODevice& device, const CArray<std::int32_t>& values, const CCsvLayout& layout)
{
    using Shape = CCsvLayout::Shape;
    const char* eol = layout.lineEnd == CCsvLayout::LineEnd::crlf ? "\r\n"
        : layout.lineEnd == CCsvLayout::LineEnd::cr              ? "\r"
                                                                 : "\n";
    const std::string sep(1, layout.separator != 0 ? layout.separator : ',');
    std::string text;
    text.reserve(kChunk + 256);
    auto flush = [&](bool always) {
        if (!always && text.size() < kChunk)
            return true;
        const bool ok = device.write(text.data(), qint64(text.size())) == qint64(text.size());
        text.clear();
        return ok;
    };
    // What stood before the values, line by line.
    if (layout.byteOrderMark)
        text += "\xEF\xBB\xBF";
    std::vector<std::string> before;
    if (!layout.separatorLine.empty())
        before.push_back(layout.separatorLine);
    before.insert(before.end(), layout.leadingComments.begin(), layout.leadingComments.end());
    if (!layout.titleLine.empty())
        before.push_back(layout.titleLine);
    if (layout.hasHeader)
        before.push_back(layout.headerLine);
    const std::int64_t n = values.GetSize();
    for (std::size_t i = 0; i < before.size(); ++i) {
        text += before[i];
        // The last line keeps a line end when values follow it or the file had one.
        if (i + 1 < before.size() || n > 0 || layout.finalLineEnd)
            text += eol;
    }
    const bool table = layout.shape == Shape::table && layout.columns == 2;
    const std::int64_t firstLabel = layout.label == CCsvLayout::Label::countsFromZero ? 0 : 1;
    const std::string trailing = layout.trailingSeparator ? sep : std::string();
    if (layout.shape == Shape::oneLine) {
        for (std::int64_t i = 0; i < n; ++i) {
            if (i > 0)
                text += sep;
            text += quoted(layout.FormatValue(values[i]), layout.valuesQuoted);
            if (!flush(false))
                return false;
        }
        if (n > 0) {
            text += trailing;
            if (layout.finalLineEnd)
                text += eol;
        }
        return flush(true);
    }
    for (std::int64_t i = 0; i < n; ++i) {
        if (table)
            text += quoted(std::to_string(firstLabel + i), layout.labelsQuoted) + sep;
        text += quoted(layout.FormatValue(values[i]), layout.valuesQuoted);
        text += trailing;
        // A file whose last line had no line end gets none after its last value.
        if (i + 1 < n || layout.finalLineEnd || layout.shape == Shape::empty)
            text += eol;
        if (!flush(false))
            return false;
    }
    return flush(true);
}
