// File Open, Save As and the command line: which template opens or proposes what.
#include "app/VistrelApp.h"
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/core/RuntimeClass.h"
#include "framework/windows/View.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "views/SeriesView.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes the count first, then each value, all as four bytes with the low byte first: {4, 5}
// becomes 02 00 00 00, 04 00 00 00, 05 00 00 00. An empty list still writes its count of zero.
void writeValues(const std::string& path, const std::vector<std::int32_t>& values)
{
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](std::int32_t v) {
        // Shifting picks the bytes out by arithmetic, so the file is the same whatever the host's
        // byte order; 258 goes out as 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            out.put(char((std::uint32_t(v) >> shift) & 0xFF));
    };
    put(std::int32_t(values.size()));
    for (std::int32_t v : values)
        put(v);
}

std::string absolute(const std::string& path) { return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString(); }

// Returns the first registered template whose extension string equals ext, dot included, or null
// when none does. The application keeps ownership.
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
    // The answer must be queued before the command runs, because the command does not return until
    // the modal dialog closes. A failed ASSERT in here leaves only the lambda, so the checks after
    // the command still run.
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // As the list shows them.
        auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i)
            filters << combo->itemText(i);
        dialog->selectFile(QString::fromStdString(path));
        // accept() is protected in QFileDialog but public in QDialog; the call through the base is
        // virtual and still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_OPEN);
    EXPECT_EQ(filters, QStringList({"Data View Files (*.dv)", "Lines And Markers (*.lm)", "Column Chart (*.cc)",
                                    "Bar Chart (*.bc)", "CSV files (*.csv;*.txt)", "All Files (*)"}));
    ASSERT_NE(app.ActiveDocument(), nullptr);
    EXPECT_EQ(app.ActiveDocument()->GetPathName(), absolute(path));
}

struct ExtensionCase {
    const char* file;
    const char* templateExt;  // of the template that opens it
};

class OpenByExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(OpenByExtension, TheTemplateOfTheExtensionOpensTheFile)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path(GetParam().file);
    // Each case holds the same binary values, even a.txt, so only the name can decide which
    // template is chosen.
    writeValues(path, {1, 2, 3});
    CDocument* doc = app.App().OpenDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetDocTemplate(), templateOf(app.App(), GetParam().templateExt));
    EXPECT_EQ(app.ActiveDocument(), doc);
    EXPECT_EQ(app.ActiveView()->GetRuntimeClass(), doc->GetDocTemplate()->GetViewClass());
}

// A.BC shows that letter case does not matter; a.txt and noextension have no template of their own
// and fall to the .dv one.
INSTANTIATE_TEST_SUITE_P(Files, OpenByExtension,
                         ::testing::Values(ExtensionCase{"a.dv", ".dv"}, ExtensionCase{"a.lm", ".lm"},
                                           ExtensionCase{"a.cc", ".cc"}, ExtensionCase{"a.bc", ".bc"},
                                           ExtensionCase{"A.BC", ".bc"}, ExtensionCase{"a.txt", ".dv"},
                                           ExtensionCase{"noextension", ".dv"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so A.BC becomes A_BC, still distinct from a_bc.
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
    // Opening b takes the activation away from a; otherwise the later check that a is active would
    // prove nothing.
    ASSERT_NE(app.App().OpenDocumentFile(b), nullptr);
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
    // b is already open, so this only brings it forward and the frame count taken earlier still
    // holds.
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
    ASSERT_EQ(doc->GetDocTemplate(), app.App().m_pColumnChartTemplate);
    // Work in a data window of the same document.
    app.MainFrame()->ExecuteCommand(ID_WINDOW_NEW);
    AppFixture::ProcessEvents();
    ASSERT_EQ(app.ActiveDocument(), doc);
    // The std::string makes this a comparison of text, not of pointers. With a data view active, a
    // proposal taken from the window instead of the document's template would show up below.
    ASSERT_EQ(app.ActiveView()->GetRuntimeClass()->m_lpszClassName, std::string("CVistrelView"));

    QString suffix, filter, proposed;
    const std::string target = app.Path("chart");
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        suffix = dialog->defaultSuffix();
        filter = dialog->selectedNameFilter();
        // Read before selectFile below, which replaces the proposed name. value(0) gives an empty
        // string if nothing is proposed.
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // The target has no extension; the dialog's default suffix completes it, so "chart" is
        // saved as "chart.cc".
        dialog->selectFile(QString::fromStdString(target));
        static_cast<QDialog*>(dialog)->accept();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(suffix, "cc");
    EXPECT_EQ(filter, "Column Chart (*.cc)");
    EXPECT_EQ(proposed, "ColumnChartView1.cc");
    EXPECT_EQ(doc->GetPathName(), absolute(target + ".cc"));
    EXPECT_EQ(doc->GetTitle(), "chart.cc");
    EXPECT_EQ(doc->GetDocTemplate(), app.App().m_pColumnChartTemplate);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(target + ".cc")).isFile());
}

TEST(CommandLineTest, OneFileNameOpensThatFile)
{
    // The file must exist before the fixture starts the application with it, so it cannot live in
    // the fixture's own folder. Declared first, this folder also outlives the application.
    QTemporaryDir files;
    const std::string path = (files.path() + "/given.lm").toStdString();
    writeValues(path, {8, 6, 4});
    AppFixture app({path});
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), absolute(path));
    EXPECT_EQ(doc->GetDocTemplate(), app.App().m_pLinesMarkersTemplate);
    EXPECT_EQ(std::vector<std::int32_t>(doc->m_series.begin(), doc->m_series.end()), (std::vector<std::int32_t>{8, 6, 4}));
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_TRUE(app.MainFrame()->GetWidget()->isVisible());
}

TEST(CommandLineTest, AFileThatCannotBeOpenedEndsStartUpAfterTheMessage)
{
    QTemporaryDir files;
    const std::string path = (files.path() + "/short.dv").toStdString();
    // Two bytes are fewer than the four that hold the count, so the read fails.
    std::ofstream(path, std::ios::binary) << "ab";
    // Start-up happens while the fixture is constructed, so the recorder has to exist before it to
    // catch the message.
    const MessageBoxRecorder messages;
    AppFixture app({path});
    EXPECT_FALSE(app.started);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].contains("short.dv")) << messages.Texts()[0].toStdString();
    // Passes whether start-up ended before a main frame was made or left one hidden.
    EXPECT_FALSE(app.MainFrame() != nullptr && app.MainFrame()->GetWidget()->isVisible());
}

} // namespace
