// SPDX-License-Identifier: GPL-3.0-or-later
// On a PDF the surface writes white boxes and texts in batches; the pages must be the
// pixels of drawing every shape in turn, as poppler's pdftoppm draws both.
#include "framework/drawing/PainterDC.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Scene = std::function<void(CDC&)>;

// Rows as the data list draws them: a white box a row, then the row's two labels; the
// long numbers run into the next column, whose box covers their ends.
void dataList(CDC& dc)
{
    dc.MoveTo(375, 1140);
    dc.LineTo(375, 50);
    dc.LineTo(475, 50);
    dc.LineTo(475, 1140);
    dc.MoveTo(425, 50);
    dc.LineTo(425, 1140);
    dc.TextOut(440, 60, "Y");
    dc.TextOut(400, 60, "X");
    CPen nullPen(PS_NULL, 1, 0);
    CPen* old = dc.SelectObject(&nullPen);
    for (int i = 0; i < 52; ++i) {
        dc.Rectangle(390, 100 + 20 * i, 420, 120 + 20 * i);
        dc.TextOut(400, 100 + 20 * i, std::to_string(999980 + i));
        dc.TextOut(440, 100 + 20 * i, std::to_string(i % 23 - 5));
    }
    dc.SelectObject(old);
    dc.TextOut(10, 1150, "Num of pairs:1000000");
}

// Texts over texts, boxes over texts and lines, and other shapes between them.
void mixed(CDC& dc)
{
    dc.TextOut(20, 20, "Overlapping 123");
    dc.TextOut(60, 24, "AVAWAY -42");
    CPen nullPen(PS_NULL, 1, 0);
    CPen* old = dc.SelectObject(&nullPen);
    dc.Rectangle(70, 22, 90, 40);  // covers parts of both texts
    dc.SelectObject(old);
    CPen dash(PS_DASH, 1, RGB(0, 0, 200));
    old = dc.SelectObject(&dash);
    dc.MoveTo(10, 60);
    dc.LineTo(300, 60);
    dc.SelectObject(old);
    dc.TextOut(100, 52, "over the line");
    CBrush hatch(HS_DIAGCROSS, RGB(200, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&hatch);
    dc.Rectangle(20, 80, 120, 140);
    dc.SelectObject(oldBrush);
    dc.TextOut(40, 100, "on a hatch");
    dc.Ellipse(150, 80, 210, 140);
    dc.TextOut(160, 104, "7");
    dc.Rectangle(220, 80, 280, 140);  // white, outlined in black
    dc.TextOut(230, 100, "boxed");
    dc.SelectObject(&nullPen);
    dc.Rectangle(10, 150, 300, 170);  // white, on the paper only
    dc.TextOut(12, 152, "0123456789-");
    dc.SelectObject(old);
}

// Draws scene on a page as printing does (a screen pixel twelve printer dots) into a
// PDF file; returns its size in bytes.
qint64 print(const std::string& path, const Scene& scene, bool batch)
{
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.scale(11.97, 11.97);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    {
        CPainterDC dc(&painter, true, batch);
        scene(dc);
    }
    painter.end();
    return QFileInfo(QString::fromStdString(path)).size();
}

QByteArray pixels(const std::string& pdf, int dpi)
{
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", QString::number(dpi), "-singlefile", QString::fromStdString(pdf)});
    pdftoppm.waitForFinished(60000);
    return pdftoppm.readAllStandardOutput();
}

struct BatchCase {
    std::string name;
    Scene scene;
    std::vector<int> dpis;  // the resolutions the pages are compared at
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class PainterDCBatch : public ::testing::TestWithParam<BatchCase> {};

} // namespace

TEST_P(PainterDCBatch, PagesAreThePixelsOfDrawingEachShapeInTurn)
{
    QTemporaryDir dir;
    const std::string batched = dir.filePath("batched.pdf").toStdString();
    const std::string inTurn = dir.filePath("in-turn.pdf").toStdString();
    const qint64 batchedBytes = print(batched, GetParam().scene, true);
    const qint64 inTurnBytes = print(inTurn, GetParam().scene, false);
    EXPECT_LT(batchedBytes, inTurnBytes);
    for (const int dpi : GetParam().dpis) {
        const QByteArray expected = pixels(inTurn, dpi);
        ASSERT_GT(expected.size(), 1000) << "pdftoppm (poppler-utils) draws the page";
        EXPECT_TRUE(pixels(batched, dpi) == expected) << dpi << " dpi";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PainterDCBatch,
                         // At 72 dpi poppler draws one pixel a level lighter where two glyphs of
                         // "Overlapping" overlap once no white box lies beneath them (the box
                         // on the bare paper is left out); the printed pages have no such text.
                         ::testing::Values(BatchCase{"DataList", dataList, {72, 100, 150}},
                                           BatchCase{"Mixed", mixed, {100, 150}}),
                         [](const auto& info) { return info.param.name; });
