// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/PdfCompactor.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>

namespace {

// A PDF as Qt writes it: pages of texts, boxes, a hatch, an ellipse and a line.
QByteArray qtPdf(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A5));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPixelSize(40);
        painter.setFont(font);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            painter.fillRect(QRect(50, 50, 400, 200), QBrush(Qt::red, Qt::DiagCrossPattern));
            painter.drawEllipse(QRect(500, 50, 200, 200));
            painter.drawLine(50, 300, 800, 350);
            for (int row = 0; row < 20; ++row)
                painter.drawText(60, 420 + 50 * row, QString("Page %1, row %2").arg(page + 1).arg(row + 1));
        }
    }
    return buffer.data();
}

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// The pdf with object `number` made an empty dictionary followed, in the same bytes, by
// an object that the cross-reference table does not list: every offset stays right.
QByteArray withAnObjectNotInTheTable(const QByteArray& pdf, int number)
{
    const QByteArray head = "\n" + QByteArray::number(number) + " 0 obj\n";
    const qsizetype from = pdf.indexOf(head) + 1;
    const qsizetype to = pdf.indexOf("endobj\n", from) + 7;
    QByteArray objects = head.mid(1) + "<<>>\nendobj\n999 0 obj\n(";
    objects += QByteArray(to - from - objects.size() - 9, 'x') + ")\nendobj\n";
    return pdf.first(from) + objects + pdf.sliced(to);
}

// The pdf with the first stream whose length is an object of its own told 8 bytes
// shorter than it is, in as many characters.
QByteArray withAStreamLongerThanItsLength(const QByteArray& pdf)
{
    const QString text = QString::fromLatin1(pdf);  // a character a byte
    const QRegularExpressionMatch reference = QRegularExpression("/Length (\\d+) 0 R").match(text);
    const QRegularExpressionMatch length
        = QRegularExpression("\n" + reference.captured(1) + " 0 obj\n(\\d+)\n").match(text);
    if (!reference.hasMatch() || !length.hasMatch())
        return {};
    const QByteArray shorter = QByteArray::number(length.captured(1).toLongLong() - 8);
    return pdf.first(length.capturedStart(1)) + shorter.rightJustified(length.capturedLength(1), ' ')
        + pdf.sliced(length.capturedEnd(1));
}

} // namespace

TEST(PdfCompactor, KeepsEveryPageAsItWasInFewerBytes)
{
    QTemporaryDir dir;
    const QByteArray original = qtPdf(6);
    QBuffer compacted;
    compacted.open(QIODevice::WriteOnly);
    ASSERT_TRUE(CPdfCompactor::Compact(original, compacted));
    EXPECT_TRUE(compacted.data().startsWith("%PDF-1.5"));
    EXPECT_LT(compacted.data().size(), original.size());
    const QString before = write(dir, "before.pdf", original), after = write(dir, "after.pdf", compacted.data());

    const QByteArray info = run("pdfinfo", {after});
    ASSERT_TRUE(info.contains("Pages:")) << "pdfinfo (poppler-utils) reads the compacted file";
    EXPECT_TRUE(info.contains("Pages:           6\n")) << info.toStdString();
    EXPECT_EQ(run("pdftotext", {after, "-"}), run("pdftotext", {before, "-"}));
    const QByteArray pixels = run("pdftoppm", {"-r", "50", before});
    ASSERT_GT(pixels.size(), 1000);
    EXPECT_TRUE(run("pdftoppm", {"-r", "50", after}) == pixels);
}

// A file not laid out as Qt lays it out is refused, and nothing is written.
TEST(PdfCompactor, RefusesWhatItDoesNotKnowAndWritesNothing)
{
    const QByteArray pdf = qtPdf(2);
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    ASSERT_GT(table, 0);
    QByteArray shifted = pdf;
    shifted.insert(100, "  ");  // every offset after it off by two
    QByteArray foreign = pdf;
    foreign.replace("trailer\n<<", "trailer\n<<\n/Encrypt 9 0 R");
    // What libFuzzer made of one: its trailer runs into a copy of an object.
    QByteArray trailerWithAnObject = pdf;
    trailerWithAnObject.replace("\n>>\nstartxref",
                                "\n>> endobj\n9 0 obj\n<< /Length 1 >>\nstream\nx\nendstream\n>>\nstartxref");
    const QByteArray split = withAnObjectNotInTheTable(pdf, 2), longer = withAStreamLongerThanItsLength(pdf);
    ASSERT_EQ(split.size(), pdf.size());
    ASSERT_EQ(longer.size(), pdf.size());
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a PDF", QByteArray("GIF89a").repeated(100)},
        {"cut before its table", pdf.first(table)},
        {"cut in its table", pdf.first(table + 40)},
        {"objects moved", shifted},
        {"encrypted", foreign},
        {"a trailer running into an object", trailerWithAnObject},
        {"an object not in its table", split},
        {"a stream longer than its length", longer},
    };
    for (const auto& c : cases) {
        if (c.bytes.size() == pdf.size()) {
            EXPECT_NE(c.bytes, pdf) << c.name;
        }
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        EXPECT_FALSE(CPdfCompactor::Compact(c.bytes, out)) << c.name;
        EXPECT_TRUE(out.data().isEmpty()) << c.name;
    }
    // Cut anywhere, the file is refused or read without a fault.
    for (qsizetype length = 0; length < pdf.size(); length += 61) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        CPdfCompactor::Compact(QByteArrayView(pdf).first(length), out);
    }
}
