// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/DigitGroups.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/ViewWidget.h"
#include "views/charts/FittedLayout.h"
#include "tests/views/charts/ChartViewFixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> wave(std::int64_t n)
{
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i)
        v[std::size_t(i)] = std::int32_t(10 + (i * 37) % 80);
    return v;
}

QImage picture(CChartView* view)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    static_cast<CViewWidget*>(view->GetWidget())->PaintContents(painter, image.rect());
    return image;
}

class FittedView : public ::testing::TestWithParam<ChartKind> {};

} // namespace

// F switches the view to the fitted layout and back: the picture changes and comes back
// as it was, and assistive technology hears of it; every value keeps its entry.
TEST_P(FittedView, TheKeySwitchesBetweenTheLayouts)
{
    ChartWindow window(GetParam());
    ASSERT_TRUE(window.app.started);
    window.SetSeries(wave(20000));
    SetClientSize(window.view, 600, 400);
    // The focus mark shows once a key has been used, in both pictures.
    window.view->Focus().NoteKeyboardUse();
    const QImage given = picture(window.view);
    QWidget* w = window.view->GetWidget();
    QTest::keyClick(w, Qt::Key_F);
    ASSERT_TRUE(window.view->IsFitted());
    EXPECT_NE(picture(window.view), given);
    EXPECT_EQ(window.view->GetEntries()->Count(), 20000);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Description).toStdString(), "Num of pairs:20000, fitted");
    EXPECT_EQ(list->text(QAccessible::Help).toStdString(), CChartView::kFitHelp);
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(window.view->IsFitted()) << "Ctrl + F is the menus'";
    QTest::keyClick(w, Qt::Key_F);
    EXPECT_FALSE(window.view->IsFitted());
    EXPECT_EQ(picture(window.view), given);
    EXPECT_EQ(list->text(QAccessible::Description).toStdString(), "Num of pairs:20000");
}

// In the fitted picture an entry's rectangle is its pixel column's band: the tooltip
// there names the column's range, and a Ctrl + click adds 1 to every entry of that
// column and to no other.
TEST_P(FittedView, AClickAndTheTooltipTakeThePixelColumnsEntries)
{
    ChartWindow window(GetParam());
    ASSERT_TRUE(window.app.started);
    const std::vector<std::int32_t> values = wave(100000);
    window.SetSeries(values);
    window.view->SetFitted(true);
    SetClientSize(window.view, 600, 400);
    picture(window.view);
    const std::vector<CRect> rects = window.StoredRects();
    ASSERT_EQ(rects.size(), values.size());
    const std::int64_t probe = 61234;
    const CRect r = rects[std::size_t(probe)];
    ASSERT_FALSE(r.IsRectEmpty());
    const CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The entries whose rectangle holds p: one run about probe.
    std::int64_t first = probe, last = probe;
    while (first > 0 && rects[std::size_t(first - 1)].PtInRect(p))
        --first;
    while (last + 1 < std::int64_t(rects.size()) && rects[std::size_t(last + 1)].PtInRect(p))
        ++last;
    ASSERT_GT(last - first, 50) << "about 100000 / 450 entries a column";
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (std::int64_t(i) < first || std::int64_t(i) > last) {
            ASSERT_FALSE(rects[i].PtInRect(p)) << i;
        }
    }
    const auto [lo, hi] = std::minmax_element(values.begin() + first, values.begin() + last + 1);
    CRect area;
    EXPECT_EQ(window.view->GetToolTipText(p, area), "X = " + AfxGroupDigits(first + 1) + "\u2013"
                                                        + AfxGroupDigits(last + 1) + ": " + std::to_string(*lo)
                                                        + " to " + std::to_string(*hi));

    window.view->OnLButtonDown(MK_CONTROL, p);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool hit = std::int64_t(i) >= first && std::int64_t(i) <= last;
        ASSERT_EQ(window.doc->Series()[std::int64_t(i)], values[i] + (hit ? 1 : 0)) << i;
    }
}

// A short series fitted: each entry spans a few pixel columns, and its tooltip is its own.
TEST_P(FittedView, AShortSeriesSpreadsOverTheAxis)
{
    ChartWindow window(GetParam());
    ASSERT_TRUE(window.app.started);
    window.SetSeries({5, 70, 30});
    window.view->SetFitted(true);
    SetClientSize(window.view, 600, 400);
    picture(window.view);
    const std::vector<CRect> rects = window.StoredRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const CRect r = rects[i];
        ASSERT_FALSE(r.IsRectEmpty()) << i;
        EXPECT_GE(std::max(r.Width(), r.Height()), 100) << "an entry spans a third of the axis";
        CRect area;
        EXPECT_EQ(window.view->GetToolTipText({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, area),
                  "X = " + std::to_string(i + 1) + ", Y = " + std::to_string(std::vector<int>{5, 70, 30}[i]));
    }
}

// A fitted bar chart's entry numbers stand left of its vertical axis, whole, however
// many digits they have: the axis moves right where the widest needs more than the room
// that the layout as given leaves.
TEST(FittedBars, EntryNumbersStayWholeLeftOfTheAxis)
{
    for (std::int64_t n : {20, 100000, 1000000}) {
        SCOPED_TRACE(n);
        ChartWindow window(ChartKind::Bar);
        ASSERT_TRUE(window.app.started);
        window.SetSeries(wave(n));
        window.view->SetFitted(true);
        CRecordingDC dc;
        window.Paint(dc, 600, 400);
        const auto lines = dc.CallsOf(CRecordingDC::Op::Line);
        ASSERT_FALSE(lines.empty());
        // The axes go first: the horizontal one from the origin, then the vertical one.
        const std::int32_t axis = lines[0].points[0].x;
        EXPECT_EQ(axis, n < 100000 ? 50 : 50 + FittedLayout::LabelWidth(n) - 40);
        int labels = 0;
        for (const auto& text : dc.CallsOf(CRecordingDC::Op::Text)) {
            if (text.points[0].y >= lines[0].points[0].y)
                continue;  // the value axis's labels, below the origin
            ++labels;
            std::string digits = text.text;
            std::erase(digits, ',');
            EXPECT_GE(text.points[0].x, 0) << text.text;
            EXPECT_LE(text.points[0].x + FittedLayout::LabelWidth(std::stoll(digits)), axis - 5) << text.text;
        }
        EXPECT_GE(labels, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FittedView, ::testing::Values(ChartKind::Bar, ChartKind::Column, ChartKind::Lines),
                         [](const auto& info) { return KindName(info.param); });
