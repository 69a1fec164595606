// SPDX-License-Identifier: GPL-3.0-or-later
// Real faults on the way to and from the disk: each save that fails leaves the old file
// byte for byte and the document as it was; each open that fails opens nothing and
// leaves the open documents alone; every failure says which file and why.
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "tests/support/AppFixture.h"
#include "tests/support/EditSeries.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ValuesOf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QProcess>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

namespace {

std::string bytesOf(const std::vector<std::int32_t>& values)
{
    std::string out;
    auto put = [&out](std::int32_t v) {
        const auto u = std::uint32_t(v);
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(char((u >> shift) & 0xFF));
    };
    put(std::int32_t(values.size()));
    for (std::int32_t v : values)
        put(v);
    return out;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes of a regular file; nothing for a folder, a pipe or a missing file.
std::optional<std::string> readFile(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QStringList folderListing(const std::string& path)
{
    return QDir(QString::fromStdString(path)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                        QDir::Name);
}

// Lowers the soft limit on the size of any file this process writes, for its lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
};

const std::vector<std::int32_t> kOldValues{3, 0, 7};

// Small file systems mounted for a test, taken away when it ends.
std::vector<std::string> g_mounts;

// Mounts a 64 KiB file system at folder/name and fills it so that 8 KiB stay free: room
// for a small file and its backup, not for a document of 5000 values. Empty when this
// process may not mount.
std::string nearlyFullDisk(const std::string& folder, const std::string& name)
{
    const std::string disk = folder + name;
    mkdir(disk.c_str(), 0755);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        return {};
    g_mounts.push_back(disk);
    writeFile(disk + "/old.dv", bytesOf(kOldValues));
    const std::string filler = disk + "/filler";
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'f');
        while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
        }
    }
    struct stat st {};
    stat(filler.c_str(), &st);
    EXPECT_EQ(truncate(filler.c_str(), std::max<off_t>(0, st.st_size - 8192)), 0);
    return disk + "/old.dv";
}

// Ends the process if a call waits instead of returning: a hang fails loudly.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { alarm(seconds); }
    ~Watchdog() { alarm(0); }
};

// The application with one document opened from old.dv (3, 0, 7), then edited to
// hold many values, so that a save has plenty to write.
class FileFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = app.Path("");
        oldPath = app.Path("old.dv");
        writeFile(oldPath, bytesOf(kOldValues));
        doc = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(oldPath));
        ASSERT_NE(doc, nullptr);
        edit();
    }

    void edit()
    {
        CArray<std::int32_t> series;
        for (int i = 0; i < 5000; ++i)
            series.Add(i % 101);
        doc->EditSeries(std::move(series));
        edited = ValuesOf(doc->Series());
    }

    void TearDown() override
    {
        for (const std::string& disk : g_mounts)
            umount(disk.c_str());
        g_mounts.clear();
    }

    // The document is still the edited, unsaved one at its old place.
    void expectDocumentUnchanged()
    {
        EXPECT_EQ(ValuesOf(doc->Series()), edited);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->GetPathName(), QFileInfo(QString::fromStdString(oldPath)).absoluteFilePath().toStdString());
        EXPECT_EQ(doc->GetTitle(), "old.dv");
    }

    std::size_t documentCount()
    {
        std::size_t n = 0;
        for (const auto& t : app.App().GetDocTemplates())
            n += t->GetDocuments().size();
        return n;
    }

    AppFixture app;
    std::string folder;
    std::string oldPath;
    CVistrelDoc* doc = nullptr;
    std::vector<std::int32_t> edited;
};

struct SaveFault {
    const char* name;
    // Prepares the fault in the folder and returns the path to save under (empty: the
    // fault cannot be made here).
    std::function<std::string(const std::string& folder, const std::string& oldPath)> prepare;
    rlim_t fileSizeLimit;  // 0: no limit
    const char* reason;    // part of the message that says why
    // The target has a second hard link, so the save rewrites it in place instead of
    // renaming a new file over it.
    bool hardLinked = false;
};

void PrintTo(const SaveFault& f, std::ostream* os) { *os << f.name; }

class SaveFaultTest : public FileFaultTest, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(SaveFaultTest, LeavesTheOldFileAndTheDocumentAsTheyWereAndSaysWhy)
{
    const SaveFault& fault = GetParam();
    const std::string target = fault.prepare(folder, oldPath);
    if (target.empty()) {
        GTEST_SKIP() << "this process cannot mount a small file system";
    }
    const std::string targetFolder = QFileInfo(QString::fromStdString(target)).absolutePath().toStdString();
    const std::string link = target + ".link";
    if (fault.hardLinked) {
        ASSERT_EQ(::link(target.c_str(), link.c_str()), 0);
        // The new link changed the file's change time: the document reads it again, so
        // that the save does not ask whether to write over a changed file.
        std::string error;
        ASSERT_TRUE(doc->ReadFromFile(oldPath, error)) << error;
        edit();
    }
    const auto before = folderListing(folder);
    const auto beside = folderListing(targetFolder);
    const auto oldBytes = readFile(target);
    BOOL saved = TRUE;
    MessageBoxRecorder boxes;
    {
        std::optional<FileSizeLimit> limit;
        if (fault.fileSizeLimit != 0)
            limit.emplace(fault.fileSizeLimit);
        saved = target == oldPath ? doc->DoFileSave() : doc->DoSave(target);
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    const QString text = boxes.Texts()[0];
    EXPECT_TRUE(text.contains(QString::fromStdString(target))) << "the whole path is named: " << text.toStdString();
    EXPECT_TRUE(text.contains(fault.reason, Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(readFile(oldPath), bytesOf(kOldValues));
    EXPECT_EQ(readFile(target), oldBytes);
    if (fault.hardLinked) {
        EXPECT_EQ(readFile(link), oldBytes);
    }
    EXPECT_EQ(folderListing(folder), before) << "no temporary file is left behind";
    EXPECT_EQ(folderListing(targetFolder), beside) << "no temporary or backup file is left behind";
    expectDocumentUnchanged();
}

const SaveFault kOverOldFileWithSizeLimit{"FileSizeLimitBelowTheDocument",
                                          [](const std::string&, const std::string& old) { return old; }, 1000,
                                          "too large"};
const SaveFault kOverOldFileHittingSizeLimitLate{"FileSizeLimitHitOnTheLastBytes",
                                                 [](const std::string&, const std::string& old) { return old; },
                                                 4 + 4 * 5000 - 1, "too large"};
const SaveFault kOverFileOnFullDisk{
    "FullDisk", [](const std::string& folder, const std::string&) { return nearlyFullDisk(folder, "disk"); }, 0,
    "no space"};

// A CSV text of the 5000 values on the nearly full disk, beside a small old one: the
// writer's text goes out in pieces, and the piece that does not fit names the cause.
const SaveFault kCsvOnFullDisk{"CsvOnFullDisk",
                               [](const std::string& folder, const std::string&) {
                                   const std::string old = nearlyFullDisk(folder, "disk");
                                   if (old.empty())
                                       return old;
                                   const std::string disk = folder + "disk";
                                   writeFile(disk + "/old.csv", "3\n0\n7\n");
                                   // Room again for the old text's backup, not for the new.
                                   struct stat st {};
                                   stat((disk + "/filler").c_str(), &st);
                                   EXPECT_EQ(truncate((disk + "/filler").c_str(), std::max<off_t>(0, st.st_size - 4096)), 0);
                                   return disk + "/old.csv";
                               },
                               0, "No space left on device"};
const SaveFault kCsvWithSizeLimit{"CsvFileSizeLimit",
                                  [](const std::string& folder, const std::string&) {
                                      writeFile(folder + "old.csv", "3\n0\n7\n");
                                      return folder + "old.csv";
                                  },
                                  1000, "File too large"};

INSTANTIATE_TEST_SUITE_P(
    Renamed, SaveFaultTest,
    ::testing::Values(
        kOverOldFileWithSizeLimit, kOverOldFileHittingSizeLimitLate, kOverFileOnFullDisk, kCsvOnFullDisk,
        kCsvWithSizeLimit,
        SaveFault{"MissingFolder",
                  [](const std::string& folder, const std::string&) { return folder + "gone/new.dv"; }, 0,
                  "no such file"},
        SaveFault{"OntoAFolder",
                  [](const std::string& folder, const std::string&) {
                      const std::string dir = folder + "taken.dv";
                      mkdir(dir.c_str(), 0755);
                      writeFile(dir + "/inside", "kept");
                      return dir;
                  },
                  0, "directory"}),
    [](const auto& info) { return std::string(info.param.name); });

SaveFault hardLinked(SaveFault fault)
{
    fault.hardLinked = true;
    return fault;
}

INSTANTIATE_TEST_SUITE_P(InPlace, SaveFaultTest,
                         ::testing::Values(hardLinked(kOverOldFileWithSizeLimit),
                                           hardLinked(kOverOldFileHittingSizeLimitLate),
                                           hardLinked(kOverFileOnFullDisk), hardLinked(kCsvOnFullDisk),
                                           hardLinked(kCsvWithSizeLimit)),
                         [](const auto& info) { return std::string(info.param.name); });

// A CSV file read with a layout of its own (a header, semicolons) is written back in it:
// on a full disk that write names its cause too, and the old text stays.
TEST_F(FileFaultTest, ACsvWriteBackOnAFullDiskSaysNoSpaceAndKeepsTheOldText)
{
    if (nearlyFullDisk(folder, "disk").empty())
        GTEST_SKIP() << "this process cannot mount a small file system";
    const std::string path = folder + "disk/counts.csv";
    const std::string old = "time;count\n1;3\n2;0\n3;7\n";
    writeFile(path, old);
    auto* csv = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(csv, nullptr);
    ASSERT_TRUE(csv->CsvLayout().has_value());
    EditSeries(*csv, [](CArray<std::int32_t>& s) {
        for (int i = 0; i < 5000; ++i)
            s.Add(i % 101);
    });
    MessageBoxRecorder boxes;
    EXPECT_FALSE(csv->DoFileSave());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].contains("No space left on device")) << boxes.Texts()[0].toStdString();
    EXPECT_EQ(readFile(path), old);
    EXPECT_TRUE(csv->IsModified());
}

TEST_F(FileFaultTest, ASaveWhileAnotherProcessKeepsReplacingTheFileNeverLeavesItTorn)
{
    // The other process puts its own complete file in place, again and again, and checks
    // that every version it reads is one of the two whole files.
    const std::string theirs = app.Path("theirs.bin");
    const std::string ours = app.Path("ours.bin");
    const std::string torn = app.Path("torn");
    writeFile(theirs, bytesOf({9, 9}));
    writeFile(ours, bytesOf(edited));
    QProcess other;
    other.start("bash", {"-c",
                         "cd \"$1\" && while :; do cp theirs.bin swap.tmp && mv -f swap.tmp old.dv;"
                         " for i in 1 2 3; do cmp -s old.dv theirs.bin || cmp -s old.dv ours.bin"
                         " || cp old.dv torn; done; done",
                         "bash", QString::fromStdString(folder)});
    ASSERT_TRUE(other.waitForStarted());
    // Each save finds the file changed on disk and is told to go ahead.
    MessageBoxRecorder boxes(QMessageBox::Yes);
    for (int i = 0; i < 20; ++i) {
        doc->SetModifiedFlag(TRUE);
        const BOOL saved = doc->DoFileSave();
        EXPECT_EQ(doc->IsModified(), !saved);
        const auto now = readFile(oldPath);
        ASSERT_TRUE(now.has_value());
        EXPECT_TRUE(*now == bytesOf(edited) || *now == bytesOf({9, 9})) << "after save " << i;
    }
    other.kill();
    other.waitForFinished();
    EXPECT_FALSE(readFile(torn).has_value()) << "the other process saw a partly written file";
    for (const QString& text : boxes.Texts())
        EXPECT_TRUE(text.endsWith("has been changed on disk since it was opened. Save anyway?")) << text.toStdString();
    EXPECT_EQ(ValuesOf(doc->Series()), edited);
}

struct OpenFault {
    const char* name;
    // Makes the file (or what stands in its place) and returns its path.
    std::function<std::string(const std::string& folder)> prepare;
    const char* reason;
};

void PrintTo(const OpenFault& f, std::ostream* os) { *os << f.name; }

class OpenFaultTest : public FileFaultTest, public ::testing::WithParamInterface<OpenFault> {};

TEST_P(OpenFaultTest, OpensNothingLeavesTheOpenDocumentAloneAndSaysWhy)
{
    const OpenFault& fault = GetParam();
    const std::string path = fault.prepare(folder);
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    const auto bytes = readFile(path);
    const std::size_t documents = documentCount();
    const std::size_t frames = app.MainFrame()->GetChildFrames().size();
    MessageBoxRecorder boxes;
    CDocument* opened = nullptr;
    {
        Watchdog watchdog(20);
        opened = app.App().OpenDocumentFile(path);
    }
    EXPECT_EQ(opened, nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    const QString text = boxes.Texts()[0];
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    EXPECT_TRUE(text.contains(fault.reason, Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(documentCount(), documents);
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), frames);
    EXPECT_EQ(readFile(path), bytes);
    expectDocumentUnchanged();
    EXPECT_EQ(readFile(oldPath), bytesOf(kOldValues));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OpenFaultTest,
    ::testing::Values(
        OpenFault{"MissingFile", [](const std::string& folder) { return folder + "never.dv"; }, "no such file"},
        OpenFault{"Folder",
                  [](const std::string& folder) {
                      const std::string dir = folder + "folder.dv";
                      mkdir(dir.c_str(), 0755);
                      return dir;
                  },
                  "folder"},
        OpenFault{"NamedPipeWithNoWriter",
                  [](const std::string& folder) {
                      const std::string fifo = folder + "pipe.dv";
                      mkfifo(fifo.c_str(), 0644);
                      return fifo;
                  },
                  "not a regular file"},
        OpenFault{"CountOfTwoBillionOverThreeValues",
                  [](const std::string& folder) {
                      std::string bytes = bytesOf({1, 2, 3});
                      bytes.replace(0, 4, std::string("\xFF\xFF\xFF\x7F", 4));
                      writeFile(folder + "huge.dv", bytes);
                      return folder + "huge.dv";
                  },
                  "format"},
        OpenFault{"EmptyFile",
                  [](const std::string& folder) {
                      writeFile(folder + "empty.lm", "");
                      return folder + "empty.lm";
                  },
                  "format"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileFaultTest, AFileThatVanishesBetweenTheOpenDialogAndTheReadOpensNothing)
{
    const std::string path = app.Path("fleeting.bc");
    writeFile(path, bytesOf({1, 2}));
    const std::size_t documents = documentCount();
    std::vector<QString> texts;
    ModalAnswerer::AnswerInOrder({
        [&path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(dialog)->accept();
            // The dialog has accepted the file, which is gone before the program reads it.
            std::remove(path.c_str());
        },
        [&texts](QWidget* modal) {
            texts.push_back(ModalAnswerer::MessageText(modal));
            ModalAnswerer::PressButton(modal, "OK");
        },
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_OPEN);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].contains("fleeting.bc")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("no such file", Qt::CaseInsensitive)) << texts[0].toStdString();
    EXPECT_EQ(documentCount(), documents);
    expectDocumentUnchanged();
}

} // namespace

namespace {

TEST_F(FileFaultTest, OpeningAFileWhoseSaveDidNotFinishSaysOnceWhereItsOldBytesAreAndOpensItAsItIs)
{
    const std::string path = app.Path("torn.dv");
    writeFile(path, bytesOf({4, 5}));
    const std::string backup = app.Path(".torn.dv.vistrel-backup-Ab12Cd");
    writeFile(backup, bytesOf({1, 2, 3}));
    const std::string whole = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    const std::string kept = QFileInfo(QString::fromStdString(backup)).absoluteFilePath().toStdString();
    MessageBoxRecorder boxes;
    auto* torn = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(path));
    ASSERT_NE(torn, nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].toStdString(),
              "A save of " + whole + " did not finish; the file as it was before is kept in " + kept + ".");
    EXPECT_EQ(ValuesOf(torn->Series()), (std::vector<std::int32_t>{4, 5}));
    // Opened again, the file's window comes forward without a word.
    EXPECT_EQ(app.App().OpenDocumentFile(path), torn);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    // A save of the whole file makes the backup needless.
    torn->SetModifiedFlag(TRUE);
    EXPECT_TRUE(torn->DoFileSave());
    EXPECT_FALSE(readFile(backup).has_value());
    EXPECT_EQ(boxes.Texts().size(), 1u);
    expectDocumentUnchanged();
}

} // namespace
