// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/PainterDC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <limits>
#include <string>

namespace {

// The same colour as the RGB(200, 0, 0) brush in hatched; the two must change together, since
// inked compares pixels for equality.
const QRgb kInk = qRgb(200, 0, 0);

// A 40 x 40 rectangle at (10, 10) filled with a hatch in kInk, on a grey image so that
// the hatch's own white background shows.
QImage hatched(int hatch)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    QPainter painter(&image);
    {
        CPainterDC dc(&painter);
        // No outline, so the pixels in the rectangle come from the brush alone.
        CPen pen(PS_NULL, 1, 0);
        CBrush brush(hatch, RGB(200, 0, 0));
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Rectangle(10, 10, 50, 50);
        // The pen and brush are declared after dc and so destroyed before it; the stock objects
        // take their place first, so that dc is not left with destroyed objects selected.
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
    }
    painter.end();
    return image;
}

bool inked(const QImage& image, int x, int y) { return image.pixel(x, y) == kInk; }

// Whether some run of `length` inked pixels goes along (dx, dy) inside the rectangle.
bool hasRun(const QImage& image, int dx, int dy, int length)
{
    // Each pixel of the rectangle is tried as the start of a run, which is followed until it meets
    // a pixel without ink or leaves the rectangle. The bounds 10 to 49 also keep image.pixel
    // within the image.
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x) {
            int n = 0;
            for (int px = x, py = y; px >= 10 && px < 50 && py >= 10 && py < 50 && inked(image, px, py);
                 px += dx, py += dy)
                ++n;
            if (n >= length)
                return true;
        }
    return false;
}

struct HatchCase {
    std::string name;
    int hatch;
    // Each flag is checked in both directions: a false one fails the test if a long run in that
    // direction is found.
    bool horizontal, vertical, rising, falling;  // which line directions the hatch has
};

class PainterDCHatch : public ::testing::TestWithParam<HatchCase> {};

} // namespace

TEST_P(PainterDCHatch, LinesRunTheRightWayOverOpaqueWhite)
{
    const HatchCase& c = GetParam();
    const QImage image = hatched(c.hatch);
    // Twelve pixels in a row tell a line from mere thickness: a horizontal line also has ink in
    // the vertical direction, but only as deep as the line is thick.
    EXPECT_EQ(hasRun(image, 1, 0, 12), c.horizontal);
    EXPECT_EQ(hasRun(image, 0, 1, 12), c.vertical);
    // y grows downwards in the image, so a step of -1 in y climbs.
    EXPECT_EQ(hasRun(image, 1, -1, 12), c.rising);   // from lower left to upper right
    EXPECT_EQ(hasRun(image, 1, 1, 12), c.falling);   // from upper left to lower right
    // A pixel that is neither ink nor white counts as other. Grey showing through the gaps or a
    // blended line edge would both land there, so zero means an opaque background and hard edges.
    int white = 0, other = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                ++white;
            else if (!inked(image, x, y))
                ++other;
        }
    EXPECT_GT(white, 0);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(image.pixel(5, 5), qRgb(128, 128, 128));
    // The right and bottom edges are not part of the rectangle, so (50, 50) is the first pixel
    // outside its corner and keeps the grey.
    EXPECT_EQ(image.pixel(50, 50), qRgb(128, 128, 128));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PainterDCHatch,
                         ::testing::Values(HatchCase{"Horizontal", HS_HORIZONTAL, true, false, false, false},
                                           HatchCase{"Vertical", HS_VERTICAL, false, true, false, false},
                                           HatchCase{"BDiagonalRises", HS_BDIAGONAL, false, false, true, false},
                                           HatchCase{"FDiagonalFalls", HS_FDIAGONAL, false, false, false, true},
                                           HatchCase{"Cross", HS_CROSS, true, true, false, false},
                                           HatchCase{"DiagCross", HS_DIAGCROSS, false, false, true, true}),
                         [](const auto& info) { return info.param.name; });

// Edges anywhere in the 32-bit range draw the part that falls on the surface.
TEST(PainterDC, FarOffCoordinatesDrawTheVisiblePart)
{
    const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        CPainterDC dc(&painter);
        CBrush brush(RGB(0, 0, 255));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
        dc.SelectObject(&brush);
        dc.SelectObject(&pen);
        // With its edges put in order it runs from kMin to 50, so on the image it covers columns 0
        // to 49 of rows 10 to 19.
        dc.Rectangle(50, 10, kMin, 20);   // inverted, reaching far to the left
        dc.Rectangle(10, 30, 20, kMax);   // reaching far down
        const CPoint line[] = {{60, 50}, {kMax, 50}};
        dc.Polyline(line, 2);
        // Starts far above the image and ends at y 40; the checks below take row 0 and row 39, the
        // last one before the end point.
        dc.MoveTo(80, kMin);
        dc.LineTo(80, 40);
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
    }
    painter.end();
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_EQ(image.pixel(0, 15), blue);
    EXPECT_EQ(image.pixel(49, 15), blue);
    // Column 50 is the right edge, which stays unpainted even though it was passed as the left
    // one.
    EXPECT_EQ(image.pixel(50, 15), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(15, 99), blue);
    EXPECT_EQ(image.pixel(99, 50), blue);
    EXPECT_EQ(image.pixel(80, 0), blue);
    EXPECT_EQ(image.pixel(80, 39), blue);
}

namespace {

// What a painter's surface can be drawn on, in drawing coordinates.
struct ClipBoxCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture anything and work only
    // on the painter and surface they are given.
    void (*prepare)(QPainter&, CPainterDC&);
    CRect expected;
};

void PrintTo(const ClipBoxCase& c, std::ostream* os) { *os << c.name; }

class PainterDCClipBox : public ::testing::TestWithParam<ClipBoxCase> {};

} // namespace

TEST_P(PainterDCClipBox, IsTheDeviceWithinTheClippingInDrawingCoordinates)
{
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    CPainterDC dc(&painter);
    // Runs after dc is constructed, so GetClipBox has to take account of a transform or clip set
    // on the painter later.
    GetParam().prepare(painter, dc);
    EXPECT_EQ(dc.GetClipBox(), GetParam().expected);
}

// The expected box is the 300 x 200 image mapped back through the painter's transform. Scrolled by
// (-40, -1000), device x 0 to 300 is drawing x 40 to 340; scaled by 12.5 / 4 = 3.125, 300 becomes
// 96 and 200 becomes 64. setClipRect takes a width and height while the expected box holds edges:
// x 250 and width 400 reach 650, cut to 300 by the image.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, PainterDCClipBox,
    ::testing::Values(
        ClipBoxCase{"TheWholeImage", [](QPainter&, CPainterDC&) {}, {0, 0, 300, 200}},
        ClipBoxCase{"Scrolled", [](QPainter& p, CPainterDC&) { p.translate(-40, -1000); }, {40, 1000, 340, 1200}},
        // A page: the drawing scaled up, so less of it fits.
        ClipBoxCase{"ScaledUp", [](QPainter& p, CPainterDC&) { p.scale(4, 4); }, {0, 0, 75, 50}},
        ClipBoxCase{"ScaledByAFraction", [](QPainter& p, CPainterDC&) { p.scale(12.5 / 4, 12.5 / 4); }, {0, 0, 96, 64}},
        ClipBoxCase{"ClippedWithin", [](QPainter& p, CPainterDC&) { p.setClipRect(10, 20, 30, 40); }, {10, 20, 40, 60}},
        ClipBoxCase{"ClippedBeyondTheImage", [](QPainter& p, CPainterDC&) { p.setClipRect(250, -50, 400, 100); },
                    {250, 0, 300, 50}},
        ClipBoxCase{"GivenBoxWins", [](QPainter& p, CPainterDC& dc) {
                        // Scaling alone would give {0, 0, 150, 100}; the box set on the surface
                        // replaces that and is returned unchanged.
                        p.scale(2, 2);
                        dc.SetClipBox({5, 6, 7, 8});
                    }, {5, 6, 7, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A surface that shows the drawing from `origin` on, `scale` device pixels to a unit:
// a window scrolled far down a long list, a page of it.
struct FarSurfaceCase {
    const char* name;
    // In drawing units, not device pixels. The test adds up to 40 to it, so it has to stay at
    // least that far below the 32-bit maximum: 2'000'000'000 + 40 still fits under 2'147'483'647.
    CPoint origin;
    double scale;
};

void PrintTo(const FarSurfaceCase& c, std::ostream* os) { *os << c.name; }

class PainterDCFarSurface : public ::testing::TestWithParam<FarSurfaceCase> {};

} // namespace

// Shapes that reach across the whole 32-bit range are drawn where the surface shows
// them, however far from the drawing's origin that is.
TEST_P(PainterDCFarSurface, ShapesAcrossTheRangeShowWhereTheSurfaceIs)
{
    const FarSurfaceCase& c = GetParam();
    const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t ox = c.origin.x, oy = c.origin.y;
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(c.scale, c.scale);
    // Set after the scale, and so applied to coordinates before it: in APageFarDown, y 11'000'040
    // first becomes 40 and then device row 80. In the other order the origin would be taken in
    // device pixels.
    painter.translate(-ox, -oy);
    {
        CPainterDC dc(&painter);
        CBrush brush(RGB(0, 0, 255));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
        dc.SelectObject(&brush);
        dc.SelectObject(&pen);
        // From kMin to kMax is 4'294'967'295 units, more than a signed 32-bit integer holds, so a
        // length or height worked out in that type would overflow.
        dc.MoveTo(ox + 10, kMin);
        dc.LineTo(ox + 10, kMax);
        dc.Rectangle(ox + 20, kMin, ox + 30, kMax);
        const CPoint line[] = {{kMin, oy + 40}, {kMax, oy + 40}};
        dc.Polyline(line, 2);
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
    }
    painter.end();
    const QRgb blue = qRgb(0, 0, 255);
    // Turns an offset from the origin into an image pixel: at(40) is 40 at scale 1 and 80 at scale
    // 2. A new case needs a scale below 2.5, or at(40) falls outside the 100-pixel image.
    const auto at = [&](double units) { return int(units * c.scale); };
    // The first and last rows together show that the shapes cross the whole surface and are not
    // cut off at one end.
    for (int y : {0, 99}) {
        EXPECT_EQ(image.pixel(at(10), y), blue) << "line, y " << y;
        EXPECT_EQ(image.pixel(at(25), y), blue) << "rectangle, y " << y;
    }
    EXPECT_EQ(image.pixel(0, at(40)), blue) << "polyline";
    EXPECT_EQ(image.pixel(99, at(40)), blue) << "polyline";
    // A spot between the line at 10 and the rectangle from 20, above the polyline at 40. It has to
    // stay white, which a surface flooded with blue would fail.
    EXPECT_EQ(image.pixel(at(15), at(15)), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, PainterDCFarSurface,
    ::testing::Values(FarSurfaceCase{"AtTheOrigin", {0, 0}, 1.0},
                      FarSurfaceCase{"ScrolledElevenMillionDown", {0, 11'000'000}, 1.0},
                      FarSurfaceCase{"ScrolledFarRightAndUp", {2'000'000'000, -2'000'000'000}, 1.0},
                      FarSurfaceCase{"APageFarDown", {0, 11'000'000}, 2.0}),
    [](const auto& info) { return std::string(info.param.name); });
