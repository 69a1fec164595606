/*
 * Drives the chart and data list views through Qt's accessibility interfaces and checks what
 * reaches the view and its document. Each parameterised test starts its own application with one
 * kind of window, loads 5, 7, 100 and talks to the view's children as a screen reader would. An
 * edit asked for through an entry takes effect after the call has returned, so the tests run
 * ProcessEvents before they look for new values. Message recorders and dialog answers are set up
 * before that, because the boxes and dialogs open while the events are processed.
 */
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/views/charts/ChartViewFixture.h"
#include "views/data/VistrelView.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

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
        // A fatal failure in SetUp skips the test body, which is why the bodies use view, doc and
        // list without checking them again.
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CSeriesView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
        doc = app.ActiveDocument();
        doc->m_series = Series({5, 7, 100});
        // The series was assigned directly, so the views must be told before their entries are
        // queried; the child count below confirms that they followed.
        doc->UpdateAllViews(nullptr);
        SetClientSize(view, 600, 400);
        view->UpdateWindow();
        // Cleared after the series is loaded, so that IsModified() in a test speaks only of that
        // test's own edits.
        doc->SetModifiedFlag(FALSE);
        list = QAccessible::queryAccessibleInterface(view->GetWidget());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->childCount(), 3);
    }
    // Reads the view's values, not the document's; tests that edit compare m_series with m_values
    // as well, to see that both hold the result.
    std::vector<std::int32_t> values() const { return {view->m_values.begin(), view->m_values.end()}; }
    // Counts from 0 and asks the list again at each call, so after an insertion entry(3) reaches
    // the new fourth entry.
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
        // Must stay alive across ProcessEvents, since the refusal appears there and not inside
        // setCurrentValue.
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
    EXPECT_EQ(doc->m_series, view->m_values);
    // Read through the interface obtained before the edit, which must therefore stay valid and
    // report the new value.
    EXPECT_EQ(second->currentValue().toInt(), 42);
}

// The focus entry is the focused child while the view has the focus.
TEST_P(EntryActions, TheFocusEntryIsFocused)
{
    QWidget* main = app.MainFrame()->GetWidget();
    main->activateWindow();
    // Activation is asynchronous, and a widget has the keyboard focus only while its window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    view->GetWidget()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view->HasKeyboardFocus());
    EXPECT_EQ(view->GetFocusEntry(), 0);
    view->SetFocusEntry(2);
    EXPECT_EQ(list->focusChild(), entry(2));
    EXPECT_TRUE(entry(2)->state().focused);
    EXPECT_FALSE(entry(0)->state().focused);
    // When the widget loses the focus, the entry must stop reporting it too, though nobody chose
    // another entry.
    view->GetWidget()->clearFocus();
    EXPECT_EQ(list->focusChild(), nullptr);
    EXPECT_FALSE(entry(2)->state().focused);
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
    // Two requests wait before the events run, and both must count: 8 goes to 7, then 6.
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
    // Set up before the action, because the modal dialog opens inside ProcessEvents and needs an
    // answer there for the call to return.
    ModalAnswerer::AnswerNext([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle().toStdString(), "Add Y-Value");
        dlg->findChild<QLineEdit*>()->setText("9");
        ModalAnswerer::PressButton(dlg, "OK");
    });
    entry(0)->actionInterface()->doAction("Add after");
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{5, 9, 6, 100}));
    // Both deletions are requested while the list is 5, 9, 6, 100. The higher index goes first, so
    // removing 100 does not shift the 5 at index 0, and 9, 6 remain.
    entry(3)->actionInterface()->doAction("Delete");
    entry(0)->actionInterface()->doAction("Delete");
    AppFixture::ProcessEvents();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{9, 6}));
    EXPECT_EQ(doc->m_series, view->m_values);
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
    app.ActiveDocument()->m_series = Series({5, 7});
    app.ActiveDocument()->UpdateAllViews(nullptr);
    // Row 1 holds the 7, so deleting it must leave only the 5.
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(view->GetWidget())->child(1);
    ModalAnswerer::AnswerNext([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle().toStdString(), "Modification of Y-value");
        ModalAnswerer::PressButton(dlg, "Delete");
        ModalAnswerer::PressButton(dlg, "OK");
    });
    second->actionInterface()->doAction("Edit");
    AppFixture::ProcessEvents();
    EXPECT_EQ(view->m_values, Series({5}));
    EXPECT_EQ(app.ActiveDocument()->m_series, Series({5}));
}
