// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "framework/prompts/MessageBox.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>

#include <string>

namespace {

struct Shown {
    int rows = 0;          // rows the text takes in the box
    bool clipped = false;  // a line wider than its label
    bool offScreen = false;
};

// Shows text in a message box and measures how the box lays it out.
Shown show(const std::string& text)
{
    Shown shown;
    ModalAnswerer::AnswerNext([&shown](QWidget* modal) {
        auto* label = modal->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split('\n');
        if (label->wordWrap()) {
            const QRect box = metrics.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
            shown.rows = box.height() / metrics.lineSpacing();
        } else {
            shown.rows = int(lines.size());
            for (const QString& line : lines)
                shown.clipped = shown.clipped || metrics.horizontalAdvance(line) > label->width();
        }
        shown.offScreen = !modal->screen()->availableGeometry().contains(modal->frameGeometry());
        ModalAnswerer::PressButton(modal, "OK");
    });
    AfxShowMessageBox(nullptr, text, "Vistrel", MB_OK);
    return shown;
}

struct LinesCase {
    const char* name;
    std::string (*text)();
    int rows;
};
void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

class MessageBoxLines : public ::testing::TestWithParam<LinesCase> {};

} // namespace

// Each line of the text is one row of the box: the box is as wide as its longest line.
TEST_P(MessageBoxLines, ShowsEachLineAsOneRow)
{
    const LinesCase c = GetParam();
    const Shown shown = show(c.text());
    EXPECT_EQ(shown.rows, c.rows);
    EXPECT_FALSE(shown.clipped);
    EXPECT_FALSE(shown.offScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBoxLines,
    ::testing::Values(LinesCase{"DidYouKnow", &CMainFrame::DidYouKnowText, 14},
                      LinesCase{"Dedication", &CAboutDlg::DedicationText, 2},
                      LinesCase{"OneShortLine", [] { return std::string("Value cannot be greater than 100"); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a line wider than the screen wraps, and the box stays within the screen.
TEST(MessageBoxLines, LineWiderThanTheScreenWrapsInsideIt)
{
    const Shown shown = show(std::string(400, 'x').insert(200, " ") + "\nend");
    EXPECT_GT(shown.rows, 2);
    EXPECT_FALSE(shown.offScreen);
}
