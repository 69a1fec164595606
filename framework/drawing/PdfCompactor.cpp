// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/PdfCompactor.h"

#include <QByteArrayView>
#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr qsizetype kObjectsAStream = 1000;     // objects in one object stream at most
constexpr qsizetype kBytesAStream = 256 * 1024;  // and bytes before compression

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && isSpace(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isSpace(v.back()))
        v.chop(1);
    return v;
}

// The unsigned number at the start of v, and how many characters it took.
std::optional<std::int64_t> number(QByteArrayView v, qsizetype& used)
{
    used = 0;
    std::int64_t n = 0;
    while (used < v.size() && v[used] >= '0' && v[used] <= '9') {
        n = n * 10 + (v[used] - '0');
        if (n > (std::int64_t(1) << 50))
            return std::nullopt;
        ++used;
    }
    return used > 0 ? std::optional<std::int64_t>(n) : std::nullopt;
}

// zlib data of bytes, without qCompress's leading length. zlib's own level: the objects
// repeat themselves so much that its highest level takes three times as long for a
// ten-thousandth of the bytes.
QByteArray deflate(const QByteArray& bytes) { return qCompress(bytes).sliced(4); }

// Writes to a device and counts the bytes, for the offsets of the objects.
struct Sink {
    explicit Sink(QIODevice& device) : device(device) {}
    Sink& operator+=(QByteArrayView bytes)
    {
        ok = ok && device.write(bytes.data(), bytes.size()) == bytes.size();
        written += bytes.size();
        return *this;
    }
    std::int64_t size() const { return written; }
    QIODevice& device;
    std::int64_t written = 0;
    bool ok = true;
};

// The /Length entry of a stream's dictionary (not /Length1, a font's): where it starts
// and ends, and its value, or the number of the object that holds it ("/Length N 0 R").
struct LengthEntry {
    qsizetype from = 0, to = 0;
    std::int64_t value = 0;
    bool reference = false;
};

std::optional<LengthEntry> lengthEntry(QByteArrayView dictionary)
{
    qsizetype at = dictionary.indexOf(QByteArrayView("/Length"));
    while (at >= 0 && at + 7 < dictionary.size() && !isSpace(dictionary[at + 7]))
        at = dictionary.indexOf(QByteArrayView("/Length"), at + 7);
    if (at < 0 || at + 7 >= dictionary.size())
        return std::nullopt;
    qsizetype i = at + 7;
    while (i < dictionary.size() && isSpace(dictionary[i]))
        ++i;
    qsizetype used = 0;
    const std::optional<std::int64_t> n = number(dictionary.sliced(i), used);
    if (!n)
        return std::nullopt;
    i += used;
    const QByteArrayView reference(" 0 R");
    const bool indirect = dictionary.sliced(i).startsWith(reference);
    return LengthEntry{at, indirect ? i + qsizetype(reference.size()) : i, *n, indirect};
}

// Whether a stream's data, from the end of its "stream" line, is as long as its
// dictionary says: then its "endstream" is the one that follows the data, and nothing
// else (another object, a second stream) hides inside what is copied as its data.
bool lengthFits(QByteArrayView body, qsizetype streamAt, std::int64_t length)
{
    qsizetype at = streamAt + 6;
    if (body.sliced(at).startsWith(QByteArrayView("\r\n")))
        at += 2;
    else if (body.sliced(at).startsWith(QByteArrayView("\n")))
        ++at;
    else
        return false;
    const qsizetype end = body.size() - 9;  // "endstream"
    if (length < 0 || length > end - at)
        return false;
    return trimmed(body.sliced(at + qsizetype(length), end - at - qsizetype(length))).isEmpty();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Whether the trailer's entries are only names, whole numbers, references and arrays
// of hexadecimal strings, as Qt writes them: what the cross-reference stream's
// dictionary can take as it is.
bool plainEntries(QByteArrayView entries)
{
    int depth = 0;
    qsizetype i = 0;
    const auto run = [&](bool (*in)(char)) {
        const qsizetype from = i;
        while (i < entries.size() && in(entries[i]))
            ++i;
        return i - from;
    };
    while (i < entries.size()) {
        const char c = entries[i];
        if (isSpace(c)) {
            ++i;
        } else if (c == '[' || c == ']') {
            depth += c == '[' ? 1 : -1;
            if (depth < 0)
                return false;
            ++i;
        } else if (c == '/') {
            ++i;
            if (run(isLetterOrDigit) == 0)
                return false;
        } else if (c == '<') {
            ++i;
            run(isHexDigit);
            if (i == entries.size() || entries[i] != '>')
                return false;
            ++i;
        } else if (isDigit(c)) {
            run(isDigit);
        } else if (c == 'R') {
            ++i;
        } else {
            return false;
        }
        // Each token ends at white space or a delimiter.
        if (i < entries.size() && isLetterOrDigit(entries[i]) && isLetterOrDigit(entries[i - 1]))
            return false;
    }
    return depth == 0;
}

struct Object {
    std::int64_t offset = 0;
    QByteArrayView body;  // between "N 0 obj" and "endobj", trimmed
    bool stream = false;
    bool dropped = false;  // a stream's length, now written in the stream's dictionary
    bool plain = false;    // written as a plain object
    qsizetype streamAt = -1;  // where a stream's data begins, after its dictionary
    LengthEntry lengthAt;      // a stream's /Length entry
    std::int64_t length = -1;  // the value of a bare number object
};

} // namespace

bool CPdfCompactor::Compact(QByteArrayView file, QIODevice& target)
{
    if (!file.startsWith(QByteArrayView("%PDF-1.")))
        return false;
    // The cross-reference table: one section from object 0.
    const qsizetype start = file.lastIndexOf(QByteArrayView("startxref"));
    if (start < 0)
        return false;
    qsizetype used = 0;
    const std::optional<std::int64_t> xref = number(trimmed(file.sliced(start + 9)), used);
    if (!xref || *xref <= 0 || *xref >= start)
        return false;
    QByteArrayView table = file.sliced(qsizetype(*xref), start - qsizetype(*xref));
    if (!table.startsWith(QByteArrayView("xref")))
        return false;
    table = trimmed(table.sliced(4));
    const std::optional<std::int64_t> first = number(table, used);
    if (!first || *first != 0)
        return false;
    table = trimmed(table.sliced(used));
    const std::optional<std::int64_t> count = number(table, used);
    if (!count || *count < 1 || *count > (std::int64_t(1) << 24))
        return false;
    table = trimmed(table.sliced(used));
    std::vector<Object> objects(static_cast<std::size_t>(*count));
    std::vector<std::int64_t> offsets;
    for (std::int64_t i = 0; i < *count; ++i) {
        // "oooooooooo ggggg n" and two characters of line end.
        if (table.size() < 18)
            return false;
        const std::optional<std::int64_t> offset = number(table, used);
        if (!offset || used != 10 || table[17] != (i == 0 ? 'f' : 'n'))
            return false;
        objects[std::size_t(i)].offset = *offset;
        if (i > 0) {
            if (*offset <= 0 || *offset >= *xref)
                return false;
            offsets.push_back(*offset);
        }
        table = table.sliced(std::min<qsizetype>(20, table.size()));
    }
    // The trailer's entries but the size, for the cross-reference stream's dictionary.
    const qsizetype trailerAt = table.indexOf(QByteArrayView("trailer"));
    if (trailerAt < 0)
        return false;
    QByteArrayView trailer = trimmed(table.sliced(trailerAt + 7));
    if (!trailer.startsWith(QByteArrayView("<<")) || !trailer.endsWith(QByteArrayView(">>")))
        return false;
    trailer = trimmed(trailer.sliced(2, trailer.size() - 4));
    QByteArray entries;
    {
        const qsizetype sizeAt = trailer.indexOf(QByteArrayView("/Size"));
        if (sizeAt < 0)
            return false;
        qsizetype i = sizeAt + 5;
        while (i < trailer.size() && isSpace(trailer[i]))
            ++i;
        if (!number(trailer.sliced(i), used))
            return false;
        entries = trailer.first(sizeAt).toByteArray() + trailer.sliced(i + used).toByteArray();
        entries = entries.simplified();
        if (!plainEntries(entries) || entries.contains("/Encrypt") || entries.contains("/Prev")
            || entries.contains("/XRefStm"))
            return false;
    }
    // The information dictionary (with the time the file was made) stays a plain object,
    // so that the object streams of two files of the same pages are the same bytes.
    std::int64_t info = 0;
    if (const qsizetype infoAt = entries.indexOf("/Info "); infoAt >= 0)
        info = number(QByteArrayView(entries).sliced(infoAt + 6), used).value_or(0);

    // Each object runs from its offset to the next one's, or to the table.
    std::sort(offsets.begin(), offsets.end());
    if (std::adjacent_find(offsets.begin(), offsets.end()) != offsets.end())
        return false;
    for (std::int64_t i = 1; i < *count; ++i) {
        Object& object = objects[std::size_t(i)];
        const auto next = std::upper_bound(offsets.begin(), offsets.end(), object.offset);
        const std::int64_t end = next == offsets.end() ? *xref : *next;
        const QByteArrayView text = file.sliced(qsizetype(object.offset), qsizetype(end - object.offset));
        const QByteArray head = QByteArray::number(i) + " 0 obj";
        const qsizetype close = text.lastIndexOf(QByteArrayView("endobj"));
        if (!text.startsWith(head) || close < head.size() || !trimmed(text.sliced(close + 6)).isEmpty())
            return false;
        object.body = trimmed(text.sliced(head.size(), close - head.size()));
        object.stream = object.body.endsWith(QByteArrayView("endstream"));
        if (!object.stream) {
            // One object only: not one that the table leaves out after it.
            if (object.body.contains(QByteArrayView("endobj")))
                return false;
            if (number(object.body, used) && used == object.body.size())
                object.length = *number(object.body, used);
        }
    }
    // Each stream's dictionary and length, once the objects that hold lengths are read.
    for (std::int64_t i = 1; i < *count; ++i) {
        Object& object = objects[std::size_t(i)];
        if (!object.stream)
            continue;
        object.streamAt = object.body.indexOf(QByteArrayView("stream"));
        if (object.streamAt < 0)
            return false;
        const QByteArrayView dictionary = trimmed(object.body.first(object.streamAt));
        const std::optional<LengthEntry> entry = lengthEntry(dictionary);
        if (!dictionary.startsWith(QByteArrayView("<<")) || !dictionary.endsWith(QByteArrayView(">>")) || !entry)
            return false;
        object.lengthAt = *entry;
        std::int64_t length = entry->value;
        if (entry->reference) {
            if (length <= 0 || length >= *count || objects[std::size_t(length)].length < 0)
                return false;
            objects[std::size_t(length)].dropped = true;
            length = objects[std::size_t(length)].length;
        }
        if (!lengthFits(object.body, object.streamAt, length))
            return false;
    }

    Sink out(target);
    out += "%PDF-1.5\n%\303\242\303\243\n";
    struct Entry {
        std::uint8_t type = 0;
        std::int64_t field2 = 0, field3 = 0;
    };
    const std::int64_t streamsFirst = *count;
    std::vector<Entry> table2(static_cast<std::size_t>(*count));
    table2[0] = {0, 0, 65535};
    // The streams as they are, each with its length in its dictionary, and the
    // information dictionary.
    for (std::int64_t i = 1; i < *count; ++i) {
        Object& object = objects[std::size_t(i)];
        if (i == info && !object.stream) {
            object.plain = true;
            table2[std::size_t(i)] = {1, out.size(), 0};
            out += QByteArray::number(i) + " 0 obj\n";
            out += object.body;
            out += "\nendobj\n";
            continue;
        }
        if (!object.stream)
            continue;
        const qsizetype streamAt = object.streamAt;
        const QByteArrayView dictionary = object.body.first(streamAt);
        table2[std::size_t(i)] = {1, out.size(), 0};
        out += QByteArray::number(i) + " 0 obj\n";
        if (const LengthEntry& entry = object.lengthAt; entry.reference) {
            out += dictionary.first(entry.from);
            out += "/Length " + QByteArray::number(objects[std::size_t(entry.value)].length);
            out += dictionary.sliced(entry.to);
        } else {
            out += dictionary;
        }
        out += object.body.sliced(streamAt);
        out += "\nendobj\n";
    }
    // The other objects, in object streams.
    std::int64_t next = streamsFirst;
    QByteArray index, bodies;
    std::int64_t inStream = 0;
    const auto writeStream = [&] {
        if (inStream == 0)
            return;
        const std::int64_t number = next++;
        table2.push_back({1, out.size(), 0});
        const QByteArray data = deflate(index + bodies);
        out += QByteArray::number(number) + " 0 obj\n<< /Type /ObjStm /N " + QByteArray::number(inStream)
            + " /First " + QByteArray::number(index.size()) + " /Filter /FlateDecode /Length "
            + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream\nendobj\n";
        index.clear();
        bodies.clear();
        inStream = 0;
    };
    for (std::int64_t i = 1; i < *count; ++i) {
        const Object& object = objects[std::size_t(i)];
        if (object.stream || object.plain)
            continue;
        if (object.dropped) {
            table2[std::size_t(i)] = {0, 0, 1};
            continue;
        }
        if (inStream == kObjectsAStream || bodies.size() > kBytesAStream)
            writeStream();
        table2[std::size_t(i)] = {2, next, inStream};
        index += QByteArray::number(i) + ' ' + QByteArray::number(bodies.size()) + ' ';
        bodies += object.body;
        bodies += '\n';
        ++inStream;
    }
    writeStream();

    // The cross-reference stream, its rows told apart from the ones above (PNG's Up).
    const std::int64_t xrefNumber = next++;
    table2.push_back({1, out.size(), 0});
    const int offsetBytes = out.size() >= (std::int64_t(1) << 32) ? 5 : 4;
    const int row = 1 + offsetBytes + 2;
    QByteArray rows;
    rows.reserve(qsizetype(table2.size()) * (row + 1));
    std::vector<std::uint8_t> previous(std::size_t(row), 0), current(std::size_t(row), 0);
    for (const Entry& entry : table2) {
        current[0] = entry.type;
        for (int b = 0; b < offsetBytes; ++b)
            current[std::size_t(1 + b)] = std::uint8_t(entry.field2 >> (8 * (offsetBytes - 1 - b)));
        current[std::size_t(row - 2)] = std::uint8_t(entry.field3 >> 8);
        current[std::size_t(row - 1)] = std::uint8_t(entry.field3);
        rows += char(2);
        for (int b = 0; b < row; ++b)
            rows += char(std::uint8_t(current[std::size_t(b)] - previous[std::size_t(b)]));
        std::swap(previous, current);
    }
    const QByteArray data = deflate(rows);
    const std::int64_t xrefAt = table2.back().field2;
    out += QByteArray::number(xrefNumber) + " 0 obj\n<< /Type /XRef /Size " + QByteArray::number(next) + " /W [1 "
        + QByteArray::number(offsetBytes) + " 2] " + entries
        + " /Filter /FlateDecode /DecodeParms << /Columns " + QByteArray::number(row)
        + " /Predictor 12 >> /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data
        + "\nendstream\nendobj\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out.ok;
}
