// SPDX-License-Identifier: GPL-3.0-or-later
// CSV files as documents of the program: the command line (--view, --column), File Open's
// fifth filter, a refused cell, Save and Save As between the kinds, the recent-file list,
// reloads and names that are not UTF-8. Real files in a temporary folder.
#include "app/VistrelApp.h"
#include "app/VistrelCommandLineInfo.h"
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/core/RuntimeClass.h"
#include "framework/files/RecentFileList.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "tests/support/AppFixture.h"
#include "tests/support/EditSeries.h"
#include "tests/support/LaterKinds.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ValuesOf.h"
#include "views/SeriesView.h"
#include "views/charts/ChartView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QProcess>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Opens real CSV files through the program and checks the series read, the kind of view shown, the
// messages given and the bytes written back. Each test builds an AppFixture, either with
// command-line arguments or empty and followed by an open, then works on the active document.
// Dialogs and message boxes block their caller, so whatever answers or records them is set up
// before the call that raises them. Edits go through EditSeries, and saved files are compared byte
// for byte, so a change in how a table is written shows up here.
std::string viewClassOf(CView* view) { return view ? view->GetRuntimeClass()->m_lpszClassName : "none"; }

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;  // "FILE" stands for the CSV file
    const char* viewClass;
};

class CsvCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CsvCommandLine, OpensTheFileInTheKindOfWindowAsked)
{
    // Declared before the fixture and so destroyed after it: the folder and its file stay until
    // the program has shut down.
    QTemporaryDir files;
    const std::string path = (files.path() + "/data.csv").toStdString();
    WriteBytes(path, "3\n1\n4\n1\n5\n");
    std::vector<std::string> args;
    // The path is known only at run time, so the table of cases holds the word FILE and it is
    // replaced here.
    for (const std::string& a : GetParam().arguments)
        args.push_back(a == "FILE" ? path : a);
    AppFixture app(args);
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    // One column without a header is read from its first line on, so the 3 is a value and not a
    // name.
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{3, 1, 4, 1, 5}));
    EXPECT_EQ(viewClassOf(app.ActiveView()), GetParam().viewClass);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "data.csv");
}

// The option may stand before or after the file, take its value as the next argument or after an
// equals sign, and be followed by a double dash. A file alone opens in the same view as "data".
INSTANTIATE_TEST_SUITE_P(
    Switches, CsvCommandLine,
    ::testing::Values(CommandLineCase{"FileAlone", {"FILE"}, "CVistrelView"},
                      CommandLineCase{"Lines", {"--view", "lines", "FILE"}, "CLinesMarkersView"},
                      CommandLineCase{"ColumnsAfterTheFile", {"FILE", "--view", "columns"}, "CColumnChartView"},
                      CommandLineCase{"BarsJoined", {"--view=bars", "FILE"}, "CBarChartView"},
                      CommandLineCase{"Data", {"--view", "data", "FILE"}, "CVistrelView"},
                      CommandLineCase{"AfterDoubleDash", {"--view", "bars", "--", "FILE"}, "CBarChartView"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCommandLine {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class CsvBadCommandLine : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(CsvBadCommandLine, IsRefusedWithAMessageAndOpensNothing)
{
    QTemporaryDir files;
    const std::string path = (files.path() + "/data.csv").toStdString();
    WriteBytes(path, "1\n2\n");
    std::vector<std::string> args;
    for (const std::string& a : GetParam().arguments)
        args.push_back(a == "FILE" ? path : a);
    // The refusal comes while the fixture starts the program, so the recorder has to be there
    // first.
    MessageBoxRecorder boxes;
    AppFixture app(args);
    EXPECT_FALSE(app.started);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].toStdString(), GetParam().message);
    EXPECT_EQ(app.ActiveDocument(), nullptr);
}

// An option's value counts as lacking only when no argument follows: {"FILE", "--view"} asks for a
// value, while {"--view", "", "FILE"} has one that is refused. A count below 1, such as 0, and one
// that is no number, such as "ten", get the same message as a missing count.
INSTANTIATE_TEST_SUITE_P(
    Switches, CsvBadCommandLine,
    ::testing::Values(
        BadCommandLine{"UnknownView", {"--view", "pie", "FILE"}, "Unknown view \"pie\": choose data, lines, columns, bars."},
        BadCommandLine{"ViewWithoutValue", {"FILE", "--view"}, "The option --view needs a value: data, lines, columns, bars."},
        BadCommandLine{"UnknownOption", {"--colour", "FILE"}, "Unknown option --colour."},
        BadCommandLine{"FollowWithoutFile", {"--follow"}, "The option --follow needs a file to follow."},
        BadCommandLine{"FitWithoutFile", {"--fit"}, "The options --fit and --last need a file."},
        BadCommandLine{"LastWithoutFile", {"--last", "100"}, "The options --fit and --last need a file."},
        BadCommandLine{"LastWithoutCount", {"FILE", "--last"}, "The option --last needs a count of values from 1."},
        BadCommandLine{"LastOfNone", {"--last", "0", "FILE"}, "The option --last needs a count of values from 1."},
        BadCommandLine{"LastNotANumber", {"--last=ten", "FILE"}, "The option --last needs a count of values from 1."},
        BadCommandLine{"ViewWithoutFile", {"--view", "bars"}, "The options --view and --column need a file."},
        // An empty value is the option's value, refused as it is, not the next argument's.
        BadCommandLine{"EmptyView", {"--view", "", "FILE"}, "Unknown view \"\": choose data, lines, columns, bars."},
        BadCommandLine{"EmptyJoinedView", {"--view=", "FILE"}, "Unknown view \"\": choose data, lines, columns, bars."},
        BadCommandLine{"EmptyColumn", {"--column", "", "FILE"}, "The option --column needs a column's name or number."},
        BadCommandLine{"EmptyFileName", {"FILE", ""}, "An empty argument is no file name."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvDocument, ABadCellIsRefusedNamingTheFileLineAndCellAndNothingOpens)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path("bad.csv");
    WriteBytes(path, "1\n2\n1.5\n");
    // Counted after the start, so the check below shows that the refused open neither added a
    // window nor took one away.
    const std::size_t frames = app.MainFrame()->GetChildFrames().size();
    MessageBoxRecorder boxes;
    EXPECT_EQ(app.App().OpenDocumentFile(path), nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // Lines and cells are counted from 1: "1.5" is the third line's only cell.
    EXPECT_EQ(boxes.Texts()[0].toStdString(), "bad.csv, line 3, cell 1: \"1.5\" is not a whole number.");
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), frames);
}

TEST(CsvDocument, FileOpensFifthFilterListsCsvAndTextFiles)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path("values.txt");
    WriteBytes(path, "7\n8\n");
    QStringList patterns;
    QString shown;
    // This runs while the command below waits in its dialog, so the dialog can be inspected and
    // then accepted from here.
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(combo, nullptr);
        // The CSV filter, after the kinds' own.
        const int csv = 4 + int(LaterKinds().size());
        // The index counts from 0. With no later kinds it is 4, the fifth entry, so the box must
        // hold at least 5.
        ASSERT_GE(combo->count(), csv + 1);
        combo->setCurrentIndex(csv);
        // Setting the index in code doesn't emit this signal as a user's choice does, and the file
        // dialog changes its name filter on it.
        emit combo->activated(csv);
        shown = combo->currentText();
        // The model's filters show what the dialog really lists, beyond the text in the box.
        if (auto* model = dialog->findChild<QFileSystemModel*>())
            patterns = model->nameFilters();
        dialog->selectFile(QString::fromStdString(path));
        // QFileDialog::accept is protected, while the virtual QDialog::accept is public, so the
        // call goes through the base class and still reaches the override.
        static_cast<QDialog*>(dialog)->accept();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_OPEN);
    EXPECT_EQ(shown, "CSV files (*.csv;*.txt;*.tsv;*.tab;*.dat)");
    EXPECT_EQ(patterns, QStringList({"*.csv", "*.txt", "*.tsv", "*.tab", "*.dat"}));
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(viewClassOf(app.ActiveView()), "CVistrelView");
}

// What the Save As dialog offered and proposed; it then saves under target.
struct SaveAsSeen {
    QStringList filters;
    // The filter in the box when the dialog opened, before the target is chosen.
    QString selected;
    // The file name alone, without its folder.
    QString proposed;
};

// Runs Save As once and returns what the dialog showed. The callback fills the local result by
// reference, which works because the command returns only after the dialog has closed. The filter
// in the box is left as it is, so the format follows from the extension of target alone.
SaveAsSeen saveAs(AppFixture& app, const std::string& target)
{
    SaveAsSeen seen;
    ModalAnswerer::AnswerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i)
            seen.filters << combo->itemText(i);
        seen.selected = combo->currentText();
        // value(0) gives an empty string for an empty list, so a dialog that proposes nothing
        // leaves the name empty.
        seen.proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(QString::fromStdString(target));
        static_cast<QDialog*>(dialog)->accept();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_SAVE_AS);
    return seen;
}

TEST(CsvDocument, SaveAsOffersTheFourKindsAndCsvAndTheExtensionChoosesTheFormat)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path("table.csv");
    WriteBytes(path, "X,Y\n1,5\n2,7\n");
    // The cast gives null both for a failed open and for a document of another class, so the next
    // check covers the two.
    CVistrelDoc* doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(doc, nullptr);

    // A CSV document is proposed as itself, under the CSV filter.
    const SaveAsSeen first = saveAs(app, app.Path("copy.dv"));
    EXPECT_EQ(first.filters, QStringList({"Data View Files (*.dv)", "Lines And Markers (*.lm)", "Column Chart (*.cc)",
                                          "Bar Chart (*.bc)"})
                                 + LaterKindsFilters()
                                 + QStringList({"CSV files (*.csv;*.txt;*.tsv;*.tab;*.dat)", "All Files (*)"}));
    EXPECT_EQ(first.selected.toStdString(), "CSV files (*.csv;*.txt;*.tsv;*.tab;*.dat)");
    EXPECT_EQ(first.proposed.toStdString(), "table.csv");
    // Saved as .dv: the document file format, and the document now lives there.
    EXPECT_EQ(ReadBytes(app.Path("copy.dv")), DocumentBytes({5, 7}));
    // Save As moves the document to the new path, and from here the next dialog starts from
    // copy.dv and its filter.
    EXPECT_EQ(doc->GetPathName(), app.Path("copy.dv"));

    const SaveAsSeen second = saveAs(app, app.Path("back.csv"));
    EXPECT_EQ(second.selected.toStdString(), "Data View Files (*.dv)");
    EXPECT_EQ(second.proposed.toStdString(), "copy.dv");
    // The X column counts the values from 1, so the series 5, 7 becomes the rows 1,5 and 2,7 under
    // the header.
    EXPECT_EQ(ReadBytes(app.Path("back.csv")), "X,Y\n1,5\n2,7\n");
    // And Save writes that kind again.
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.SetAt(1, 8); });
    ASSERT_TRUE(doc->DoFileSave());
    EXPECT_EQ(ReadBytes(app.Path("back.csv")), "X,Y\n1,5\n2,8\n");
    // The edit reached back.csv only; the file saved before it keeps the old 7 and is no longer
    // tied to the document.
    EXPECT_EQ(ReadBytes(app.Path("copy.dv")), DocumentBytes({5, 7}));
}

TEST(CsvDocument, AChangedCsvFileReloadsAndIsCheckedBeforeSave)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path("live.csv");
    WriteBytes(path, "1\n2\n");
    CVistrelDoc* doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(doc, nullptr);
    QProcess writer;
    // Another process writes a file beside the table and moves it over the old one, so the path
    // never shows a half-written table, and the change is not one of the program's own saves.
    writer.start("sh", {"-c", QString::fromStdString("printf '4\\n5\\n6\\n' > " + path + ".tmp && mv " + path + ".tmp " + path)});
    ASSERT_TRUE(writer.waitForFinished(10000));
    QElapsedTimer timer;
    timer.start();
    // The reload is carried out from the event loop, so the loop has to turn here. The wait ends
    // as soon as the size goes from 2 to 3, or after 3 seconds, when the check below fails.
    while (doc->Series().GetSize() != 3 && timer.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{4, 5, 6}));
    // Values taken from the disk are not an edit, so there is nothing to save after a reload.
    EXPECT_FALSE(doc->IsModified());

    // Changed again behind an edit: Save asks before writing over it.
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.SetAt(0, 9); });
    WriteBytes(path + ".tmp", "7\n");
    // The test turns no event loop between this rename and the save, so Save itself has to find
    // that the file has changed.
    ASSERT_EQ(::rename((path + ".tmp").c_str(), path.c_str()), 0);
    // No is the answer to the question, so the save must report failure and leave the other
    // writer's 7 in place.
    MessageBoxRecorder boxes(QMessageBox::No);
    EXPECT_FALSE(doc->DoFileSave());
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts()[0].toStdString(), path + " has been changed on disk since it was opened. Save anyway?");
    EXPECT_EQ(ReadBytes(path), "7\n");
}

// --fit opens the chart in the fitted layout; a data list has none and opens as ever.
TEST(CsvDocument, FitOnTheCommandLineOpensTheChartFitted)
{
    QTemporaryDir files;
    const std::string path = (files.path() + "/counts.csv").toStdString();
    WriteBytes(path, "3\n1\n4\n1\n5\n");
    // Each turn starts the program afresh and shuts it down at the end of the loop body, so no
    // layout carries over from one kind to the next.
    for (const char* kind : {"lines", "columns", "bars"}) {
        AppFixture app({"--fit", "--view", kind, path});
        ASSERT_TRUE(app.started);
        auto* chart = dynamic_cast<CChartView*>(app.ActiveView());
        ASSERT_NE(chart, nullptr) << kind;
        EXPECT_TRUE(chart->IsFitted()) << kind;
    }
    // Without --view the file opens as a data list, and --fit must not keep the program from
    // starting.
    AppFixture app({"--fit", path});
    ASSERT_TRUE(app.started);
    EXPECT_EQ(viewClassOf(app.ActiveView()), "CVistrelView");
}

TEST(CsvDocument, ColumnChosenOnTheCommandLineAndAFileThatSavingWouldCut)
{
    QTemporaryDir files;
    const std::string path = (files.path() + "/sensor.csv").toStdString();
    const std::string log = "time,temp,humidity\n1,20,55\n2,21,54\n";
    WriteBytes(path, log);
    AppFixture app({"--column", "temp", "--view", "bars", path});
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    // The column is picked by its header name; the time and humidity cells don't enter the series.
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{20, 21}));
    EXPECT_EQ(viewClassOf(app.ActiveView()), "CBarChartView");
    // A value changed in place changes its cell alone.
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.SetAt(0, 30); });
    ASSERT_TRUE(doc->DoFileSave());
    // Only the 20 of the first row has become 30. The number of values is unchanged, so each one
    // still has its row and the other columns are kept.
    const std::string saved = "time,temp,humidity\n1,30,55\n2,21,54\n";
    EXPECT_EQ(ReadBytes(path), saved);
    // A value added would need the other columns' cells: Save says so and writes nothing.
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.Add(22); });
    {
        // The recorder lives in this block only and is gone before the Save As below, whose dialog
        // has an answer of its own.
        MessageBoxRecorder boxes;
        EXPECT_FALSE(doc->DoFileSave());
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].toStdString(),
                  "Saving over sensor.csv would lose the columns time, humidity beside the values added, which Vistrel "
                  "does not keep. Save the series under another name with Save As.");
    }
    EXPECT_EQ(ReadBytes(path), saved);
    // After a refused save the added value exists only in memory, so the document must still count
    // as modified.
    EXPECT_TRUE(doc->IsModified());
    // Save As proposes a name of its own; under it the series is a table of its own, which
    // Save then keeps.
    const std::string other = (files.path() + "/sensor-temp.csv").toStdString();
    // The proposal joins the file's name and the column's, sensor and temp, which keeps it from
    // pointing at the table that must not be overwritten.
    EXPECT_EQ(saveAs(app, other).proposed.toStdString(), "sensor-temp.csv");
    EXPECT_EQ(doc->GetPathName(), other);
    // The new file holds the edited 30, the 21 and the added 22, with X counted from 1 and none of
    // the other columns.
    EXPECT_EQ(ReadBytes(other), "X,Y\n1,30\n2,21\n3,22\n");
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.Add(23); });
    // The same kind of edit that was refused above now saves, because this table has no other
    // columns whose cells would be lacking.
    ASSERT_TRUE(doc->DoFileSave());
    EXPECT_EQ(ReadBytes(other), "X,Y\n1,30\n2,21\n3,22\n4,23\n");

}

// --column is the term of the open of the file the command line names, not of later ones:
// another table opened from the window asks for its column.
TEST(CsvDocument, TheCommandLinesColumnAppliesToItsFileAlone)
{
    QTemporaryDir files;
    const std::string named = (files.path() + "/named.csv").toStdString();
    const std::string later = (files.path() + "/later.csv").toStdString();
    WriteBytes(named, "time,temp,humidity\n1,20,55\n");
    WriteBytes(later, "time,temp,humidity\n1,30,56\n");
    AppFixture app({"--column", "temp", named});
    ASSERT_TRUE(app.started);
    // Set only if a dialog with a list came up. Had the column been kept from the start, later.csv
    // would open at once and this would stay false.
    bool asked = false;
    ModalAnswerer::AnswerNext([&asked](QWidget* modal) {
        asked = modal->findChild<QListWidget*>() != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    // Rejecting the column list cancels the open, which gives null like a failed one.
    EXPECT_EQ(app.App().OpenDocumentFile(later), nullptr);
    EXPECT_TRUE(asked);
}

// A table of several columns opened without --column lists its columns: the one chosen
// opens as --column would name it, Cancel opens nothing and says nothing.
TEST(CsvDocument, ATableOpenedInTheWindowAsksForItsColumn)
{
    QTemporaryDir files;
    const std::string path = (files.path() + "/sensor.csv").toStdString();
    WriteBytes(path, "time,temp,humidity\n1,20,55\n2,21,54\n");
    QStringList listed;
    // Makes the answer for one column dialog: it notes the columns listed, then picks the given
    // row, or cancels for a negative one. The row is captured by value because the answer is used
    // after this function has returned; the list belongs to the test and outlives it.
    const auto choose = [&listed](int row) {
        return [&listed, row](QWidget* modal) {
            auto* list = modal->findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            // Emptied each time, so that it holds the columns of the last dialog only.
            listed.clear();
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            if (row < 0) {
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            list->setCurrentRow(row);
            static_cast<QDialog*>(modal)->accept();
        };
    };
    {
        // The command line without --column.
        MessageBoxRecorder boxes;
        // The file is opened while the fixture starts, so the answer has to be waiting before
        // that.
        ModalAnswerer::AnswerNext(choose(-1));
        AppFixture cancelled({path});
        // The only file was cancelled, so the program doesn't start, and it shows no message,
        // since the user made that choice.
        EXPECT_FALSE(cancelled.started);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(listed, QStringList({"time", "temp", "humidity"}));
    }
    ModalAnswerer::AnswerNext(choose(2));
    AppFixture app({path});
    ASSERT_TRUE(app.started);
    ASSERT_NE(app.ActiveDocument(), nullptr);
    // Row 2 is humidity, counted from 0, which gives 55 and 54.
    EXPECT_EQ(ValuesOf(app.ActiveDocument()->Series()), (std::vector<std::int32_t>{55, 54}));
    app.ActiveDocument()->OnCloseDocument();
    AppFixture::ProcessEvents();
    // File Open, a drop and a recent file open through the same door.
    const std::string other = app.Path("frame.csv");
    // The first header cell is empty and is listed as "Column 1", by its position. Row 1 is
    // therefore the column named 0, with the values 5 and 7.
    WriteBytes(other, ",0,1\n0,5,6\n1,7,8\n");
    ModalAnswerer::AnswerNext(choose(1));
    CDocument* doc = app.App().OpenDocumentFile(other);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(listed, QStringList({"Column 1", "0", "1"}));
    EXPECT_EQ(ValuesOf(dynamic_cast<CVistrelDoc*>(doc)->Series()), (std::vector<std::int32_t>{5, 7}));
}

// A table whose last save did not finish says where its old bytes are once, not again
// when it is read a second time for the column chosen.
TEST(CsvDocument, ATableThatAsksForItsColumnSaysOnceThatItsSaveDidNotFinish)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path("torn.csv");
    WriteBytes(path, "time,temp,humidity\n1,20,55\n2,21,54\n");
    // A backup left beside the table and carrying its name is what makes the open report an
    // unfinished save.
    WriteBytes(app.Path(".torn.csv.vistrel-backup-Ab12Cd"), "time,temp,humidity\n1,20,55\n");
    // The boxes are recorded and answered as they come; the column list, whenever it shows.
    MessageBoxRecorder boxes;
    QTimer chooser;
    chooser.setInterval(5);
    // Only a visible modal with a list is answered here. A message box has none and is left to the
    // recorder, so it doesn't matter which of the two comes first.
    QObject::connect(&chooser, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* list = modal != nullptr && modal->isVisible() ? modal->findChild<QListWidget*>() : nullptr;
        if (list == nullptr)
            return;
        list->setCurrentRow(1);
        static_cast<QDialog*>(modal)->accept();
    });
    chooser.start();
    auto* doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{20, 21}));
    // The table is read once to list the columns and again for the one chosen, so a second box
    // would mean that the notice was repeated.
    ASSERT_EQ(boxes.Texts().size(), 1u) << boxes.Texts().back().toStdString();
    EXPECT_TRUE(boxes.Texts()[0].contains("did not finish")) << boxes.Texts()[0].toStdString();
}

TEST(CsvDocument, RecentFilesAndNamesThatAreNotUtf8)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    // The byte E9 begins a longer sequence in UTF-8 and a full stop can't continue it, so this
    // name is not valid UTF-8 and is lost if it passes through such a conversion.
    const std::string path = app.Path("caf\xe9.csv");
    WriteBytes(path, "2\n4\n");
    CVistrelDoc* doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{2, 4}));
    ASSERT_FALSE(app.App().GetRecentFileList()->Entries().empty());
    // The newest file comes first, and its entry must match the path byte for byte to open the
    // same file again.
    EXPECT_EQ(app.App().GetRecentFileList()->Entries().front(), path);
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.Add(6); });
    ASSERT_TRUE(doc->DoFileSave());
    // A file of one bare column takes an added value as a new line and gets no header or X column.
    EXPECT_EQ(ReadBytes(path), "2\n4\n6\n");
    // The document is closed first, since otherwise the active one below could be this one, still
    // open, and would prove nothing about the recent entry.
    doc->OnCloseDocument();
    AppFixture::ProcessEvents();
    // The recent entry opens it again, as CSV.
    app.MainFrame()->ExecuteCommand(ID_FILE_MRU_FILE1);
    ASSERT_NE(app.ActiveDocument(), nullptr);
    // The 6 is there only if the entry led to the file as it was last saved.
    EXPECT_EQ(ValuesOf(app.ActiveDocument()->Series()), (std::vector<std::int32_t>{2, 4, 6}));
}

} // namespace
