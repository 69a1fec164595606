// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/PainterDC.h"
#include "framework/windows/MDIFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/views/charts/ChartViewFixture.h"
#include "views/data/VistrelView.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <optional>

namespace {

constexpr int kCancel = -1;

// Separate boxes, and two that overlap: a click there hits both entries.
CRect Box(int i) { return {100 + 100 * i, 100, 150 + 100 * i, 150}; }
const CRect kOverlapA{100, 100, 160, 150};
const CRect kOverlapB{150, 100, 210, 150};

std::vector<CRect> boxes(int n)
{
    std::vector<CRect> r;
    for (int i = 0; i < n; ++i)
        r.push_back(Box(i));
    return r;
}

// A key as the view's widget gets it.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
const Key Plus{Qt::Key_Plus, Qt::ShiftModifier};  // + of the main keys is typed with Shift
const Key KeypadPlus{Qt::Key_Plus, Qt::KeypadModifier};
const Key Minus{Qt::Key_Minus};
const Key KeypadMinus{Qt::Key_Minus, Qt::KeypadModifier};
const Key Insert{Qt::Key_Insert};
// The second keys, which a screen reader's own keys leave free.
const Key Equal{Qt::Key_Equal}, A{Qt::Key_A};
const Key Delete{Qt::Key_Delete};
const Key Left{Qt::Key_Left}, Right{Qt::Key_Right}, Up{Qt::Key_Up}, Down{Qt::Key_Down};
const Key Home{Qt::Key_Home}, End{Qt::Key_End};

struct KeyCase {
    std::string name;
    ChartKind kind;
    std::vector<std::int32_t> series;
    std::vector<CRect> rects;
    std::int64_t focus;  // the focus entry before the keys
    std::vector<Key> keys;
    std::optional<int> dialog;  // the value typed into Add Y-Value, or kCancel
    std::vector<std::int32_t> expectSeries;
    std::int64_t expectFocus;
    std::vector<std::string> messages;
    bool writeBack;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const std::string kAbove = "Value cannot be greater than 100";
const std::string kBelow = "Value cannot be less than 0!";
const std::string kLast = "Must have at least 1 element remaining.";

class ChartKeys : public ::testing::TestWithParam<KeyCase> {};

} // namespace

// The keys move the focus entry and do the mouse's gestures to it alone, with the same
// messages and the same write-back to the document.
TEST_P(ChartKeys, ActOnTheFocusEntryAsTheMouseDoes)
{
    const KeyCase& c = GetParam();
    ChartWindow window(c.kind);
    ASSERT_TRUE(window.app.started);
    SetClientSize(window.view, 600, 400);
    window.SetSeries(c.series);
    AppFixture::ProcessEvents();
    window.view->GetEntries()->Place(c.rects);
    window.doc->SetModifiedFlag(FALSE);
    window.view->SetFocusEntry(c.focus);
    int dialogs = 0;
    if (c.dialog)
        ModalAnswerer::AnswerNext([&dialogs, answer = *c.dialog](QWidget* modal) {
            ++dialogs;
            if (answer == kCancel) {
                ModalAnswerer::PressButton(modal, "Cancel");
                return;
            }
            modal->findChild<QLineEdit*>()->setText(QString::number(answer));
            ModalAnswerer::PressButton(modal, "OK");
        });
    std::vector<std::string> messages;
    {
        MessageBoxRecorder boxes;
        for (const Key& k : c.keys)
            QTest::keyClick(window.view->GetWidget(), k.key, k.modifiers);
        for (const QString& t : boxes.Texts())
            messages.push_back(t.toStdString());
    }
    ModalAnswerer::CancelPending();
    EXPECT_EQ(dialogs, c.dialog ? 1 : 0);
    EXPECT_EQ(std::vector<std::int32_t>(window.view->Values().begin(), window.view->Values().end()), c.expectSeries);
    EXPECT_EQ(window.view->GetFocusEntry(), c.expectFocus);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(window.doc->IsModified(), c.writeBack);
    EXPECT_EQ(window.doc->Series(), SeriesOf(c.writeBack ? c.expectSeries : c.series));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartKeys,
    ::testing::Values(
        // Moving: along the entries' axis, stopping at either end.
        KeyCase{"ColumnsRightAndLeft", ChartKind::Column, {1, 2, 3}, boxes(3), 0, {Right, Right, Left}, {}, {1, 2, 3},
                1, {}, false},
        KeyCase{"ColumnsStopAtTheEnds", ChartKind::Column, {1, 2, 3}, boxes(3), 0, {Left, End, Right}, {}, {1, 2, 3},
                2, {}, false},
        KeyCase{"LinesHomeAndEnd", ChartKind::Lines, {1, 2, 3}, boxes(3), 1, {End, Home}, {}, {1, 2, 3}, 0, {}, false},
        // The bars run upwards from X = 1: Up is the next entry, and Left and Right scroll.
        KeyCase{"BarsUpAndDown", ChartKind::Bar, {1, 2, 3}, boxes(3), 0, {Up, Up, Down, Right, Left}, {}, {1, 2, 3}, 1,
                {}, false},
        KeyCase{"ColumnsIgnoreUpAndDown", ChartKind::Column, {1, 2, 3}, boxes(3), 1, {Up, Down}, {}, {1, 2, 3}, 1, {},
                false},
        // + and - of the main keys and of the keypad.
        KeyCase{"PlusIncrements", ChartKind::Column, {5, 7, 9}, boxes(3), 1, {Plus}, {}, {5, 8, 9}, 1, {}, true},
        KeyCase{"KeypadPlusIncrements", ChartKind::Bar, {5, 7, 9}, boxes(3), 2, {KeypadPlus}, {}, {5, 7, 10}, 2, {},
                true},
        KeyCase{"MinusDecrements", ChartKind::Lines, {5, 7}, boxes(2), 0, {Minus}, {}, {4, 7}, 0, {}, true},
        KeyCase{"KeypadMinusDecrements", ChartKind::Column, {5, 7}, boxes(2), 1, {KeypadMinus}, {}, {5, 6}, 1, {},
                true},
        // The limits refuse with the mouse's messages, and the write-back still follows.
        KeyCase{"PlusAtHundredIsRefused", ChartKind::Column, {100, 3}, boxes(2), 0, {Plus}, {}, {100, 3}, 0, {kAbove},
                true},
        KeyCase{"MinusAtZeroIsRefused", ChartKind::Bar, {4, 0}, boxes(2), 1, {KeypadMinus}, {}, {4, 0}, 1, {kBelow},
                true},
        // Where the entries overlap, a key changes the focus entry alone.
        KeyCase{"OverlapPlusChangesTheFocusEntryAlone", ChartKind::Column, {5, 7, 9}, {kOverlapA, kOverlapB, Box(3)},
                1, {Plus}, {}, {5, 8, 9}, 1, {}, true},
        KeyCase{"OverlapInsertAddsOnce", ChartKind::Lines, {1, 2, 3}, {kOverlapA, kOverlapB, Box(3)}, 0, {Insert}, 50,
                {1, 50, 2, 3}, 1, {}, true},
        KeyCase{"OverlapDeleteRemovesTheFocusEntryAlone", ChartKind::Column, {1, 2, 3, 4},
                {kOverlapA, kOverlapB, Box(3), Box(4)}, 0, {Delete}, {}, {2, 3, 4}, 0, {}, true},
        // Insert adds after the entry through Add Y-Value, and the focus goes to the value added.
        KeyCase{"InsertAddsAfterTheEntry", ChartKind::Column, {1, 2, 3, 4, 5}, boxes(5), 2, {Insert}, 50,
                {1, 2, 3, 50, 4, 5}, 3, {}, true},
        KeyCase{"InsertOnTheLastEntryAppends", ChartKind::Bar, {1, 2}, boxes(2), 1, {Insert}, 7, {1, 2, 7}, 2, {},
                true},
        KeyCase{"AAddsAfterTheEntry", ChartKind::Lines, {1, 2, 3}, boxes(3), 0, {A}, 9, {1, 9, 2, 3}, 1, {}, true},
        KeyCase{"EqualIncrements", ChartKind::Bar, {5, 7}, boxes(2), 0, {Equal}, {}, {6, 7}, 0, {}, true},
        // A chart of no values gets a first one.
        KeyCase{"InsertOnNoValuesAddsAFirstOne", ChartKind::Column, {}, {}, 0, {Insert}, 42, {42}, 0, {}, true},
        KeyCase{"AOnNoValuesCancelledAddsNothing", ChartKind::Bar, {}, {}, 0, {A}, kCancel, {}, -1, {}, false},
        KeyCase{"InsertCancelledChangesNothing", ChartKind::Column, {1, 2}, boxes(2), 0, {Insert}, kCancel, {1, 2}, 0,
                {}, false},
        // Delete, where the focus then stays, or goes to the new last entry.
        KeyCase{"DeleteRemovesTheEntry", ChartKind::Column, {1, 2, 3}, boxes(3), 1, {Delete}, {}, {1, 3}, 1, {}, true},
        KeyCase{"DeleteTheLastPositionFocusesTheNewLast", ChartKind::Lines, {1, 2, 3}, boxes(3), 2, {Delete}, {},
                {1, 2}, 1, {}, true},
        KeyCase{"DeleteOnTheOnlyEntryIsRefused", ChartKind::Bar, {4}, boxes(1), 0, {Delete, Delete}, {}, {4}, 0,
                {kLast, kLast}, true},
        // An entry whose rectangle no paint has put is still reached by the keys.
        KeyCase{"AnEntryWithoutRectangleIsReached", ChartKind::Column, {1, 2}, {Box(0)}, 0, {Right, Plus}, {}, {1, 3}, 1,
                {}, true},
        // Ctrl and Alt leave the keys to the menus and accelerators.
        KeyCase{"CtrlPlusDoesNothing", ChartKind::Column, {1, 2}, boxes(2), 0,
                {{Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_Right, Qt::AltModifier}}, {}, {1, 2}, 0, {}, false}),
    [](const auto& info) { return info.param.name; });

namespace {

// The view's picture as the screen shows it.
QImage screenPicture(CView* view)
{
    const CRect client = view->GetClientRect();
    QImage image(client.right, client.bottom, QImage::Format_RGB32);
    QPainter painter(&image);
    view->PaintClientArea(painter, client);
    return image;
}

// Whether every pixel outside r is the same in both pictures.
bool sameOutside(const QImage& a, const QImage& b, const QRect& r)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!r.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

// No picture changes when the view gets the focus from a click; from the first key on,
// a dotted mark inverts every other pixel of the border two pixels round the focus
// entry's block or marker, while the view has the focus.
TEST(ChartFocusMark, ShowsOnlyOnceTheKeyboardIsUsed)
{
    for (ChartKind kind : {ChartKind::Bar, ChartKind::Column, ChartKind::Lines}) {
        ChartWindow window(kind);
        ASSERT_TRUE(window.app.started);
        window.SetSeries({3, 9, 5, 0});
        SetClientSize(window.view, 600, 400);
        QWidget* main = window.app.MainFrame()->GetWidget();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        const QImage before = screenPicture(window.view);

        const CRect r1 = window.view->GetEntries()->Rect(1);
        QTest::mouseClick(window.view->GetWidget()->findChild<QWidget*>("qt_scrollarea_viewport"), Qt::LeftButton, {},
                          QPoint((r1.left + r1.right) / 2, (r1.top + r1.bottom) / 2));
        ASSERT_TRUE(window.view->HasKeyboardFocus()) << KindName(kind);
        EXPECT_EQ(window.view->GetFocusEntry(), 1);
        EXPECT_EQ(screenPicture(window.view), before) << KindName(kind);

        QTest::keyClick(window.view->GetWidget(), Qt::Key_Home);
        const QImage marked = screenPicture(window.view);
        CRect m = window.view->GetEntries()->Rect(0);
        m = CRect(m.left - 2, m.top - 2, m.right + 2, m.bottom + 2);
        const QRect mark(m.left, m.top, m.Width(), m.Height());
        EXPECT_TRUE(sameOutside(before, marked, mark)) << KindName(kind);
        int inverted = 0, dotted = 0;
        for (int x = mark.left(); x <= mark.right(); ++x)
            for (int y : {mark.top(), mark.bottom()}) {
                const bool dot = ((x + y) & 1) == 0;
                dotted += dot ? 1 : 0;
                if (dot && marked.pixel(x, y) == (before.pixel(x, y) ^ 0x00FFFFFF))
                    ++inverted;
                if (!dot) {
                    EXPECT_EQ(marked.pixel(x, y), before.pixel(x, y));
                }
            }
        EXPECT_EQ(inverted, dotted) << KindName(kind);
        // Printing, pictures and exports draw no mark.
        CRecordingDC dc;
        window.view->OnDraw(&dc);
        EXPECT_TRUE(dc.CallsOf(CRecordingDC::Op::FocusRect).empty());

        window.view->GetWidget()->clearFocus();
        EXPECT_EQ(screenPicture(window.view), before) << KindName(kind);
    }
}
