// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel-render with several files and an output pattern: one run draws each file as a
// single run draws it, names the files that fail and draws the others, and leaves each
// output whole or absent when it is killed.

#include "tests/support/TestFiles.h"
#include "tests/vistrel-render/RenderRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file does. Two missing
// files therefore compare equal, so a comparison needs one side known to hold something.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test works in its own temporary folder, which goes away with the fixture. Batch outputs go
// to out and the reference pictures of single runs to single, so a listing of out shows the
// batch's files and what the test itself put there.
struct RenderBatch : ::testing::Test {
    QTemporaryDir dir;
    QString in, out, single;
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the bodies can rely on the
        // three folders.
        ASSERT_TRUE(dir.isValid());
        in = dir.filePath("in");
        out = dir.filePath("out");
        single = dir.filePath("single");
        for (const QString& folder : {in, out, single})
            ASSERT_TRUE(QDir().mkpath(folder));
    }
    QString input(const QString& name, const std::vector<std::int32_t>& values) const
    {
        const QString path = in + "/" + name;
        WriteBytes(path.toStdString(), DocumentBytes(values));
        return path;
    }
    QStringList namesIn(const QString& folder) const
    {
        // Hidden files are listed so that a leftover temporary with a leading dot shows up too.
        // Sorting by name lets the result be compared with a fixed list.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

TEST_F(RenderBatch, EachPictureIsWhatASingleRunMakesOfItsFile)
{
    const QStringList inputs{input("bars.bc", {3, 1, 4, 1, 5}), input("lines.lm", {2, 7, 1, 8, 2, 8}),
                             input("columns.cc", {9, 0, 9}), input("list.dv", {5, 6})};
    // input() writes the binary document form, so the text table is written by hand.
    WriteBytes((in + "/values.csv").toStdString(), "4\n2\n6\n");
    const QStringList all = inputs + QStringList{in + "/values.csv"};
    for (const char* format : {"svg", "png", "pdf"}) {
        // %n stands for the input's name without its extension: bars.bc with this pattern gives
        // bars.svg. The expected name below is built by the same rule.
        const QString pattern = out + "/%n." + format;
        const RenderRun batch = RunRender(all + QStringList{"--size", "400x300", "-o", pattern});
        ASSERT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
        for (const QString& file : all) {
            const QString name = QFileInfo(file).completeBaseName() + "." + format;
            ASSERT_EQ(RunRender({file, "--size", "400x300", "-o", single + "/" + name}).exitCode, 0);
            const QByteArray alone = bytesOf(single + "/" + name), together = bytesOf(out + "/" + name);
            // Without this check, two outputs that are both missing would pass as equal.
            ASSERT_FALSE(alone.isEmpty()) << name.toStdString();
            if (QString(format) == "pdf") {
                // A PDF carries the time it was made.
                EXPECT_EQ(together.size(), alone.size()) << name.toStdString();
            } else {
                EXPECT_EQ(together, alone) << name.toStdString();
            }
        }
    }
    // Five inputs in three formats make 15 files.
    EXPECT_EQ(namesIn(out).size(), 15);  // no temporary is left
}

TEST_F(RenderBatch, AFailingFileIsNamedAndTheOthersAreDrawn)
{
    // One good file comes before the two bad ones and one after them, so c.png can only appear if
    // the run goes on past a failure.
    const QString good1 = input("a.cc", {1, 2, 3}), good2 = input("c.cc", {4, 5});
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after one byte.
    WriteBytes((in + "/b.cc").toStdString(), std::string("\x01\x00", 2));  // too short for a count
    const RenderRun run = RunRender({good1, in + "/b.cc", in + "/missing.cc", good2, "-o", out + "/%n.png"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("b.cc is not in the expected format")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("Cannot open missing.cc")) << run.errors.toStdString();
    EXPECT_EQ(namesIn(out), QStringList({"a.png", "c.png"}));
    EXPECT_EQ(QImage(out + "/c.png").size(), QSize(600, 400));
}

// Another program's save of an output holds its lock for a while: the batch waits for
// it, as a single run does, and replaces the file only once it is let go.
TEST_F(RenderBatch, AnOutputLockedByAnotherSaveIsWaitedFor)
{
    const QString a = input("a.cc", {1, 2, 3}), b = input("b.cc", {4, 5});
    const std::string target = (out + "/b.png").toStdString();
    WriteBytes(target, "old");
    // The first pipe tells the test that the lock is held; the second brings back what the child
    // read at the path.
    int ready[2], seen[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(seen), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        // The lock lasts as long as this descriptor stays open, which is until the child exits.
        const int fd = open(target.c_str(), O_RDONLY);
        flock(fd, LOCK_EX);
        (void)!write(ready[1], "x", 1);
        // After the wait the path is opened anew. Had the output been replaced by a rename, fd
        // would still show the old file, while the path would show the new one.
        usleep(500 * 1000);
        // What stands at the path as the lock is let go.
        char content[4] = {};
        (void)!read(open(target.c_str(), O_RDONLY), content, 3);
        (void)!write(seen[1], content, 4);
        // _exit closes the descriptor and so lets the lock go, without running the exit handlers
        // the child inherited from the test program.
        _exit(0);
    }
    char c;
    // This blocks until the child has the lock, so the run below cannot get to the output first.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    QElapsedTimer timer;
    timer.start();
    const RenderRun run = RunRender({a, b, "-o", out + "/%n.png"});
    const qint64 took = timer.elapsed();
    char content[4] = {};
    // The child reads at most three bytes into four zeroed ones, so the text arrives with its
    // closing zero.
    ASSERT_EQ(read(seen[0], content, 4), 4);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_STREQ(content, "old");
    // The child sleeps 500 ms, but its sleep may begin before the timer does; the 100 ms of slack
    // allow for that.
    EXPECT_GE(took, 400);
    EXPECT_EQ(QImage(out + "/b.png").size(), QSize(600, 400));
    EXPECT_EQ(namesIn(out), QStringList({"a.png", "b.png"}));
}

TEST_F(RenderBatch, TwoFilesOfOneNameMakeOneOutputAndTheSecondIsRefused)
{
    // Both names become same.svg under the pattern. The output must be the first file's picture,
    // which the comparison with a single run of it shows.
    const QString first = input("same.cc", {1, 2}), second = input("same.lm", {3, 4});
    const RenderRun run = RunRender({first, second, "-o", out + "/%n.svg"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("same.lm: its output")) << run.errors.toStdString();
    ASSERT_EQ(RunRender({first, "-o", single + "/same.svg"}).exitCode, 0);
    EXPECT_EQ(bytesOf(out + "/same.svg"), bytesOf(single + "/same.svg"));
}

TEST_F(RenderBatch, SeveralFilesNeedAPatternAndOptionsMustFitEachFile)
{
    const QString a = input("a.cc", {1}), b = input("b.lm", {2});
    const RenderRun noPattern = RunRender({a, b, "-o", out + "/one.png"});
    EXPECT_EQ(noPattern.exitCode, 2);
    EXPECT_TRUE(noPattern.errors.contains("several files need an output pattern with %n")) << noPattern.errors.toStdString();
    // b.lm comes first and would accept the line style. That out is still empty at the end shows
    // that the options are checked against each file before a picture is written.
    const RenderRun lineForColumns = RunRender({b, a, "--line-style", "dash", "-o", out + "/%n.png"});
    EXPECT_EQ(lineForColumns.exitCode, 2);
    EXPECT_TRUE(lineForColumns.errors.contains("a.cc: --line-width, --line-style and --marker-colour are for the lines"))
        << lineForColumns.errors.toStdString();
    EXPECT_TRUE(namesIn(out).isEmpty());
}

TEST_F(RenderBatch, NewOutputsHaveTheModeOfASingleRunsAndOldOnesKeepTheirOwners)
{
    const QString a = input("a.cc", {1, 2}), b = input("b.lm", {3, 4});
    ASSERT_EQ(RunRender({a, "-o", single + "/a.svg"}).exitCode, 0);
    // An output there already, of another group and mode than a new file gets.
    WriteBytes((out + "/b.svg").toStdString(), "old picture");
    const std::string old = (out + "/b.svg").toStdString();
    // Giving a file to another group can need privileges, so the group is checked below only if
    // this worked.
    const bool otherGroup = ::chown(old.c_str(), ::geteuid(), 65534) == 0;
    // 0604 lets others read but not the group, which the usual umasks do not give a new file, so
    // the mode cannot match by chance.
    ASSERT_EQ(::chmod(old.c_str(), 0604), 0);
    const RenderRun run = RunRender({a, b, "-o", out + "/%n.svg"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    struct stat alone {}, made {}, replaced {};
    ASSERT_EQ(::stat((single + "/a.svg").toStdString().c_str(), &alone), 0);
    ASSERT_EQ(::stat((out + "/a.svg").toStdString().c_str(), &made), 0);
    ASSERT_EQ(::stat(old.c_str(), &replaced), 0);
    // The mask keeps the permission bits and drops the file type.
    EXPECT_EQ(made.st_mode & 07777, alone.st_mode & 07777);
    EXPECT_EQ(made.st_gid, alone.st_gid);
    EXPECT_EQ(replaced.st_mode & 07777, 0604u);
    if (otherGroup) {
        EXPECT_EQ(replaced.st_gid, 65534u);
    }
    // This rules out that the mode was kept merely because the file was never replaced.
    EXPECT_NE(bytesOf(out + "/b.svg"), QByteArray("old picture"));
}

TEST_F(RenderBatch, AnOutputCutShortIsSaidAsASingleRunSaysIt)
{
    const QString a = input("a.cc", {1, 2, 3}), b = input("b.cc", {4, 5});
    WriteBytes((out + "/a.png").toStdString(), "old picture");
    // The program inherits the limit: no picture reaches disk in full.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit lowered = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges.
    lowered.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &lowered);
    const RenderRun run = RunRender({a, b, "-o", out + "/%n.png"});
    // The limit also binds the test program, so it is put back before anything is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(run.exitCode, 1);
    // The wording depends on what was there: a.png existed and is unchanged, while b.png did not
    // exist and must stay absent.
    EXPECT_TRUE(run.errors.contains("vistrel-render: Cannot write " + out
                                    + "/a.png: File too large. The file on disk was not changed.\n"))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("vistrel-render: Cannot write " + out + "/b.png: File too large. Nothing was saved.\n"))
        << run.errors.toStdString();
    EXPECT_EQ(namesIn(out), QStringList({"a.png"}));
    EXPECT_EQ(bytesOf(out + "/a.png"), QByteArray("old picture"));
}

TEST_F(RenderBatch, FilesAfterTheEndOfTheOptionsAreFilesThoughTheyLookLikeAnSvgOutput)
{
    // "-ox.svg" after "--" is a document file, not -o x.svg: the pictures are PNG.
    input("-ox.svg", {1, 2});
    input("a.cc", {3, 4});
    QProcess process;
    // From inside the folder the file can be named with its bare leading dash, which a full path
    // would hide.
    process.setWorkingDirectory(in);
    process.start(QStringLiteral(VISTREL_RENDER), {"a.cc", "-o", out + "/%n.png", "--", "-ox.svg"});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(namesIn(out), QStringList({"-ox.png", "a.png"}));
    EXPECT_EQ(QImage(out + "/-ox.png").size(), QSize(600, 400));
}

TEST_F(RenderBatch, KilledPartWayEveryOutputIsWholeOrAbsent)
{
    QStringList arguments;
    // The many files make a long run, so the three delays can hit it at different points. As an
    // example, f7.cc holds 7, 3, 7, 2.
    for (int i = 0; i < 400; ++i)
        arguments << input(QString("f%1.cc").arg(i), {i % 10, 3, 7, i % 5});
    arguments << "-o" << out + "/%n.png";
    // out is not emptied between rounds, so later runs also replace pictures that earlier ones
    // finished.
    for (int delayMs : {20, 80, 200}) {
        QProcess process;
        process.start(QStringLiteral(VISTREL_RENDER), arguments);
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(delayMs));
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        // Hidden files are left out here, unlike in namesIn. A picture that does not load has size
        // 0 x 0 and fails the comparison.
        for (const QString& name : QDir(out).entryList(QDir::Files | QDir::NoDotAndDotDot))
            EXPECT_EQ(QImage(out + "/" + name).size(), QSize(600, 400)) << name.toStdString() << " is not whole";
    }
}
