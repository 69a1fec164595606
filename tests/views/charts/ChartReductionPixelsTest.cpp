// SPDX-License-Identifier: GPL-3.0-or-later
// The chart views leave out of their drawing what changes no pixel (repeated blocks and
// markers, the turns of a line within one pixel column). Each case paints a view and,
// beside it, the same chart drawn the plain way, every block, point and marker, through
// the same surface, and compares every pixel.

#include "framework/drawing/PainterDC.h"
#include "framework/core/RuntimeClass.h"
#include "framework/application/ViewRenderer.h"
#include "tests/views/charts/ChartViewFixture.h"
#include "views/charts/ChartDrawing.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <random>

namespace {

// Builds a table of charts from series, window sizes and pens or patterns, and runs one comparison
// for each entry. pixelCases makes the table, storing each series as an index into seriesCases,
// and the values are generated only when the test runs. The test puts the pen or pattern into the
// view before rendering, and the plain drawing then reads the same fields and values, so both
// pictures describe one chart. Layout comes from the views' own layout functions, so a mistake
// there would show in both pictures and go unseen by the pixel comparison. A separate test limits
// the size of saved SVG files.
struct SeriesCase {
    std::string name;
    std::function<std::vector<std::int32_t>()> make;
};

// Both low and high can occur, and low must not exceed high. The fixed seed gives the same values
// on each run with the same standard library, so a failure can be repeated.
std::vector<std::int32_t> randomValues(int count, std::int32_t low, std::int32_t high, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::int32_t> value(low, high);
    std::vector<std::int32_t> v(static_cast<std::size_t>(count));
    for (std::int32_t& x : v)
        x = value(generator);
    return v;
}

// Even positions hold a and odd ones b, so an odd count both begins and ends with a: 1499 values
// of 100 and 0 start and finish at 100.
std::vector<std::int32_t> alternating(int count, std::int32_t a, std::int32_t b)
{
    std::vector<std::int32_t> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        v[std::size_t(i)] = i % 2 == 0 ? a : b;
    return v;
}

// Runs that climb and fall, so that one pixel column holds turns at many heights.
std::vector<std::int32_t> sawtooth(int count)
{
    std::vector<std::int32_t> v(static_cast<std::size_t>(count));
    // The direction changes every seven entries and the values stay within 0 to 96. Entries 0 to 6
    // climb from 0 to 6, entry 7 jumps to 96 - 7 = 89 and the run falls to 83 at entry 13, then
    // entry 14 starts climbing from 14.
    for (int i = 0; i < count; ++i)
        v[std::size_t(i)] = (i / 7) % 2 == 0 ? i % 97 : 96 - i % 97;
    return v;
}

// The order matters: PixelCase refers to a series by its position, and pixelCases uses odd and
// even positions to choose what runs in the smallest window.
const std::vector<SeriesCase>& seriesCases()
{
    // The lambdas can use this without capturing it because it is constexpr and only its value is
    // read. The smallest 32-bit value is written -big - 1, which does not overflow.
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    // Built on the first call and kept, so the returned reference and the indices into it stay
    // valid.
    static const std::vector<SeriesCase> cases{
        {"Random20", [] { return randomValues(20, 0, 100, 1); }},
        {"Random700", [] { return randomValues(700, 0, 100, 2); }},
        {"Random1500", [] { return randomValues(1500, 0, 100, 3); }},
        {"Constant1500", [] { return std::vector<std::int32_t>(1500, 42); }},
        {"AlternatingExtremes1500", [] { return alternating(1500, 0, 100); }},
        {"AlternatingOddCount", [] { return alternating(1499, 100, 0); }},
        {"Sawtooth1500", [] { return sawtooth(1500); }},
        {"Negative1500", [] { return randomValues(1500, -100, 100, 4); }},
        {"Zeros1500", [] { return std::vector<std::int32_t>(1500, 0); }},
        {"FarOff", [] { return std::vector<std::int32_t>{5, -big, 3, big - 1, -big - 1, 0, 7, -big}; }},
        {"Decreasing1200", [] {
             // Runs from 1200 down to 1, so no two entries are equal.
             std::vector<std::int32_t> v(1200);
             for (int i = 0; i < 1200; ++i)
                 v[std::size_t(i)] = 1200 - i;
             return v;
         }},
        {"Random100000", [] { return randomValues(100000, 0, 100, 5); }},
        // Far more distinct values than rows, most of them far below the chart.
        {"WideRange1500", [] { return randomValues(1500, -1000000, 100, 6); }},
        // Values too large for a pixel each: every marker in one column is one box.
        {"UnitZero1500", [] { return randomValues(1500, 0, 5000, 7); }},
        // Even values alone: the odd ones between never turn up.
        {"EvenOnly1500", [] {
             // Doubling 0 to 50 gives the even numbers from 0 to 100.
             std::vector<std::int32_t> v = randomValues(1500, 0, 50, 8);
             for (std::int32_t& x : v)
                 x *= 2;
             return v;
         }},
    };
    return cases;
}

struct PixelCase {
    ChartKind kind;
    int width, height;
    // Index into seriesCases(), not the values themselves.
    std::size_t series;
    // Lines: the pen; blocks: the pattern index (the width is unused).
    std::int32_t style, lineWidth;
    // Serves as the GoogleTest parameter name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
};


// Draws axes, then the line, then the markers, so that markers cover the line where they meet; the
// order decides the pixels.
void drawLinesPlainly(CDC* pDC, CLinesMarkersView* view, const CRect& client)
{
    const LinesMarkersLayout layout = LinesMarkersLayout::Compute(client, view->Values());
    DrawXYAxes(pDC, layout.axes);
    // Style and width come from the view, so they must be the ones it was rendered with.
    CPen linePen(CLinesMarkersView::PenStyleOf(view->m_lineStyle), view->m_lineWidth, RGB(0, 0, 0));
    CPen markerPen(PS_SOLID, 1, view->m_markerColour);
    CBrush markerBrush(view->m_markerColour);
    // Only this first result is kept: selecting markerPen later returns linePen, which is not the
    // pen to restore.
    CPen* oldPen = pDC->SelectObject(&linePen);
    const std::vector<CPoint> points = Points(layout, view->Values());
    // A line needs two points; a single value gets just its marker.
    if (points.size() >= 2)
        pDC->Polyline(points.data(), int(points.size()));
    pDC->SelectObject(&markerPen);
    CBrush* oldBrush = pDC->SelectObject(&markerBrush);
    for (const CRect& box : Markers(layout, view->Values()))
        pDC->Ellipse(box);
    // The original pen and brush go back before the local ones are destroyed, so the DC is not
    // left with a dead object selected.
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
}

// Axes and labels are drawn first and the blocks over them. Bars need their own axis, label and
// tick calls, while columns use the same DrawXYAxes as the line chart.
void drawBlocksPlainly(CDC* pDC, CBlockChartView* view, ChartKind kind, const CRect& client)
{
    std::vector<CRect> blocks;
    if (kind == ChartKind::Bar) {
        const BarChartLayout l = BarChartLayout::Compute(client, view->Values());
        DrawAxes(pDC, {l.x0, l.y0}, {l.xEnd, l.y0}, {l.x0, l.yTop});
        DrawLabel(pDC, l.zeroLabel, 0);
        DrawTicks(pDC, l.entryTicks);
        DrawTicks(pDC, l.valueTicks);
        blocks = Bars(l, view->Values());
    } else {
        const ColumnChartLayout l = ColumnChartLayout::Compute(client, view->Values());
        DrawXYAxes(pDC, l.axes);
        blocks = Columns(l, view->Values());
    }
    const COLORREF c = view->BlockColour();
    CPen pen(PS_SOLID, 1, c);
    // A negative result means no hatch, and the brush is then a solid fill.
    const int hatch = CBlockChartView::HatchOf(view->m_patternIndex);
    CBrush brush = hatch < 0 ? CBrush(c) : CBrush(hatch, c);
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    for (const CRect& r : blocks)
        pDC->Rectangle(r);
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
}

const CRuntimeClass* viewClassOf(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Bar: return RuntimeClassOf<CBarChartView>();
    case ChartKind::Column: return RuntimeClassOf<CColumnChartView>();
    default: return RuntimeClassOf<CLinesMarkersView>();
    }
}

// Both images must have the same size, since b is read at a's coordinates.
int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// GoogleTest finds this through the namespace of PixelCase, so it must stay beside that type;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class ReducedChartPixels : public ::testing::TestWithParam<PixelCase> {};

} // namespace

TEST_P(ReducedChartPixels, AreThoseOfThePlainDrawing)
{
    const PixelCase& c = GetParam();
    auto* doc = new CVistrelDoc;
    const std::vector<std::int32_t> values = seriesCases()[c.series].make();
    doc->SetSeries(SeriesOf(values));
    const CViewRenderer renderer(doc, viewClassOf(c.kind), CSize(c.width, c.height));
    auto* view = dynamic_cast<CChartView*>(renderer.GetView());
    ASSERT_NE(view, nullptr);
    // The settings must be in place before RenderImage is called. The style field holds a line
    // style for this view and a pattern index for the block views.
    if (auto* lines = dynamic_cast<CLinesMarkersView*>(view)) {
        lines->m_lineStyle = c.style;
        lines->m_lineWidth = c.lineWidth;
    } else {
        dynamic_cast<CBlockChartView*>(view)->m_patternIndex = c.style;
    }
    const QImage reduced = renderer.RenderImage();

    const CRect client(0, 0, c.width, c.height);
    QImage plain(c.width, c.height, QImage::Format_RGB32);
    // Drawing covers only part of the image, so the background must be filled first, with the
    // white the rendered picture is expected to have.
    plain.fill(Qt::white);
    {
        // The inner scope destroys the DC and then the painter before the image is compared, so
        // painting has ended by then.
        QPainter painter(&plain);
        CPainterDC dc(&painter);
        if (c.kind == ChartKind::Lines)
            drawLinesPlainly(&dc, dynamic_cast<CLinesMarkersView*>(view), client);
        else
            drawBlocksPlainly(&dc, dynamic_cast<CBlockChartView*>(view), c.kind, client);
    }
    // The whole images are compared first; the slower count of pixels is made only for the failure
    // message.
    if (reduced != plain)
        ADD_FAILURE() << differingPixels(reduced, plain) << " pixels differ";
    // The rectangles are every entry's, as laid out.
    EXPECT_EQ(view->GetEntries()->AllRects(),
              LaidOutRects(c.kind, client, view->Values()));
}

namespace {

struct Size {
    int w, h;
};

std::vector<PixelCase> pixelCases()
{
    struct Pen {
        const char* name;
        std::int32_t style, width;
    };
    // Width3Dashed joins a dashed style with a width above one, where the line is expected to come
    // out solid.
    const Pen pens[] = {{"Solid", CLinesMarkersView::Solid, 1}, {"Dash", CLinesMarkersView::Dash, 1},
                        {"Dot", CLinesMarkersView::Dot, 1},     {"DashDot", CLinesMarkersView::DashDot, 1},
                        {"Width2", CLinesMarkersView::Solid, 2}, {"Width3Dashed", CLinesMarkersView::Dash, 3},
                        {"Width5", CLinesMarkersView::Solid, 5}, {"Width8", CLinesMarkersView::Solid, 8}};
    struct Pattern {
        const char* name;
        std::int32_t index;
    };
    const Pattern patterns[] = {{"Solid", CBlockChartView::Solid},
                                {"Downward", CBlockChartView::Downward},
                                {"Crosshatch", CBlockChartView::Crosshatch}};
    // 201 x 201 is one pixel more each way than the 200 x 200 window for which ChartPixels expects
    // the too small message.
    const Size sizes[] = {{600, 400}, {201, 201}, {800, 600}};
    std::vector<PixelCase> cases;
    const std::vector<SeriesCase>& series = seriesCases();
    for (std::size_t s = 0; s < series.size(); ++s) {
        const bool large = series[s].name == "Random100000";
        for (std::size_t z = 0; z < std::size(sizes); ++z) {
            // The large series and the smallest window once each, with the common pens.
            if ((large || z == 1) && s % 2 == 1)
                continue;
            const Size size = sizes[z];
            // Gives names such as LinesRandom20At600x400Solid; series, size and pen all take part
            // to keep them unique.
            const std::string at = series[s].name + "At" + std::to_string(size.w) + "x" + std::to_string(size.h);
            for (const Pen& p : pens) {
                if (large && p.width > 3)
                    continue;
                cases.push_back({ChartKind::Lines, size.w, size.h, s, p.style, p.width, "Lines" + at + p.name});
            }
            // Block cases carry a line width of 1 only to fill the field.
            for (ChartKind kind : {ChartKind::Column, ChartKind::Bar})
                for (const Pattern& p : patterns)
                    cases.push_back({kind, size.w, size.h, s, p.index, 1, KindName(kind) + at + p.name});
        }
    }
    return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Table, ReducedChartPixels, ::testing::ValuesIn(pixelCases()),
                         [](const auto& info) { return info.param.name; });

// A vector picture holds only what lies on its page: the markers of 20,000 distinct
// values far below the chart are left out of it, as the pixels need.
TEST(ChartVectorPicture, LeavesOutMarkersBeyondThePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One value of 100 followed by -1 down to -19999 makes 20,000 values, all different.
    std::vector<std::int32_t> values{100};
    for (std::int32_t v = 1; v < 20000; ++v)
        values.push_back(-v);
    for (const auto& [kind, file] : {std::pair{ChartKind::Lines, "lines.svg"}, std::pair{ChartKind::Column, "columns.svg"}}) {
        auto* doc = new CVistrelDoc;
        doc->SetSeries(SeriesOf(values));
        const CViewRenderer renderer(doc, viewClassOf(kind), CSize(800, 600));
        // Hatched rather than solid, so the columns are also saved with a pattern fill.
        if (kind == ChartKind::Column)
            dynamic_cast<CBlockChartView*>(renderer.GetView())->m_patternIndex = CBlockChartView::Downward;
        const std::string path = dir.filePath(file).toStdString();
        std::string error;
        // Asserted before the size is read, because QFileInfo gives 0 for a file that does not
        // exist and the limit would then pass.
        ASSERT_TRUE(renderer.SaveAs(path, error)) << error;
        // The limit is 204,800 bytes, about ten for each value, too little for an SVG element per
        // marker.
        EXPECT_LT(QFileInfo(QString::fromStdString(path)).size(), 200 * 1024) << file;
    }
}
