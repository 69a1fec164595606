// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/drawing/RecordingDC.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ValuesOf.h"
#include "tests/support/ModalAnswerer.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace {

// What the user does in "Modification of Y-value": a radio button ("Modify", "Delete",
// "Add"; empty for none), a value typed over the box, and OK or Cancel.
struct Edit {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<std::int32_t> series;
    int x;  // the X value whose label is Ctrl-clicked
    const char* action;
    // The caption of the button to press, matched against the dialog's own; with an empty string
    // no button is pressed.
    const char* value;
    bool ok;
    std::vector<std::int32_t> expected;
    const char* message;  // shown after the dialog, empty for none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Edit;
// a failing case is then reported by its name.
void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

class DataViewEdit : public ::testing::TestWithParam<Edit> {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so the body can use view
        // without checking it.
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CVistrelView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
    }
    AppFixture app;
    CVistrelView* view = nullptr;
};

// Arms the answer and returns at once; the checks and key strokes run later, when the dialog is
// open. The lambda holds its own copy of the case.
void answerDialog(const Edit& e)
{
    ModalAnswerer::AnswerNext([e](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle().toStdString(), "Modification of Y-value");
        if (*e.action != '\0')
            ModalAnswerer::PressButton(dlg, e.action);
        if (*e.value != '\0') {
            auto* box = dlg->findChild<QLineEdit*>();
            // Typing replaces a selection, so the box ends up with the case's value alone and not
            // with digits mixed into its earlier text.
            box->selectAll();
            QTest::keyClicks(box, e.value);
        }
        ModalAnswerer::PressButton(dlg, e.ok ? "OK" : "Cancel");
    });
}

TEST_P(DataViewEdit, CtrlClickOnAnXLabelAppliesTheDialog)
{
    const Edit e = GetParam();
    CVistrelDoc* doc = app.ActiveDocument();
    // A second window of the document sees every change.
    view->OpenInNewWindow(IDR_DATAVIEW);
    AppFixture::ProcessEvents();
    auto* other = dynamic_cast<CVistrelView*>(app.ActiveView());
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, view);

    doc->SetSeries(SeriesOf(e.series));
    // Cleared after the series is set, so that the flag checked at the end can only come from the
    // click.
    doc->SetModifiedFlag(FALSE);
    // A width of 300 puts the middle at 150 and the label boxes from x = 140 to 170, which the
    // click at x = 150 relies on.
    SetClientSize(view, 300, 500);
    CRecordingDC dc;
    view->OnDraw(&dc);  // lays out the row boxes

    const MessageBoxRecorder messages;
    // Must come before the click, which does not return until the modal dialog is closed.
    answerDialog(e);
    QWidget* surface = static_cast<QAbstractScrollArea*>(view->GetWidget())->viewport();
    // Five pixels below the top of the row's box: for X = 2 that is y = 125, in the box from 120
    // to 140.
    QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, QPoint(150, 100 + 20 * (e.x - 1) + 5));

    const std::vector<std::int32_t> series(doc->Series().begin(), doc->Series().end());
    EXPECT_EQ(series, e.expected);
    EXPECT_EQ(std::vector<std::int32_t>(view->Values().begin(), view->Values().end()), e.expected);
    EXPECT_EQ(std::vector<std::int32_t>(other->Values().begin(), other->Values().end()), e.expected);
    EXPECT_EQ(std::int64_t(view->GetEntries()->AllRects().size()), view->Values().GetSize());
    EXPECT_TRUE(doc->IsModified());  // after OK and Cancel alike
    if (*e.message == '\0') {
        EXPECT_TRUE(messages.Texts().empty());
    } else {
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0].toStdString(), e.message);
        EXPECT_EQ(messages.Captions()[0].toStdString(), "Vistrel");
    }
}

// Add inserts behind the clicked entry, so 9 added at X = 1 of {5, 7} gives {5, 9, 7}. Deleting
// the only entry is refused with a message, and {4} stays.
INSTANTIATE_TEST_SUITE_P(
    Actions, DataViewEdit,
    ::testing::Values(Edit{"AddBehindTheFirst", {5, 7}, 1, "Add", "9", true, {5, 9, 7}, ""},
                      Edit{"AddBehindTheLast", {5, 7}, 2, "Add", "9", true, {5, 7, 9}, ""},
                      Edit{"DeleteTheFirst", {5, 7}, 1, "Delete", "", true, {7}, ""},
                      Edit{"ModifyTheSecond", {5, 7}, 2, "Modify", "3", true, {5, 3}, ""},
                      Edit{"CancelAfterAChoice", {5, 7}, 2, "Modify", "3", false, {5, 7}, ""},
                      Edit{"DeleteTheOnlyEntry", {4}, 1, "Delete", "", true, {4},
                           "Must have at least 1 element remaining."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
