// SPDX-License-Identifier: GPL-3.0-or-later
// A document whose file another program changes: unmodified, it reloads and every window
// shows the file; modified, the program asks once whether to reload; a removed file leaves
// it open and modified; the program's own saves change nothing. The writers are real
// second processes (cp, mv, rm, truncate) working on real files.
#include "document/VistrelDoc.h"
#include "framework/documents/DocFileWatcher.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/EditSeries.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ValuesOf.h"
#include "views/SeriesView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <unistd.h>

#include <vector>

namespace {

// Lets the watcher see and settle whatever happened.
void settle() { AppFixture::ProcessEventsUntil([] { return false; }, 3 * CDocFileWatcher::kSettleMs + 100); }

// doc.dv (3, 0, 7) open in a data list and a bar chart.
class FileWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = app.Path("");
        path = app.Path("doc.dv");
        WriteBytes(path, DocumentBytes({3, 0, 7}));
        WriteBytes(app.Path("new.dv"), DocumentBytes({5, 6}));
        doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
        ASSERT_NE(doc, nullptr);
        app.MainFrame()->ExecuteCommand(ID_NEW_BARS_VIEW);
        ASSERT_EQ(doc->GetViews().size(), 2u);
        settle();
    }

    // Whether the document and each of its views hold these values.
    bool everyWindowShows(const std::vector<std::int32_t>& values) const
    {
        if (ValuesOf(doc->Series()) != values)
            return false;
        for (CView* view : doc->GetViews())
            if (ValuesOf(dynamic_cast<CSeriesView*>(view)->Values()) != values)
                return false;
        return true;
    }

    void edit()
    {
        EditSeries(*doc, [](CArray<std::int32_t>& s) { s.SetAt(0, 42); });
    }

    AppFixture app;
    std::string folder;
    std::string path;
    CVistrelDoc* doc = nullptr;
};

struct Writer {
    const char* name;
    const char* command;
};

class UnmodifiedDocumentReloads : public FileWatchTest, public ::testing::WithParamInterface<Writer> {};

TEST_P(UnmodifiedDocumentReloads, EveryWindowShowsTheNewFileAndTheDocumentStaysUnmodified)
{
    MessageBoxRecorder boxes;
    RunShell(folder, GetParam().command);
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowShows({5, 6}); })) << ValuesOf(doc->Series()).size();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(boxes.Texts().empty());
    // The watch is on the new file: a second change of any kind is seen as well.
    WriteBytes(app.Path("third.dv"), DocumentBytes({1, 2, 3, 4}));
    RunShell(folder, "cp third.dv t.tmp && mv t.tmp doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowShows({1, 2, 3, 4}); }));
    RunShell(folder, "cp new.dv doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowShows({5, 6}); }));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(boxes.Texts().empty());
}

const Writer kWriters[] = {
    {"RewrittenInPlace", "cp new.dv doc.dv"},
    {"ReplacedByRename", "cp new.dv t.tmp && mv t.tmp doc.dv"},
    {"RemovedAndWrittenAgain", "rm doc.dv && cp new.dv doc.dv"},
    {"TruncatedThenAppendedTo", "truncate -s 0 doc.dv && cat new.dv >> doc.dv"},
};

INSTANTIATE_TEST_SUITE_P(Writers, UnmodifiedDocumentReloads, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileWatchTest, AModifiedDocumentIsAskedOnceAndNoKeepsItAsItIs)
{
    edit();
    MessageBoxRecorder boxes(QMessageBox::No);
    RunShell(folder, "cp new.dv t.tmp && mv t.tmp doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return !boxes.Texts().empty(); }));
    EXPECT_EQ(boxes.Texts()[0].toStdString(), CDocFileWatcher::ReloadQuestion(path));
    EXPECT_EQ(boxes.Texts()[0].toStdString(), path + " has been changed on disk. Reload it and lose your changes?");
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{42, 0, 7}));
    EXPECT_TRUE(doc->IsModified());
    // The application active again, or the folder touched again: no second question.
    RunShell(folder, "touch other.txt");
    QApplication::setActiveWindow(nullptr);
    settle();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{42, 0, 7}));
    // The check before Save still stands.
    EXPECT_FALSE(doc->DoFileSave());
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1].toStdString(), path + " has been changed on disk since it was opened. Save anyway?");
    EXPECT_EQ(ReadBytes(path), DocumentBytes({5, 6}));
    // Asked once: a further change asks nothing until the document is saved.
    RunShell(folder, "cp doc.dv t.tmp && printf 'x' >> t.tmp && mv t.tmp doc.dv");
    settle();
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{42, 0, 7}));
}

TEST_F(FileWatchTest, YesReloadsAndDropsTheChanges)
{
    edit();
    MessageBoxRecorder boxes(QMessageBox::Yes);
    RunShell(folder, "cp new.dv doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowShows({5, 6}); }));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(doc->IsModified());
    // The file is the document's again: saving asks nothing.
    edit();
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(ReadBytes(path), DocumentBytes({42, 6}));
}

TEST_F(FileWatchTest, ARemovedFileLeavesTheDocumentOpenAndModified)
{
    MessageBoxRecorder boxes(QMessageBox::No);
    RunShell(folder, "rm doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return doc->IsModified() != FALSE; }));
    EXPECT_TRUE(everyWindowShows({3, 0, 7}));
    EXPECT_TRUE(boxes.Texts().empty());
    // Another file under the name later is a change to a modified document: asked.
    RunShell(folder, "cp new.dv doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return !boxes.Texts().empty(); }));
    EXPECT_EQ(boxes.Texts()[0].toStdString(), CDocFileWatcher::ReloadQuestion(path));
    EXPECT_TRUE(everyWindowShows({3, 0, 7}));
}

// The values changed in memory only: a reload would put the file's back.
class OwnSaves : public FileWatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OwnSaves, TriggerNoReloadWhetherRenamedOrRewrittenInPlace)
{
    if (GetParam()) {
        // The new link changes the file's change time: the document reads it again first.
        ASSERT_EQ(::link(path.c_str(), app.Path("second-name.dv").c_str()), 0);
        std::string error;
        ASSERT_TRUE(doc->ReadFromFile(path, error)) << error;
    }
    MessageBoxRecorder boxes;
    for (int round = 0; round < 3; ++round) {
        edit();
        EditSeries(*doc, [round](CArray<std::int32_t>& s) { s.SetAt(1, round); });
        ASSERT_TRUE(doc->DoFileSave());
        CArray<std::int32_t> unsaved = doc->Series();
        unsaved.SetAt(2, 99);  // not in the file
        doc->SetSeries(std::move(unsaved));
        settle();
        EXPECT_EQ(doc->Series()[2], 99) << "reloaded after its own save, round " << round;
        EXPECT_FALSE(doc->IsModified());
    }
    EXPECT_TRUE(boxes.Texts().empty());
    // Save As to another name watches the new file.
    ASSERT_TRUE(doc->DoSave(app.Path("other.dv")));
    RunShell(folder, "cp new.dv other.dv");
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowShows({5, 6}); }));
}

INSTANTIATE_TEST_SUITE_P(Paths, OwnSaves, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InPlace" : "ByRename"; });

// The modified flag means the user's edits only: a reload that failed leaves the
// document unmodified but out of step with its file, the next readable change reloads it
// without a word, and closing it asks nothing.
struct Unreadable {
    const char* name;
    const char* file;     // the document's file, written first with 3, 0, 7
    std::string bad;      // what the other program writes, twice
    std::string good;     // what it writes last
    std::vector<std::int32_t> goodValues;
};

class UnreadableFile : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableFile, IsReportedOnceAndLeavesTheDocumentUnmodifiedTillAGoodChangeReloadsIt)
{
    const Unreadable& c = GetParam();
    AppFixture app;
    const std::string folder = app.Path("");
    const std::string path = app.Path(c.file);
    WriteBytes(path, std::string(c.file).ends_with(".csv") ? std::string("3\n0\n7\n") : DocumentBytes({3, 0, 7}));
    WriteBytes(app.Path("bad"), c.bad);
    WriteBytes(app.Path("good"), c.good);
    auto* doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(doc, nullptr);
    settle();
    MessageBoxRecorder boxes;
    RunShell(folder, std::string("cp bad ") + c.file);
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return !boxes.Texts().empty(); }));
    EXPECT_NE(boxes.Texts()[0].toStdString().find(c.file), std::string::npos) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[0].endsWith("The document keeps what it showed.")) << boxes.Texts()[0].toStdString();
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{3, 0, 7}));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->IsInStepWithFile());
    // Still unreadable, written again: nothing more to say.
    RunShell(folder, std::string("cat bad >> ") + c.file);
    settle();
    settle();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    // A readable file: reloaded without a question, in step again.
    RunShell(folder, std::string("cp good t.tmp && mv t.tmp ") + c.file);
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return ValuesOf(doc->Series()) == c.goodValues; }));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->IsInStepWithFile());
    EXPECT_EQ(boxes.Texts().size(), 1u);
    // Closing asks nothing.
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

const Unreadable kUnreadable[] = {
    // A count of 5 and one value: it ends too soon.
    {"DocumentFileEndingTooSoon", "doc.dv", std::string("\x05\0\0\0\x01\0\0\0", 8), DocumentBytes({5, 6}), {5, 6}},
    {"CsvWithAWordForAValue", "doc.csv", "1\nabc\n", "5\n6\n", {5, 6}},
};

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFile, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// Questions whose Yes throws something away: Return and Escape both answer No.
struct DestructiveQuestion {
    const char* name;
    Qt::Key key;
};

class DestructiveQuestions : public FileWatchTest, public ::testing::WithParamInterface<DestructiveQuestion> {};

TEST_P(DestructiveQuestions, AnswerNoToReturnAndEscape)
{
    edit();
    std::vector<std::string> asked;
    std::vector<bool> noIsDefault;
    const Qt::Key key = GetParam().key;
    const auto answer = [&asked, &noIsDefault, key](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        asked.push_back(box->text().toStdString());
        noIsDefault.push_back(box->defaultButton() == box->button(QMessageBox::No));
        QTest::keyClick(box, key);
    };
    ModalAnswerer::AnswerNext(answer);
    RunShell(folder, "cp new.dv t.tmp && mv t.tmp doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return asked.size() == 1; }));
    AppFixture::ProcessEvents();
    EXPECT_EQ(asked[0], CDocFileWatcher::ReloadQuestion(path));
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{42, 0, 7}));
    EXPECT_TRUE(doc->IsModified());
    // The save that would write over the other program's file.
    ModalAnswerer::AnswerNext(answer);
    EXPECT_FALSE(doc->DoFileSave());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], path + " has been changed on disk since it was opened. Save anyway?");
    EXPECT_EQ(ReadBytes(path), DocumentBytes({5, 6}));
    EXPECT_EQ(noIsDefault, (std::vector<bool>{true, true}));
}

INSTANTIATE_TEST_SUITE_P(Keys, DestructiveQuestions,
                         ::testing::Values(DestructiveQuestion{"Return", Qt::Key_Return},
                                           DestructiveQuestion{"Escape", Qt::Key_Escape}),
                         [](const auto& info) { return std::string(info.param.name); });

// A burst of changes from another program while the question is open: one question, and
// its answer covers them all.
struct Burst {
    const char* name;
    const char* step;  // one change, run 100 times 10 ms apart
};

class ChangeBursts : public FileWatchTest, public ::testing::WithParamInterface<Burst> {};

TEST_P(ChangeBursts, AskAModifiedDocumentOnce)
{
    edit();
    QProcess writer;
    writer.setWorkingDirectory(QString::fromStdString(folder));
    int shown = 0;
    // No is pressed once the writer is done, so that its changes come while the box is open.
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        if (!box->property("counted").toBool()) {
            box->setProperty("counted", true);
            ++shown;
        }
        if (writer.state() == QProcess::NotRunning)
            box->button(QMessageBox::No)->click();
    });
    answerer.start();
    writer.start("sh", {"-c", QString("for i in $(seq 100); do %1; sleep 0.01; done").arg(GetParam().step)});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return writer.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(writer.exitCode(), 0);
    settle();
    settle();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{42, 0, 7}));
    EXPECT_TRUE(doc->IsModified());
}

const Burst kBursts[] = {
    {"RenamedOver", "cp new.dv t.tmp && printf \"$i\" >> t.tmp && mv t.tmp doc.dv"},
    {"RewrittenInPlace", "cp new.dv doc.dv && printf \"$i\" >> doc.dv"},
};

INSTANTIATE_TEST_SUITE_P(Writers, ChangeBursts, ::testing::ValuesIn(kBursts),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of mode, owner or links leaves the bytes as they were: no question, no reload;
// the save, which checks the file as a whole, still asks.
struct MetadataChange {
    const char* name;
    const char* command;
    bool needsRoot;
};

class MetadataChanges : public FileWatchTest, public ::testing::WithParamInterface<MetadataChange> {};

TEST_P(MetadataChanges, AskNothingButTheSaveStillChecks)
{
    if (GetParam().needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "giving a file away takes root";
    edit();
    MessageBoxRecorder boxes(QMessageBox::No);
    RunShell(folder, GetParam().command);
    settle();
    settle();
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].toStdString();
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{42, 0, 7}));
    EXPECT_FALSE(doc->DoFileSave());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].toStdString(), path + " has been changed on disk since it was opened. Save anyway?");
    // Other bytes later are a change again.
    RunShell(folder, "cp new.dv doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return boxes.Texts().size() == 2; }));
    EXPECT_EQ(boxes.Texts()[1].toStdString(), CDocFileWatcher::ReloadQuestion(path));
}

const MetadataChange kMetadataChanges[] = {
    {"Mode", "chmod 600 doc.dv", false},
    {"HardLink", "ln doc.dv second-name.dv", false},
    {"Owner", "chown 4242:4242 doc.dv", true},
};

INSTANTIATE_TEST_SUITE_P(Changes, MetadataChanges, ::testing::ValuesIn(kMetadataChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileWatchTest, AFileBeingWrittenIsReadOnceItIsWhole)
{
    MessageBoxRecorder boxes;
    // Half a file, then the rest a little later, as a slow writer leaves it.
    WriteBytes(app.Path("big.dv"), DocumentBytes({8, 8, 8, 8}));
    RunShell(folder, "head -c 10 big.dv > doc.dv");
    settle();
    RunShell(folder, "cp big.dv doc.dv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowShows({8, 8, 8, 8}); }));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(FileWatchNames, ANameThatIsNotUtf8IsWatchedToo)
{
    AppFixture app;
    const std::string path = app.Path("caf\xe9.dv");
    WriteBytes(path, DocumentBytes({1}));
    auto* doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(doc, nullptr);
    WriteBytes(path + ".tmp", DocumentBytes({2, 3}));
    ASSERT_EQ(::rename((path + ".tmp").c_str(), path.c_str()), 0);
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return doc->Series().GetSize() == 2; }, 3 * CDocFileWatcher::kPollMs));
    EXPECT_FALSE(doc->IsModified());
}

} // namespace
