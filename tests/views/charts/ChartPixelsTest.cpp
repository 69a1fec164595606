// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/PainterDC.h"
#include "tests/views/charts/ChartViewFixture.h"

#include <QImage>
#include <QPainter>

namespace {

// Paints the window's view with a client area of w x h into an image, as the screen would.
QImage render(ChartWindow& window, int w, int h)
{
    SetClientSize(window.view, w, h);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        CPainterDC dc(&painter);
        window.view->OnDraw(&dc);
    }
    painter.end();
    return image;
}

bool dark(QRgb c) { return qGray(c) < 128; }

// Whether some run of `length` pixels of colour c goes along (dx, dy) inside r.
bool hasRun(const QImage& image, const CRect& r, QRgb c, int dx, int dy, int length)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            int n = 0;
            for (int px = x, py = y; r.PtInRect({px, py}) && image.pixel(px, py) == c; px += dx, py += dy)
                ++n;
            if (n >= length)
                return true;
        }
    return false;
}

bool hasColour(const QImage& image, const CRect& r, QRgb c)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (image.pixel(x, y) == c)
                return true;
    return false;
}

CRect inside(CRect r)
{
    r.NormalizeRect();
    return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

} // namespace

TEST(ChartPixels, EachKindFillsWithItsOwnColour)
{
    struct Case {
        ChartKind kind;
        CPoint inner;   // a point inside entry 0's block or marker
        QRgb colour;
    };
    for (const Case& c : {Case{ChartKind::Bar, {200, 200}, qRgb(134, 134, 240)},
                          Case{ChartKind::Column, {200, 200}, qRgb(5, 187, 117)},
                          Case{ChartKind::Lines, {275, 80}, qRgb(225, 0, 87)}}) {
        ChartWindow window(c.kind);
        ASSERT_TRUE(window.app.started);
        window.SetSeries({9, 4});
        const QImage image = render(window, 600, 400);
        EXPECT_EQ(image.pixel(c.inner.x, c.inner.y), c.colour) << KindName(c.kind);
        // The outline is in the same colour; beyond it the canvas stays white.
        const CRect block = window.view->GetEntries()->AllRects()[0];
        if (c.kind != ChartKind::Lines) {
            EXPECT_EQ(image.pixel(block.right - 1, block.bottom - 1), c.colour) << KindName(c.kind);
            EXPECT_EQ(image.pixel(block.right, block.top + 5), qRgb(255, 255, 255)) << KindName(c.kind);
        }
    }
}

namespace {

struct HatchPixelCase {
    std::string name;
    ChartKind kind;
    std::int32_t pattern;
    bool rising;  // lines from lower left to upper right; otherwise falling
};

class BlockHatchPixels : public ::testing::TestWithParam<HatchPixelCase> {};

} // namespace

TEST_P(BlockHatchPixels, DownwardRisesAndUpwardFallsWithWhiteBetween)
{
    const HatchPixelCase& c = GetParam();
    ChartWindow window(c.kind);
    ASSERT_TRUE(window.app.started);
    auto* view = dynamic_cast<CBlockChartView*>(window.view);
    view->m_patternIndex = c.pattern;
    window.SetSeries({10});
    const QImage image = render(window, 600, 400);
    const CRect r = inside(view->GetEntries()->AllRects()[0]);
    const QRgb ink = c.kind == ChartKind::Bar ? qRgb(134, 134, 240) : qRgb(5, 187, 117);
    EXPECT_EQ(hasRun(image, r, ink, 1, -1, 8), c.rising);
    EXPECT_EQ(hasRun(image, r, ink, 1, 1, 8), !c.rising);
    EXPECT_FALSE(hasRun(image, r, ink, 1, 0, 3));
    EXPECT_TRUE(hasColour(image, r, qRgb(255, 255, 255)));
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockHatchPixels,
                         ::testing::Values(HatchPixelCase{"BarDownward", ChartKind::Bar, 0, true},
                                           HatchPixelCase{"BarUpward", ChartKind::Bar, 3, false},
                                           HatchPixelCase{"ColumnDownward", ChartKind::Column, 0, true},
                                           HatchPixelCase{"ColumnUpward", ChartKind::Column, 3, false}),
                         [](const auto& info) { return info.param.name; });

TEST(ChartPixels, TooSmallMessageStandsAtTwentyTwenty)
{
    ChartWindow window(ChartKind::Bar);
    ASSERT_TRUE(window.app.started);
    const QImage image = render(window, 200, 200);
    int firstX = 200, firstY = 200, lastY = 0, count = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (dark(image.pixel(x, y))) {
                firstX = std::min(firstX, x);
                firstY = std::min(firstY, y);
                lastY = std::max(lastY, y);
                ++count;
            }
    EXPECT_GT(count, 50);
    EXPECT_GE(firstX, 20);
    EXPECT_LE(firstX, 23);
    EXPECT_GE(firstY, 20);
    EXPECT_LE(lastY, 40);  // one line of text, no axes
}

// Dashed styles exist one pixel wide; a wider line comes out solid.
TEST(ChartPixels, ADashedLineIsSolidOnceWiderThanAPixel)
{
    ChartWindow window(ChartKind::Lines);
    ASSERT_TRUE(window.app.started);
    auto* view = dynamic_cast<CLinesMarkersView*>(window.view);
    window.SetSeries({5, 5});  // a horizontal line at y = 100 from x = 275 to 500
    view->m_lineStyle = CLinesMarkersView::Dash;
    auto gaps = [&](int y) {
        const QImage image = render(window, 600, 400);
        int white = 0;
        for (int x = 285; x < 490; ++x)
            white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        return white;
    };
    EXPECT_GT(gaps(100), 20);
    view->m_lineWidth = 3;
    EXPECT_EQ(gaps(100), 0);
    EXPECT_EQ(gaps(99), 0);
    EXPECT_EQ(gaps(101), 0);
}

// A wide line turns and ends round: at a sharp peak no mitred spike reaches above the
// peak's marker.
TEST(ChartPixels, AWideLineTurnsRoundAtAPeak)
{
    ChartWindow window(ChartKind::Lines);
    ASSERT_TRUE(window.app.started);
    auto* view = dynamic_cast<CLinesMarkersView*>(window.view);
    window.SetSeries({0, 100, 0});  // the peak's point is (350, 50)
    for (int width : {3, 5, 8}) {
        view->m_lineWidth = width;
        const QImage image = render(window, 600, 400);
        const CRect marker = view->GetEntries()->AllRects()[1];
        int above = 0;
        for (int y = 0; y < marker.top; ++y)
            for (int x = marker.left - 10; x < marker.right + 10; ++x)
                above += dark(image.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(above, 0) << "width " << width;
        // The line still reaches the marker from both sides.
        EXPECT_TRUE(dark(image.pixel(344, 62))) << "width " << width;
        EXPECT_TRUE(dark(image.pixel(356, 62))) << "width " << width;
    }
}
