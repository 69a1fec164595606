// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Closes every modal window that comes up while it lives and keeps their titles; a
// choice of kind is answered with "Data View".
class ModalLog {
public:
    // A modal dialog runs an event loop of its own, and this timer goes on firing inside it. That
    // is how a dialog opened by a key press gets closed while the call that opened it has not
    // returned yet.
    ModalLog()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The property marks a dialog that has been dealt with. Without it, a second tick
            // before the dialog closes would record its title twice and queue a second answer.
            if (modal == nullptr || !modal->isVisible() || modal->property("vistrelLogged").toBool())
                return;
            modal->setProperty("vistrelLogged", true);
            titles.push_back(modal->windowTitle().toStdString());
            // The answer waits for the next turn of the loop. With the dialog as context object,
            // the call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, modal, [modal] {
                auto* list = modal->findChild<QListWidget*>();
                // A dialog without a list, or whose list has no such item, gets the empty result
                // and is rejected, so "Open", "Save As" and "Print" are cancelled once their
                // titles are noted.
                const auto items = list ? list->findItems("Data View", Qt::MatchExactly) : QList<QListWidgetItem*>();
                if (!items.isEmpty()) {
                    list->setCurrentItem(items.front());
                    modal->accept();
                } else {
                    modal->reject();
                }
            });
        });
        m_timer.start();
    }
    std::vector<std::string> titles;

private:
    QTimer m_timer;
};

struct KeyCase {
    const char* name;
    QKeySequence keys;
    bool withWindow;
    // What the keys do: a modal window with this title comes up, a new window opens,
    // or (both empty) nothing changes.
    const char* modalTitle;
    bool opensWindow;
    // A case that gives only the first five values starts with this kind; a sixth value such as
    // "Bar Chart" replaces it.
    const char* kind = "Data View";  // of the window open at first
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class Accelerator : public ::testing::TestWithParam<KeyCase> {};

void press(QWidget* target, const QKeySequence& keys)
{
    // Just the first combination of the sequence is sent, so a case can't hold a shortcut of
    // several strokes.
    const QKeyCombination combination = keys[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    AppFixture::ProcessEvents();
}

} // namespace

TEST_P(Accelerator, DoesWhatItsCommandDoesOnlyWhileEnabled)
{
    const KeyCase c = GetParam();
    AppFixture app({}, c.kind);
    ASSERT_TRUE(app.started);
    CMDIFrameWnd* frame = app.MainFrame();
    if (!c.withWindow) {
        ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
        AppFixture::ProcessEvents();
        ASSERT_EQ(app.ActiveChild(), nullptr);
    }
    QWidget* window = frame->GetWidget();
    // Qt matches shortcuts against the active window, so the key is sent only after the main
    // window has become active.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // With no child window there is no view, and the main window itself takes the key.
    QWidget* target = app.ActiveView() ? app.ActiveView()->GetWidget() : window;
    target->setFocus();

    CMDIChildWnd* activeBefore = app.ActiveChild();
    const std::size_t windowsBefore = frame->GetChildFrames().size();
    std::vector<std::int32_t> valuesBefore;
    if (CVistrelDoc* doc = app.ActiveDocument())
        for (int i = 0; i < doc->Series().GetSize(); ++i)
            valuesBefore.push_back(doc->Series()[i]);

    // The log must exist before the press, which may not return until a dialog is closed, and is
    // made after the setup so that it holds only titles that follow the key.
    ModalLog log;
    press(target, c.keys);
    // Several 5 ms ticks fit into this wait, so a dialog that comes up late is still logged.
    QTest::qWait(30);
    AppFixture::ProcessEvents();

    // File New asks for the kind first when there are several.
    std::vector<std::string> expectedTitles;
    // With several templates, Ctrl+N expects {"New"} and one window more; with a single one it
    // expects no title. Ctrl+O expects {"Open"} and the same number of windows, since the dialog
    // is rejected.
    if (c.opensWindow && app.App().GetDocTemplates().size() > 1)
        expectedTitles.push_back("New");
    if (c.modalTitle != nullptr)
        expectedTitles.push_back(c.modalTitle);
    EXPECT_EQ(log.titles, expectedTitles);
    EXPECT_EQ(frame->GetChildFrames().size(), windowsBefore + (c.opensWindow ? 1 : 0));
    if (!c.opensWindow) {
        EXPECT_EQ(app.ActiveChild(), activeBefore);
        // The cases without a window have no document, and for them the titles, the window count
        // and the active child are the whole check.
        if (CVistrelDoc* doc = app.ActiveDocument()) {
            EXPECT_FALSE(doc->IsModified());
            std::vector<std::int32_t> values;
            for (int i = 0; i < doc->Series().GetSize(); ++i)
                values.push_back(doc->Series()[i]);
            EXPECT_EQ(values, valuesBefore);
        }
    }
}

// Several keys come both with and without a window, because the result depends on whether the
// command is enabled: Ctrl+S brings up "Save As" with a window and does nothing without one. The
// last argument turns each case's name into the test's suffix, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table128, Accelerator,
    ::testing::Values(
        KeyCase{"CtrlN", QKeySequence("Ctrl+N"), true, nullptr, true},
        KeyCase{"CtrlNWithNoWindow", QKeySequence("Ctrl+N"), false, nullptr, true},
        KeyCase{"CtrlO", QKeySequence("Ctrl+O"), true, "Open", false},
        KeyCase{"CtrlOWithNoWindow", QKeySequence("Ctrl+O"), false, "Open", false},
        KeyCase{"CtrlS", QKeySequence("Ctrl+S"), true, "Save As", false},
        KeyCase{"CtrlSWithNoWindow", QKeySequence("Ctrl+S"), false, nullptr, false},
        KeyCase{"CtrlP", QKeySequence("Ctrl+P"), true, "Print", false},
        KeyCase{"CtrlPInABarChart", QKeySequence("Ctrl+P"), true, nullptr, false, "Bar Chart"},
        KeyCase{"CtrlSInALinesAndMarkersChart", QKeySequence("Ctrl+S"), true, "Save As", false, "Lines And Markers"},
        KeyCase{"ShiftInsInAColumnChart", QKeySequence("Shift+Ins"), true, nullptr, false, "Column Chart"},
        KeyCase{"CtrlPWithNoWindow", QKeySequence("Ctrl+P"), false, nullptr, false},
        KeyCase{"CtrlZ", QKeySequence("Ctrl+Z"), true, nullptr, false},
        KeyCase{"CtrlX", QKeySequence("Ctrl+X"), true, nullptr, false},
        KeyCase{"CtrlC", QKeySequence("Ctrl+C"), true, nullptr, false},
        KeyCase{"CtrlV", QKeySequence("Ctrl+V"), true, nullptr, false},
        KeyCase{"AltBackspace", QKeySequence("Alt+Backspace"), true, nullptr, false},
        KeyCase{"ShiftDel", QKeySequence("Shift+Del"), true, nullptr, false},
        KeyCase{"CtrlIns", QKeySequence("Ctrl+Ins"), true, nullptr, false},
        KeyCase{"ShiftIns", QKeySequence("Shift+Ins"), true, nullptr, false},
        KeyCase{"F6", QKeySequence("F6"), true, nullptr, false},
        KeyCase{"ShiftF6", QKeySequence("Shift+F6"), true, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });
