// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/views/charts/ChartViewFixture.h"

#include <algorithm>

namespace {

using Op = CRecordingDC::Op;
// The pen expected for axes, ticks and labels: the paint selects its own pen only after drawing
// them.
const CRecordingDC::PenState kDefaultPen{PS_SOLID, 1, RGB(0, 0, 0)};

// Each test here runs once per chart kind on a window of its own, so what one test stores or
// paints cannot reach the next.
class ChartDrawing : public ::testing::TestWithParam<ChartKind> {
protected:
    // Built here and not in a constructor because the ASSERT macros return from the function,
    // which a constructor does not allow. A failure here also keeps the test body from running
    // with a null view.
    void SetUp() override
    {
        window = std::make_unique<ChartWindow>(GetParam());
        ASSERT_TRUE(window->app.started);
        ASSERT_NE(window->view, nullptr);
    }
    // The shape that stands for one entry: the lines chart draws its markers as ellipses, the
    // other two kinds draw rectangles.
    Op blockOp() const { return GetParam() == ChartKind::Lines ? Op::Ellipse : Op::Rectangle; }
    std::unique_ptr<ChartWindow> window;
};

std::string kindName(const ::testing::TestParamInfo<ChartKind>& info) { return KindName(info.param); }

} // namespace

TEST_P(ChartDrawing, BlocksAreStoredAndDrawnInEntryOrderOverTheAxes)
{
    // The series holds zeros at positions 1, 10 and 19. A column of value 0 has no height, so a
    // column chart stores 20 rectangles here and draws 17.
    window->SetSeries(UpToNine(20));
    CRecordingDC dc;
    window->Paint(dc, 600, 400);
    const std::vector<CRect> expected = LaidOutRects(GetParam(), {0, 0, 600, 400}, window->view->Values());
    EXPECT_EQ(window->StoredRects(), expected);

    const auto& calls = dc.Calls();
    ASSERT_GE(calls.size(), 2u);
    // With 600 x 400 the origin is at x = 50 and y = 400 - 50 = 350. The X axis ends at 600 - 100
    // = 500 and the Y axis goes up to 50.
    EXPECT_EQ(calls[0].points, (std::vector<CPoint>{{50, 350}, {500, 350}}));
    EXPECT_EQ(calls[1].points, (std::vector<CPoint>{{50, 350}, {50, 50}}));
    // The order checks below compare positions with this one. Without a block it would be the end
    // of the list, and the comparison of the drawn blocks further down would fail instead.
    const auto firstBlock = std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.op == blockOp(); });
    std::vector<CRect> drawn;
    for (auto it = calls.begin(); it != calls.end(); ++it) {
        if (it->op == blockOp()) {
            drawn.push_back(it->rect);
        } else if (it->op == Op::Polyline) {
            // The lines chart's line, after the axes and before the markers.
            EXPECT_EQ(GetParam(), ChartKind::Lines);
            // A line drawn after the first marker would cover it.
            EXPECT_TRUE(it < firstBlock);
        } else {
            // The axes, ticks and labels come first, with the surface's own pen.
            EXPECT_TRUE(it < firstBlock);
            EXPECT_TRUE(it->op == Op::Line || it->op == Op::Text);
            EXPECT_EQ(it->pen, kDefaultPen);
        }
    }
    // A block of no size covers no pixel and is not drawn.
    std::vector<CRect> covering;
    // Keeps the entry order, so the comparison below checks the order of drawing as well as the
    // rectangles. The column of the last 0 is (460, 350, 480, 350): its top equals its bottom, so
    // it is left out here though it is stored.
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(covering),
                 [](const CRect& r) { return !r.IsRectEmpty(); });
    EXPECT_EQ(drawn, covering);
    // The paint's own pen and brush are gone from the surface at the end.
    EXPECT_TRUE(dc.HasStockObjectsSelected());
}

TEST_P(ChartDrawing, BlocksUseTheViewsColourForOutlineAndFill)
{
    // Neither value is 0, so both blocks have a size in each kind and exactly two are drawn.
    window->SetSeries({3, 4});
    CRecordingDC dc;
    window->Paint(dc, 600, 400);
    // The switch covers all three kinds, so this black is always replaced. A new window has these
    // colours without any setting being touched.
    COLORREF colour = 0;
    switch (GetParam()) {
    case ChartKind::Bar: colour = RGB(134, 134, 240); break;
    case ChartKind::Column: colour = RGB(5, 187, 117); break;
    case ChartKind::Lines: colour = RGB(225, 0, 87); break;
    }
    const auto blocks = dc.CallsOf(blockOp());
    ASSERT_EQ(blocks.size(), 2u);
    for (const auto& b : blocks) {
        EXPECT_EQ(b.pen, (CRecordingDC::PenState{PS_SOLID, 1, colour}));
        EXPECT_EQ(b.brush, (CRecordingDC::BrushState{CBrush::Kind::Solid, 0, colour}));
    }
}

// At a width or height of 200 the paint draws the message alone and must not touch the stored
// rectangles; from 201 x 201 on it draws the chart and stores them again.
TEST_P(ChartDrawing, TooSmallWindowShowsOnlyTheMessageAndKeepsTheRectangles)
{
    CRecordingDC dc;
    // Rectangles that no layout here would give, one for each of the three entries, so that a
    // paint that stored its own would show.
    const std::vector<CRect> lastPaint{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    // Too narrow, too low, and both: either side alone is enough to stop the chart.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{200, 400}, {600, 200}, {200, 200}}) {
        // The size is set before the series, so a paint that runs while events are processed
        // already meets the small window.
        SetClientSize(window->view, w, h);
        window->SetSeries({1, 2, 3});
        window->view->GetEntries()->Place(lastPaint);
        // New values with the same count: the entries stay in step and keep the placed rectangles,
        // while a full paint would have reason to replace them.
        window->SetSeries({9, 9, 9});
        AppFixture::ProcessEvents();
        window->Paint(dc, w, h);
        ASSERT_EQ(dc.Calls().size(), 1u) << w << " x " << h;
        EXPECT_TRUE(dc.HasTextAt("Window size is too small!", {20, 20}));
        EXPECT_EQ(window->StoredRects(), lastPaint);
    }
    // One pixel above the limit on both sides. The rectangles placed above must now give way to
    // the layout's.
    window->Paint(dc, 201, 201);
    EXPECT_GT(dc.Calls().size(), 1u);
    EXPECT_EQ(window->StoredRects(), LaidOutRects(GetParam(), {0, 0, 201, 201}, window->view->Values()));
}

// 400 entries on an X axis 51 pixels long (and up a bar chart's 300 pixels): no spacing.
// Every entry gets its rectangle; the 400 blocks or markers in one place are drawn once.
TEST_P(ChartDrawing, EntriesWithoutSpacingAreStoredAndTheirPlaceDrawnOnce)
{
    // The axis runs from 50 to 101, and 51 pixels shared among 400 entries leave a whole-number
    // step of 0. In the column chart each entry then has the rectangle (40, 50, 60, 350).
    window->SetSeries(Repeated(400, 2));
    CRecordingDC dc;
    window->Paint(dc, 201, 400);
    const std::vector<CRect> expected = LaidOutRects(GetParam(), {0, 0, 201, 400}, window->view->Values());
    EXPECT_EQ(window->StoredRects(), expected);
    const auto drawn = dc.CallsOf(blockOp());
    ASSERT_EQ(drawn.size(), 1u);
    // All the expected rectangles are equal here, so the last one stands for any of them.
    EXPECT_EQ(drawn[0].rect, expected.back());
}

TEST_P(ChartDrawing, ASeriesFromAFileWithNoEntriesShowsTheAxesAndZero)
{
    window->SetSeries({});
    CRecordingDC dc;
    window->Paint(dc, 600, 400);
    // The two lines are the axes themselves. With no entries there are no ticks, and the label at
    // the origin is the only text.
    EXPECT_EQ(dc.CallsOf(Op::Line).size(), 2u);
    EXPECT_EQ(dc.Texts(), std::vector<std::string>{"0"});
    EXPECT_TRUE(dc.CallsOf(blockOp()).empty());
    EXPECT_TRUE(dc.HasStockObjectsSelected());
}

// The kind's name ends each test's name, so a failure tells which chart it came from.
INSTANTIATE_TEST_SUITE_P(Kinds, ChartDrawing, ::testing::Values(ChartKind::Bar, ChartKind::Column, ChartKind::Lines),
                         kindName);

namespace {

// Colour indices 0 to 2 choose red, green and blue, and 3 the view's custom colour. Patterns 0 to
// 5 choose a hatch and 6 a solid brush, for which the hatch is recorded as 0.
struct BrushCase {
    std::string name;
    std::int32_t colourIndex, patternIndex;
    CBrush::Kind kind;
    int hatch;
    COLORREF colour;
};

// Each brush case is run for both bars and columns. The lines chart is left out, as its view does
// not offer these settings.
class BlockBrush : public ::testing::TestWithParam<std::tuple<ChartKind, BrushCase>> {};

} // namespace

TEST_P(BlockBrush, ColourAndPatternChooseTheBrush)
{
    const auto& [kind, c] = GetParam();
    ChartWindow window(kind);
    ASSERT_TRUE(window.app.started);
    auto* view = dynamic_cast<CBlockChartView*>(window.view);
    ASSERT_NE(view, nullptr);
    // Set in every case, also where the index names a fixed colour, so those cases prove that the
    // custom colour is then ignored.
    view->m_customColour = RGB(1, 2, 3);
    view->m_colourIndex = c.colourIndex;
    view->m_patternIndex = c.patternIndex;
    // One entry above 0 gives exactly one block to look at. The settings above are plain fields,
    // read when the paint below runs.
    window.SetSeries({5});
    CRecordingDC dc;
    window.Paint(dc, 600, 400);
    const auto blocks = dc.CallsOf(Op::Rectangle);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].brush, (CRecordingDC::BrushState{c.kind, c.hatch, c.colour}));
    // The outline stays solid and one pixel wide even when the fill is hatched, and takes the same
    // colour.
    EXPECT_EQ(blocks[0].pen, (CRecordingDC::PenState{PS_SOLID, 1, c.colour}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlockBrush,
    ::testing::Combine(::testing::Values(ChartKind::Bar, ChartKind::Column),
                       ::testing::Values(BrushCase{"RedDownward", 0, 0, CBrush::Kind::Hatched, HS_BDIAGONAL, RGB(255, 0, 0)},
                                         BrushCase{"GreenCross", 1, 1, CBrush::Kind::Hatched, HS_CROSS, RGB(0, 255, 0)},
                                         BrushCase{"BlueCrosshatch", 2, 2, CBrush::Kind::Hatched, HS_DIAGCROSS, RGB(0, 0, 255)},
                                         BrushCase{"CustomUpward", 3, 3, CBrush::Kind::Hatched, HS_FDIAGONAL, RGB(1, 2, 3)},
                                         BrushCase{"CustomHorizontal", 3, 4, CBrush::Kind::Hatched, HS_HORIZONTAL, RGB(1, 2, 3)},
                                         BrushCase{"CustomVertical", 3, 5, CBrush::Kind::Hatched, HS_VERTICAL, RGB(1, 2, 3)},
                                         BrushCase{"RedSolid", 0, 6, CBrush::Kind::Solid, 0, RGB(255, 0, 0)})),
    [](const auto& info) { return KindName(std::get<0>(info.param)) + std::get<1>(info.param).name; });

namespace {

// Pairs the view's own style index with the pen style the paint must ask for; the width is passed
// on unchanged.
struct LinePenCase {
    std::string name;
    std::int32_t style, width;
    int penStyle;
};

class LinePen : public ::testing::TestWithParam<LinePenCase> {};

} // namespace

TEST_P(LinePen, TheLineIsDrawnWithTheChosenStyleAndWidthThenTheMarkers)
{
    const LinePenCase& c = GetParam();
    ChartWindow window(ChartKind::Lines);
    ASSERT_TRUE(window.app.started);
    auto* view = dynamic_cast<CLinesMarkersView*>(window.view);
    view->m_lineStyle = c.style;
    view->m_lineWidth = c.width;
    window.SetSeries({1, 5, 2});
    CRecordingDC dc;
    window.Paint(dc, 600, 400);
    const auto lines = dc.CallsOf(Op::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen, (CRecordingDC::PenState{c.penStyle, c.width, RGB(0, 0, 0)}));
    // Worked out from the view's copy of the values, which is what the paint reads.
    const std::vector<CPoint> points = Points(LinesMarkersLayout::Compute({0, 0, 600, 400}, view->Values()), view->Values());
    EXPECT_EQ(lines[0].points, points);
    // The markers come after the whole line.
    EXPECT_EQ(dc.Calls().back().op, Op::Ellipse);
    // Three entries give three markers at the end of the calls, so the fourth call from the end
    // must be the line.
    EXPECT_EQ(dc.Calls()[dc.Calls().size() - 4].op, Op::Polyline);
}

// WideDash shows that a width of 3 does not turn the dash into another style.
INSTANTIATE_TEST_SUITE_P(Table, LinePen,
                         ::testing::Values(LinePenCase{"Solid", 0, 1, PS_SOLID}, LinePenCase{"Dash", 1, 1, PS_DASH},
                                           LinePenCase{"Dot", 2, 1, PS_DOT}, LinePenCase{"DashDot", 3, 1, PS_DASHDOT},
                                           LinePenCase{"WideDash", 1, 3, PS_DASH}),
                         [](const auto& info) { return info.param.name; });

TEST(LinesDrawing, ASingleEntryHasAMarkerAndNoLine)
{
    ChartWindow window(ChartKind::Lines);
    ASSERT_TRUE(window.app.started);
    window.SetSeries({3});
    CRecordingDC dc;
    window.Paint(dc, 600, 400);
    // A line needs two points, so one entry leaves only its marker.
    EXPECT_TRUE(dc.CallsOf(Op::Polyline).empty());
    ASSERT_EQ(dc.CallsOf(Op::Ellipse).size(), 1u);
    // The value 3 has a scale of 4, so one unit is 300 / 4 = 75 pixels and the marker's centre is
    // at y = 350 - 3 * 75 = 125. Its x is 500, the end of the axis, and the box reaches 4 pixels
    // to each side.
    EXPECT_EQ(dc.CallsOf(Op::Ellipse)[0].rect, CRect(496, 121, 504, 129));
}

// A repaint leaves the rectangles as they are only while they are still the layout's:
// after a change of a value, of the window's size or of the rectangles themselves,
// the paint stores every entry's rectangle again.
TEST_P(ChartDrawing, RectanglesFollowEveryChangeSinceTheLastPaint)
{
    window->SetSeries(Repeated(3000, 4));  // one pixel column or bar row
    CRecordingDC dc;
    window->Paint(dc, 600, 400);
    // The expected rectangles are computed from the view's values at the time of the call, so each
    // call must follow the paint it checks.
    auto expectLaidOut = [&](int w, int h, const char* after) {
        EXPECT_EQ(window->StoredRects(), LaidOutRects(GetParam(), {0, 0, w, h}, window->view->Values())) << after;
    };
    expectLaidOut(600, 400, "the first paint");
    // The new largest value moves the scale from 4 to 10, so the change of one value moves the
    // rectangles of all the others too. A column of value 4 has its top at 50 before and at 350 -
    // 4 * 30 = 230 after.
    window->view->SetValueAt(1234, 9);
    window->Paint(dc, 600, 400);
    expectLaidOut(600, 400, "a value changed");
    window->Paint(dc, 700, 450);
    expectLaidOut(700, 450, "the size changed");
    // Only one rectangle of 3000 is altered, with values and size as they were, so the paint must
    // notice the rectangles themselves.
    std::vector<CRect> touched = window->StoredRects();
    touched[77] = CRect(1, 2, 3, 4);
    window->view->GetEntries()->Place(touched);
    window->Paint(dc, 700, 450);
    expectLaidOut(700, 450, "a rectangle changed");
}

// Every change of a view's copy keeps its entries in step with the count, without a
// paint: the positions a change drops lose their rectangles, for good, and those it
// adds have none.
TEST_P(ChartDrawing, ChangesOfTheCopyKeepTheEntriesInStep)
{
    window->SetSeries({5, 6, 7, 8});
    CRecordingDC dc;
    window->Paint(dc, 600, 400);
    // The changes below go to the view's own copy directly, not through the document.
    CChartView& view = *window->view;
    const std::vector<CRect> painted = window->StoredRects();
    const auto expectEntries = [&](std::vector<CRect> rects, const char* after) {
        EXPECT_EQ(view.GetEntries()->Count(), view.Values().GetSize()) << after;
        EXPECT_EQ(window->StoredRects(), rects) << after;
    };
    view.SetValueAt(0, 9);
    expectEntries(painted, "a value set");
    // Rectangles belong to positions, not to values: the value at 1 goes, but it is the last
    // rectangle, painted[3], that is dropped.
    view.RemoveValueAt(1);
    expectEntries({painted[0], painted[1], painted[2]}, "a value removed");
    // The count is 4 again, yet position 3 stays empty: its old rectangle must not come back.
    view.InsertValueAt(3, 1);
    expectEntries({painted[0], painted[1], painted[2], CRect()}, "a value appended");
    view.SetValues(SeriesOf({1, 2}));
    expectEntries({painted[0], painted[1]}, "the values replaced");
    // The new value stands at the front, but the added position is the last one, so the empty
    // rectangle is at the end.
    view.InsertValueAt(0, 3);
    expectEntries({painted[0], painted[1], CRect()}, "a value inserted");
}

// The rectangles a hit test, a tooltip or a screen reader meets are those of the last
// full paint, whatever the copy of the values became since: a paint keeps its values,
// and its rectangles are made from them when first asked for.
TEST_P(ChartDrawing, RectanglesStayThoseOfTheLastPaintUntilTheNext)
{
    window->SetSeries({10, 20, 30, 40});
    CRecordingDC dc;
    window->Paint(dc, 600, 400);
    // Must be worked out before the series changes below, as Values() then returns the new copy.
    const std::vector<CRect> painted = LaidOutRects(GetParam(), {0, 0, 600, 400}, window->view->Values());

    window->SetSeries({90, 1, 2, 3});  // no paint since
    // Rect gives a normalised rectangle while AllRects gives them as laid out, so the two need
    // different expected values. One rectangle is asked for before the whole list, so either
    // request has to work from the painted values.
    CRect normalised = painted[0];
    normalised.NormalizeRect();
    EXPECT_EQ(window->view->GetEntries()->Rect(0), normalised);
    EXPECT_EQ(window->StoredRects(), painted);

    // Shrunk, then grown again: the positions dropped come back empty.
    window->Paint(dc, 600, 400);
    // Again taken before the series shrinks, while the copy still holds the painted values.
    const std::vector<CRect> second = LaidOutRects(GetParam(), {0, 0, 600, 400}, window->view->Values());
    // From four entries to two and then to five: positions 2 and 3 were dropped and position 4 is
    // new, so all three are empty until the next paint.
    window->SetSeries({5, 6});
    window->SetSeries({5, 6, 7, 8, 9});
    EXPECT_EQ(window->StoredRects(), (std::vector<CRect>{second[0], second[1], {}, {}, {}}));

    window->Paint(dc, 600, 400);
    EXPECT_EQ(window->StoredRects(), LaidOutRects(GetParam(), {0, 0, 600, 400}, window->view->Values()));
}
