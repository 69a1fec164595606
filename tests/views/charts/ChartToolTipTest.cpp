// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/MDIFrameWnd.h"
#include "tests/views/charts/ChartViewFixture.h"
#include "resources/ResourceIds.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QToolTip>

#include <functional>

namespace {

CPoint centre(const CRect& r)
{
    CRect n = r;
    n.NormalizeRect();
    return {(n.left + n.right) / 2, (n.top + n.bottom) / 2};
}

// Where the pointer rests, found from the rectangles that the paint stored.
using Spot = std::function<CPoint(const std::vector<CRect>&)>;
Spot At(int x, int y) { return [=](const std::vector<CRect>&) { return CPoint{x, y}; }; }
Spot CentreOf(int i) { return [=](const std::vector<CRect>& r) { return centre(r[std::size_t(i)]); }; }

struct TipCase {
    std::string name;
    ChartKind kind;
    std::vector<std::int32_t> series;
    Spot spot;
    std::string expect;
    // Done after the paint and before the pointer rests: an edit, a resize.
    std::function<void(ChartWindow&)> after = {};
    // False: the pointer rests on a new window of the document that has not been painted.
    bool paint = true;
};

void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

class ChartToolTip : public ::testing::TestWithParam<TipCase> {};

const std::string kMillionEqual = "X = 1: 5, X = 2: 5, X = 3: 5, X = 4: 5, X = 5: 5, \u2026 and 999995 more";

} // namespace

TEST_P(ChartToolTip, NamesTheEntriesUnderThePointer)
{
    const TipCase& c = GetParam();
    ChartWindow window(c.kind);
    ASSERT_TRUE(window.app.started);
    window.SetSeries(c.series);
    CRecordingDC dc;
    window.Paint(dc, 600, 400);
    if (!c.paint) {
        // A second window of the kind on the document, not painted yet.
        window.view->OpenInNewWindow(IDR_COLUMNCHART);
        window.view = dynamic_cast<CChartView*>(window.app.ActiveView());
        ASSERT_NE(window.view, nullptr);
        ASSERT_EQ(window.StoredRects(), std::vector<CRect>(c.series.size()));
    }
    const std::vector<CRect> painted = LaidOutRects(c.kind, CRect(0, 0, 600, 400), SeriesOf(c.series));
    if (c.after)
        c.after(window);
    CRect area;
    EXPECT_EQ(window.view->GetToolTipText(c.spot(painted), area), c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartToolTip,
    ::testing::Values(
        TipCase{"BarNamesItsEntry", ChartKind::Bar, {5, 7, 2}, CentreOf(1), "X = 2, Y = 7"},
        TipCase{"ColumnNamesItsEntry", ChartKind::Column, {5, 7, 2}, CentreOf(2), "X = 3, Y = 2"},
        TipCase{"MarkerNamesItsEntry", ChartKind::Lines, {5, 7, 2}, CentreOf(0), "X = 1, Y = 5"},
        // The bar of a negative value reaches left of the axis and is hit normalised.
        TipCase{"NegativeBar", ChartKind::Bar, {3, -4, 2}, CentreOf(1), "X = 2, Y = -4"},
        // A column below the axis and one of no height are never hit, as with clicks.
        TipCase{"NegativeColumnNamesNothing", ChartKind::Column, {3, -4, 2}, CentreOf(1), ""},
        TipCase{"ColumnOfNoHeightNamesNothing", ChartKind::Column, {3, 0, 2}, At(50 + 2 * 150, 349), ""},
        TipCase{"MarkerAtZero", ChartKind::Lines, {3, 0, 2}, CentreOf(1), "X = 2, Y = 0"},
        TipCase{"EmptySpaceNamesNothing", ChartKind::Column, {5, 7, 2}, At(20, 20), ""},
        // 30 columns 14 pixels apart, 20 wide: x = 210 lies in columns 11 and 12 only.
        TipCase{"OverlappingColumnsNameEach", ChartKind::Column, Repeated(30, 50), At(210, 200),
                "X = 11: 50, X = 12: 50"},
        // An edit reaches the copy before the next paint; the rectangles stay.
        TipCase{"FollowsAnEditBeforeTheRepaint", ChartKind::Bar, {5, 7, 2}, CentreOf(1), "X = 2, Y = 9",
                [](ChartWindow& w) { w.SetSeries({5, 9, 2}); }},
        TipCase{"FollowsTheViewsOwnIncrement", ChartKind::Lines, {5, 7, 2}, CentreOf(2), "X = 3, Y = 3",
                [](ChartWindow& w) { w.view->OnLButtonDown(MK_CONTROL, centre(w.StoredRects()[2])); }},
        TipCase{"WindowTooSmallNamesNothing", ChartKind::Bar, {5, 7, 2}, CentreOf(1), "",
                [](ChartWindow& w) {
                    CRecordingDC small;
                    w.Paint(small, 200, 400);
                }},
        TipCase{"BeforeTheFirstPaintNamesNothing", ChartKind::Column, {5, 7, 2}, CentreOf(1), "", {}, false},
        // A million markers in one place: five named, the rest counted.
        TipCase{"MillionOverlappingEntriesStayBounded", ChartKind::Lines, Repeated(1000000, 5), CentreOf(0),
                kMillionEqual}),
    [](const auto& info) { return info.param.name; });

// The real event on the view's window: the tooltip shows the text, the status bar keeps
// its prompt, and empty space takes the tooltip away.
TEST(ChartToolTipEvent, ShowsOverAnEntryAndLeavesTheStatusBar)
{
    ChartWindow window(ChartKind::Bar);
    ASSERT_TRUE(window.app.started);
    window.SetSeries({5, 7, 2});
    SetClientSize(window.view, 600, 400);
    auto* area = qobject_cast<QAbstractScrollArea*>(window.view->GetWidget());
    ASSERT_NE(area, nullptr);
    area->viewport()->repaint();
    const std::string status = window.app.MainFrame()->GetMessageText();

    const CPoint bar = centre(window.StoredRects()[1]);
    const QPoint local(bar.x, bar.y);
    QHelpEvent over(QEvent::ToolTip, local, area->viewport()->mapToGlobal(local));
    QApplication::sendEvent(area->viewport(), &over);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "X = 2, Y = 7");
    EXPECT_EQ(window.app.MainFrame()->GetMessageText(), status);

    QHelpEvent empty(QEvent::ToolTip, QPoint(20, 20), area->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(area->viewport(), &empty);
    EXPECT_FALSE(empty.isAccepted());
    QElapsedTimer waited;
    waited.start();
    while (QToolTip::isVisible() && waited.elapsed() < 3000)
        AppFixture::ProcessEvents();
    EXPECT_FALSE(QToolTip::isVisible());
}
