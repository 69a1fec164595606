// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/DataExchange.h"
#include "framework/dialogs/Dialog.h"
#include "framework/core/DialogTemplate.h"
#include "framework/core/ResourceSet.h"
#include "framework/core/WindowStyles.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kDialog = 500;
constexpr UINT kCaptionless = 501;
constexpr UINT kRadios = 502;
// These ids are unique within a template, while IDC_STATIC may occur several times in one, so a
// lookup by it cannot tell those controls apart.
constexpr UINT kEdit = 10, kFirst = 11, kSecond = 12, kThird = 13, kHidden = 14, kDisabled = 15, kOther = 16;

// Builds the templates the tests open by id. The order of the items matters: it is the order of
// the Tab key, and a radio group runs from one WS_GROUP item to the next.
CResourceSet makeResources()
{
    CResourceSet r;
    // The disabled and the hidden button come first although both are tab stops, so the initial
    // focus has to pass over them. One and Two form a group, and Three starts another with its own
    // WS_GROUP. Positions and sizes are in dialog units, not pixels.
    r.dialogs[kDialog] = DialogTemplate{
        "Test dialog",
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0, 0, 200, 100, 8,
        {
            {kDisabled, DlgItemKind::PushButton, "Off", 5, 5, 40, 14, WS_TABSTOP | WS_DISABLED},
            {kHidden, DlgItemKind::PushButton, "Hidden", 50, 5, 40, 14, WS_TABSTOP | WS_HIDDEN},
            {kEdit, DlgItemKind::Edit, "", 100, 5, 60, 14, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
            {IDOK, DlgItemKind::DefPushButton, "OK", 100, 80, 40, 14, WS_TABSTOP},
            {IDCANCEL, DlgItemKind::PushButton, "Cancel", 150, 80, 40, 14, WS_TABSTOP},
            {kFirst, DlgItemKind::RadioButton, "One", 5, 30, 50, 10, WS_GROUP},
            {kSecond, DlgItemKind::RadioButton, "Two", 5, 42, 50, 10, 0},
            {kThird, DlgItemKind::RadioButton, "Three", 5, 54, 50, 10, WS_GROUP},
            {kOther, DlgItemKind::GroupBox, "Group", 60, 25, 60, 45, 0},
            {IDC_STATIC, DlgItemKind::Static, "A && B", 130, 30, 60, 10, WS_GROUP},
        }};
    // A group that is a tab stop, with a disabled button in it, before OK.
    r.dialogs[kRadios] = DialogTemplate{
        "Radios", WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, 100, 80, 8,
        {{kFirst, DlgItemKind::RadioButton, "One", 5, 5, 50, 10, WS_GROUP | WS_TABSTOP},
         {kSecond, DlgItemKind::RadioButton, "Two", 5, 17, 50, 10, WS_DISABLED},
         {kThird, DlgItemKind::RadioButton, "Three", 5, 29, 50, 10, 0},
         {IDOK, DlgItemKind::DefPushButton, "OK", 30, 60, 40, 14, WS_TABSTOP | WS_GROUP}}};
    // Has neither a caption nor an edit box, so the data exchange of CTestDlg must skip it. Its
    // text, group box and icon are the three targets of the double click test.
    r.dialogs[kCaptionless] = DialogTemplate{
        "", WS_POPUP | DS_MODALFRAME | DS_SETFONT, 0, 0, 100, 60, 8,
        {{IDOK, DlgItemKind::DefPushButton, "OK", 30, 40, 40, 14, WS_TABSTOP | WS_GROUP},
         {IDC_STATIC, DlgItemKind::Static, "Text", 5, 5, 90, 10, 0},
         {IDC_STATIC, DlgItemKind::GroupBox, "Box", 5, 18, 90, 20, 0},
         {IDC_STATIC, DlgItemKind::Icon, "", 80, 2, 10, 10, 0, 128}}};
    return r;
}

// A dialog with one validated int, counting its notifications and double clicks.
class CTestDlg : public CDialog {
public:
    explicit CTestDlg(UINT id = kDialog) : CDialog(id) {}

    int m_value = 0;
    int m_changes = 0;
    int m_firstClicks = 0;
    int m_doubleClicks = 0;
    // Runs once the dialog is open, inside its modal loop.
    std::function<void(CTestDlg&)> m_whileOpen;

    void OnLButtonDblClk(UINT, CPoint) override { ++m_doubleClicks; }
    // Needs an open dialog and an id from its template, as the result of GetDlgItem is used
    // unchecked. Tests for an absent control call GetDlgItem themselves.
    QWidget* Item(UINT id) const { return GetDlgItem(id)->GetWidget(); }
    // The cast is unchecked, and only the kDialog template has this box.
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(Item(kEdit)); }

    INT_PTR Run()
    {
        // The answer is queued first because DoModal does not return until the dialog has ended.
        // Whatever m_whileOpen does therefore has to end the dialog, by EndDialog or by input that
        // closes it.
        ModalAnswerer::AnswerNext([this](QWidget*) {
            if (m_whileOpen)
                m_whileOpen(*this);
        });
        return DoModal();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The other templates have no kEdit to exchange with.
        if (GetTemplateID() != kDialog)
            return;
        // The text is read into the member before the range is checked. Typing 101 thus leaves 101
        // in m_value even though the dialog refuses it, while text that is no number leaves the
        // old value.
        DDX_Text(pDX, kEdit, m_value);
        DDV_MinMaxInt(pDX, m_value, 0, 100);
    }
    const NotifyMap* GetNotifyMap() const override
    {
        // Built once and shared by all instances, which works because it holds member functions
        // and not objects. The link to the base map keeps the notifications that CDialog handles
        // itself.
        static const NotifyMap map{CDialog::GetNotifyMap(),
                                   {Notify(EN_CHANGE, kEdit, &CTestDlg::onChange),
                                    Notify(BN_CLICKED, kFirst, &CTestDlg::onFirst)}};
        return &map;
    }

private:
    void onChange() { ++m_changes; }
    void onFirst() { ++m_firstClicks; }
};

// Puts the test templates in place of the program's resources for the length of one test. The old
// set must come back before m_resources is destroyed, since the framework is given its address.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = &AfxGetResourceSet();
        AfxSetResourceSet(&m_resources);
    }
    void TearDown() override { AfxSetResourceSet(m_previous); }

    CResourceSet m_resources = makeResources();
    const CResourceSet* m_previous = nullptr;
};

// Replaces the text by real key presses, so the box reacts as it does to a user. The Delete key
// matters when the new text is empty: then no other key follows to remove the selection.
void typeInto(QLineEdit* edit, const std::string& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
}

TEST_F(DialogTest, PlacesControlsInDialogUnitsOfItsFont)
{
    CTestDlg dlg;
    dlg.m_whileOpen = [](CTestDlg& d) {
        QFont font = QApplication::font();
        font.setPointSize(8);
        const QFontMetrics metrics(font);
        // The average width of the 52 letters, rounded to the nearest pixel. A width of 338 gives
        // 338 / 26 = 13, then (13 + 1) / 2 = 7 for an average of 6.5.
        const int baseX = (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
        const int baseY = metrics.height();
        // Adding half the divisor rounds to the nearest pixel: 5 units with a base of 7 give (35 +
        // 2) / 4 = 9 for 8.75.
        auto px = [](int du, int base, int div) { return (du * base + div / 2) / div; };

        QWidget* w = d.GetWidget();
        EXPECT_EQ(w->windowTitle().toStdString(), "Test dialog");
        EXPECT_EQ(w->size(), QSize(px(200, baseX, 4), px(100, baseY, 8)));
        const QRect ok = d.Item(IDOK)->geometry();
        EXPECT_EQ(ok.left(), px(100, baseX, 4));
        EXPECT_EQ(ok.top(), px(80, baseY, 8));
        // QRect::right() names the last pixel inside, one less than the edge. The edge is
        // converted as a whole, 100 + 40 = 140 units, because converting position and width apart
        // could round differently.
        EXPECT_EQ(ok.right() + 1, px(140, baseX, 4));
        EXPECT_EQ(ok.bottom() + 1, px(94, baseY, 8));
        CRect mapped(100, 80, 140, 94);
        // Mapping the same corners has to agree with the placing of the control, or rectangles
        // computed by a dialog would miss its items.
        d.MapDialogRect(&mapped);
        EXPECT_EQ(mapped, CRect(ok.left(), ok.top(), ok.right() + 1, ok.bottom() + 1));

        EXPECT_TRUE(static_cast<QPushButton*>(d.Item(IDOK))->isDefault());
        EXPECT_FALSE(d.Item(kDisabled)->isEnabled());
        EXPECT_TRUE(d.Item(kHidden)->isHidden());
        EXPECT_FALSE(w->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
        // The doubled ampersand in the template stands for a single one to be shown.
        EXPECT_EQ(static_cast<QLabel*>(d.Item(IDC_STATIC))->text().toStdString(), "A & B");
        EXPECT_EQ(d.GetDlgItem(999), nullptr);
        d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dlg.Run(), IDCANCEL);
    EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);  // the controls go with the dialog
}

TEST_F(DialogTest, WithoutCaptionStyleHasNoTitleBar)
{
    CTestDlg dlg(kCaptionless);
    dlg.m_whileOpen = [](CTestDlg& d) {
        EXPECT_TRUE(d.GetWidget()->windowFlags() & Qt::FramelessWindowHint);
        // The key goes to the dialog and not to the button, so the dialog has to pass it on.
        QTest::keyClick(d.GetWidget(), Qt::Key_Return);  // the default button
    };
    EXPECT_EQ(dlg.Run(), IDOK);
}

TEST_F(DialogTest, MissingTemplateFails)
{
    CTestDlg dlg(12345);
    // Called directly and not through Run, since no window opens that could be answered. The
    // result -1 differs from that of every button.
    EXPECT_EQ(dlg.DoModal(), -1);
}

TEST_F(DialogTest, FocusStartsOnFirstEnabledVisibleTabStop)
{
    CTestDlg dlg;
    dlg.m_whileOpen = [](CTestDlg& d) {
        // The window's focusWidget is asked, which names the control even if the window itself is
        // not active.
        EXPECT_EQ(d.GetWidget()->focusWidget(), d.Item(kEdit));
        EXPECT_EQ(d.Edit()->text().toStdString(), "0");  // filled from the member
        // Tab follows the template's order over the enabled, visible tab stops.
        const std::vector<UINT> order{IDOK, IDCANCEL, kEdit};
        // Starts from the edit box and comes back to it after three steps. The radio buttons are
        // absent because in this template they have no WS_TABSTOP.
        for (UINT id : order) {
            QTest::keyClick(d.GetWidget()->focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(d.GetWidget()->focusWidget(), d.Item(id)) << id;
        }
        d.EndDialog(IDCANCEL);
    };
    dlg.Run();
}

TEST_F(DialogTest, FillingControlsRaisesNoNotificationButTypingDoes)
{
    CTestDlg dlg;
    dlg.m_value = 42;
    dlg.m_whileOpen = [](CTestDlg& d) {
        EXPECT_EQ(d.m_changes, 0);  // OnInitDialog filled the box with 42
        EXPECT_EQ(d.Edit()->text().toStdString(), "42");
        d.m_value = 7;
        // FALSE carries the member to the control. The text changes from 42 to 7, yet no
        // notification may arrive, or a handler would take the program's filling for the user's
        // input.
        d.UpdateData(FALSE);
        EXPECT_EQ(d.m_changes, 0);
        // One key press changes the text once, hence exactly one notification.
        QTest::keyClicks(d.Edit(), "3");
        EXPECT_EQ(d.m_changes, 1);
        d.SetDlgItemText(kEdit, "12");  // the program's own change is a change
        EXPECT_EQ(d.m_changes, 2);
        d.EndDialog(IDCANCEL);
    };
    dlg.Run();
}

TEST_F(DialogTest, RadioButtonsOfOneGroupExcludeEachOther)
{
    CTestDlg dlg;
    dlg.m_whileOpen = [](CTestDlg& d) {
        auto* one = static_cast<QRadioButton*>(d.Item(kFirst));
        auto* two = static_cast<QRadioButton*>(d.Item(kSecond));
        auto* three = static_cast<QRadioButton*>(d.Item(kThird));
        // Neither the template nor the opening of the dialog checks a button.
        EXPECT_FALSE(one->isChecked() || two->isChecked() || three->isChecked());
        QTest::mouseClick(one, Qt::LeftButton);
        EXPECT_EQ(d.m_firstClicks, 1);
        QTest::mouseClick(three, Qt::LeftButton);  // another group
        EXPECT_TRUE(one->isChecked());
        // Two has no WS_GROUP and so belongs with One. Checking it releases One but leaves Three,
        // which is in the next group.
        QTest::mouseClick(two, Qt::LeftButton);
        EXPECT_FALSE(one->isChecked());
        EXPECT_TRUE(two->isChecked() && three->isChecked());
        d.EndDialog(IDCANCEL);
    };
    dlg.Run();
}

// A group of radio buttons is one tab stop, the checked button or else the marked one;
// the arrow keys go round the buttons that can take the focus, clicking each; other
// keys leave them to the dialog.
TEST_F(DialogTest, RadioGroupIsOneTabStopWithArrowsWithin)
{
    CTestDlg dlg(kRadios);
    dlg.m_whileOpen = [](CTestDlg& d) {
        QWidget* w = d.GetWidget();
        auto radio = [&d](UINT id) { return static_cast<QRadioButton*>(d.Item(id)); };
        // Looks up the focus at each call, so every key goes to the control that the previous key
        // moved to.
        auto press = [w](Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(w->focusWidget(), key, mods); };
        EXPECT_EQ(w->focusWidget(), radio(kFirst));
        EXPECT_FALSE(radio(kFirst)->isChecked());  // the focus alone checks nothing
        press(Qt::Key_Tab);
        EXPECT_EQ(w->focusWidget(), d.Item(IDOK));
        // OK is the last stop, so this goes round to the group. Nothing is checked yet, and the
        // focus falls on the button with WS_TABSTOP.
        press(Qt::Key_Tab);
        EXPECT_EQ(w->focusWidget(), radio(kFirst));
        press(Qt::Key_Down);  // past the disabled one
        EXPECT_EQ(w->focusWidget(), radio(kThird));
        EXPECT_TRUE(radio(kThird)->isChecked());
        press(Qt::Key_Right);  // round to the first
        EXPECT_EQ(w->focusWidget(), radio(kFirst));
        // The arrows moved here by a click, so the handler ran. The earlier arrivals by Tab did
        // not count.
        EXPECT_EQ(d.m_firstClicks, 1);
        // Up goes from the first round to the third, and Left passes the disabled second back to
        // the first, which is clicked a second time.
        press(Qt::Key_Up);
        press(Qt::Key_Left);
        EXPECT_EQ(w->focusWidget(), radio(kFirst));
        EXPECT_EQ(d.m_firstClicks, 2);
        // Checked last by the arrows, the third is now the group's tab stop.
        press(Qt::Key_Up);
        // One Tab leaves the group for OK and the next returns to it, now at the checked button.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        EXPECT_EQ(w->focusWidget(), radio(kThird));
        // Backwards, the whole group is again one step, and the order goes round from its start to
        // OK.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w->focusWidget(), d.Item(IDOK));
        // Handling the arrow keys in a special way must not hide from assistive programs that
        // these are radio buttons; the disabled one is included.
        for (UINT id : {kFirst, kSecond, kThird}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(radio(id));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::RadioButton) << id;
        }
        d.EndDialog(IDCANCEL);
    };
    dlg.Run();
}

struct EndCase {
    const char* name;
    std::function<void(CTestDlg&)> action;
    INT_PTR result;
};

// Inherits the fixture's resources, so the test templates are in place for each case.
class DialogEndTest : public DialogTest, public ::testing::WithParamInterface<EndCase> {};

// Cancel, Esc and the close box end the dialog without validating the bad text.
TEST_P(DialogEndTest, EndsWithResult)
{
    CTestDlg dlg;
    // A value that is neither 0 nor readable from "abc", so any write to the member during the
    // closing would show.
    dlg.m_value = 5;
    dlg.m_whileOpen = [](CTestDlg& d) {
        typeInto(d.Edit(), "abc");
        // GetParam is static, so the lambda can call it without capturing the test.
        GetParam().action(d);
    };
    EXPECT_EQ(dlg.Run(), GetParam().result);
    EXPECT_EQ(dlg.m_value, 5);
}

// The Escape key is sent to the edit box, which has the focus, so it has to travel from there to
// the dialog.
INSTANTIATE_TEST_SUITE_P(
    Ways, DialogEndTest,
    ::testing::Values(
        EndCase{"CancelButton", [](CTestDlg& d) { QTest::mouseClick(d.Item(IDCANCEL), Qt::LeftButton); }, IDCANCEL},
        EndCase{"Escape", [](CTestDlg& d) { QTest::keyClick(d.Edit(), Qt::Key_Escape); }, IDCANCEL},
        EndCase{"CloseBox", [](CTestDlg& d) { d.GetWidget()->close(); }, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValidationCase {
    const char* name;
    const char* text;
    bool accepted;
    int value;            // m_value afterwards
    const char* message;  // part of the refusal's text
};

// Shows the typed text in a failure message, where the test library would otherwise print the
// bytes of the struct.
void PrintTo(const ValidationCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DialogValidationTest : public DialogTest, public ::testing::WithParamInterface<ValidationCase> {};

// OK reads the box; a refusal shows a message, keeps the dialog open and puts the focus
// back on the box with its whole text selected.
TEST_P(DialogValidationTest, OkReadsAndValidates)
{
    const ValidationCase c = GetParam();
    CTestDlg dlg;
    dlg.m_value = 9;
    // Has to exist before OK is clicked, so that the refusal's text can be read after the dialog
    // has gone.
    const MessageBoxRecorder messages;
    bool refusedAndStillOpen = false;
    dlg.m_whileOpen = [&](CTestDlg& d) {
        typeInto(d.Edit(), c.text);
        QTest::mouseClick(d.Item(IDOK), Qt::LeftButton);
        // An accepted text has already ended the dialog, so there is no refusal to look at and
        // nothing left to cancel.
        if (c.accepted)
            return;
        refusedAndStillOpen = d.GetWidget()->isVisible();
        EXPECT_EQ(d.GetWidget()->focusWidget(), d.Edit());
        // With the whole text selected, the next key replaces it. For the empty text both sides
        // are empty.
        EXPECT_EQ(d.Edit()->selectedText(), d.Edit()->text());
        EXPECT_EQ(d.Edit()->text().toStdString(), c.text);
        // A refusal leaves the modal loop running, and Run would not return without this.
        QTest::mouseClick(d.Item(IDCANCEL), Qt::LeftButton);
    };
    const INT_PTR result = dlg.Run();
    EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
    EXPECT_EQ(dlg.m_value, c.value);
    if (c.accepted) {
        EXPECT_TRUE(messages.Texts().empty());
    } else {
        EXPECT_TRUE(refusedAndStillOpen);
        // A refusal is reported once, not once for each check.
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(messages.Texts()[0].contains(c.message)) << messages.Texts()[0].toStdString();
    }
}

// The expected values tell the two refusals apart: a number out of range is stored before it is
// refused, so "101" leaves 101, but "12a" leaves the earlier 9. 2147483648 is one above the
// largest int and fails as a number, whereas -2147483648 still fits and fails by its range. It is
// written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, DialogValidationTest,
    ::testing::Values(ValidationCase{"Zero", "0", true, 0, ""},
                      ValidationCase{"Hundred", "100", true, 100, ""},
                      ValidationCase{"BlanksAndSign", " +42 ", true, 42, ""},
                      ValidationCase{"HundredAndOne", "101", false, 101, "between 0 and 100"},
                      ValidationCase{"MinusOne", "-1", false, -1, "between 0 and 100"},
                      ValidationCase{"Empty", "", false, 9, "whole number."},
                      ValidationCase{"LoneMinus", "-", false, 9, "whole number."},
                      ValidationCase{"Letters", "12a", false, 9, "whole number."},
                      ValidationCase{"TooBigForInt", "2147483648", false, 9, "whole number."},
                      ValidationCase{"SmallestInt", "-2147483648", false, -2147483647 - 1, "between 0 and 100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, DoubleClicksOnStaticControlsReachTheDialog)
{
    CTestDlg dlg(kCaptionless);
    dlg.m_whileOpen = [](CTestDlg& d) {
        QWidget* w = d.GetWidget();
        // Walks the children because all three share IDC_STATIC and a lookup by id could not reach
        // each of them.
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child)) {
                const QPoint centre = child->geometry().center();
                // Sent to the window and not to the child, so that Qt finds the control under the
                // point as with a real mouse. The icon's centre also lies within the text's
                // rectangle; whichever is on top, the dialog must get one double click.
                QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, centre);
            }
        }
        EXPECT_EQ(d.m_doubleClicks, 3);  // text, group box, icon
        // A button keeps its mouse input, so the count stays the same.
        QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, d.Item(IDOK)->geometry().center());
        EXPECT_EQ(d.m_doubleClicks, 3);  // not on a button
        d.EndDialog(IDCANCEL);
    };
    dlg.Run();
}

TEST(DecimalIntTest, ParsesWithinThirtyTwoBits)
{
    int v = 0;
    EXPECT_TRUE(AfxParseDecimalInt("2147483647", v));
    EXPECT_EQ(v, 2147483647);
    // Blanks and tabs around the number are skipped, and a sign before zero is allowed.
    EXPECT_TRUE(AfxParseDecimalInt("\t-0 ", v));
    EXPECT_EQ(v, 0);
    // No digits, a lone sign, a blank between digits, hexadecimal and exponent forms, and a number
    // too large even for 64 bits.
    for (const char* bad : {"", " ", "+", "1 2", "0x10", "1e3", "99999999999999999999"})
        EXPECT_FALSE(AfxParseDecimalInt(bad, v)) << bad;
}

} // namespace
