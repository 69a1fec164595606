// SPDX-License-Identifier: GPL-3.0-or-later
// The painter keeps its pen and brush between drawings; these sequences check that each
// drawing still uses the pen and brush selected for it, whatever came before.

#include "framework/drawing/PainterDC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
// The background differs from both white and the drawing colours, so an untouched pixel can be
// told from a filled one.
const QRgb kGrey = qRgb(128, 128, 128);

// Runs the steps on a fresh 60 by 60 image and returns it for pixel checks.
QImage draw(const std::function<void(CDC&)>& steps)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(kGrey);
    QPainter painter(&image);
    {
        CPainterDC dc(&painter);
        steps(dc);
        // Pens and brushes local to the steps are gone once steps returns, so stock ones take
        // their place before the DC itself ends.
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
    }
    painter.end();
    return image;
}

} // namespace

TEST(PainterDCState, ALineAfterTextTakesTheSelectedPen)
{
    const QImage image = draw([](CDC& dc) {
        CPen red(PS_SOLID, 1, RGB(255, 0, 0));
        dc.SelectObject(&red);
        // Text is drawn in the text colour and not with the selected pen; the line that follows
        // must be red again.
        dc.TextOut(2, 2, "8");
        dc.MoveTo(0, 40);
        dc.LineTo(50, 40);
    });
    EXPECT_EQ(image.pixel(25, 40), qRgb(255, 0, 0));
}

TEST(PainterDCState, AnOutlineAfterAFilledEllipseFillsNothing)
{
    const QImage image = draw([](CDC& dc) {
        CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
        CBrush green(RGB(0, 255, 0));
        CBrush none;
        none.CreateNullBrush();
        dc.SelectObject(&blue);
        dc.SelectObject(&green);
        dc.Ellipse(0, 0, 8, 8);
        dc.SelectObject(&none);
        dc.Rectangle(20, 20, 40, 40);
    });
    EXPECT_EQ(image.pixel(4, 4), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(20, 30), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(39, 30), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(30, 30), kGrey);
    // The right edge is exclusive: a box from 20 to 40 has its outline at 39, and 40 stays grey.
    EXPECT_EQ(image.pixel(40, 30), kGrey);
}

TEST(PainterDCState, APenOrBrushChangedWhileSelectedDrawsAsChanged)
{
    const QImage image = draw([](CDC& dc) {
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        CBrush brush(RGB(255, 0, 0));
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Rectangle(0, 0, 10, 10);
        // The objects are changed in place and not selected again, so the DC has to notice the
        // change by itself.
        pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
        brush.CreateSolidBrush(RGB(0, 255, 0));
        dc.Rectangle(20, 20, 40, 40);
    });
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(20, 30), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(30, 30), qRgb(0, 255, 0));
}

TEST(PainterDCState, AnOutlineOfTheFillColourCoversTheBoxExactly)
{
    const QImage image = draw([](CDC& dc) {
        CPen solid(PS_SOLID, 1, RGB(0, 0, 255));
        CBrush brush(RGB(0, 0, 255));
        dc.SelectObject(&solid);
        dc.SelectObject(&brush);
        dc.Rectangle(10, 10, 30, 20);
        // A dashed outline of the same colour leaves white gaps in the border.
        CPen dashed(PS_DASH, 1, RGB(0, 0, 255));
        dc.SelectObject(&dashed);
        dc.Rectangle(10, 30, 50, 50);
    });
    // Looks one pixel beyond the box on each side. It covers columns 10 to 29 and rows 10 to 19,
    // so an outline drawn too far shows up as well.
    for (int y = 9; y <= 20; ++y)
        for (int x = 9; x <= 30; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 20;
            EXPECT_EQ(image.pixel(x, y), inside ? qRgb(0, 0, 255) : kGrey) << x << "," << y;
        }
    int gaps = 0;
    for (int x = 10; x < 50; ++x)
        gaps += image.pixel(x, 30) == kWhite ? 1 : 0;
    // The exact dash pattern is left open; it is enough that several white gaps are found along
    // the 40 pixels of the top border.
    EXPECT_GT(gaps, 5);
    EXPECT_EQ(image.pixel(30, 40), qRgb(0, 0, 255));
}

// A block or marker drawn again over the same one is skipped only while nothing else
// has been drawn since: whatever came between is covered again.
TEST(PainterDCState, ABlockDrawnAgainCoversWhatWasDrawnBetween)
{
    const QImage image = draw([](CDC& dc) {
        CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
        CBrush brush(RGB(0, 0, 255));
        CPen red(PS_SOLID, 1, RGB(255, 0, 0));
        CBrush redBrush(RGB(255, 0, 0));
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Rectangle(0, 0, 30, 30);
        dc.TextOut(5, 5, "88");
        dc.Rectangle(0, 0, 30, 30);  // over the text
        dc.Rectangle(30, 0, 60, 30);
        dc.SelectObject(&red);
        dc.MoveTo(30, 15);
        dc.LineTo(60, 15);
        dc.SelectObject(&pen);
        // Lies wholly within the block drawn before it and has the same colour, so only the red
        // line between them makes this drawing necessary.
        dc.Rectangle(35, 0, 60, 30);  // inside the first, over the line
        dc.Ellipse(10, 40, 18, 48);
        dc.SelectObject(&red);
        dc.SelectObject(&redBrush);
        dc.Rectangle(10, 40, 18, 48);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Ellipse(10, 40, 18, 48);  // the marker again, over the red block
    });
    // Text left showing anywhere in the first block would fail here.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 255)) << x << "," << y;
    EXPECT_EQ(image.pixel(45, 15), qRgb(0, 0, 255));
    // Column 32 is left of the second rectangle, which starts at 35, so the red line must survive
    // there while at 45 it is covered.
    EXPECT_EQ(image.pixel(32, 15), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(14, 44), qRgb(0, 0, 255));
}
