// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/MDIFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/views/charts/ChartViewFixture.h"
#include "views/data/VistrelView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

constexpr int kCancel = -1;

// Separate boxes well away from the origin, and two that overlap around (155, 110).
CRect Box(int i) { return {100 + 100 * i, 100, 150 + 100 * i, 150}; }
const CRect kOverlapA{100, 100, 160, 150};
const CRect kOverlapB{150, 100, 210, 150};
const CRect kEmpty{};
CPoint centre(const CRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

std::vector<CRect> boxes(int n)
{
    std::vector<CRect> r;
    for (int i = 0; i < n; ++i)
        r.push_back(Box(i));
    return r;
}

// Answers the Add Y-Value dialog: types the value and presses OK, or presses Cancel.
// Message boxes are left to a MessageBoxRecorder. Records what the dialog showed at first.
class AddValueAnswer {
public:
    explicit AddValueAnswer(int answer) : m_answer(answer)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    int Shown() const { return m_shown; }
    const std::string& InitialText() const { return m_initialText; }
    std::function<void()> onShow;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || !ModalAnswerer::MessageText(modal).isEmpty()
            || modal->property("vistrelAnswered").toBool())
            return;
        modal->setProperty("vistrelAnswered", true);
        ++m_shown;
        if (onShow)
            onShow();
        auto* edit = modal->findChild<QLineEdit*>();
        if (edit != nullptr)
            m_initialText = edit->text().toStdString();
        QTimer::singleShot(0, modal, [modal, edit, answer = m_answer] {
            if (answer == kCancel) {
                ModalAnswerer::PressButton(modal, "Cancel");
                return;
            }
            if (edit != nullptr)
                edit->setText(QString::number(answer));
            ModalAnswerer::PressButton(modal, "OK");
        });
    }
    int m_answer;
    int m_shown = 0;
    std::string m_initialText;
    QTimer m_timer;
};

// A chart window and, on the same document, a data list that watches the write-backs.
class GestureWindow : public ChartWindow {
public:
    explicit GestureWindow(ChartKind kind) : ChartWindow(kind)
    {
        if (!app.started)
            return;
        SetClientSize(view, 600, 400);
        app.MainFrame()->ExecuteCommand(ID_WINDOW_NEW);
        AppFixture::ProcessEvents();
        observer = dynamic_cast<CVistrelView*>(app.ActiveView());
    }
    // Gives view and document the series and the view the rectangles, as if a paint
    // had stored them; nothing is left to repaint.
    void Prepare(const std::vector<std::int32_t>& series, const std::vector<CRect>& rects)
    {
        SetSeries(series);
        AppFixture::ProcessEvents();
        view->GetEntries()->Place(rects);
        doc->SetModifiedFlag(FALSE);
        observer->SetValues(SeriesOf({-99}));
    }
    std::vector<std::int32_t> Values() const { return {view->Values().begin(), view->Values().end()}; }
    std::vector<std::int32_t> DocumentValues() const { return {doc->Series().begin(), doc->Series().end()}; }
    bool ObserverUpdated() const { return !(observer->Values() == SeriesOf({-99})); }

    CVistrelView* observer = nullptr;
};

struct GestureCase {
    std::string name;
    ChartKind kind;
    std::vector<std::int32_t> series;
    std::vector<CRect> rects;
    CPoint click;
    bool right;
    UINT keys;
    std::optional<int> dialog;  // the value typed, or kCancel; none when no dialog may open
    std::vector<std::int32_t> expectSeries;
    std::vector<CRect> expectRects;
    std::vector<std::string> messages;
    bool writeBack;
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class ChartGestures : public ::testing::TestWithParam<GestureCase> {};

const std::string kAbove = "Value cannot be greater than 100";
const std::string kBelow = "Value cannot be less than 0!";
const std::string kLast = "Must have at least 1 element remaining.";
const bool L = false, R = true;
const UINT Ctrl = MK_CONTROL, Shift = MK_SHIFT;

} // namespace

TEST_P(ChartGestures, ScanEditAndWriteBack)
{
    const GestureCase& c = GetParam();
    GestureWindow window(c.kind);
    ASSERT_TRUE(window.app.started);
    ASSERT_NE(window.observer, nullptr);
    window.Prepare(c.series, c.rects);
    std::optional<AddValueAnswer> dialog;
    if (c.dialog)
        dialog.emplace(*c.dialog);
    std::vector<std::string> messages;
    {
        MessageBoxRecorder boxes;
        if (c.right)
            window.view->OnRButtonDown(c.keys, c.click);
        else
            window.view->OnLButtonDown(c.keys, c.click);
        for (const QString& t : boxes.Texts())
            messages.push_back(t.toStdString());
    }
    EXPECT_EQ(dialog ? dialog->Shown() : 0, c.dialog ? 1 : 0);
    if (dialog && dialog->Shown() > 0) {
        EXPECT_EQ(dialog->InitialText(), "0");
    }
    EXPECT_EQ(window.Values(), c.expectSeries);
    EXPECT_EQ(window.StoredRects(), c.expectRects);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(std::int64_t(window.view->GetEntries()->AllRects().size()), window.view->Values().GetSize());
    if (c.writeBack) {
        EXPECT_EQ(window.DocumentValues(), c.expectSeries);
        EXPECT_TRUE(window.doc->IsModified());
        EXPECT_TRUE(window.ObserverUpdated());
        EXPECT_EQ(window.observer->Values(), SeriesOf(c.expectSeries));
    } else {
        EXPECT_EQ(window.DocumentValues(), c.series);
        EXPECT_FALSE(window.doc->IsModified());
        EXPECT_FALSE(window.ObserverUpdated());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartGestures,
    ::testing::Values(
        GestureCase{"CtrlLeftIncrementsTheHitEntry", ChartKind::Column, {5, 7, 9}, boxes(3), centre(Box(1)), L, Ctrl,
                    {}, {5, 8, 9}, boxes(3), {}, true},
        GestureCase{"CtrlLeftAtHundredIsRefused", ChartKind::Column, {100, 3}, boxes(2), centre(Box(0)), L, Ctrl, {},
                    {100, 3}, boxes(2), {kAbove}, true},
        GestureCase{"CtrlLeftOnNothingStillWritesBack", ChartKind::Column, {5, 7}, boxes(2), {20, 20}, L, Ctrl, {},
                    {5, 7}, boxes(2), {}, true},
        GestureCase{"CtrlRightDecrementsTheHitEntry", ChartKind::Column, {5, 7}, boxes(2), centre(Box(0)), R, Ctrl,
                    {}, {4, 7}, boxes(2), {}, true},
        GestureCase{"CtrlRightAtZeroIsRefused", ChartKind::Column, {0, 7}, boxes(2), centre(Box(0)), R, Ctrl, {},
                    {0, 7}, boxes(2), {kBelow}, true},
        // The last rectangle is dropped, not the one of the deleted entry.
        GestureCase{"ShiftRightDeletesTheHitEntry", ChartKind::Column, {1, 2, 3}, boxes(3), centre(Box(1)), R, Shift,
                    {}, {1, 3}, boxes(2), {}, true},
        GestureCase{"ShiftRightOnTheOnlyEntryIsRefused", ChartKind::Column, {4}, boxes(1), centre(Box(0)), R, Shift,
                    {}, {4}, boxes(1), {kLast}, true},
        GestureCase{"ShiftRightOnNothingStillWritesBack", ChartKind::Column, {1, 2}, boxes(2), {20, 20}, R, Shift, {},
                    {1, 2}, boxes(2), {}, true},
        GestureCase{"ShiftLeftInsertsAfterTheHitEntry", ChartKind::Column, {1, 2, 3, 4, 5}, boxes(5), centre(Box(2)),
                    L, Shift, 50, {1, 2, 3, 50, 4, 5},
                    {Box(0), Box(1), Box(2), Box(3), Box(4), kEmpty}, {}, true},
        GestureCase{"ShiftLeftOnTheLastEntryAppends", ChartKind::Column, {1, 2}, boxes(2), centre(Box(1)), L, Shift, 7,
                    {1, 2, 7}, {Box(0), Box(1), kEmpty}, {}, true},
        GestureCase{"ShiftLeftCancelledChangesNothing", ChartKind::Column, {1, 2}, boxes(2), centre(Box(0)), L, Shift,
                    kCancel, {1, 2}, boxes(2), {}, false},
        GestureCase{"ShiftLeftOnNothingWritesBackOnOk", ChartKind::Column, {1, 2}, boxes(2), {20, 20}, L, Shift, 9,
                    {1, 2}, boxes(2), {}, true},
        GestureCase{"OverlapCtrlLeftChangesBoth", ChartKind::Column, {5, 7, 9}, {kOverlapA, kOverlapB, Box(3)},
                    {155, 110}, L, Ctrl, {}, {6, 8, 9}, {kOverlapA, kOverlapB, Box(3)}, {}, true},
        GestureCase{"OverlapCtrlRightChangesBoth", ChartKind::Column, {5, 7, 9}, {kOverlapA, kOverlapB, Box(3)},
                    {155, 110}, R, Ctrl, {}, {4, 6, 9}, {kOverlapA, kOverlapB, Box(3)}, {}, true},
        // Inserted at i + 1, then position i + 1 is tested with its old rectangle and hit again.
        GestureCase{"OverlapShiftLeftInsertsTwice", ChartKind::Column, {1, 2, 3}, {kOverlapA, kOverlapB, Box(3)},
                    {155, 110}, L, Shift, 50, {1, 50, 50, 2, 3}, {kOverlapA, kOverlapB, Box(3), kEmpty, kEmpty}, {},
                    true},
        // Entry 0 goes; entry 2, which moved to position 1, is hit through the rectangle there.
        GestureCase{"OverlapShiftRightRemovesTwoApart", ChartKind::Column, {1, 2, 3, 4},
                    {kOverlapA, kOverlapB, Box(3), Box(4)}, {155, 110}, R, Shift, {}, {2, 4}, {kOverlapA, kOverlapB},
                    {}, true},
        GestureCase{"OverlapShiftRightOnTwoKeepsOne", ChartKind::Column, {1, 2}, {kOverlapA, kOverlapB}, {155, 110}, R,
                    Shift, {}, {2}, {kOverlapA}, {}, true},
        GestureCase{"EmptyRectanglesAreNeverHit", ChartKind::Column, {1, 2}, {kEmpty, kEmpty}, {0, 0}, L, Ctrl, {},
                    {1, 2}, {kEmpty, kEmpty}, {}, true},
        GestureCase{"CtrlShiftRightDecrementsThenDeletes", ChartKind::Column, {5, 7, 9}, boxes(3), centre(Box(1)), R,
                    Ctrl | Shift, {}, {5, 9}, boxes(2), {}, true},
        GestureCase{"NoKeysDoNothing", ChartKind::Column, {5, 7}, boxes(2), centre(Box(0)), L, 0, {}, {5, 7},
                    boxes(2), {}, false},
        GestureCase{"NoKeysRightDoNothing", ChartKind::Column, {5, 7}, boxes(2), centre(Box(0)), R, 0, {}, {5, 7},
                    boxes(2), {}, false},
        // The bar view tests a normalised copy: the bar of a negative value reaches left.
        GestureCase{"BarHitsAnInvertedBar", ChartKind::Bar, {-3, 2}, {{50, 194, -85, 206}, Box(1)}, {0, 200}, L, Ctrl,
                    {}, {-2, 2}, {{50, 194, -85, 206}, Box(1)}, {}, true},
        GestureCase{"BarCtrlRightOnANegativeValueIsRefused", ChartKind::Bar, {-3}, {{50, 44, -85, 56}}, {0, 50}, R,
                    Ctrl, {}, {-3}, {{50, 44, -85, 56}}, {kBelow}, true},
        GestureCase{"ColumnNeverHitsAnInvertedColumn", ChartKind::Column, {-3, 2}, {{190, 500, 210, 350}, Box(1)},
                    {200, 400}, L, Ctrl, {}, {-3, 2}, {{190, 500, 210, 350}, Box(1)}, {}, true},
        GestureCase{"LinesNeverHitAnInvertedRectangle", ChartKind::Lines, {-3, 2}, {{190, 500, 210, 350}, Box(1)},
                    {200, 400}, L, Ctrl, {}, {-3, 2}, {{190, 500, 210, 350}, Box(1)}, {}, true},
        // One message a click, at the first entry refused; the later refused entries
        // stay as they are, the others still change, and the write-back follows.
        GestureCase{"CtrlLeftShowsOneMessageForManyRefusals", ChartKind::Column, {100, 7, 100, 101},
                    {kOverlapA, kOverlapA, kOverlapA, kOverlapA}, {120, 120}, L, Ctrl, {}, {100, 8, 100, 101},
                    {kOverlapA, kOverlapA, kOverlapA, kOverlapA}, {kAbove}, true},
        GestureCase{"CtrlRightShowsOneMessageForManyRefusals", ChartKind::Lines, {0, 0, 5, -4},
                    {kOverlapA, kOverlapA, kOverlapA, kOverlapA}, {120, 120}, R, Ctrl, {}, {0, 0, 4, -4},
                    {kOverlapA, kOverlapA, kOverlapA, kOverlapA}, {kBelow}, true},
        // The second box lets the view, invalidated by the first write-back, repaint:
        // its bar of no width is stored by then.
        GestureCase{"CtrlShiftRightShowsEachMessageOnce", ChartKind::Bar, {0}, {kOverlapA}, {120, 120}, R,
                    Ctrl | Shift, {}, {0}, {{50, 44, 50, 56}}, {kBelow, kLast}, true},
        GestureCase{"LinesOverlapShiftLeftInsertsTwice", ChartKind::Lines, {1, 2}, {kOverlapA, kOverlapB}, {155, 110},
                    L, Shift, 4, {1, 4, 4, 2}, {kOverlapA, kOverlapB, kEmpty, kEmpty}, {}, true}),
    [](const auto& info) { return info.param.name; });

// An entry of value 0 has a block of no size in the bar and column views, which no click
// reaches; its marker in the lines view is a full box.
TEST(ChartGesturesOnAPaint, AZeroValueCanBeClickedOnlyAsAMarker)
{
    for (ChartKind kind : {ChartKind::Bar, ChartKind::Column, ChartKind::Lines}) {
        GestureWindow window(kind);
        ASSERT_TRUE(window.app.started);
        window.SetSeries({0, 5});
        window.view->UpdateWindow();
        const CRect r = window.view->GetEntries()->AllRects()[0];
        ASSERT_EQ(r, LaidOutRects(kind, {0, 0, 600, 400}, window.view->Values())[0]);
        window.view->OnLButtonDown(MK_CONTROL, centre(r));
        window.view->OnLButtonDown(MK_CONTROL, r.TopLeft());
        EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{kind == ChartKind::Lines ? 2 : 0, 5})) << KindName(kind);
    }
}

TEST(ChartGesturesOnAPaint, AClickAfterAnInsertionUsesTheLastPaintsRectangles)
{
    GestureWindow window(ChartKind::Column);
    ASSERT_TRUE(window.app.started);
    window.Prepare({1, 2, 3}, boxes(3));
    {
        AddValueAnswer dialog(50);
        window.view->OnLButtonDown(MK_SHIFT, centre(Box(2)));
    }
    EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{1, 2, 3, 50}));
    // Position 1 is still tested with the rectangle of the last paint; the new last
    // position holds the empty rectangle, which nothing hits.
    window.view->OnLButtonDown(MK_CONTROL, centre(Box(1)));
    window.view->OnLButtonDown(MK_CONTROL, {0, 0});
    EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{1, 3, 3, 50}));
    EXPECT_EQ(window.StoredRects(), (std::vector<CRect>{Box(0), Box(1), Box(2), kEmpty}));
    // The next paint lays out all four.
    window.view->UpdateWindow();
    EXPECT_EQ(window.StoredRects(), LaidOutRects(ChartKind::Column, {0, 0, 600, 400}, window.view->Values()));
}

// A click that comes before the repaint of values changed since the paint hits what is
// painted: the rectangles of the last full paint, made from its values, not the copy's.
TEST(ChartGesturesOnAPaint, AClickBeforeTheRepaintHitsWhatIsPainted)
{
    for (ChartKind kind : {ChartKind::Bar, ChartKind::Column, ChartKind::Lines}) {
        GestureWindow window(kind);
        ASSERT_TRUE(window.app.started);
        window.SetSeries({50, 10});
        window.view->UpdateWindow();
        const std::vector<CRect> painted = window.StoredRects();
        window.SetSeries({10, 50});  // invalidated, not repainted yet
        window.view->OnLButtonDown(MK_CONTROL, centre(painted[0]));
        EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{11, 50})) << KindName(kind);
        window.view->OnRButtonDown(MK_CONTROL, centre(painted[1]));
        EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{11, 49})) << KindName(kind);
        EXPECT_EQ(window.StoredRects(), painted) << KindName(kind);
    }
}

// With both keys the increment is written back first; then the dialog opens.
TEST(ChartGesturesOnAPaint, CtrlShiftLeftIncrementsWritesBackThenAdds)
{
    GestureWindow window(ChartKind::Column);
    ASSERT_TRUE(window.app.started);
    window.SetSeries({7, 3, 9});
    window.view->UpdateWindow();
    const CPoint nearBottom{centre(window.view->GetEntries()->AllRects()[0]).x, 345};
    std::vector<std::int32_t> atDialog;
    {
        AddValueAnswer dialog(20);
        dialog.onShow = [&] { atDialog = window.DocumentValues(); };
        window.view->OnLButtonDown(MK_CONTROL | MK_SHIFT, nearBottom);
        EXPECT_EQ(dialog.Shown(), 1);
    }
    EXPECT_EQ(atDialog, (std::vector<std::int32_t>{8, 3, 9}));
    EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{8, 20, 3, 9}));
    EXPECT_EQ(window.DocumentValues(), window.Values());
    EXPECT_EQ(window.observer->Values(), window.view->Values());
}

TEST(ChartGesturesOnAPaint, ATooSmallWindowStillActsOnTheLastFullPaint)
{
    GestureWindow window(ChartKind::Column);
    ASSERT_TRUE(window.app.started);
    window.SetSeries({3, 4});
    window.view->UpdateWindow();
    const std::vector<CRect> lastPaint = window.StoredRects();
    SetClientSize(window.view, 190, 190);
    AppFixture::ProcessEvents();
    window.view->UpdateWindow();
    ASSERT_EQ(window.StoredRects(), lastPaint);
    window.view->OnLButtonDown(MK_CONTROL, centre(lastPaint[1]));
    EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{3, 5}));
}

// A real click with Ctrl held on a scrolled view: the point in the window becomes a
// drawing point by adding the scroll position before the test.
TEST(ChartGesturesOnAPaint, ARealClickOnAScrolledViewHitsWhatItShows)
{
    GestureWindow window(ChartKind::Bar);
    ASSERT_TRUE(window.app.started);
    window.SetSeries({9, 9, 9, 9});
    SetClientSize(window.view, 300, 250);
    window.view->ScrollToPosition({40, 60});
    AppFixture::ProcessEvents();
    window.view->UpdateWindow();
    ASSERT_EQ(window.view->GetScrollPosition(), CPoint(40, 60));
    // Bars are 64 pixels apart: entry 2's bar lies where entry 1's would be unscrolled.
    const CRect target = window.view->GetEntries()->AllRects()[2];
    const CPoint onScreen = centre(target) - window.view->GetScrollPosition();
    auto* area = qobject_cast<QAbstractScrollArea*>(window.view->GetWidget());
    QTest::mouseClick(area->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(onScreen.x, onScreen.y));
    EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{9, 9, 10, 9}));
    QTest::mouseClick(area->viewport(), Qt::RightButton, Qt::ControlModifier, QPoint(onScreen.x, onScreen.y));
    EXPECT_EQ(window.Values(), (std::vector<std::int32_t>{9, 9, 9, 9}));
    EXPECT_TRUE(window.doc->IsModified());
}

// A double click, as the window system delivers it (press, release, then a double click
// in place of the second press), is two clicks: Ctrl raises the entry twice, Ctrl with the
// right button lowers it twice.
TEST(ChartGesturesOnAPaint, ADoubleClickIsTwoClicks)
{
    ChartWindow window(ChartKind::Column);
    ASSERT_TRUE(window.app.started);
    window.SetSeries({5, 5, 5});
    AppFixture::ProcessEvents();
    window.view->UpdateWindow();
    QWidget* viewport = qobject_cast<QAbstractScrollArea*>(window.view->GetWidget())->viewport();
    QWindow* handle = viewport->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    const CPoint target = centre(window.view->GetEntries()->AllRects()[1]) - window.view->GetScrollPosition();
    const QPoint inWindow = viewport->mapTo(viewport->window(), QPoint(target.x, target.y));
    const auto values = [&] { return std::vector<std::int32_t>(window.view->Values().begin(), window.view->Values().end()); };
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::ControlModifier, inWindow);
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{5, 7, 5}));
    QTest::mouseDClick(handle, Qt::RightButton, Qt::ControlModifier, inWindow);
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{5, 5, 5}));
    EXPECT_TRUE(window.doc->Series() == window.view->Values());
}
