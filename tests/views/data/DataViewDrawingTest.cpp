// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/drawing/PainterDC.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/ViewWidget.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ValuesOf.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace {

using Op = CRecordingDC::Op;

struct DataView : ::testing::Test {
    AppFixture app;
    CVistrelView* view = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CVistrelView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
    }
    void draw(CRecordingDC& dc, int w, int h)
    {
        SetClientSize(view, w, h);
        EXPECT_EQ(view->GetClientRect(), CRect(0, 0, w, h));
        dc.Clear();
        view->OnDraw(&dc);
    }
};

std::vector<std::pair<CPoint, CPoint>> lines(const CRecordingDC& dc)
{
    std::vector<std::pair<CPoint, CPoint>> result;
    for (const auto& c : dc.CallsOf(Op::Line))
        result.emplace_back(c.points[0], c.points[1]);
    return result;
}

} // namespace

TEST_F(DataView, FrameAndHeadersFollowTheMiddleOfTheClientWidth)
{
    for (int width : {300, 301}) {
        CRecordingDC dc;
        draw(dc, width, 500);
        const std::vector<std::pair<CPoint, CPoint>> expected = {
            {{125, 500}, {125, 50}}, {{125, 50}, {225, 50}}, {{225, 50}, {225, 500}},
            {{175, 50}, {175, 500}}, {{125, 80}, {225, 80}}};
        EXPECT_EQ(lines(dc), expected) << "width " << width;
        EXPECT_TRUE(dc.HasTextAt("Y", {190, 60}));
        EXPECT_TRUE(dc.HasTextAt("X", {150, 60}));
        for (const auto& c : dc.CallsOf(Op::Line))
            EXPECT_EQ(c.pen, (CRecordingDC::PenState{PS_SOLID, 1, RGB(0, 0, 0)}));
    }
}

TEST_F(DataView, RowsStartAtOneHundredTwentyApartWithTheCountAtTheBottomLeft)
{
    CRecordingDC dc;
    draw(dc, 300, 500);
    const CVistrelDoc* doc = app.ActiveDocument();
    const auto boxes = dc.CallsOf(Op::Rectangle);
    ASSERT_EQ(boxes.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const int y = 100 + 20 * i;
        EXPECT_EQ(boxes[std::size_t(i)].rect, CRect(140, y, 170, y + 20));
        EXPECT_EQ(boxes[std::size_t(i)].pen.style, PS_NULL);
        EXPECT_EQ(boxes[std::size_t(i)].brush.color, RGB(255, 255, 255));
        EXPECT_EQ(view->GetEntries()->AllRects()[std::size_t(i)], CRect(140, y, 170, y + 20));
        EXPECT_TRUE(dc.HasTextAt(std::to_string(i + 1), {150, y}));
        EXPECT_TRUE(dc.HasTextAt(std::to_string(doc->Series()[i]), {190, y}));
    }
    EXPECT_TRUE(dc.HasTextAt("Num of pairs:20", {10, 480}));
    EXPECT_EQ(dc.Texts().back(), "Num of pairs:20");
}

TEST_F(DataView, NegativeValuesAndAnEmptySeriesAreDrawnAsHeld)
{
    CVistrelDoc* doc = app.ActiveDocument();
    doc->SetSeries(SeriesOf({-5}));
    CRecordingDC dc;
    draw(dc, 300, 400);
    EXPECT_TRUE(dc.HasTextAt("-5", {190, 100}));

    doc->SetSeries({});
    draw(dc, 300, 400);
    EXPECT_TRUE(dc.CallsOf(Op::Rectangle).empty());
    EXPECT_EQ(lines(dc).size(), 5u);
    EXPECT_TRUE(dc.HasTextAt("Num of pairs:0", {10, 380}));
}

TEST_F(DataView, PaintsBlackFrameAndDarkDigitsOnWhite)
{
    SetClientSize(view, 300, 400);
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CPainterDC dc(&painter);
        view->OnDraw(&dc);
    }
    EXPECT_EQ(image.pixelColor(125, 200), QColor(Qt::black));  // left edge of the frame
    EXPECT_EQ(image.pixelColor(175, 300), QColor(Qt::black));  // the divider
    EXPECT_EQ(image.pixelColor(200, 80), QColor(Qt::black));   // the rule under the headers
    EXPECT_EQ(image.pixelColor(100, 200), QColor(Qt::white));  // outside the frame
    // The X label "1" of the first row lies in its box, dark on white.
    int dark = 0;
    for (int x = 150; x < 170; ++x)
        for (int y = 100; y < 120; ++y)
            dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    EXPECT_GT(dark, 5);
}

TEST_F(DataView, ScrollExtentGrowsWithTheRows)
{
    EXPECT_EQ(view->GetTotalSize(), CSize(400, 520));
    CVistrelDoc* doc = app.ActiveDocument();
    CArray<std::int32_t> series = doc->Series();
    for (int i = 0; i < 80; ++i)
        series.Add(i);
    doc->SetSeries(std::move(series));
    EXPECT_EQ(view->GetTotalSize(), CSize(400, 100 + 20 * 101));
    doc->SetSeries({});
    EXPECT_EQ(view->GetTotalSize(), CSize(400, 400));
}

// A repaint may skip storing boxes that are already in place, so every way they can
// change between paints is followed by the next paint.
TEST_F(DataView, EveryPaintLeavesEveryBoxInPlaceWhateverChangedBetween)
{
    auto expectAllBoxes = [this](int M, const char* after) {
        const std::vector<CRect> boxes = view->GetEntries()->AllRects();
        ASSERT_EQ(std::int64_t(boxes.size()), view->Values().GetSize());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const int y = int(100 + 20 * i);
            ASSERT_EQ(boxes[i], CRect(M - 10, y, M + 20, y + 20)) << after << ", entry " << i;
        }
    };
    CRecordingDC dc;
    draw(dc, 300, 500);
    expectAllBoxes(150, "first paint");

    std::vector<CRect> boxes = view->GetEntries()->AllRects();
    boxes[3] = CRect();
    view->GetEntries()->Place(boxes);
    draw(dc, 300, 500);
    expectAllBoxes(150, "a box overwritten");

    // Shrunk and grown back without a paint between: the last box is new and empty.
    boxes.resize(19);
    view->GetEntries()->Place(boxes);
    draw(dc, 300, 500);
    expectAllBoxes(150, "resized");

    boxes = view->GetEntries()->AllRects();
    boxes[0] = CRect(1, 2, 3, 4);
    view->GetEntries()->Place(boxes);
    draw(dc, 300, 500);
    expectAllBoxes(150, "assigned");

    draw(dc, 360, 500);
    expectAllBoxes(180, "a wider window");
}

namespace {

// A long list in a window of a given size, scrolled to a position, painted in part.
struct ClipCase {
    const char* name;
    int w, h;
    CPoint scroll;  // y < 0: scrolled to the end
    QRect area;     // in window coordinates; empty: the whole window
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class DataViewClip : public ::testing::TestWithParam<ClipCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CVistrelView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
        CVistrelDoc* doc = app.ActiveDocument();
        CArray<std::int32_t> series;
        for (int i = 0; i < 5000; ++i)
            series.Add((i * 37) % 101);
        doc->SetSeries(std::move(series));
        const ClipCase& c = GetParam();
        SetClientSize(view, c.w, c.h);
        view->ScrollToPosition(c.scroll.y < 0 ? CPoint(c.scroll.x, view->GetTotalSize().cy) : c.scroll);
        scroll = view->GetScrollPosition();
        area = c.area.isEmpty() ? QRect(0, 0, c.w, c.h) : c.area;
    }
    // The window's picture drawn straight on an image: with every row drawn, or with
    // what the image itself bounds.
    QImage drawnOnImage(bool everyRow) const
    {
        const ClipCase& c = GetParam();
        QImage image(c.w, c.h, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-scroll.x, -scroll.y);
        CPainterDC dc(&painter);
        if (everyRow)
            dc.SetClipBox(CRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
        view->OnDraw(&dc);
        return image;
    }
    AppFixture app;
    CVistrelView* view = nullptr;
    CPoint scroll;
    QRect area;
};

int differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

} // namespace

// A repaint of part of the window draws only the rows near that part, with the same
// pixels there as drawing every row.
TEST_P(DataViewClip, PaintingPartOfTheWindowGivesThePixelsOfTheFullDrawing)
{
    const ClipCase& c = GetParam();
    QImage painted(c.w, c.h, QImage::Format_RGB32);
    painted.fill(Qt::red);
    {
        QPainter painter(&painted);
        static_cast<CViewWidget*>(view->GetWidget())->PaintContents(painter, area);
    }
    EXPECT_EQ(differingPixels(painted, drawnOnImage(true), area), 0);
}

// A surface that is not clipped (an image, a printer's page) bounds the drawing by its
// own size, with the same pixels as drawing every row; and it draws only the rows on it.
TEST_P(DataViewClip, AnUnclippedSurfaceDrawsTheRowsOnItAlone)
{
    const ClipCase& c = GetParam();
    const QImage image = drawnOnImage(false);
    EXPECT_EQ(differingPixels(image, drawnOnImage(true), image.rect()), 0);

    CRecordingDC recording;
    recording.SetClipBox(CRect(scroll.x, scroll.y, scroll.x + c.w, scroll.y + c.h));
    view->OnDraw(&recording);
    EXPECT_LE(recording.CallsOf(CRecordingDC::Op::Rectangle).size(), std::size_t(c.h / 20 + 4));
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndScrolls, DataViewClip,
    ::testing::Values(ClipCase{"Top300x500", 300, 500, {0, 0}, {}},
                      ClipCase{"OddWidthScrolledInsideARow", 301, 250, {0, 37}, {}},
                      ClipCase{"ScrolledBothWaysBandAcrossRows", 300, 250, {60, 5013}, {0, 95, 300, 31}},
                      ClipCase{"OnePixelStripOnARowEdge", 640, 200, {0, 4000}, {0, 119, 640, 1}},
                      ClipCase{"AtTheEnd", 300, 250, {0, -1}, {}},
                      ClipCase{"AtTheEndTheCountAlone", 300, 250, {0, -1}, {0, 225, 300, 25}},
                      ClipCase{"NarrowStripThroughTheDivider", 400, 300, {0, 70}, {170, 0, 12, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

// Scrolled anywhere in a long list, the frame runs beside every row in view and the
// divider through each of them (where a label of four digits does not cover it), down
// to the last row.
TEST_F(DataView, FrameAndDividerRunBesideEveryRowScrolledIntoView)
{
    CVistrelDoc* doc = app.ActiveDocument();
    CArray<std::int32_t> series;
    for (int i = 0; i < 5000; ++i)
        series.Add(i % 10);
    doc->SetSeries(std::move(series));
    SetClientSize(view, 300, 250);
    const int lastRowBottom = 100 + 20 * 5000;
    for (int y : {0, 300, 50000, view->GetTotalSize().cy}) {
        view->ScrollToPosition({0, y});
        const int sy = view->GetScrollPosition().y;
        QImage image(300, 250, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            static_cast<CViewWidget*>(view->GetWidget())->PaintContents(painter, image.rect());
        }
        const int bottom = std::min(250, lastRowBottom - sy);
        for (int wy = std::max(0, 51 - sy); wy < bottom; ++wy)
            for (int x : {125, 225})
                ASSERT_EQ(image.pixelColor(x, wy), QColor(Qt::black)) << "scrolled to " << sy << ", x " << x << ", y " << wy;
        // Each row wholly in view.
        for (int row = std::max(0, (sy - 100 + 19) / 20); 120 + 20 * row <= sy + bottom; ++row) {
            int divider = 0;
            for (int wy = 100 + 20 * row - sy; wy < 120 + 20 * row - sy; ++wy)
                divider += image.pixelColor(175, wy) == QColor(Qt::black) ? 1 : 0;
            ASSERT_GT(divider, 0) << "scrolled to " << sy << ", row " << row;
        }
        if (bottom < 250) {
            EXPECT_EQ(image.pixelColor(125, bottom + 1), QColor(Qt::white)) << "the frame stays open below the last row";
        }
    }
}
