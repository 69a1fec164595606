// SPDX-License-Identifier: GPL-3.0-or-later
// A dashed line whose points all lie in one pixel column is drawn from the runs of rows
// its dashes and gaps cover, worked out without drawing it. First the working-out alone
// against Qt's stroker on walks of every kind (turns, steps of one pixel, walks beyond
// the rows the stroker cuts to, walks that end where they start); then the lines chart
// against the same chart drawn point by point, on the surfaces that dash by pixels.

#include "framework/core/RuntimeClass.h"
#include "framework/drawing/PainterDC.h"
#include "framework/application/ViewRenderer.h"
#include "tests/views/charts/ChartViewFixture.h"
#include "views/charts/ChartDrawing.h"
#include "views/charts/DashedColumn.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>
#include <random>

namespace {

int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

struct Pen {
    const char* name;
    int style;
    Qt::PenStyle qt;
};
const Pen kPens[] = {{"Dash", PS_DASH, Qt::DashLine}, {"Dot", PS_DOT, Qt::DotLine}, {"DashDot", PS_DASHDOT, Qt::DashDotLine}};

// Walks in a column of an image kHeight rows tall.
constexpr int kHeight = 60;

struct WalkKind {
    const char* name;
    // The next row from the last one.
    std::function<int(int, std::mt19937&)> next;
    int maxPoints;
};

int uniform(std::mt19937& g, int low, int high) { return std::uniform_int_distribution<int>(low, high)(g); }

const WalkKind kWalks[] = {
    {"Random", [](int, std::mt19937& g) { return uniform(g, 0, kHeight - 1); }, 30},
    {"BeyondTheImage", [](int, std::mt19937& g) { return uniform(g, -20, kHeight + 20); }, 30},
    {"SmallSteps", [](int y, std::mt19937& g) { return std::clamp(y + uniform(g, -3, 3), -3, kHeight + 3); }, 40},
    {"OnePixelSteps", [](int y, std::mt19937& g) { return std::clamp(y + uniform(g, -1, 1), 0, kHeight); }, 40},
    {"Extremes", [](int, std::mt19937& g) { return uniform(g, 0, 1) != 0 ? 2 : kHeight - 3; }, 30},
    {"LevelsFiveApart", [](int, std::mt19937& g) { return 5 * uniform(g, 0, 10); }, 2000},
};

class DashedColumnWalk : public ::testing::TestWithParam<std::tuple<int, int>> {};

} // namespace

// Each walk drawn by Qt over a red column (so that the rows its background covers show)
// against the runs worked out: the gaps' white, then the dashes' black.
TEST_P(DashedColumnWalk, IsThePictureOfQtsStroker)
{
    const WalkKind& kind = kWalks[std::get<0>(GetParam())];
    const Pen& pen = kPens[std::get<1>(GetParam())];
    std::mt19937 g(unsigned(std::get<0>(GetParam()) * 7 + std::get<1>(GetParam())));
    int failures = 0, finals = 0;
    for (int t = 0; t < 300 && failures < 3; ++t) {
        std::vector<int> rows{kind.next(kHeight / 2, g)};
        const int n = uniform(g, 2, kind.maxPoints);
        while (int(rows.size()) < n)
            rows.push_back(kind.next(rows.back(), g));
        if (t % 4 == 0)
            rows.back() = rows.front();  // a closed walk
        QImage qt(3, kHeight, QImage::Format_RGB32);
        qt.fill(Qt::white);
        {
            QPainter painter(&qt);
            painter.setPen(QPen(Qt::red, 0));
            painter.drawLine(1, 0, 1, kHeight - 1);
            QPen dashed(Qt::black, 0, pen.qt, Qt::FlatCap, Qt::MiterJoin);
            painter.setPen(dashed);
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(Qt::white);
            std::vector<QPoint> points;
            for (int y : rows)
                points.emplace_back(1, y);
            painter.drawPolyline(points.data(), int(points.size()));
        }
        const auto [top, bottom] = std::minmax_element(rows.begin(), rows.end());
        DashedColumn walk(DashedColumn::PatternOf(pen.style), rows[0], *top, *bottom, -1,
                          kHeight + 1);
        if (rows.back() == rows.front())
            walk.EndsAtStart(rows[rows.size() - 2]);
        // A walk told final half way draws what the whole walk draws.
        const std::size_t half = rows.size() / 2;
        walk.Add(rows.data() + 1, std::int64_t(half) - 1);
        std::vector<std::int32_t> levels(rows.begin(), rows.end());
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        const bool final = walk.Final(levels, 0, kHeight);
        const std::vector<DashedColumn::Run> halfCovered = walk.Covered(), halfDashes = walk.Dashes();
        walk.Add(rows.data() + half, std::int64_t(rows.size() - half));
        if (final) {
            ++finals;
            auto shown = [](std::vector<DashedColumn::Run> runs) {
                for (DashedColumn::Run& r : runs)
                    r = {std::clamp(r.from, 0, kHeight), std::clamp(r.to, 0, kHeight)};
                std::erase_if(runs, [](const DashedColumn::Run& r) { return r.from >= r.to; });
                return runs;
            };
            EXPECT_EQ(shown(halfCovered), shown(walk.Covered()));
            EXPECT_EQ(shown(halfDashes), shown(walk.Dashes()));
        }
        QImage worked(3, kHeight, QImage::Format_RGB32);
        worked.fill(Qt::white);
        for (int y = 0; y < kHeight; ++y)
            worked.setPixel(1, y, qRgb(255, 0, 0));
        auto paint = [&worked](const std::vector<DashedColumn::Run>& runs, QRgb colour) {
            for (const DashedColumn::Run& r : runs)
                for (int y = std::max(r.from, 0); y < std::min(r.to, kHeight); ++y)
                    worked.setPixel(1, y, colour);
        };
        paint(walk.Covered(), qRgb(255, 255, 255));
        paint(walk.Dashes(), qRgb(0, 0, 0));
        if (qt != worked) {
            ++failures;
            std::string walkText;
            for (int y : rows)
                walkText += std::to_string(y) + " ";
            ADD_FAILURE() << differingPixels(qt, worked) << " pixels differ for the walk " << walkText;
        }
    }
    RecordProperty("finals", finals);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DashedColumnWalk,
                         ::testing::Combine(::testing::Range(0, int(std::size(kWalks))),
                                            ::testing::Range(0, int(std::size(kPens)))),
                         [](const auto& info) {
                             return std::string(kWalks[std::get<0>(info.param)].name)
                                 + kPens[std::get<1>(info.param)].name;
                         });

// Once every row the walk reaches shows a dash, nothing more changes; before, it may.
TEST(DashedColumnSettled, OnceEveryReachableRowIsADash)
{
    DashedColumn walk(DashedColumn::PatternOf(PS_DASH), 10, 10, 30, -1, 100);
    EXPECT_FALSE(walk.Settled(0, 100));
    const std::int32_t rows[] = {30, 10, 29, 10, 30, 11, 30, 10, 30, 12, 30, 10, 30, 13, 30, 10};
    walk.Add(rows, std::int64_t(std::size(rows)));
    const std::vector<DashedColumn::Run> dashes = walk.Dashes();
    const bool solid = dashes.size() == 1 && dashes[0].from <= 10 && dashes[0].to >= 31;
    EXPECT_EQ(walk.Settled(0, 100), solid);
    // Rows that do not show do not count.
    EXPECT_TRUE(walk.Settled(50, 100));
}

// A walk between two rows 30 apart (a whole number of dash patterns) runs through the
// same few phases for ever: the picture is final long before every row is a dash. So it
// is with a third row 15 from them; one 17 from them lets the walk reach other phases,
// and a few more points then fill the gaps.
TEST(DashedColumnFinal, OnceNoReachableStateChangesThePicture)
{
    DashedColumn walk(DashedColumn::PatternOf(PS_DASH), 40, 10, 40, -1, 100);
    std::vector<std::int32_t> rows;
    for (int i = 0; i < 100; ++i)
        rows.push_back(i % 2 == 0 ? 10 : 40);
    walk.Add(rows.data(), std::int64_t(rows.size()));
    EXPECT_FALSE(walk.Settled(0, 100));
    EXPECT_TRUE(walk.Final({10, 40}, 0, 100));
    EXPECT_TRUE(walk.Final({10, 25, 40}, 0, 100));
    EXPECT_FALSE(walk.Final({10, 27, 40}, 0, 100));
    // Rows beyond the clip rows are not followed.
    EXPECT_FALSE(walk.Final({-5, 10, 40}, 0, 100));
    const std::vector<DashedColumn::Run> dashes{{11, 16}, {17, 22}, {23, 28}, {29, 34}, {35, 40}};
    EXPECT_EQ(walk.Dashes(), dashes);
    const std::int32_t more[] = {27, 10, 27, 40, 27, 40, 10, 27, 10, 40, 27};
    walk.Add(more, std::int64_t(std::size(more)));
    EXPECT_EQ(walk.Dashes(), (std::vector<DashedColumn::Run>{{10, 41}}));
}

namespace {

// The chart drawn the plain way through the same surface: the axes, every point of the
// line, every marker.
void drawLinesPlainly(CDC* pDC, CLinesMarkersView* view, const CRect& client)
{
    const LinesMarkersLayout layout = LinesMarkersLayout::Compute(client, view->Values());
    DrawXYAxes(pDC, layout.axes);
    CPen linePen(CLinesMarkersView::PenStyleOf(view->m_lineStyle), view->m_lineWidth, RGB(0, 0, 0));
    CPen markerPen(PS_SOLID, 1, view->m_markerColour);
    CBrush markerBrush(view->m_markerColour);
    CPen* oldPen = pDC->SelectObject(&linePen);
    const std::vector<CPoint> points = Points(layout, view->Values());
    pDC->Polyline(points.data(), int(points.size()));
    pDC->SelectObject(&markerPen);
    CBrush* oldBrush = pDC->SelectObject(&markerBrush);
    // Markers of one colour over the line alone: a box drawn once needs no second drawing.
    std::vector<CRect> boxes = Markers(layout, view->Values());
    std::sort(boxes.begin(), boxes.end(), [](const CRect& a, const CRect& b) {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    });
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    for (const CRect& box : boxes)
        pDC->Ellipse(box);
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
}

struct SeriesKind {
    const char* name;
    std::function<std::vector<std::int32_t>(int)> make;
};

std::vector<std::int32_t> randomValues(int n, std::int32_t low, std::int32_t high)
{
    std::mt19937 g(unsigned(n) + unsigned(high));
    std::uniform_int_distribution<std::int32_t> value(low, high);
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    for (std::int32_t& x : v)
        x = value(g);
    return v;
}

const SeriesKind kSeries[] = {
    {"RandomDigits", [](int n) { return randomValues(n, 0, 9); }},
    {"RandomTo100", [](int n) { return randomValues(n, 0, 100); }},
    {"Negative", [](int n) { return randomValues(n, -60, 40); }},
    {"Sorted", [](int n) {
         std::vector<std::int32_t> v = randomValues(n, 0, 50);
         std::sort(v.begin(), v.end());
         return v;
     }},
    {"Constant", [](int n) { return std::vector<std::int32_t>(std::size_t(n), 7); }},
    {"AlternatingExtremes", [](int n) {
         std::vector<std::int32_t> v(static_cast<std::size_t>(n));
         for (int i = 0; i < n; ++i)
             v[std::size_t(i)] = i % 2 == 0 ? 0 : 9;
         return v;
     }},
};

// Where the view is painted: an image of its own, a window's backing store that the view
// reaches beyond (offset, the column running off the bottom), and part of that window.
// (The default window's 400 x 400, whose rows between digits lie a whole number of dash
// patterns apart, so that its dashes never cover the column.)
enum class Surface { Image, SmallImage, Window, PartOfWindow };
const char* surfaceName(Surface s)
{
    switch (s) {
    case Surface::Image: return "Image";
    case Surface::SmallImage: return "SmallImage";
    case Surface::Window: return "Window";
    default: return "PartOfWindow";
    }
}

struct ViewCase {
    std::size_t series;
    int count;
    std::size_t pen;
    Surface surface;
    std::string name;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class DashedColumnView : public ::testing::TestWithParam<ViewCase> {};

} // namespace

TEST_P(DashedColumnView, PaintsThePixelsOfEveryPoint)
{
    const ViewCase& c = GetParam();
    const std::vector<std::int32_t> values = kSeries[c.series].make(c.count);
    auto* doc = new CVistrelDoc;
    doc->SetSeries(SeriesOf(values));
    const CSize client = c.surface == Surface::SmallImage ? CSize(400, 400) : CSize(800, 600);
    const CViewRenderer renderer(doc, RuntimeClassOf<CLinesMarkersView>(), client);
    auto* view = dynamic_cast<CLinesMarkersView*>(renderer.GetView());
    ASSERT_NE(view, nullptr);
    view->m_lineStyle = kPens[c.pen].style == PS_DASH ? CLinesMarkersView::Dash
        : kPens[c.pen].style == PS_DOT                 ? CLinesMarkersView::Dot
                                                       : CLinesMarkersView::DashDot;
    const bool window = c.surface == Surface::Window || c.surface == Surface::PartOfWindow;
    const QSize device = window ? QSize(900, 400) : QSize(client.cx, client.cy);
    auto prepare = [&](QImage& image, QPainter& painter) {
        image.fill(Qt::white);
        if (window)
            painter.translate(30, -170);
        if (c.surface == Surface::PartOfWindow)
            painter.setClipRect(QRect(0, 250, 300, 60));
    };
    QImage reduced(device, QImage::Format_RGB32), plain(device, QImage::Format_RGB32);
    {
        QPainter painter(&reduced);
        prepare(reduced, painter);
        renderer.Paint(painter);
    }
    {
        QPainter painter(&plain);
        prepare(plain, painter);
        painter.fillRect(QRect(0, 0, client.cx, client.cy), Qt::white);
        CPainterDC dc(&painter);
        drawLinesPlainly(&dc, view, CRect(0, 0, client.cx, client.cy));
    }
    if (reduced != plain) {
        ADD_FAILURE() << differingPixels(reduced, plain) << " pixels differ";
        reduced.save(QString::fromStdString("/tmp/" + c.name + "-reduced.png"));
        plain.save(QString::fromStdString("/tmp/" + c.name + "-plain.png"));
    }
}

namespace {

std::vector<ViewCase> viewCases()
{
    std::vector<ViewCase> cases;
    for (std::size_t s = 0; s < std::size(kSeries); ++s)
        for (int count : {100, 1000, 10000, 100000, 1000000})
            for (std::size_t p = 0; p < std::size(kPens); ++p)
                for (Surface surface : {Surface::Image, Surface::SmallImage, Surface::Window, Surface::PartOfWindow}) {
                    // A million points drawn one by one take seconds: a few cases of them.
                    if (count == 1000000 && (p == 2 || surface == Surface::PartOfWindow || s % 2 == 1))
                        continue;
                    cases.push_back({s, count, p, surface,
                                     std::string(kSeries[s].name) + std::to_string(count) + kPens[p].name
                                         + surfaceName(surface)});
                }
    return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Table, DashedColumnView, ::testing::ValuesIn(viewCases()),
                         [](const auto& info) { return info.param.name; });
