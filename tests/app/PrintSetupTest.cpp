// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives File > Print Setup and then File > Print as a user would, and checks what the
// application's printer holds afterwards. The answer to each dialog is queued with AnswerNext
// before the command that opens it, and the answer to the nested properties dialog is queued from
// inside the first handler. What the handlers see travels out through shared pointers into the
// fixture's fields, which the test body reads once runSetup has returned. A second test presses OK
// at once to check the proposed output file.
std::vector<QString> visibleButtons(QWidget* dialog)
{
    std::vector<QString> texts;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty())
            texts.push_back(button->text().remove('&'));
    return texts;
}

// What Print Setup was answered with and what the dialog showed.
struct SetupAnswer {
    const char* name;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    const char* closeWith;  // "OK" or "Cancel"
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure names the case instead
// of dumping the bytes of the struct.
void PrintTo(const SetupAnswer& a, std::ostream* os) { *os << a.name; }

class PrintSetup : public ::testing::TestWithParam<SetupAnswer> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use app without
    // checking it again.
    void SetUp() override { ASSERT_TRUE(app.started); }
    // Runs File > Print Setup: chooses the paper and orientation in the printer's
    // properties, names the output file unless output is empty, and closes the dialog with the given button.
    void runSetup(const SetupAnswer& answer, const std::string& output)
    {
        // The handlers capture these pointers by value, so the results stay alive however late a
        // handler runs.
        auto shown = std::make_shared<std::vector<QString>>();
        auto title = std::make_shared<QString>();
        ModalAnswerer::AnswerNext([=](QWidget* dialog) {
            *shown = visibleButtons(dialog);
            *title = dialog->windowTitle();
            if (auto* file = dialog->findChild<QLineEdit*>("filename"); file != nullptr && !output.empty())
                file->setText(QString::fromStdString(output));
            // Queued before the Properties button is pressed, because that press is what opens the
            // second dialog.
            ModalAnswerer::AnswerNext([=](QWidget* properties) {
                auto* paper = properties->findChild<QComboBox*>("pageSizeCombo");
                ASSERT_NE(paper, nullptr);
                // findData returns -1 when no item carries an equal page size; the next line then
                // looks the paper up by its displayed name.
                const int index = paper->findData(QVariant::fromValue(QPageSize(answer.paper)));
                paper->setCurrentIndex(index >= 0 ? index : paper->findText(QPageSize::name(answer.paper)));
                properties->findChild<QRadioButton*>(
                    answer.orientation == QPageLayout::Landscape ? "landscape" : "portrait")->click();
                ModalAnswerer::PressButton(properties, "OK");
            });
            ModalAnswerer::PressButton(dialog, "Properties");
            // Pressed only after the properties dialog has been answered, so the paper and
            // orientation are already chosen when OK or Cancel decides about them.
            ModalAnswerer::PressButton(dialog, answer.closeWith);
            // A dialog without that button fails the test instead of waiting forever.
            if (dialog->isVisible())
                static_cast<QDialog*>(dialog)->reject();
        });
        app.MainFrame()->ExecuteCommand(ID_FILE_PRINT_SETUP);
        AppFixture::ProcessEvents();
        // Both fields stay empty if no dialog came up, and the caption check in the test then
        // fails.
        buttons = *shown;
        caption = *title;
    }
    AppFixture app;
    std::vector<QString> buttons;
    QString caption;
};

} // namespace

// Print Setup is a setup: OK and Cancel, nothing printed. OK keeps the printer, paper
// and orientation for the next printout; Cancel keeps what was there before.
TEST_P(PrintSetup, KeepsTheChoicesForTheNextPrintoutOnlyWithOK)
{
    const SetupAnswer& answer = GetParam();
    QPrinter& printer = app.App().GetPrinter();
    // Copied before the dialog runs. printer is a reference to the application's own object, so
    // later reads through it show what the dialog changed, while these copies keep the old state
    // for the Cancel case.
    const QPageSize paperBefore = printer.pageLayout().pageSize();
    const QPageLayout::Orientation orientationBefore = printer.pageLayout().orientation();
    const std::string output = app.Path("setup.pdf");

    runSetup(answer, output);

    EXPECT_EQ(caption, "Print Setup");
    ASSERT_NE(std::find(buttons.begin(), buttons.end(), "OK"), buttons.end());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Cancel"), buttons.end());
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "Print"), buttons.end());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(output))) << "a setup prints nothing";
    // closeWith is a char pointer; the std::string makes this a comparison of the text, not of
    // addresses.
    if (std::string(answer.closeWith) == "OK") {
        EXPECT_EQ(printer.pageLayout().pageSize().id(), answer.paper);
        EXPECT_EQ(printer.pageLayout().orientation(), answer.orientation);
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(printer.outputFileName().toStdString(), output);
        // The next File > Print offers the same printer and paper.
        auto paperShown = std::make_shared<QString>();
        // Leaves the properties with Cancel and then prints, so paper, orientation and file name
        // can only come from the earlier setup.
        ModalAnswerer::AnswerNext([paperShown](QWidget* dialog) {
            ModalAnswerer::AnswerNext([paperShown](QWidget* properties) {
                *paperShown = properties->findChild<QComboBox*>("pageSizeCombo")->currentText();
                ModalAnswerer::PressButton(properties, "Cancel");
            });
            ModalAnswerer::PressButton(dialog, "Properties");
            ModalAnswerer::PressButton(dialog, "Print");
        });
        app.MainFrame()->ExecuteCommand(ID_FILE_PRINT);
        AppFixture::ProcessEvents();
        EXPECT_EQ(*paperShown, QPageSize::name(answer.paper));
        // The same path was checked as absent after the setup, so the file must come from this
        // print command. No file name was entered this time, which shows that the setup's name was
        // kept.
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(output)));
        EXPECT_EQ(printer.pageLayout().orientation(), answer.orientation);
    } else {
        EXPECT_EQ(printer.pageLayout().pageSize(), paperBefore);
        EXPECT_EQ(printer.pageLayout().orientation(), orientationBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PrintSetup,
    ::testing::Values(SetupAnswer{"A5LandscapeWithOK", QPageSize::A5, QPageLayout::Landscape, "OK"},
                      SetupAnswer{"LegalPortraitWithOK", QPageSize::Legal, QPageLayout::Portrait, "OK"},
                      SetupAnswer{"A5LandscapeCancelled", QPageSize::A5, QPageLayout::Landscape, "Cancel"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a file named, OK takes the proposed one, in the home folder, instead of
// refusing the home folder itself.
TEST(PrintSetupFile, OKWithTheProposedFileIsAccepted)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    auto closed = std::make_shared<bool>(false);
    MessageBoxRecorder messages;
    // The state is noted right after the press. A dialog that is still open is then rejected so
    // that the command can return and the expectation below can report it.
    ModalAnswerer::AnswerNext([closed](QWidget* dialog) {
        ModalAnswerer::PressButton(dialog, "OK");
        *closed = !dialog->isVisible();
        if (!*closed)
            static_cast<QDialog*>(dialog)->reject();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_PRINT_SETUP);
    AppFixture::ProcessEvents();
    EXPECT_TRUE(*closed);
    // The streamed part is evaluated only when the expectation fails, that is when there is at
    // least one text, so front() is not called on an empty list.
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front().toStdString();
    EXPECT_EQ(app.App().GetPrinter().outputFileName(), QDir::home().filePath("Vistrel.pdf"));
}
