// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/drawing/RecordingDC.h"
#include "tests/views/data/DataViewFixture.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QTest>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// A click on the data list of a new twenty-value document, 300 x 500 (boxes from x = 140
// to 170, rows 20 high from y = 100), and what it selects.
struct Hit {
    const char* name;
    QPoint point;
    Qt::KeyboardModifiers keys;
    int selectedX;  // 0 for none
    // Tells a Ctrl-click that misses from a click that is ignored: both show no texts, but among
    // existing rows the first still marks the document modified.
    bool modified;
};

void PrintTo(const Hit& h, std::ostream* os) { *os << h.name; }

class DataViewHit : public DataViewFixtureOf<::testing::TestWithParam<Hit>> {
protected:
    void paint(int w, int h)
    {
        SetClientSize(view, w, h);
        CRecordingDC dc;
        view->OnDraw(&dc);
    }
    // Clicks and returns the selection texts shown while the dialog was open ("" if none).
    std::string click(QPoint point, Qt::KeyboardModifiers keys)
    {
        auto texts = std::make_shared<std::string>();
        CVistrelView* v = view;
        ModalAnswerer::AnswerNext([texts, v](QWidget* dialog) {
            CRecordingDC shown;
            v->DrawTransient(shown);
            for (const std::string& t : shown.Texts())
                *texts += t + "|";
            ModalAnswerer::PressButton(dialog, "Cancel");
        });
        QWidget* surface = static_cast<QAbstractScrollArea*>(view->GetWidget())->viewport();
        QTest::mouseClick(surface, Qt::LeftButton, keys, point);
        AppFixture::ProcessEvents();
        return *texts;
    }
};

TEST_P(DataViewHit, SelectsTheRowWhoseBoxHoldsTheClick)
{
    const Hit h = GetParam();
    paint(300, 500);
    const std::string shown = click(h.point, h.keys);
    if (h.selectedX == 0) {
        EXPECT_EQ(shown, "");
    } else {
        const int i = h.selectedX - 1;
        EXPECT_EQ(shown, "Selected X entry: " + std::to_string(h.selectedX) + "|Corresponding Y value: "
                             + std::to_string(doc->Series()[i]) + "|");
    }
    EXPECT_EQ(bool(doc->IsModified()), h.modified);
}

// A box holds its left and top edges but not its right and bottom ones: y 120 is outside row 1
// (100 to 120) and inside row 2, and x 170 is in no box.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DataViewHit,
    ::testing::Values(Hit{"TopLeftCornerOfTheFirstBox", {140, 100}, Qt::ControlModifier, 1, true},
                      Hit{"InsideTheFourthBox", {155, 165}, Qt::ControlModifier, 4, true},
                      Hit{"BottomEdgeBelongsToTheNextRow", {150, 120}, Qt::ControlModifier, 2, true},
                      Hit{"RightEdgeIsOutside", {170, 105}, Qt::ControlModifier, 0, true},
                      Hit{"LeftOfTheBox", {139, 105}, Qt::ControlModifier, 0, true},
                      Hit{"OnTheYValueStillWritesBack", {190, 105}, Qt::ControlModifier, 0, true},
                      Hit{"CtrlShiftActsLikeCtrl", {150, 105}, Qt::ControlModifier | Qt::ShiftModifier, 1, true},
                      Hit{"WithoutCtrlNothingHappens", {150, 105}, Qt::NoModifier, 0, false},
                      Hit{"ShiftAloneNothingHappens", {150, 105}, Qt::ShiftModifier, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataViewHit, BeforeTheFirstPaintNoBoxIsHit)
{
    // Boxes that no paint has placed are empty and contain no point.
    SetClientSize(view, 300, 500);
    view->GetEntries()->Place({});
    EXPECT_EQ(click({150, 105}, Qt::ControlModifier), "");
    EXPECT_TRUE(doc->IsModified());
}

// A click reads the boxes of the last paint and writes nothing: the rows keep the boxes
// of that paint, and the view's copy still shares the document's values.
TEST_F(DataViewHit, AClickLeavesTheBoxesOfThePaintUntouched)
{
    paint(300, 500);
    const std::vector<CRect> painted = view->GetEntries()->AllRects();
    EXPECT_EQ(click({10, 10}, Qt::ControlModifier), "");
    EXPECT_EQ(view->GetEntries()->AllRects(), painted);
    EXPECT_EQ(view->GetEntries()->Painted(), view->Values().GetSize());
    EXPECT_EQ(std::as_const(view->Values()).GetData(), std::as_const(doc->Series()).GetData());
}

TEST_F(DataViewHit, AnEmptyDocumentIsOnlyRepainted)
{
    doc->SetSeries({});
    paint(300, 500);
    EXPECT_EQ(click({150, 105}, Qt::ControlModifier), "");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DataViewHit, AScrolledViewHitsTheRowUnderThePointer)
{
    paint(300, 250);
    // Twenty rows make the drawing 520 high, so a window 250 high can scroll as far as 270 and 200
    // is reached exactly.
    view->ScrollToPosition({0, 200});
    ASSERT_EQ(view->GetScrollPosition(), CPoint(0, 200));
    paint(300, 250);
    // Window y 105 is drawing y 305: the row of X = 11, drawn at 300 to 320.
    const std::string shown = click({150, 105}, Qt::ControlModifier);
    // Only the start is compared; the bar after 11 keeps a longer number from matching.
    EXPECT_EQ(shown.rfind("Selected X entry: 11|", 0), 0u) << shown;
}

// Points that no mouse sends but an event can carry: the scroll position added to them
// stays within the 32-bit range, and nothing lies there.
TEST_F(DataViewHit, APointAtTheEdgeOfTheRangeHitsNothing)
{
    paint(300, 250);
    view->ScrollToPosition({14, 200});
    paint(300, 250);
    bool opened = false;
    ModalAnswerer::AnswerNext([&opened](QWidget* dialog) {
        opened = true;
        ModalAnswerer::PressButton(dialog, "Cancel");
    });
    const std::vector<std::int32_t> before(doc->Series().begin(), doc->Series().end());
    for (const CPoint p : {CPoint(INT32_MAX, INT32_MAX), CPoint(INT32_MAX - 13, 150), CPoint(150, INT32_MAX)}) {
        view->OnLButtonDown(MK_CONTROL, p);
        AppFixture::ProcessEvents();
    }
    ModalAnswerer::CancelPending();
    EXPECT_FALSE(opened);
    EXPECT_EQ(std::vector<std::int32_t>(doc->Series().begin(), doc->Series().end()), before);
}

} // namespace

namespace {

TEST(DataViewSelection, IsShownAtTheTopLeftOfTheVisibleAreaWhereverTheViewIsScrolled)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    auto* view = dynamic_cast<CVistrelView*>(app.ActiveView());
    ASSERT_NE(view, nullptr);
    CVistrelDoc* doc = app.ActiveDocument();
    CArray<std::int32_t> series;
    for (int i = 0; i < 5000; ++i)
        series.Add(i % 100);
    doc->SetSeries(std::move(series));
    SetClientSize(view, 300, 250);
    QWidget* surface = static_cast<QAbstractScrollArea*>(view->GetWidget())->viewport();
    for (const CPoint scroll : {CPoint(0, 0), CPoint(0, 200), CPoint(60, 90013), CPoint(100, 99870)}) {
        view->ScrollToPosition(scroll);
        ASSERT_EQ(view->GetScrollPosition(), scroll);
        AppFixture::ProcessEvents();
        // Window (150 - sx, 105) is on the X label's box of the row at drawing y 100 + 20i.
        const int i = (scroll.y + 105 - 100) / 20;
        auto shown = std::make_shared<CRecordingDC>();
        ModalAnswerer::AnswerNext([shown, view](QWidget* dialog) {
            view->DrawTransient(*shown);
            ModalAnswerer::PressButton(dialog, "Cancel");
        });
        QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, QPoint(150 - scroll.x, 105));
        AppFixture::ProcessEvents();
        const std::string x = "Selected X entry: " + std::to_string(i + 1);
        const std::string y = "Corresponding Y value: " + std::to_string(i % 100);
        EXPECT_TRUE(shown->HasTextAt(x, {scroll.x + 20, scroll.y + 10})) << "scrolled to " << scroll.y;
        EXPECT_TRUE(shown->HasTextAt(y, {scroll.x + 20, scroll.y + 30})) << "scrolled to " << scroll.y;
    }
}

} // namespace
