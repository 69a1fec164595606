// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"
#include "framework/core/DialogTemplate.h"
#include "framework/windows/MDIFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the real About box, opened by its command or by DoModal, and checks its layout, its
// hidden "Unhide" button and the ways to close it. A modal box blocks its caller, so each test
// first registers an answer that runs while the box is open, then opens it. The fixture's
// withAboutBox wraps that sequence, and clickAt and controlsOf let the tests act on the box's
// widgets. Control is the comparable, printable picture of one item, used to set the expected
// layout against the actual one.
struct Control {
    std::string kind;
    UINT id;
    std::string text;
    CRect units;  // left, top, right, bottom in dialog units
    // Whether the control is shown by its own flag, as read with isHidden, not whether it is on
    // screen at the moment.
    bool visible;
    bool operator==(const Control&) const = default;
};

// Lets the test library print a readable control on a mismatch. It prints edges, not sizes: the
// version text, units(40, 12, 119, 8), appears as 40,12,159,20.
std::ostream& operator<<(std::ostream& out, const Control& c)
{
    return out << "{" << c.kind << " " << c.id << " \"" << c.text << "\" " << c.units.left << "," << c.units.top
               << "," << c.units.right << "," << c.units.bottom << (c.visible ? "" : " hidden") << "}";
}

// Takes numbers in the template's form, position and size, so they can be compared with it
// directly, and turns them into edges.
CRect units(int x, int y, int cx, int cy) { return {x, y, x + cx, y + cy}; }

// Keeps only direct children that carry the item id property, so helper widgets are left out. The
// tests rely on the result being in template order.
std::vector<QWidget*> controlsOf(QWidget* dialog)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->property("vistrelDlgItemId").isValid())
            controls.push_back(w);
    return controls;
}

// A label counts as an icon only if it holds a pixmap. Anything unexpected becomes "other", which
// matches no expected entry and so fails the comparison.
std::string kindOf(const QWidget* w)
{
    if (auto* button = qobject_cast<const QPushButton*>(w))
        return button->isDefault() ? "default button" : "button";
    if (qobject_cast<const QGroupBox*>(w))
        return "group box";
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull() ? "static" : "icon";
    return "other";
}

// In the parent's coordinates, which for a direct child of the box are those clickAt expects.
QPoint centreOf(QWidget* w) { return w->geometry().center(); }

// A click at a point of the dialog goes to the control there, as the window system
// would deliver it (controls that let the mouse through are passed over).
void clickAt(QWidget* box, Qt::MouseButton button, bool twice, QPoint at)
{
    // Hidden widgets are skipped too, so a click over the hidden "Unhide" reaches what lies there.
    // Where there is no child the result is null and the box itself takes the click.
    QWidget* target = box->childAt(at);
    if (target == nullptr)
        target = box;
    const QPoint local = target == box ? at : target->mapFrom(box, at);
    if (twice) {
        // The test library's double click on a widget is the second press alone and keeps
        // the button held afterwards; the release that ends a real double click lets it go.
        QTest::mouseDClick(target, button, {}, local);
        QTest::mouseRelease(target, button, {}, local);
    } else
        QTest::mouseClick(target, button, {}, local);
}

// Runs each test in an empty temporary working directory. The old directory is read when the
// fixture is built, before SetUp changes it, and TearDown goes back to it before the temporary one
// is destroyed.
struct AboutBox : ::testing::Test {
    AppFixture app;
    QTemporaryDir elsewhere;
    QString oldDir = QDir::currentPath();

    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        // No wave file beside the test, in a data folder or in the working directory.
        QDir::setCurrent(elsewhere.path());
    }
    void TearDown() override { QDir::setCurrent(oldDir); }

    // Opens the About box through its command; inside runs while it is open, then Esc
    // closes it if it is still open.
    void withAboutBox(const std::function<void(QDialog*, CDialog*)>& inside)
    {
        // Tells a box that never appeared from one that opened and closed, which the command's
        // result alone would not show.
        bool ran = false;
        // Must be set before the command runs, because ExecuteCommand returns only after the box
        // has closed.
        ModalAnswerer::AnswerNext([&](QWidget* modal) {
            auto* box = qobject_cast<QDialog*>(modal);
            ran = true;
            inside(box, dynamic_cast<CDialog*>(CWnd::FromWidget(modal)));
            // A failed ASSERT in inside leaves only that function, so this still closes the box
            // and the test cannot hang in it.
            if (box->isVisible())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        ASSERT_TRUE(app.MainFrame()->ExecuteCommand(ID_APP_ABOUT));
        EXPECT_TRUE(ran) << "no About box appeared";
    }
    static QWidget* unhide(CDialog* dlg) { return dlg->GetDlgItem(IDC_UNHIDE)->GetWidget(); }
};

} // namespace

TEST_F(AboutBox, HoldsItsTenControlsWithoutATitleBar)
{
    withAboutBox([](QDialog* box, CDialog* dlg) {
        EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
        // Repeats AboutDialogTemplate item by item, in the same order; a change to the template
        // has to be made here as well.
        const std::vector<Control> expected = {
            {"icon", IDC_STATIC, "", units(11, 10, 20, 20), true},
            {"static", IDC_STATIC, "Vistrel Version 1.0", units(40, 12, 119, 8), true},
            {"static", IDC_STATIC, "By Quorrin", units(40, 22, 65, 8), true},
            {"default button", IDOK, "I Agree", units(102, 145, 60, 23), true},
            {"group box", IDC_STATIC, "How to use", units(8, 38, 154, 106), true},
            {"static", IDC_STATIC, "Completed March 15 1999", units(7, 158, 89, 8), true},
            {"static", IDC_STATIC,
             "* Data View:\n  Ctrl key + Left-click\n -> For modification/deletion/addition of\n     Y-value",
             units(16, 49, 131, 34), true},
            {"static", IDC_STATIC,
             "* Other Views:\n  Ctrl key + Left-click  ->Increment Y-value\n"
             "  Ctrl key + Right-click->Decrement Y-value\n  Shift key + Left-click->Add Y-value\n"
             "  Shift key + Right-click->Delete Y-value",
             units(18, 85, 136, 42), true},
            {"static", IDC_STATIC, "* Clicking is done on the X-value", units(16, 132, 107, 8), true},
            {"button", IDC_UNHIDE, "Unhide", units(112, 24, 50, 16), false},
        };
        const std::vector<QWidget*> controls = controlsOf(box);
        // Fatal, because the loop below indexes both lists together.
        ASSERT_EQ(controls.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Control& e = expected[i];
            QWidget* w = controls[i];
            CRect pixels = e.units;
            // Lets the dialog convert its own units, so the expected pixels follow the font in use
            // instead of being fixed numbers.
            dlg->MapDialogRect(&pixels);
            const CWnd* wnd = CWnd::FromWidget(w);
            // The units are copied from the expected entry, so the comparison covers kind, id,
            // text and visibility; the place and size are checked in pixels below.
            const Control actual{kindOf(w), w->property("vistrelDlgItemId").toUInt(),
                                 wnd ? wnd->GetWindowText() : std::string(), e.units, !w->isHidden()};
            EXPECT_EQ(actual, e) << "control " << i + 1;
            EXPECT_EQ(w->pos(), QPoint(pixels.left, pixels.top)) << "control " << i + 1;
            // The icon is held to its position only, not to the template's 20 by 20 units.
            if (e.kind != "icon") {
                EXPECT_EQ(w->size(), QSize(pixels.Width(), pixels.Height())) << "control " << i + 1;
            }
        }
    });
}

// Where a double click lands and with which button; only a left double click on the
// box outside its buttons shows "Unhide".
struct ClickCase {
    // Also becomes the test's name through the generator below, so it must be unique and made of
    // letters and digits.
    const char* name;
    Qt::MouseButton button;
    bool twice;
    const char* where;  // "icon", "version", "group", "notes", "empty"
    bool shows;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class AboutBoxClick : public AboutBox, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(AboutBoxClick, ShowsUnhideOnlyForALeftDoubleClickOffTheButtons)
{
    const ClickCase c = GetParam();
    withAboutBox([&](QDialog* box, CDialog* dlg) {
        const std::vector<QWidget*> controls = controlsOf(box);
        // Guards the fixed indexes below: 0 is the icon, 1 the version text, 4 the group box and 7
        // the notes on the other views.
        ASSERT_EQ(controls.size(), 10u);
        QPoint at;
        const std::string where = c.where;
        // The group point lies at its left edge, clear of the notes inside it. Any other name
        // means the bottom right corner, which no control reaches.
        if (where == "icon")
            at = centreOf(controls[0]);
        else if (where == "version")
            at = controls[1]->geometry().topLeft() + QPoint(3, 3);
        else if (where == "group")
            at = controls[4]->geometry().topLeft() + QPoint(2, 40);
        else if (where == "notes")
            at = controls[7]->geometry().topLeft() + QPoint(10, 5);
        else
            at = QPoint(box->width() - 4, box->height() - 4);
        ASSERT_FALSE(unhide(dlg)->isVisible());
        clickAt(box, c.button, c.twice, at);
        QApplication::processEvents();
        EXPECT_TRUE(box->isVisible());
        if (box->isVisible()) {
            EXPECT_EQ(unhide(dlg)->isVisible(), c.shows);
        }
    });
}

// The five left double clicks cover each kind of target; the last three cases change the button,
// the number of clicks or both, and must leave "Unhide" hidden.
INSTANTIATE_TEST_SUITE_P(
    Clicks, AboutBoxClick,
    ::testing::Values(ClickCase{"LeftDoubleOnTheIcon", Qt::LeftButton, true, "icon", true},
                      ClickCase{"LeftDoubleOnAStaticText", Qt::LeftButton, true, "version", true},
                      ClickCase{"LeftDoubleOnTheGroupBox", Qt::LeftButton, true, "group", true},
                      ClickCase{"LeftDoubleOnTheUsageNotes", Qt::LeftButton, true, "notes", true},
                      ClickCase{"LeftDoubleOnAnEmptyCorner", Qt::LeftButton, true, "empty", true},
                      ClickCase{"RightDoubleOnAStaticText", Qt::RightButton, true, "version", false},
                      ClickCase{"LeftSingleOnAStaticText", Qt::LeftButton, false, "version", false},
                      ClickCase{"RightSingleOnAnEmptyCorner", Qt::RightButton, false, "empty", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutBox, UnhideStaysAndShowsTheDedicationAtEachPressEvenWithoutTheWaveFile)
{
    // Outside the box's lifetime, because the recorded messages are read after it has closed.
    MessageBoxRecorder boxes;
    withAboutBox([&](QDialog* box, CDialog* dlg) {
        clickAt(box, Qt::LeftButton, true, QPoint(box->width() - 4, box->height() - 4));
        ASSERT_TRUE(unhide(dlg)->isVisible());
        QTest::mouseClick(unhide(dlg), Qt::LeftButton);
        QTest::mouseClick(unhide(dlg), Qt::LeftButton);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(unhide(dlg)->isVisible());
    });
    // Fatal, so the loop does not read entries that were never recorded.
    ASSERT_EQ(boxes.Texts().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(boxes.Captions()[i], "Dedicated to: Selvanne");
        EXPECT_EQ(boxes.Texts()[i].toStdString(), CAboutDlg::DedicationText());
    }
}

TEST(AboutDedication, IsTwoLinesOf124And111CharactersInsideDoubleQuotes)
{
    const std::string text = CAboutDlg::DedicationText();
    const std::size_t newline = text.find('\n');
    // Stops here if there is no newline: npos + 1 wraps to 0, and second would then be the whole
    // text.
    ASSERT_NE(newline, std::string::npos);
    const std::string first = text.substr(0, newline);
    const std::string second = text.substr(newline + 1);
    EXPECT_EQ(first.size(), 124u);
    EXPECT_EQ(second.size(), 111u);
    EXPECT_EQ(first.front(), '"');
    EXPECT_EQ(second.back(), '"');
    EXPECT_EQ(second.find('\n'), std::string::npos);
}

// Shows that the revealed button is not carried over from one opening to the next.
TEST_F(AboutBox, ASecondBoxStartsWithUnhideHidden)
{
    withAboutBox([](QDialog* box, CDialog* dlg) {
        clickAt(box, Qt::LeftButton, true, QPoint(box->width() - 4, box->height() - 4));
        EXPECT_TRUE(unhide(dlg)->isVisible());
    });
    withAboutBox([](QDialog*, CDialog* dlg) { EXPECT_FALSE(unhide(dlg)->isVisible()); });
}

// Calls DoModal directly to see its result: Enter presses the default button and gives IDOK, Esc
// gives IDCANCEL.
TEST_F(AboutBox, EnterAndEscCloseIt)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        CAboutDlg dlg;
        ModalAnswerer::AnswerNext([key](QWidget* modal) { QTest::keyClick(modal, key); });
        EXPECT_EQ(dlg.DoModal(), key == Qt::Key_Return ? IDOK : IDCANCEL);
    }
}
