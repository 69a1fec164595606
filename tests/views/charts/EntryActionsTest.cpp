// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/accessibility/ViewAccessible.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/views/charts/ChartViewFixture.h"
#include "views/data/VistrelView.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace {

// A window of each kind that File New offers, on the series 5, 7, 100.
struct Kind {
    // Becomes the suffix of the test's name, so it must be unique within a suite and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    const char* newKind;
    // Compared as a whole list, so the order counts as well as the names.
    QStringList actions;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

class EntryActions : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CSeriesView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
        doc = app.ActiveDocument();
        doc->SetSeries(SeriesOf({5, 7, 100}));
        SetClientSize(view, 600, 400);
        view->UpdateWindow();
        doc->SetModifiedFlag(FALSE);
        list = QAccessible::queryAccessibleInterface(view->GetWidget());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->childCount(), 3);
    }
    std::vector<std::int32_t> values() const { return {view->Values().begin(), view->Values().end()}; }
    QAccessibleInterface* entry(int i) const { return list->child(i); }

    // Declared first, so the application is up before SetUp looks for its view. The pointers below
    // are borrowed and not deleted here.
    AppFixture app{{}, GetParam().newKind};
    CSeriesView* view = nullptr;
    CVistrelDoc* doc = nullptr;
    QAccessibleInterface* list = nullptr;
};

} // namespace

// Each entry offers the actions its view has, takes values from 0 to 100, and tells the
// count of pairs through its view's description.
TEST_P(EntryActions, OffersTheViewsActionsAndRange)
{
    QAccessibleInterface* second = entry(1);
    ASSERT_NE(second->actionInterface(), nullptr);
    EXPECT_EQ(second->actionInterface()->actionNames(), GetParam().actions);
    // Each action names its keys; the second is one that Orca's own keys leave free.
    const std::map<QString, QStringList> keys = {{"Increase", {"+", "="}}, {"Decrease", {"-"}},
                                                 {"Add after", {"Insert", "A"}}, {"Delete", {"Delete"}},
                                                 {"Edit", {"Return"}}};
    for (const QString& action : GetParam().actions)
        EXPECT_EQ(second->actionInterface()->keyBindingsForAction(action), keys.at(action)) << action.toStdString();
    EXPECT_EQ(second->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(second->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(second->valueInterface()->currentValue().toInt(), 7);
    EXPECT_FALSE(second->state().readOnly);
    EXPECT_TRUE(second->state().focusable);
    EXPECT_EQ(list->text(QAccessible::Description).toStdString(), "Num of pairs:3");
}

// A value set goes through the edit cycle once the call has returned; outside 0..100 it
// is refused with the message of the value dialogs.
TEST_P(EntryActions, SettingTheValueGoesThroughTheEditCycle)
{
    QAccessibleValueInterface* second = entry(1)->valueInterface();
    {
        MessageBoxRecorder boxes;
        second->setCurrentValue(101);
        AppFixture::ProcessEvents();
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].toStdString(), "Please enter a whole number between 0 and 100.");
    }
    EXPECT_EQ(values(), (std::vector<std::int32_t>{5, 7, 100}));
    EXPECT_FALSE(doc->IsModified());
    second->setCurrentValue(42);
    EXPECT_EQ(values()[1], 7);  // not while the call is in hand
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{5, 42, 100}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Series(), view->Values());
    EXPECT_EQ(second->currentValue().toInt(), 42);
}

// The focus entry is the focused child while the view has the focus.
TEST_P(EntryActions, TheFocusEntryIsFocused)
{
    QWidget* main = app.MainFrame()->GetWidget();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    view->GetWidget()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view->HasKeyboardFocus());
    EXPECT_EQ(view->GetFocusEntry(), 0);
    view->SetFocusEntry(2);
    EXPECT_EQ(list->focusChild(), entry(2));
    EXPECT_TRUE(entry(2)->state().focused);
    EXPECT_FALSE(entry(0)->state().focused);
    // The data list's focus row is its selected row.
    const bool isList = std::string(GetParam().name) == "DataList";
    EXPECT_EQ(entry(2)->state().selectable, isList);
    EXPECT_EQ(entry(2)->state().selected, isList);
    EXPECT_FALSE(entry(0)->state().selected);
    view->GetWidget()->clearFocus();
    EXPECT_EQ(list->focusChild(), nullptr);
    EXPECT_FALSE(entry(2)->state().focused);
    EXPECT_EQ(entry(2)->state().selected, isList);
}

namespace {

// The entries told as having the focus while the recorder lives.
class FocusRecorder {
public:
    FocusRecorder()
    {
        s_told.clear();
        m_previous = CViewAccessible::InstallObserver(&record);
    }
    ~FocusRecorder() { CViewAccessible::InstallObserver(m_previous); }
    static const std::vector<int>& Told() { return s_told; }

private:
    static void record(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::Focus && event->child() >= 0)
            s_told.push_back(event->child());
    }
    static inline std::vector<int> s_told;
    CViewAccessible::Observer m_previous = nullptr;
};

std::string descriptionOf(QAccessibleInterface* i) { return i->text(QAccessible::Description).toStdString(); }

} // namespace

// The entry told first when the focus comes from another window describes the view by
// its name and count; the next one told says nothing more.
TEST_P(EntryActions, TheFirstEntryToldNamesTheView)
{
    QWidget* main = app.MainFrame()->GetWidget();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    view->GetWidget()->clearFocus();
    AppFixture::ProcessEvents();
    FocusRecorder recorder;
    view->GetWidget()->setFocus(Qt::OtherFocusReason);
    AppFixture::ProcessEvents();
    EXPECT_EQ(recorder.Told(), std::vector<int>{0});
    EXPECT_EQ(descriptionOf(entry(0)), list->text(QAccessible::Name).toStdString() + ", Num of pairs:3");
    view->SetFocusEntry(1);
    AppFixture::ProcessEvents();
    EXPECT_EQ(recorder.Told(), (std::vector<int>{0, 1}));
    EXPECT_EQ(descriptionOf(entry(0)), "");
    EXPECT_EQ(descriptionOf(entry(1)), "");
    // Back from a menu, the view is not told again.
    view->GetWidget()->clearFocus();
    view->GetWidget()->setFocus(Qt::PopupFocusReason);
    AppFixture::ProcessEvents();
    EXPECT_EQ(descriptionOf(entry(1)), "");
}

// An entry that another child window covers is not showing.
TEST_P(EntryActions, EntriesUnderAnotherWindowAreOffscreen)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(entry(i)->state().offscreen) << i;
    const QRect first = entry(0)->rect();
    // A second window, moved over the first entry.
    app.MainFrame()->ExecuteCommand(ID_WINDOW_NEW);
    AppFixture::ProcessEvents();
    QWidget* cover = app.ActiveChild()->GetWidget();
    // Guards against moving the tested view's own window, which would cover nothing.
    ASSERT_NE(cover, view->GetParentFrame()->GetWidget());
    // rect() is in screen coordinates while move() takes the parent's. Starting 5 pixels up and
    // left and adding 10 to each side leaves a margin of 5 all round the entry.
    cover->move(cover->parentWidget()->mapFromGlobal(first.topLeft() - QPoint(5, 5)));
    cover->resize(first.width() + 10, first.height() + 10);
    AppFixture::ProcessEvents();
    EXPECT_TRUE(entry(0)->state().offscreen);
    EXPECT_FALSE(entry(2)->state().offscreen);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntryActions,
                         ::testing::Values(Kind{"Bars", "Bar Chart", {"Increase", "Decrease", "Add after", "Delete"}},
                                           Kind{"Columns", "Column Chart",
                                                {"Increase", "Decrease", "Add after", "Delete"}},
                                           Kind{"Lines", "Lines And Markers",
                                                {"Increase", "Decrease", "Add after", "Delete"}},
                                           Kind{"DataList", "Data View", {"Edit"}}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A fixture of its own, so that these tests run for the three chart kinds only; the data list,
// whose one action is Edit, is left out.
class ChartEntryActions : public EntryActions {};

} // namespace

// The actions run the chart gestures on their entry alone, with the gestures' messages,
// once the call has returned.
TEST_P(ChartEntryActions, DoWhatTheirNamesSay)
{
    QAccessibleActionInterface* second = entry(1)->actionInterface();
    second->doAction("Increase");
    EXPECT_EQ(values()[1], 7);
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{5, 8, 100}));
    EXPECT_TRUE(doc->IsModified());
    second->doAction("Decrease");
    second->doAction("Decrease");
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{5, 6, 100}));
    {
        MessageBoxRecorder boxes;
        entry(2)->actionInterface()->doAction("Increase");
        AppFixture::ProcessEvents();
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].toStdString(), "Value cannot be greater than 100");
    }
    ModalAnswerer::AnswerNext([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle().toStdString(), "Add Y-Value");
        dlg->findChild<QLineEdit*>()->setText("9");
        ModalAnswerer::PressButton(dlg, "OK");
    });
    entry(0)->actionInterface()->doAction("Add after");
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{5, 9, 6, 100}));
    entry(3)->actionInterface()->doAction("Delete");
    entry(0)->actionInterface()->doAction("Delete");
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{9, 6}));
    EXPECT_EQ(doc->Series(), view->Values());
}

// After a key changes the focus entry, it is told again as a new entry, so that a screen
// reader that reads only the entries it comes to reads its new name; a deletion or an
// insertion says the new count with it.
TEST_P(ChartEntryActions, AChangedFocusEntryIsToldAgain)
{
    QWidget* main = app.MainFrame()->GetWidget();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    view->GetWidget()->setFocus(Qt::TabFocusReason);
    view->SetFocusEntry(1);
    AppFixture::ProcessEvents();
    const QAccessible::Id before = QAccessible::uniqueId(list->focusChild());
    FocusRecorder recorder;
    QTest::keyClick(view->GetWidget(), Qt::Key_Plus);
    AppFixture::ProcessEvents();
    EXPECT_EQ(recorder.Told(), std::vector<int>{1});
    QAccessibleInterface* told = list->focusChild();
    EXPECT_NE(QAccessible::uniqueId(told), before);
    EXPECT_EQ(told->text(QAccessible::Name).toStdString(), "X = 2, Y = 8");
    EXPECT_EQ(descriptionOf(told), "");
    QTest::keyClick(view->GetWidget(), Qt::Key_Delete);
    AppFixture::ProcessEvents();
    EXPECT_EQ(recorder.Told(), (std::vector<int>{1, 1}));
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name).toStdString(), "X = 2, Y = 100");
    EXPECT_EQ(descriptionOf(list->focusChild()), "Num of pairs:2");
    // A change elsewhere, by another window, tells nothing here.
    doc->SetSeries(SeriesOf({5, 100, 3}));
    AppFixture::ProcessEvents();
    EXPECT_EQ(recorder.Told(), (std::vector<int>{1, 1}));
}

// The action lists stay empty because this suite does not read them.
INSTANTIATE_TEST_SUITE_P(Kinds, ChartEntryActions,
                         ::testing::Values(Kind{"Bars", "Bar Chart", {}}, Kind{"Columns", "Column Chart", {}},
                                           Kind{"Lines", "Lines And Markers", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The data list's action opens "Modification of Y-value" for its row.
TEST(DataListEntryActions, EditOpensTheDialogForTheRow)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    auto* view = dynamic_cast<CVistrelView*>(app.ActiveView());
    ASSERT_NE(view, nullptr);
    app.ActiveDocument()->SetSeries(SeriesOf({5, 7}));
    app.ActiveDocument()->UpdateAllViews(nullptr);
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(view->GetWidget())->child(1);
    ModalAnswerer::AnswerNext([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle().toStdString(), "Modification of Y-value");
        ModalAnswerer::PressButton(dlg, "Delete");
        ModalAnswerer::PressButton(dlg, "OK");
    });
    second->actionInterface()->doAction("Edit");
    AppFixture::ProcessEvents();
    EXPECT_EQ(view->Values(), SeriesOf({5}));
    EXPECT_EQ(app.ActiveDocument()->Series(), SeriesOf({5}));
}
