// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/accessibility/ViewAccessible.h"
#include "framework/core/ResourceSet.h"
#include "resources/ResourceIds.h"
#include "views/WindowKindTable.h"
#include "tests/support/ModalAnswerer.h"
#include "views/AddValueDlg.h"
#include "views/data/ModifyValueDlg.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// The resource set is state shared beyond a single test, so the fixture swaps it in before the
// test body and puts the old one back afterwards. The parameterized suites below derive from this
// class to get the same swap.
class ValueDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the swap, because afterwards the getter would return the new set. It is a
        // pointer to the set and not a copy, so that object has to outlive the test.
        m_previous = &AfxGetResourceSet();
        AfxSetResourceSet(&VistrelResources());
    }
    void TearDown() override { AfxSetResourceSet(m_previous); }
    const CResourceSet* m_previous = nullptr;
};

QWidget* item(CDialog& dlg, UINT id) { return dlg.GetDlgItem(id)->GetWidget(); }
// The cast is unchecked, so id must belong to a line edit.
QLineEdit* edit(CDialog& dlg, UINT id) { return static_cast<QLineEdit*>(item(dlg, id)); }

// Types text over the whole content of the box, as a user who selected it all.
void typeOver(QLineEdit* box, const std::string& text)
{
    box->setFocus();
    box->selectAll();
    // keyClicks with an empty string sends no key and would leave the old text standing, so
    // emptying the box needs a real Delete on the selection.
    if (text.empty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, QString::fromStdString(text));
}

// A click on a radio button's circle, where a user aims.
void clickRadio(QWidget* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2)); }

// Runs dlg modally with `whileOpen` done inside its loop.
template <class Dlg>
INT_PTR run(Dlg& dlg, std::function<void(Dlg&)> whileOpen)
{
    // The answer is queued before DoModal, which does not return until the dialog ends. The
    // callback is captured by value and the dialog by reference, which holds because dlg outlives
    // the modal loop.
    ModalAnswerer::AnswerNext([&dlg, whileOpen](QWidget*) { whileOpen(dlg); });
    return dlg.DoModal();
}

TEST_F(ValueDialogs, ModifyOpensWithNothingChosenAndTheFocusOnCancel)
{
    CModifyValueDlg dlg;
    run<CModifyValueDlg>(dlg, [](CModifyValueDlg& d) {
        QWidget* w = d.GetWidget();
        EXPECT_EQ(w->windowTitle().toStdString(), "Modification of Y-value");
        EXPECT_EQ(edit(d, IDC_VALUE)->text().toStdString(), "0");
        EXPECT_FALSE(item(d, IDC_VALUE)->isEnabled());
        EXPECT_FALSE(item(d, IDOK)->isEnabled());
        for (UINT id : {IDC_MODIFY, IDC_DELETE, IDC_ADD})
            EXPECT_FALSE(static_cast<QRadioButton*>(item(d, id))->isChecked());
        EXPECT_EQ(w->focusWidget(), item(d, IDCANCEL));
        QTest::mouseClick(item(d, IDOK), Qt::LeftButton);  // disabled: nothing happens
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // Escape leaves the action at kNone, so a caller can tell that nothing was chosen.
    EXPECT_EQ(dlg.m_action, CModifyValueDlg::kNone);
}

// From the focus on Cancel, Tab reaches the choices as one stop and the arrow keys choose
// among them, with the same effects as clicks; Return ends with OK.
TEST_F(ValueDialogs, ModifyIsReachedFromTheKeyboard)
{
    CModifyValueDlg dlg;
    const INT_PTR result = run<CModifyValueDlg>(dlg, [](CModifyValueDlg& d) {
        QWidget* w = d.GetWidget();
        // Focus changes are told to the widgets (a push button becomes the default, a
        // box selects its text) in the active window.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // Looks up the focused widget at the time of the key press, so a sequence of presses
        // follows the focus as it moves.
        auto press = [w](Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(w->focusWidget(), key, mods); };
        auto radio = [&d](UINT id) { return static_cast<QRadioButton*>(item(d, id)); };
        press(Qt::Key_Tab);
        EXPECT_EQ(w->focusWidget(), item(d, IDC_MODIFY));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w->focusWidget(), item(d, IDCANCEL));
        press(Qt::Key_Tab);
        // Space checks the focused button, which must have the same effects as a click: the action
        // is set and the box is enabled.
        press(Qt::Key_Space);
        EXPECT_TRUE(radio(IDC_MODIFY)->isChecked());
        EXPECT_EQ(d.m_action, CModifyValueDlg::kModify);
        EXPECT_TRUE(item(d, IDC_VALUE)->isEnabled());
        typeOver(edit(d, IDC_VALUE), "55");
        // typeOver moved the focus into the edit box; the arrow keys choose among the radio
        // buttons only from one of them.
        radio(IDC_MODIFY)->setFocus();
        press(Qt::Key_Down);
        EXPECT_EQ(w->focusWidget(), item(d, IDC_DELETE));
        EXPECT_EQ(d.m_action, CModifyValueDlg::kDelete);
        EXPECT_FALSE(item(d, IDC_VALUE)->isEnabled());
        // Choosing Delete discards the typed 55 as well as disabling the box.
        EXPECT_EQ(edit(d, IDC_VALUE)->text().toStdString(), "0");
        // Delete to Add, Add round to Modify, then Up from Modify back round to Add: the group
        // wraps in both directions.
        press(Qt::Key_Down);
        press(Qt::Key_Down);  // round to Modify
        press(Qt::Key_Up);
        EXPECT_TRUE(radio(IDC_ADD)->isChecked());
        EXPECT_EQ(d.m_action, CModifyValueDlg::kAdd);
        // Tab goes round OK, Cancel, the box and the chosen action.
        for (UINT id : std::initializer_list<UINT>{IDOK, IDCANCEL, IDC_VALUE, IDC_ADD}) {
            press(Qt::Key_Tab);
            EXPECT_EQ(w->focusWidget(), item(d, id)) << id;
        }
        // Stepping back from Add enters the box by keyboard, which selects its "0". The 42 typed
        // next therefore replaces the zero instead of being joined to it, and no selectAll is
        // needed here.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(edit(d, IDC_VALUE)->selectedText().toStdString(), "0");
        QTest::keyClicks(w->focusWidget(), "42");
        // Pressed while the edit box has the focus, so this shows that Return reaches OK from
        // there.
        press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_action, CModifyValueDlg::kAdd);
    EXPECT_EQ(dlg.m_value, 42);
}

TEST_F(ValueDialogs, EnterOnAFreshAddValueReturnsZero)
{
    CAddValueDlg dlg;
    dlg.m_value = 0;
    const INT_PTR result = run<CAddValueDlg>(dlg, [](CAddValueDlg& d) {
        EXPECT_EQ(d.GetWidget()->windowTitle().toStdString(), "Add Y-Value");
        EXPECT_EQ(edit(d, IDC_ADD_VALUE)->text().toStdString(), "0");
        // With the focus on OK, a Return straight after opening accepts the zero.
        EXPECT_EQ(d.GetWidget()->focusWidget(), item(d, IDOK));
        // The prompt fits its control on one line, whatever the font's widths.
        for (const QLabel* label : d.GetWidget()->findChildren<QLabel*>())
            if (label->text() == "Type in the new value in the text box") {
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
            }
        QTest::keyClick(d.GetWidget()->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_value, 0);
}

// Opened for typing (by a key or assistive technology), the box has the focus with its
// text selected, so that the digits typed replace it and Return adds them.
TEST_F(ValueDialogs, AddValueOpenedForTypingFocusesTheValue)
{
    CAddValueDlg dlg;
    dlg.m_bTyping = true;
    const INT_PTR result = run<CAddValueDlg>(dlg, [](CAddValueDlg& d) {
        QLineEdit* box = edit(d, IDC_ADD_VALUE);
        EXPECT_EQ(d.GetWidget()->focusWidget(), box);
        EXPECT_EQ(box->selectedText().toStdString(), "0");
        QTest::keyClicks(box, "42");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_value, 42);
}

// A screen reader reads which entry "Modification of Y-value" edits from its description;
// the dialog shows the same as without one.
TEST_F(ValueDialogs, ModifyTellsTheEntryItEditsToAssistiveTechnology)
{
    CModifyValueDlg plain;
    QImage before;
    run<CModifyValueDlg>(plain, [&before](CModifyValueDlg& d) {
        before = d.GetWidget()->grab().toImage();
        ModalAnswerer::PressButton(d.GetWidget(), "Cancel");
    });
    CModifyValueDlg dlg;
    dlg.SetAccessibleDescription("X = 2, Y = 8");
    run<CModifyValueDlg>(dlg, [&before](CModifyValueDlg& d) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(d.GetWidget());
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), "X = 2, Y = 8");
        EXPECT_EQ(d.GetWidget()->grab().toImage(), before);
        ModalAnswerer::PressButton(d.GetWidget(), "Cancel");
    });
}

// Steps: "Modify", "Delete", "Add" click a radio button; anything else is typed over
// the box's text.
struct StateCase {
    // Also becomes the test's name suffix, so it must be unique in the suite and made of letters
    // and digits.
    const char* name;
    // A text step needs an enabled box, so it comes after "Modify" or "Add".
    std::vector<std::string> steps;
    bool valueEnabled;
    const char* shown;
    std::int32_t action;
    std::int32_t value;  // returned by OK
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class ModifyStates : public ValueDialogs, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ModifyStates, RadioButtonsSetTheBoxOkAndAction)
{
    const StateCase c = GetParam();
    CModifyValueDlg dlg;
    // Has to exist while the dialog runs; it shows at the end that none of the accepted steps
    // raised a message.
    const MessageBoxRecorder messages;
    const INT_PTR result = run<CModifyValueDlg>(dlg, [&c](CModifyValueDlg& d) {
        for (const std::string& step : c.steps) {
            if (step == "Modify" || step == "Delete" || step == "Add") {
                const UINT id = step == "Modify" ? IDC_MODIFY : step == "Delete" ? IDC_DELETE : IDC_ADD;
                clickRadio(item(d, id));
                // Confirms that the click at the fixed offset hit the button, so a miss is
                // reported here and not as a wrong state later.
                EXPECT_TRUE(static_cast<QRadioButton*>(item(d, id))->isChecked());
            } else {
                typeOver(edit(d, IDC_VALUE), step);
            }
        }
        EXPECT_EQ(item(d, IDC_VALUE)->isEnabled(), c.valueEnabled);
        // Holds for Delete too: OK depends on a choice having been made, not on the box being
        // enabled.
        EXPECT_TRUE(item(d, IDOK)->isEnabled());
        EXPECT_EQ(edit(d, IDC_VALUE)->text().toStdString(), c.shown);
        EXPECT_EQ(d.m_action, c.action);
        QTest::mouseClick(item(d, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_action, c.action);
    EXPECT_EQ(dlg.m_value, c.value);
    EXPECT_TRUE(messages.Texts().empty());
}

// Delete resets the box, so 55, Delete, Modify ends at 0, while going from Modify to Add keeps 55.
// The value 100 is the upper bound and is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Steps, ModifyStates,
    ::testing::Values(
        StateCase{"Modify", {"Modify"}, true, "0", CModifyValueDlg::kModify, 0},
        StateCase{"Delete", {"Delete"}, false, "0", CModifyValueDlg::kDelete, 0},
        StateCase{"Add", {"Add"}, true, "0", CModifyValueDlg::kAdd, 0},
        StateCase{"ModifyTyped", {"Modify", "55"}, true, "55", CModifyValueDlg::kModify, 55},
        StateCase{"TypedThenDeleteThenModifyShowsZero", {"Modify", "55", "Delete", "Modify"}, true, "0",
                  CModifyValueDlg::kModify, 0},
        StateCase{"AddKeepsTheTypedValue", {"Modify", "55", "Add"}, true, "55", CModifyValueDlg::kAdd, 55},
        StateCase{"HundredAccepted", {"Add", "100"}, true, "100", CModifyValueDlg::kAdd, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Modify validates while typing; Add only on OK. Either way OK refuses the text and
// the dialog stays open with the box focused and its text selected.
struct RefusalCase {
    const char* name;
    // Selects the dialog and, with it, how many messages are expected and when.
    bool modify;
    const char* text;
    // A fragment looked for in the message, not its whole text.
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public ValueDialogs, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, BadTextIsRefused)
{
    const RefusalCase c = GetParam();
    const MessageBoxRecorder messages;
    auto check = [&c, &messages](CDialog& d, UINT box) {
        typeOver(edit(d, box), c.text);
        // Typing 101 over the selected "0" gives 1, 10 and 101, and just the last is out of range,
        // so Modify reports once. Emptying the box is a single change and also reports once. Add
        // stays silent until OK.
        EXPECT_EQ(messages.Texts().size(), c.modify ? 1u : 0u) << "at once";
        QTest::mouseClick(item(d, IDOK), Qt::LeftButton);
        // OK adds one message in both dialogs: 1 + 1 = 2 for Modify, 0 + 1 = 1 for Add.
        ASSERT_EQ(messages.Texts().size(), c.modify ? 2u : 1u) << "on OK";
        for (const QString& text : messages.Texts())
            EXPECT_TRUE(text.contains(c.message)) << text.toStdString();
        EXPECT_TRUE(d.GetWidget()->isVisible());
        EXPECT_EQ(d.GetWidget()->focusWidget(), item(d, box));
        // The whole text is selected, so the user's next key replaces the refused entry.
        EXPECT_EQ(edit(d, box)->selectedText().toStdString(), c.text);
        EXPECT_EQ(edit(d, box)->text().toStdString(), c.text);
        // A refused OK leaves the dialog open, so Cancel is what lets DoModal return.
        QTest::mouseClick(item(d, IDCANCEL), Qt::LeftButton);
    };
    // Zero is neither IDOK nor IDCANCEL, so the final check passes only on a value that DoModal
    // returned.
    INT_PTR result = 0;
    if (c.modify) {
        CModifyValueDlg dlg;
        result = run<CModifyValueDlg>(dlg, [&check](CModifyValueDlg& d) {
            // The box is disabled until an action is chosen, so Modify comes before the typing.
            clickRadio(item(d, IDC_MODIFY));
            check(d, IDC_VALUE);
        });
    } else {
        CAddValueDlg dlg;
        result = run<CAddValueDlg>(dlg, [&check](CAddValueDlg& d) { check(d, IDC_ADD_VALUE); });
    }
    EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Texts, Refusals,
                         ::testing::Values(RefusalCase{"ModifyHundredAndOne", true, "101", "between 0 and 100"},
                                           RefusalCase{"ModifyEmpty", true, "", "whole number."},
                                           RefusalCase{"AddHundredAndOne", false, "101", "between 0 and 100"},
                                           RefusalCase{"AddEmpty", false, "", "whole number."},
                                           RefusalCase{"AddLetter", false, "x", "whole number."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Assistive technology reads each edit box by its label: the text beside it, or the
// name its template gives it where the dialog has none.
TEST_F(ValueDialogs, EditBoxesAreNamedByTheirLabels)
{
    CAddValueDlg add;
    run<CAddValueDlg>(add, [](CAddValueDlg& d) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(item(d, IDC_ADD_VALUE));
        ASSERT_NE(box, nullptr);
        // Here the name is the visible prompt's text, the same string that the test of the fresh
        // Add dialog measures.
        EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Type in the new value in the text box");
        EXPECT_EQ(box->role(), QAccessible::EditableText);
        ModalAnswerer::PressButton(d.GetWidget(), "Cancel");
    });
    CModifyValueDlg modify;
    run<CModifyValueDlg>(modify, [](CModifyValueDlg& d) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(item(d, IDC_VALUE));
        ASSERT_NE(box, nullptr);
        // This name comes from the template, as the dialog has no label beside the box.
        EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "New Y-value");
        ModalAnswerer::PressButton(d.GetWidget(), "Cancel");
    });
}

// After a refused 101 the box holds 101 with all of it selected, and so it reads: its text
// has one attribute run over all of it (Qt's own edit boxes give an empty run at each
// offset, from which Orca read "10 selected").
TEST_F(ValueDialogs, TheEditBoxReadsItsWholeTextAfterARefusal)
{
    CViewAccessible::InstallFactory();
    const MessageBoxRecorder messages;
    CModifyValueDlg dlg;
    run<CModifyValueDlg>(dlg, [&messages](CModifyValueDlg& d) {
        clickRadio(item(d, IDC_MODIFY));
        typeOver(edit(d, IDC_VALUE), "101");
        ASSERT_EQ(messages.Texts().size(), 1u);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(item(d, IDC_VALUE));
        ASSERT_NE(box, nullptr);
        QAccessibleTextInterface* text = box->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(box->role(), QAccessible::EditableText);
        EXPECT_TRUE(box->state().editable);
        EXPECT_EQ(d.GetWidget()->focusWidget(), item(d, IDC_VALUE));
        EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "New Y-value");
        EXPECT_EQ(box->text(QAccessible::Value).toStdString(), "101");
        EXPECT_EQ(text->characterCount(), 3);
        EXPECT_EQ(text->cursorPosition(), 3);
        int start = -1, end = -1;
        ASSERT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 3));
        for (int offset = 0; offset < 3; ++offset) {
            start = end = -1;
            EXPECT_EQ(text->attributes(offset, &start, &end), QString());
            EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 3)) << offset;
            start = end = -1;
            // A screen reader asks for the line at the caret's last character.
            EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).toStdString(), "101");
        }
        EXPECT_EQ(text->text(1, 3).toStdString(), "01");
        EXPECT_TRUE(text->characterRect(0).isValid());
        EXPECT_EQ(text->characterRect(3), QRect());
        ModalAnswerer::PressButton(d.GetWidget(), "Cancel");
    });
}
