// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel-render as a real process against hostile surroundings: a link that another user
// planted in a shared folder, the backup of a save that did not finish, and files that
// memory cannot hold under a limit on the address space (prlimit --as).
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the renderer as a child process on files laid out in a temporary folder, then compares its
// exit code, its own error lines and what is on disk afterwards. Tests call render, or
// renderWithin when the address space must be capped; both go through run, which starts the
// process, waits for it and fills a RunResult. The fixture for the memory tests gives them a
// folder of their own and skips them under AddressSanitizer.
struct RunResult {
    // Stays -1 when the process did not start, ran past the wait or crashed, so such a run cannot
    // match the 0 or 1 that the tests expect.
    int exitCode = -1;
    std::string errors;
};

RunResult run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    RunResult result;
    // The wait also fails when the program could not be started. A crash needs the second check,
    // because exitCode() has a meaning only after a normal exit.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    // The program's own lines, without Qt's notes on its surroundings.
    for (const QByteArray& line : process.readAllStandardError().split('\n'))
        if (line.startsWith("vistrel-render: "))
            result.errors += line.toStdString() + "\n";
    return result;
}

RunResult render(const QStringList& arguments) { return run(QStringLiteral(VISTREL_RENDER), arguments); }

// vistrel-render with its address space limited to bytes.
RunResult renderWithin(long long bytes, const QStringList& arguments)
{
    // prlimit sets the limit on itself and then executes the renderer in its place, so the exit
    // code and error lines that run collects are the renderer's own.
    return run("prlimit", QStringList{"--as=" + QString::number(bytes), QStringLiteral(VISTREL_RENDER)} + arguments);
}

// In bytes. At four bytes a value, 100,000,000 values (400 MB) fit below it, while 2,147,483,647
// values (about 8.6 GB) do not.
constexpr long long kLimit = 1500LL * 1000 * 1000;

TEST(RenderLinks, AnOutputLinkThatAnotherUserPlantedInASharedFolderIsRefusedAndNothingIsWritten)
{
    QTemporaryDir dir;
    const std::string top = dir.path().toStdString();
    const std::string shared = MakeSharedStickyFolder(top);
    ASSERT_FALSE(shared.empty());
    const std::string victim = top + "/root-only.dv";
    WriteBytes(victim, "root's bytes");
    ASSERT_EQ(chmod(victim.c_str(), 0600), 0);
    const std::string out = shared + "/out.dv";
    // The link has to belong to someone other than the user who runs the renderer, so a child
    // under other ids creates it. The lambda turns success into 0, the child's exit code that the
    // assertion expects.
    ASSERT_EQ(RunInChild([&] { return symlink(victim.c_str(), out.c_str()) == 0 ? 0 : 1; }, 65534, 65534), 0);
    WriteBytes(top + "/in.csv", "1\n2\n3\n");

    const RunResult result = render({QString::fromStdString(top + "/in.csv"), "-o", QString::fromStdString(out)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find("Cannot write " + out + ": " + out + " is a link that another user made"),
              std::string::npos)
        << result.errors;
    // Writing through the link would have replaced these bytes.
    EXPECT_EQ(ReadBytes(victim), "root's bytes");
    EXPECT_EQ(NamesIn(shared, true), std::vector<std::string>{"out.dv"});
}

TEST(RenderBackups, AnInputWhoseSaveDidNotFinishIsReadAsItIsAndTheBackupIsNamed)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteBytes(folder + "/doc.dv", DocumentBytes({4, 5}));
    const std::string backup = folder + "/.doc.dv.vistrel-backup-Ab12Cd";
    // Three values against the document's two, so the CSV shows which file was read: the backup
    // would give the rows 1,1 and 2,2 and 3,3.
    WriteBytes(backup, DocumentBytes({1, 2, 3}));
    const RunResult result =
        render({QString::fromStdString(folder + "/doc.dv"), "-o", QString::fromStdString(folder + "/out.csv")});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // Compared whole: the notice is the single line the program may print, and it goes with exit
    // code 0, since the input itself is readable.
    EXPECT_EQ(result.errors, "vistrel-render: A save of " + folder + "/doc.dv did not finish; the file as it was "
                                 "before is kept in " + backup + ".\n");
    EXPECT_EQ(ReadBytes(folder + "/out.csv"), "X,Y\n1,4\n2,5\n");
}

TEST(RenderBackups, AnInputReachedThroughALinkNamesTheBackupBesideTheFileItLeadsTo)
{
    QTemporaryDir dir;
    const std::string top = dir.path().toStdString();
    ASSERT_EQ(mkdir((top + "/links").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((top + "/files").c_str(), 0755), 0);
    WriteBytes(top + "/files/doc.dv", DocumentBytes({4, 5}));
    // The backup lies beside the real file and not beside the link, so a search in the folder of
    // the given path alone would miss it.
    const std::string backup = top + "/files/.doc.dv.vistrel-backup-Ab12Cd";
    WriteBytes(backup, DocumentBytes({1, 2, 3}));
    const std::string link = top + "/links/doc.dv";
    ASSERT_EQ(symlink((top + "/files/doc.dv").c_str(), link.c_str()), 0);
    const RunResult result = render({QString::fromStdString(link), "-o", QString::fromStdString(top + "/out.csv")});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // The message keeps the path as the user gave it, through the link, but names the backup by
    // its place in the target's folder.
    EXPECT_EQ(result.errors, "vistrel-render: A save of " + link + " did not finish; the file as it was before is "
                                 "kept in " + backup + ".\n");
    EXPECT_EQ(ReadBytes(top + "/out.csv"), "X,Y\n1,4\n2,5\n");
}

TEST(RenderFailures, SayWhatBecameOfTheOutputAsSaveSaysIt)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteBytes(folder + "/in.csv", "1\n2\n");
    // A folder already holding the output's name makes the write fail even for root, whom file
    // permissions would not stop.
    mkdir((folder + "/taken.dv").c_str(), 0755);
    const RunResult result =
        render({QString::fromStdString(folder + "/in.csv"), "-o", QString::fromStdString(folder + "/taken.dv")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors,
              "vistrel-render: Cannot write " + folder + "/taken.dv: Is a directory. The file on disk was not changed.\n");
}

class RenderMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running at all.
        if (UnderAddressSanitizer()) {
            GTEST_SKIP() << "the sanitizer's shadow memory does not fit under a limit on the address space";
        }
    }
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    std::string folder = dir.path().toStdString();
};

TEST_F(RenderMemory, ACountThatTheFileHoldsButMemoryCannotIsRefusedWithAMessage)
{
    ASSERT_TRUE(WriteSparseDocument(folder + "/huge.dv", 2147483647));
    const RunResult result =
        renderWithin(kLimit, {QString::fromStdString(folder + "/huge.dv"), "-o", QString::fromStdString(folder + "/out.png")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "vistrel-render: huge.dv: not enough memory to open a file of 2,147,483,647 values.\n");
    // A refused run leaves the input alone in the folder, with no picture begun.
    EXPECT_EQ(NamesIn(folder, true), std::vector<std::string>{"huge.dv"});
}

TEST_F(RenderMemory, AHundredMillionValuesAreDrawnWithinTheLimitAndRefusedWithAMessageBelowIt)
{
    ASSERT_TRUE(WriteSparseDocument(folder + "/e8.bc", 100000000));
    const QStringList arguments{QString::fromStdString(folder + "/e8.bc"), "-o", QString::fromStdString(folder + "/out.png")};
    RunResult result = renderWithin(kLimit, arguments);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_FALSE(ReadBytes(folder + "/out.png").empty());
    // The first run's picture must go, or the listing at the end would find it and could not show
    // that the refused run wrote nothing.
    unlink((folder + "/out.png").c_str());
    // 400 MB of values do not fit in 300 MB.
    result = renderWithin(300LL << 20, arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "vistrel-render: e8.bc: not enough memory to open a file of 100,000,000 values.\n");
    EXPECT_EQ(NamesIn(folder, true), std::vector<std::string>{"e8.bc"});
}

TEST_F(RenderMemory, ATextOfMoreValuesThanMemoryHoldsIsRefusedWithAMessage)
{
    // The smallest limit, in steps, under which the program reads a small text; the large
    // one needs 100 MB more than that for its values.
    WriteBytes(folder + "/small.csv", "1\n2\n");
    // Starts at 100 MiB and grows by 25 MiB until the small text converts, or until 2000 MiB.
    // Stopping at the first step that works leaves little room to spare, whereas the large text's
    // 26,214,400 values take 4 bytes each, which is 100 MiB.
    long long limit = 100LL << 20;
    while (limit < (2000LL << 20)
           && renderWithin(limit, {QString::fromStdString(folder + "/small.csv"), "-o",
                                   QString::fromStdString(folder + "/small.dv")})
                      .exitCode
                  != 0)
        limit += 25LL << 20;
    {
        // The inner block closes the stream, so that the whole file is flushed before the renderer
        // reads it.
        std::ofstream out(folder + "/large.csv", std::ios::binary);
        std::string lines;
        // 1 << 19 is 524,288 lines, a block of 1 MiB; written 50 times it makes the 26,214,400
        // lines that the message must report.
        for (int i = 0; i < (1 << 19); ++i)
            lines += "7\n";
        for (int i = 0; i < 50; ++i)
            out << lines;  // 26,214,400 lines
    }
    const RunResult result = renderWithin(
        limit, {QString::fromStdString(folder + "/large.csv"), "-o", QString::fromStdString(folder + "/large.dv")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "vistrel-render: large.csv: not enough memory to open a file of 26,214,400 lines.\n");
    // Asks for this one name instead of listing the folder, because the runs that searched for the
    // limit leave small.dv there.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "/large.dv")));
}

} // namespace
