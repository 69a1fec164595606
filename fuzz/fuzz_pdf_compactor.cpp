// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF compactor on arbitrary bytes (seeded with files Qt's PDF engine wrote): it
// either refuses and writes nothing, or writes a PDF 1.5 file whose cross-reference
// stream is read back here: its last entry is itself, each object it gives an offset
// begins there as that object, and each object it puts in an object stream is listed
// in that stream's index at the place its entry says.
#include "framework/drawing/PdfCompactor.h"
#include "fuzz/support/FuzzChecks.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>
#include <map>
#include <vector>

namespace {

// The number at the start of text, after white space, or -1.
qint64 leadingNumber(QByteArrayView text)
{
    text = text.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && digits < 15 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    return digits > 0 ? text.first(digits).toLongLong() : -1;
}

// The value after key in a dictionary ("/Size 12"), or -1.
qint64 entry(QByteArrayView dictionary, QByteArrayView key)
{
    const qsizetype at = dictionary.indexOf(key);
    return at < 0 ? -1 : leadingNumber(dictionary.sliced(at + key.size()));
}

struct Stream {
    QByteArray dictionary, data;  // data inflated
};

// The stream object `number` at offset in the file, inflated.
Stream streamAt(const QByteArray& file, qint64 offset, qint64 number)
{
    const QByteArray head = QByteArray::number(number) + " 0 obj\n";
    if (offset < 0 || offset >= file.size() || !QByteArrayView(file).sliced(offset).startsWith(head))
        InvariantBroken("an object stream or the cross-reference stream is not where its entry says");
    const qsizetype from = offset + head.size();
    const qsizetype keyword = file.indexOf(">>\nstream\n", from);
    if (keyword < 0)
        InvariantBroken("a written stream has no stream keyword");
    Stream stream;
    stream.dictionary = file.sliced(from, keyword + 2 - from);
    const qint64 length = entry(stream.dictionary, "/Length ");
    const qsizetype dataAt = keyword + 10;
    if (length < 0 || length > file.size() - dataAt
        || !QByteArrayView(file).sliced(dataAt + length).startsWith("\nendstream\nendobj\n"))
        InvariantBroken("a written stream's length is not its data's");
    // qUncompress takes the size first; it grows its buffer past a size too small.
    stream.data = qUncompress(QByteArray(4, '\0') + file.sliced(dataAt, length));
    if (stream.data.isEmpty())
        InvariantBroken("a written stream does not inflate");
    return stream;
}

void check(const QByteArray& out)
{
    if (!out.startsWith("%PDF-1.5\n") || !out.endsWith("\n%%EOF\n"))
        InvariantBroken("the output is not framed as a PDF 1.5 file");
    const qsizetype start = out.lastIndexOf("startxref\n");
    const qint64 xrefAt = leadingNumber(QByteArrayView(out).sliced(start + 10));
    if (xrefAt < 0 || xrefAt >= start)
        InvariantBroken("startxref is not an offset in the file");
    // The cross-reference stream's own number is its Size less one.
    const qint64 xrefNumber = leadingNumber(QByteArrayView(out).sliced(xrefAt));
    const Stream xref = streamAt(out, xrefAt, xrefNumber);
    const qint64 size = entry(xref.dictionary, "/Size ");
    const qint64 width = entry(xref.dictionary, "/W [1 ");
    if (size != xrefNumber + 1 || (width != 4 && width != 5))
        InvariantBroken("the cross-reference stream's size or widths are not its own");
    const qsizetype row = 1 + qsizetype(width) + 2;
    if (xref.data.size() != size * (row + 1))
        InvariantBroken("the cross-reference stream has not a row an object");
    std::vector<std::uint8_t> previous(std::size_t(row), 0);
    const auto entries = static_cast<std::size_t>(size);
    std::vector<qint64> type(entries), field2(entries), field3(entries);
    for (qint64 i = 0; i < size; ++i) {
        const char* line = xref.data.constData() + i * (row + 1);
        if (line[0] != 2)
            InvariantBroken("a cross-reference row is not told apart from the one above");
        for (qsizetype b = 0; b < row; ++b)
            previous[std::size_t(b)] = std::uint8_t(previous[std::size_t(b)] + std::uint8_t(line[1 + b]));
        type[std::size_t(i)] = previous[0];
        for (qsizetype b = 0; b < width; ++b)
            field2[std::size_t(i)] = field2[std::size_t(i)] * 256 + previous[std::size_t(1 + b)];
        field3[std::size_t(i)] = previous[std::size_t(row - 2)] * 256 + previous[std::size_t(row - 1)];
    }
    if (type[0] != 0 || type[std::size_t(size - 1)] != 1 || field2[std::size_t(size - 1)] != xrefAt)
        InvariantBroken("the cross-reference stream's first or last entry is wrong");
    std::map<qint64, Stream> streams;  // the object streams read so far, by number
    for (qint64 i = 1; i < size; ++i) {
        const std::size_t e = std::size_t(i);
        if (type[e] == 1) {
            const QByteArray head = QByteArray::number(i) + " 0 obj\n";
            if (field2[e] >= out.size() || !QByteArrayView(out).sliced(field2[e]).startsWith(head))
                InvariantBroken("an object is not at its offset");
        } else if (type[e] == 2) {
            const qint64 holder = field2[e];
            if (holder <= 0 || holder >= size || type[std::size_t(holder)] != 1)
                InvariantBroken("an object is in an object stream that is not a plain object");
            auto found = streams.find(holder);
            if (found == streams.end())
                found = streams.emplace(holder, streamAt(out, field2[std::size_t(holder)], holder)).first;
            const Stream& objects = found->second;
            const qint64 first = entry(objects.dictionary, "/First ");
            if (!objects.dictionary.contains("/Type /ObjStm") || first < 0 || first > objects.data.size())
                InvariantBroken("an object stream's dictionary is wrong");
            const QList<QByteArray> index = objects.data.first(first).simplified().split(' ');
            const qsizetype at = qsizetype(field3[e]) * 2;
            if (at + 1 >= index.size() || index[at].toLongLong() != i || index[at + 1].toLongLong() + first
                > objects.data.size())
                InvariantBroken("an object is not in its object stream's index where its entry says");
        } else if (type[e] != 0) {
            InvariantBroken("a cross-reference entry of an unknown type");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView pdf(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!CPdfCompactor::Compact(pdf, out)) {
        if (!out.data().isEmpty())
            InvariantBroken("a refused file was written");
        return 0;
    }
    check(out.data());
    return 0;
}
