// SPDX-License-Identifier: GPL-3.0-or-later
// A save over a file that changed on disk since the document read or wrote it asks
// first; No writes nothing and keeps the document modified. Real files, real links,
// another user's file and a second Vistrel process.
#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>

namespace {

bool isLink(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string question(const std::string& path)
{
    return path + " has been changed on disk since it was opened. Save anyway?";
}

void setValues(CVistrelDoc& doc, const std::vector<std::int32_t>& values)
{
    CArray<std::int32_t> series;
    for (std::int32_t v : values)
        series.Add(v);
    doc.SetSeries(std::move(series));
    doc.SetModifiedFlag(TRUE);
}

const std::vector<std::int32_t> kOnDisk{3, 0, 7};
const std::vector<std::int32_t> kEdited{1, 2, 3, 4};

struct DiskChange {
    const char* name;
    // Changes the file at path behind the document's back.
    std::function<void(const std::string& path, const std::string& folder)> change;
};

const DiskChange kChanges[] = {
    {"RewrittenWithOtherBytesOfTheSameLengthLater",
     [](const std::string& path, const std::string&) {
         WriteBytes(path, DocumentBytes({9, 9, 9}));
         const timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 2, 0}};
         utimensat(AT_FDCWD, path.c_str(), later, 0);
     }},
    // As touch -r or rsync -t --inplace leave it: only the change time tells.
    {"RewrittenInPlaceWithTheSameLengthAndItsTimesPutBack",
     [](const std::string& path, const std::string&) {
         struct stat before {};
         stat(path.c_str(), &before);
         {
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             file << DocumentBytes({9, 9, 9});
         }
         const timespec times[2] = {before.st_atim, before.st_mtim};
         utimensat(AT_FDCWD, path.c_str(), times, 0);
     }},
    {"Grown",
     [](const std::string& path, const std::string&) {
         std::ofstream(path, std::ios::binary | std::ios::app) << "more";
     }},
    {"ReplacedByAnotherFile",
     [](const std::string& path, const std::string& folder) {
         WriteBytes(folder + "/theirs.tmp", DocumentBytes({5}));
         rename((folder + "/theirs.tmp").c_str(), path.c_str());
     }},
    {"ReplacedByALinkToAnotherUsersFile",
     [](const std::string& path, const std::string& folder) {
         const std::string victim = folder + "/victim.dv";
         WriteBytes(victim, DocumentBytes({6, 6}));
         // Another user's file where the tests run as root; otherwise it stays ours.
         [[maybe_unused]] const int owned = chown(victim.c_str(), 65534, 100);
         unlink(path.c_str());
         EXPECT_EQ(symlink(victim.c_str(), path.c_str()), 0);
     }},
    {"TurnedIntoALinkToTheSameFile",
     [](const std::string& path, const std::string& folder) {
         rename(path.c_str(), (folder + "/real.dv").c_str());
         EXPECT_EQ(symlink("real.dv", path.c_str()), 0);
     }},
};

struct DiskChangeCase {
    DiskChange change;
    bool saveAnyway;
};

void PrintTo(const DiskChangeCase& c, std::ostream* os) { *os << c.change.name << (c.saveAnyway ? "/Yes" : "/No"); }

// doc.dv (3, 0, 7) open in the application and edited.
class OpenDocumentOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = app.Path("doc.dv");
        folder = app.Path("");
        WriteBytes(path, DocumentBytes(kOnDisk));
        doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
        ASSERT_NE(doc, nullptr);
        setValues(*doc, kEdited);
    }

    AppFixture app;
    std::string path;
    std::string folder;
    CVistrelDoc* doc = nullptr;
};

class DiskChangeTest : public OpenDocumentOnDisk, public ::testing::WithParamInterface<DiskChangeCase> {};

TEST_P(DiskChangeTest, SaveAsksAndNoLeavesTheFileAndTheDocumentAsTheyAre)
{
    const DiskChangeCase& c = GetParam();
    c.change.change(path, folder);
    const std::string changed = ReadBytes(path);
    const bool link = isLink(path);

    MessageBoxRecorder boxes(c.saveAnyway ? QMessageBox::Yes : QMessageBox::No);
    const BOOL saved = doc->DoFileSave();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].toStdString(), question(path));
    EXPECT_EQ(saved != FALSE, c.saveAnyway);
    EXPECT_EQ(doc->IsModified() != FALSE, !c.saveAnyway);
    EXPECT_EQ(ReadBytes(path), c.saveAnyway ? DocumentBytes(kEdited) : changed);
    EXPECT_EQ(isLink(path), link);
    if (c.saveAnyway) {
        // The file is now the document's own again: the next save asks nothing.
        setValues(*doc, {8});
        EXPECT_TRUE(doc->DoFileSave());
        EXPECT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(ReadBytes(path), DocumentBytes({8}));
    }
}

std::vector<DiskChangeCase> everyChangeAndAnswer()
{
    std::vector<DiskChangeCase> cases;
    for (const DiskChange& change : kChanges)
        for (bool yes : {false, true})
            cases.push_back({change, yes});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Changes, DiskChangeTest, ::testing::ValuesIn(everyChangeAndAnswer()),
                         [](const auto& info) {
                             return std::string(info.param.change.name) + (info.param.saveAnyway ? "_Yes" : "_No");
                         });

// With a second hard link, each save rewrites the file in place.
class UnchangedOnDisk : public OpenDocumentOnDisk, public ::testing::WithParamInterface<bool> {};

TEST_P(UnchangedOnDisk, SavesOneAfterAnotherAskNothingWhetherRenamedOrRewrittenInPlace)
{
    if (GetParam()) {
        // A second name for the file makes each save rewrite it in place. It changes the
        // file's change time, so the document reads the file again.
        ASSERT_EQ(::link(path.c_str(), (folder + "/second-name.dv").c_str()), 0);
        std::string error;
        ASSERT_TRUE(doc->ReadFromFile(path, error)) << error;
    }
    MessageBoxRecorder boxes;
    for (int round = 0; round < 3; ++round) {
        setValues(*doc, {round, round});
        EXPECT_TRUE(doc->DoFileSave());
        EXPECT_EQ(ReadBytes(path), DocumentBytes({round, round}));
    }
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, UnchangedOnDisk, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RewrittenInPlace" : "Renamed"; });

TEST_F(OpenDocumentOnDisk, SavingUnderAnotherNameAsksNothingWhateverBecameOfTheOldFile)
{
    WriteBytes(path + ".new", DocumentBytes({5}));
    rename((path + ".new").c_str(), path.c_str());

    MessageBoxRecorder boxes;
    EXPECT_TRUE(doc->DoSave(app.Path("copy.dv")));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(ReadBytes(app.Path("copy.dv")), DocumentBytes(kEdited));
    EXPECT_EQ(ReadBytes(path), DocumentBytes({5}));
}

// The second Vistrel of the two-instance test: run by that test in a process of its own,
// it opens the file named in VISTREL_SHARED_FILE, says "opened", waits for "save" on its
// input, edits and saves, answering No to any question, and reports what happened.
TEST(DiskChangeSecondInstance, DISABLED_OpensEditsAndSavesWhenTold)
{
    const char* shared = std::getenv("VISTREL_SHARED_FILE");
    ASSERT_NE(shared, nullptr);
    AppFixture app({shared});
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    std::cout << "opened" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    setValues(*doc, {2, 2});
    QString asked;
    ModalAnswerer::AnswerNext([&asked](QWidget* modal) {
        asked = ModalAnswerer::MessageText(modal);
        ModalAnswerer::PressButton(modal, "No");
    });
    const BOOL saved = doc->DoFileSave();
    std::cout << "asked: " << asked.toStdString() << "\nsaved: " << saved << "\nmodified: " << doc->IsModified()
              << std::endl;
}

TEST(DiskChangeTwoInstances, TheLastOfTwoProgramsToSaveIsAskedAndNoKeepsTheFirstOnesFile)
{
    AppFixture app;
    const std::string path = app.Path("shared.dv");
    WriteBytes(path, DocumentBytes(kOnDisk));
    auto* doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(doc, nullptr);

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VISTREL_SHARED_FILE", QString::fromStdString(path));
    second.setProcessEnvironment(env);
    second.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests",
                  "--gtest_filter=DiskChangeSecondInstance.DISABLED_OpensEditsAndSavesWhenTold"});
    QByteArray output;
    while (!output.contains("opened\n") && second.waitForReadyRead(30000))
        output += second.readAllStandardOutput();
    ASSERT_TRUE(output.contains("opened\n")) << output.toStdString();

    // Both have the file open; this one saves first and is asked nothing.
    setValues(*doc, kEdited);
    MessageBoxRecorder boxes;
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_TRUE(boxes.Texts().empty());

    second.write("save\n");
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(30000));
    output += second.readAllStandardOutput();
    EXPECT_TRUE(output.contains(QByteArray::fromStdString("asked: " + question(path) + "\n"))) << output.toStdString();
    EXPECT_TRUE(output.contains("saved: 0\nmodified: 1\n")) << output.toStdString();
    EXPECT_EQ(ReadBytes(path), DocumentBytes(kEdited));
}

} // namespace
