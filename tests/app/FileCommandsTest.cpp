// SPDX-License-Identifier: GPL-3.0-or-later
// File Open, Save As and the command line: which template opens or proposes what.
#include "app/VistrelApp.h"
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/core/RuntimeClass.h"
#include "framework/accessibility/ViewAccessible.h"
#include "framework/windows/View.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LaterKinds.h"
#include "tests/support/ModalAnswerer.h"
#include "views/SeriesView.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Produces the bytes of a document file: the count, then each value, each as four bytes. {4, 5}
// gives twelve bytes: 02 00 00 00, 04 00 00 00, 05 00 00 00. The stream closes on return, so the
// file is complete before the application opens it.
void writeValues(const std::string& path, const std::vector<std::int32_t>& values)
{
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](std::int32_t v) {
        // Low byte first whatever the machine's own order: 258 goes out as 02 01 00 00. The cast
        // to unsigned keeps negative values well defined, so -1 becomes four FF bytes.
        for (int shift = 0; shift < 32; shift += 8)
            out.put(char((std::uint32_t(v) >> shift) & 0xFF));
    };
    put(std::int32_t(values.size()));
    for (std::int32_t v : values)
        put(v);
}

// Gives a path the form the tests expect from GetPathName. It makes the path absolute without
// following links, and the file need not exist.
std::string absolute(const std::string& path) { return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString(); }

// Finds the first registered template whose filter extension equals ext, leading dot included, or
// null when there is none. The application's list keeps ownership of the result.
CDocTemplate* templateOf(CVistrelApp& app, const char* ext)
{
    for (const auto& t : app.GetDocTemplates())
        if (t->GetDocString(CDocTemplate::filterExt) == ext)
            return t.get();
    return nullptr;
}

TEST(FileCommandsTest, OpenOffersTheFourFiltersInRegistrationOrderThenCsvAndOpensTheChosenFile)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path("chosen.dv");
    writeValues(path, {4, 5});
    QStringList filters;
    // Set up before the command, because the dialog is modal and ExecuteCommand does not return
    // until it is closed. The captured locals are therefore still alive when this runs. A failed
    // ASSERT in here leaves only the lambda, not the test.
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The desktop's own dialog where there is one; the tests ask for Qt's.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        // As the list shows them.
        auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i)
            filters << combo->itemText(i);
        dialog->selectFile(QString::fromStdString(path));
        // QFileDialog keeps its accept() protected while QDialog's is public, hence the cast. The
        // call is virtual, so the file dialog's own handling still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_OPEN);
    // The lists are compared entry by entry, so order counts as much as content: the four kinds,
    // those from LaterKindsFilters(), then CSV and All Files.
    EXPECT_EQ(filters, QStringList({"Data View Files (*.dv)", "Lines And Markers (*.lm)", "Column Chart (*.cc)",
                                    "Bar Chart (*.bc)"})
                           + LaterKindsFilters()
                           + QStringList({"CSV files (*.csv;*.txt;*.tsv;*.tab;*.dat)", "All Files (*)"}));
    ASSERT_NE(app.ActiveDocument(), nullptr);
    EXPECT_EQ(app.ActiveDocument()->GetPathName(), absolute(path));
}

struct ExtensionCase {
    const char* file;
    const char* templateExt;  // of the template that opens it
};

class OpenByExtension : public ::testing::TestWithParam<ExtensionCase> {};

// Each case writes the same three values, so only the file's name can account for a different
// template. The view is checked too, since the right template must also have made its own kind of
// window.
TEST_P(OpenByExtension, TheTemplateOfTheExtensionOpensTheFile)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path(GetParam().file);
    writeValues(path, {1, 2, 3});
    CDocument* doc = app.App().OpenDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetDocTemplate(), templateOf(app.App(), GetParam().templateExt));
    EXPECT_EQ(app.ActiveDocument(), doc);
    EXPECT_EQ(app.ActiveView()->GetRuntimeClass(), doc->GetDocTemplate()->GetViewClass());
}

// A.BC shows that case does not matter. a.txt and noextension match none of the four extensions
// and go to the .dv template.
INSTANTIATE_TEST_SUITE_P(Files, OpenByExtension,
                         ::testing::Values(ExtensionCase{"a.dv", ".dv"}, ExtensionCase{"a.lm", ".lm"},
                                           ExtensionCase{"a.cc", ".cc"}, ExtensionCase{"a.bc", ".bc"},
                                           ExtensionCase{"A.BC", ".bc"}, ExtensionCase{"a.txt", ".dv"},
                                           ExtensionCase{"noextension", ".dv"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "a.bc" becomes "a_bc" and "A.BC"
                             // becomes "A_BC", which still differ by case.
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (c == '.')
                                     c = '_';
                             return name;
                         });

TEST(FileCommandsTest, OpeningAFileAlreadyOpenActivatesItsWindow)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string a = app.Path("a.dv"), b = app.Path("b.dv");
    writeValues(a, {1});
    writeValues(b, {2});
    CDocument* first = app.App().OpenDocumentFile(a);
    ASSERT_NE(first, nullptr);
    first->SetModifiedFlag(TRUE);  // an unsaved edit that a reload would lose
    // Moves activation away from the first document. Without this step, opening a again would
    // prove nothing about bringing its window forward.
    ASSERT_NE(app.App().OpenDocumentFile(b), nullptr);
    // Counted with both files open, so any later increase means that a reopened file got a second
    // window.
    const std::size_t frames = app.MainFrame()->GetChildFrames().size();
    ASSERT_NE(app.ActiveDocument(), first);

    EXPECT_EQ(app.App().OpenDocumentFile(a), first);
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.ActiveDocument(), first);
    EXPECT_TRUE(first->IsModified());
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), frames);

    // Under another spelling, through a link, it is still the same file.
    const std::string link = app.Path("link.dv");
    ASSERT_EQ(symlink(a.c_str(), link.c_str()), 0);
    // Activates b's window again before the link is tried. As b is already open too, the frame
    // count must stay as it was.
    ASSERT_NE(app.App().OpenDocumentFile(b), nullptr);
    EXPECT_EQ(app.App().OpenDocumentFile(link), first);
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), frames);
}

TEST(FileCommandsTest, SaveAsProposesTheExtensionOfTheDocumentsOwnTemplateInAnyWindow)
{
    AppFixture app({}, "Column Chart");
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetDocTemplate(), app.App().TemplateOf(IDR_COLUMNCHART));
    // Work in a data list of the same document.
    app.MainFrame()->ExecuteCommand(ID_WINDOW_NEW);
    AppFixture::ProcessEvents();
    ASSERT_EQ(app.ActiveDocument(), doc);
    // The active view is now of another class than the chart template's. That makes the checks
    // below meaningful: a proposal taken from the active window instead of the document would not
    // be the .cc one.
    ASSERT_EQ(app.ActiveView()->GetRuntimeClass()->m_lpszClassName, std::string("CVistrelView"));

    QString suffix, filter, proposed;
    // Given without an extension on purpose: the dialog's default suffix has to turn "chart" into
    // "chart.cc", which the path, title and file checks below rely on.
    const std::string target = app.Path("chart");
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        suffix = dialog->defaultSuffix();
        filter = dialog->selectedNameFilter();
        // value(0) yields an empty string when nothing is selected, so a missing proposal fails
        // the comparison below rather than reading out of range.
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(QString::fromStdString(target));
        static_cast<QDialog*>(dialog)->accept();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(suffix, "cc");
    EXPECT_EQ(filter, "Column Chart (*.cc)");
    EXPECT_EQ(proposed, "ColumnChartView1.cc");
    EXPECT_EQ(doc->GetPathName(), absolute(target + ".cc"));
    EXPECT_EQ(doc->GetTitle(), "chart.cc");
    EXPECT_EQ(doc->GetDocTemplate(), app.App().TemplateOf(IDR_COLUMNCHART));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(target + ".cc")).isFile());
}

// What assistive technology was told as a notification: a screen reader speaks one as it
// shows, where the screen shows nothing of a save.
std::vector<std::string> s_notified;
// Filled in step with s_notified: entry i of both belongs to the same message. Ids are kept rather
// than interface pointers because an id can still be looked up after its object is gone, and then
// gives null.
std::vector<QAccessible::Id> s_notifiedIds;
// An observer given as a plain function, which can capture nothing, so it leaves its results in
// the two vectors above. It copies the name during the event, as the object may be gone by the
// time the test looks.
void recordNotification(QAccessibleEvent* event)
{
    QAccessibleInterface* told = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && told != nullptr && told->role() == QAccessible::Notification) {
        s_notified.push_back(told->text(QAccessible::Name).toStdString());
        s_notifiedIds.push_back(QAccessible::uniqueId(told));
    }
}

TEST(FileCommandsTest, SaveAndSaveAsAreToldAsANotificationAndAFailedSaveIsNot)
{
    AppFixture app({}, "Column Chart");
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    // The vectors outlive a single test, so they are emptied before the observer starts filling
    // them.
    s_notified.clear();
    s_notifiedIds.clear();
    // The previous observer is kept so that the end of the test can put it back.
    const CViewAccessible::Observer previous = CViewAccessible::InstallObserver(&recordNotification);
    const std::string target = app.Path("sales.cc");
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(target));
        static_cast<QDialog*>(dialog)->accept();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_SAVE_AS);
    AppFixture::ProcessEvents();
    EXPECT_EQ(s_notified, std::vector<std::string>{"Saved sales.cc"});
    // The document has a path from the Save As above, so no dialog is expected and no answer is
    // prepared.
    app.MainFrame()->ExecuteCommand(ID_FILE_SAVE);
    AppFixture::ProcessEvents();
    EXPECT_EQ(s_notified, (std::vector<std::string>{"Saved sales.cc", "Saved sales.cc"}));
    // Each message is an object of its own (a reader may keep the name of one it read);
    // the one before goes.
    ASSERT_EQ(s_notifiedIds.size(), 2u);
    EXPECT_NE(s_notifiedIds[0], s_notifiedIds[1]);
    EXPECT_EQ(QAccessible::accessibleInterface(s_notifiedIds[0]), nullptr);
    ASSERT_NE(QAccessible::accessibleInterface(s_notifiedIds[1]), nullptr);
    // A parent shows that the message is attached to the accessibility tree, not merely existing
    // by itself.
    EXPECT_NE(QAccessible::accessibleInterface(s_notifiedIds[1])->parent(), nullptr);
    {
        MessageBoxRecorder boxes;
        // The folder does not exist, so the write fails. The recorder takes the one message box
        // this raises.
        EXPECT_FALSE(doc->DoSave(app.Path("no folder/sales.cc")));
        EXPECT_EQ(boxes.Texts().size(), 1u);
    }
    // Lets pending events run first, so that a notification arriving late would still be counted.
    AppFixture::ProcessEvents();
    EXPECT_EQ(s_notified.size(), 2u) << "a failed save tells nothing";
    CViewAccessible::InstallObserver(previous);
}

TEST(CommandLineTest, OneFileNameOpensThatFile)
{
    // The file must exist before the application starts, and app.Path() needs an application, so
    // these tests use a folder of their own. Declared before app, it is also removed after it.
    QTemporaryDir files;
    const std::string path = (files.path() + "/given.lm").toStdString();
    writeValues(path, {8, 6, 4});
    AppFixture app({path});
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), absolute(path));
    EXPECT_EQ(doc->GetDocTemplate(), app.App().TemplateOf(IDR_LINESMARKERS));
    EXPECT_EQ(std::vector<std::int32_t>(doc->Series().begin(), doc->Series().end()), (std::vector<std::int32_t>{8, 6, 4}));
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_TRUE(app.MainFrame()->GetWidget()->isVisible());
}

TEST(CommandLineTest, AFileThatCannotBeOpenedEndsStartUpAfterTheMessage)
{
    QTemporaryDir files;
    const std::string path = (files.path() + "/short.dv").toStdString();
    // Two bytes are too few even for the four-byte count that begins a document.
    std::ofstream(path, std::ios::binary) << "ab";
    // Must exist before app: the message appears while the fixture is being constructed.
    const MessageBoxRecorder messages;
    AppFixture app({path});
    EXPECT_FALSE(app.started);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].contains("short.dv")) << messages.Texts()[0].toStdString();
    EXPECT_FALSE(app.MainFrame() != nullptr && app.MainFrame()->GetWidget()->isVisible());
}

// Catches what this process writes to its standard error while it lives.
class StderrCapture {
public:
    // Points descriptor 2 at a temporary file, which catches output from any library in the
    // process, not just one stream object. Flushing first sends earlier text to the real stderr.
    // If the file cannot be opened, nothing is redirected and m_saved stays -1.
    StderrCapture()
    {
        std::fflush(stderr);
        if (m_file.open()) {
            m_saved = ::dup(2);
            ::dup2(m_file.handle(), 2);
        }
    }
    ~StderrCapture() { restore(); }
    // Ends the capture, then reads the file through a second handle that starts at its beginning.
    // Anything written to stderr afterwards is not included.
    std::string Text()
    {
        restore();
        QFile read(m_file.fileName());
        return read.open(QIODevice::ReadOnly) ? read.readAll().toStdString() : std::string("(not caught)");
    }

private:
    // Runs from both Text() and the destructor; the check on m_saved makes the second call do
    // nothing. The flush has to come before descriptor 2 is switched back, or buffered text would
    // miss the file.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    // The duplicate of the real stderr, owned by this object; -1 while nothing is redirected.
    int m_saved = -1;
};

// Gives "none" for a null view, so that a frame without one shows up as a failed comparison.
std::string viewClassOf(CView* view) { return view ? view->GetRuntimeClass()->m_lpszClassName : "none"; }

TEST(CommandLineTest, EveryFileNamedOpensInAWindowOfItsOwnKind)
{
    QTemporaryDir files;
    const std::string bars = (files.path() + "/a.bc").toStdString();
    const std::string lines = (files.path() + "/b.lm").toStdString();
    const std::string table = (files.path() + "/c.csv").toStdString();
    writeValues(bars, {1, 2});
    writeValues(lines, {3});
    std::ofstream(table) << "7\n8\n9\n";
    AppFixture app({bars, lines, table, bars});
    ASSERT_TRUE(app.started);
    // In the order named, the last active; a file named twice opens once.
    const auto frames = app.MainFrame()->GetChildFrames();
    ASSERT_EQ(frames.size(), 3u);
    // File name and view class are joined into one string per window, so the single comparison
    // below checks order, file and kind together.
    std::vector<std::string> opened;
    for (CMDIChildWnd* frame : frames) {
        CView* view = frame->GetActiveView();
        opened.push_back(QFileInfo(QString::fromStdString(view->GetDocument()->GetPathName())).fileName().toStdString()
                         + " " + viewClassOf(view));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"a.bc CBarChartView", "b.lm CLinesMarkersView", "c.csv CVistrelView"}));
}

TEST(CommandLineTest, TheSwitchesApplyToEveryFileAndOneThatCannotOpenLeavesTheOthers)
{
    QTemporaryDir files;
    const std::string first = (files.path() + "/first.dv").toStdString();
    const std::string second = (files.path() + "/second.lm").toStdString();
    writeValues(first, {4});
    writeValues(second, {5});
    const MessageBoxRecorder messages;
    StderrCapture errors;
    // The missing file stands between two good ones, which shows that files both before and after
    // it still open. Start-up succeeds here, unlike when the only file named fails.
    AppFixture app({"--view", "columns", first, (files.path() + "/missing.bc").toStdString(), second});
    const std::string written = errors.Text();
    ASSERT_TRUE(app.started);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].contains("missing.bc"));
    // The box's text is also on stderr, led by the program's name.
    EXPECT_NE(written.find(": " + messages.Texts()[0].toStdString().substr(0, 20)), std::string::npos) << written;
    const auto frames = app.MainFrame()->GetChildFrames();
    ASSERT_EQ(frames.size(), 2u);
    // Neither file would open as columns by its own extension, .dv and .lm, so this class can only
    // come from the switch.
    for (CMDIChildWnd* frame : frames)
        EXPECT_EQ(viewClassOf(frame->GetActiveView()), "CColumnChartView");
}

TEST(CommandLineTest, AWrongCommandLineIsToldInTheBoxAndOnStderr)
{
    const MessageBoxRecorder messages;
    StderrCapture errors;
    // x.bc does not exist either, yet just one message is expected and it concerns the view: the
    // wrong switch stops start-up before the file is reported.
    AppFixture app({"--view", "pie", "x.bc"});
    const std::string written = errors.Text();
    EXPECT_FALSE(app.started);
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string message = "Unknown view \"pie\": choose data, lines, columns, bars.";
    EXPECT_EQ(messages.Texts()[0].toStdString(), message);
    EXPECT_NE(written.find("app_tests: " + message + "\n"), std::string::npos) << written;
}

} // namespace
