// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/accessibility/EntryAccessible.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/accessibility/ViewAccessible.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/views/charts/ChartViewFixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace {

QAccessibleInterface* accessibleOf(CView* view) { return QAccessible::queryAccessibleInterface(view->GetWidget()); }

QWidget* surfaceOf(CView* view) { return qobject_cast<QAbstractScrollArea*>(view->GetWidget())->viewport(); }

// A rectangle of drawing coordinates where the screen shows it (the view is not scrolled).
QRect onScreen(CView* view, CRect r)
{
    r.NormalizeRect();
    return QRect(surfaceOf(view)->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
}

std::string nameOf(QAccessibleInterface* i) { return i->text(QAccessible::Name).toStdString(); }
std::string valueOf(QAccessibleInterface* i) { return i->text(QAccessible::Value).toStdString(); }

class ChartAccessible : public ::testing::TestWithParam<ChartKind> {};

} // namespace

// The view is a chart named for its document, with one child per entry in entry order,
// each at its bar, column or marker on the screen.
TEST_P(ChartAccessible, EntriesAreChildrenInOrderAtTheirRectangles)
{
    ChartWindow window(GetParam());
    ASSERT_TRUE(window.app.started);
    window.SetSeries({5, -3, 0, 9});
    CRecordingDC dc;
    window.Paint(dc, 600, 400);

    QAccessibleInterface* chart = accessibleOf(window.view);
    ASSERT_NE(chart, nullptr);
    const std::map<ChartKind, std::string> names = {
        {ChartKind::Bar, "Bar chart of Bar Chart View 1"},
        {ChartKind::Column, "Column chart of Column Chart View 1"},
        {ChartKind::Lines, "Lines and markers chart of Lines And Markers View 1"}};
    EXPECT_EQ(nameOf(chart), names.at(GetParam()));
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    ASSERT_EQ(chart->childCount(), 4);
    const std::vector<std::string> values = {"5", "-3", "0", "9"};
    const std::vector<CRect> rects = window.StoredRects();
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* entry = chart->child(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->role(), QAccessible::ListItem);
        EXPECT_EQ(nameOf(entry), "X = " + std::to_string(i + 1) + ", Y = " + values[std::size_t(i)]);
        EXPECT_EQ(valueOf(entry), values[std::size_t(i)]);
        ASSERT_NE(entry->valueInterface(), nullptr);
        EXPECT_EQ(entry->valueInterface()->currentValue(), QVariant(std::stoi(values[std::size_t(i)])));
        EXPECT_EQ(entry->rect(), onScreen(window.view, rects[std::size_t(i)])) << i;
        EXPECT_EQ(entry->parent(), chart);
        EXPECT_EQ(chart->indexOfChild(entry), i);
        EXPECT_EQ(chart->child(i), entry) << "asked again, the same child";
    }
    EXPECT_EQ(chart->child(4), nullptr);
    EXPECT_EQ(chart->child(-1), nullptr);
    // What lies under a point is the entry a click there would hit first.
    const QRect last = chart->child(3)->rect();
    EXPECT_EQ(chart->childAt(last.center().x(), last.center().y()), chart->child(3));
    const QPoint corner = surfaceOf(window.view)->mapToGlobal(QPoint(5, 5));
    EXPECT_EQ(chart->childAt(corner.x(), corner.y()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartAccessible, ::testing::Values(ChartKind::Bar, ChartKind::Column, ChartKind::Lines),
                         [](const auto& info) { return KindName(info.param); });

// A million entries: the children are there to be read, and only those read are made.
TEST(ChartAccessibleLarge, ChildrenAreMadeOnlyAsTheyAreRead)
{
    ChartWindow window(ChartKind::Lines);
    ASSERT_TRUE(window.app.started);
    window.SetSeries(Repeated(1000000, 4));
    QAccessibleInterface* chart = accessibleOf(window.view);
    ASSERT_NE(chart, nullptr);
    const long before = CEntryAccessible::LiveCount();
    ASSERT_EQ(chart->childCount(), 1000000);
    EXPECT_EQ(nameOf(chart->child(999999)), "X = 1000000, Y = 4");
    EXPECT_EQ(valueOf(chart->child(0)), "4");
    EXPECT_EQ(CEntryAccessible::LiveCount() - before, 2);
}

namespace {

// What assistive technology is told about one view while the recorder lives.
struct Told {
    QAccessible::Event type;
    int child;           // the entry's position, -1 for the view itself
    std::string value;   // the new value of a value change
    bool operator==(const Told&) const = default;
};

void PrintTo(const Told& t, std::ostream* os) { *os << "{" << int(t.type) << ", " << t.child << ", " << t.value << "}"; }

class AccessibilityRecorder {
public:
    explicit AccessibilityRecorder(QWidget* view)
    {
        s_view = view;
        s_told.clear();
        m_previous = CViewAccessible::InstallObserver(&record);
    }
    ~AccessibilityRecorder()
    {
        CViewAccessible::InstallObserver(m_previous);
        s_view = nullptr;
    }
    const std::vector<Told>& Events() const { return s_told; }

private:
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (iface == nullptr)
            return;
        QAccessibleInterface* parent = iface->object() == nullptr ? iface->parent() : nullptr;
        QObject* owner = parent != nullptr ? parent->object() : iface->object();
        if (owner != s_view)
            return;
        Told t{event->type(), parent != nullptr ? parent->indexOfChild(iface) : -1, {}};
        if (event->type() == QAccessible::ValueChanged)
            t.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString().toStdString();
        if (event->type() == QAccessible::TableModelChanged)
            t.value = static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType()
                              == QAccessibleTableModelChangeEvent::ModelReset
                          ? "reset"
                          : "other";
        s_told.push_back(t);
    }
    static inline QWidget* s_view = nullptr;
    static inline std::vector<Told> s_told;
    CViewAccessible::Observer m_previous = nullptr;
};

// Answers the Add Y-Value dialog with a value.
void answerAdd(int value)
{
    ModalAnswerer::AnswerNext([value](QWidget* modal) {
        if (auto* edit = modal->findChild<QLineEdit*>())
            edit->setText(QString::number(value));
        ModalAnswerer::PressButton(modal, "OK");
    });
}

struct ChangeCase {
    const char* name;
    std::vector<std::int32_t> series;
    std::function<void(ChartWindow&)> change;
    std::vector<Told> told;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChartAccessibleChanges : public ::testing::TestWithParam<ChangeCase> {};

CPoint centreOf(ChartWindow& w, int i)
{
    CRect r = w.StoredRects()[std::size_t(i)];
    r.NormalizeRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

const auto Value = QAccessible::ValueChanged;
const auto Created = QAccessible::ObjectCreated;
const auto Destroyed = QAccessible::ObjectDestroyed;
const auto Model = QAccessible::TableModelChanged;
const auto Renamed = QAccessible::NameChanged;
// The view's description, which names the count.
const auto Described = QAccessible::DescriptionChanged;

} // namespace

// Each change of the series tells what it did to the entries, in the view that made the
// edit and in a view that copies it.
TEST_P(ChartAccessibleChanges, TellTheEntriesThatChanged)
{
    const ChangeCase& c = GetParam();
    ChartWindow window(ChartKind::Bar);
    ASSERT_TRUE(window.app.started);
    window.SetSeries(c.series);
    CRecordingDC dc;
    window.Paint(dc, 600, 400);
    // A second bar window on the document, whose copy follows the first one's edits.
    window.app.MainFrame()->ExecuteCommand(ID_NEW_BARS_VIEW);
    AppFixture::ProcessEvents();
    CView* other = window.app.ActiveView();
    ASSERT_NE(other, window.view);
    std::vector<Told> toldOther;
    {
        AccessibilityRecorder editing(window.view->GetWidget());
        c.change(window);
        EXPECT_EQ(editing.Events(), c.told) << "the view that made the edit";
    }
    // The same edit again from the start, watched in the other view.
    window.SetSeries(c.series);
    window.Paint(dc, 600, 400);
    {
        AccessibilityRecorder copying(other->GetWidget());
        c.change(window);
        EXPECT_EQ(copying.Events(), c.told) << "a view that copies the edit";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartAccessibleChanges,
    ::testing::Values(
        ChangeCase{"IncrementChangesOneValue", {5, 7, 2},
                   [](ChartWindow& w) { w.view->OnLButtonDown(MK_CONTROL, centreOf(w, 1)); },
                   {{Value, 1, "8"}, {Renamed, 1, ""}}},
        // The entries after the deleted one move down; the last position goes.
        ChangeCase{"DeleteShiftsTheRestAndRemovesTheLast", {5, 7, 2},
                   [](ChartWindow& w) { w.view->OnRButtonDown(MK_SHIFT, centreOf(w, 1)); },
                   {{Value, 1, "2"}, {Renamed, 1, ""}, {Destroyed, 2, ""}, {Described, -1, ""}}},
        ChangeCase{"InsertShiftsTheRestAndAddsOneAtTheEnd", {5, 7, 2},
                   [](ChartWindow& w) {
                       answerAdd(50);
                       w.view->OnLButtonDown(MK_SHIFT, centreOf(w, 0));
                   },
                   {{Value, 1, "50"}, {Renamed, 1, ""}, {Value, 2, "7"}, {Renamed, 2, ""}, {Created, 3, ""},
                    {Described, -1, ""}}},
        ChangeCase{"ARefusedEditTellsNothing", {100, 7},
                   [](ChartWindow& w) {
                       MessageBoxRecorder boxes;
                       w.view->OnLButtonDown(MK_CONTROL, centreOf(w, 0));
                   },
                   {}},
        // The views are named for the document: a new title renames them.
        ChangeCase{"ANewTitleRenamesTheView", {5, 7},
                   [](ChartWindow& w) {
                       w.doc->SetTitle("renamed.bc");
                       EXPECT_EQ(nameOf(accessibleOf(w.view)), "Bar chart of renamed.bc");
                   },
                   {{Renamed, -1, ""}}},
        // Deleting the first of a hundred moves 99 values: too many to tell one by one.
        ChangeCase{"ManyChangesAreToldAsOneReset", UpToNine(100),
                   [](ChartWindow& w) { w.view->OnRButtonDown(MK_SHIFT, centreOf(w, 0)); },
                   {{Model, -1, "reset"}, {Described, -1, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// What Qt's bridge reads as it tells an added or removed entry: the parent's child count,
// which it sends as the added child's index, and whether the child is still valid, without
// which it sends no removal.
struct ToldChild {
    QAccessible::Event type;
    int countRead;
    bool valid;
    bool operator==(const ToldChild&) const = default;
};
std::vector<ToldChild> s_toldChildren;
void recordChild(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectCreated && event->type() != QAccessible::ObjectDestroyed)
        return;
    QAccessibleInterface* entry = event->accessibleInterface();
    s_toldChildren.push_back({event->type(), entry->parent()->childCount(), entry->isValid()});
}

} // namespace

// An added entry is told with its own index (3, not the count 4), and a removed one while
// it is still valid, so that Qt sends children-changed for both.
TEST(ChartAccessibleChildren, AddedAndRemovedEntriesAreToldWithTheirIndex)
{
    ChartWindow window(ChartKind::Column);
    ASSERT_TRUE(window.app.started);
    window.SetSeries({5, 7, 2});
    CRecordingDC dc;
    window.Paint(dc, 600, 400);
    s_toldChildren.clear();
    const CViewAccessible::Observer previous = CViewAccessible::InstallObserver(&recordChild);
    answerAdd(50);
    window.view->OnLButtonDown(MK_SHIFT, centreOf(window, 0));
    window.view->OnRButtonDown(MK_SHIFT, centreOf(window, 0));
    CViewAccessible::InstallObserver(previous);
    const std::vector<ToldChild> expected = {{QAccessible::ObjectCreated, 3, false},
                                             {QAccessible::ObjectDestroyed, 4, true}};
    EXPECT_EQ(s_toldChildren, expected);
    EXPECT_EQ(accessibleOf(window.view)->childCount(), 3);
}
