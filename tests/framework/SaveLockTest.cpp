// SPDX-License-Identifier: GPL-3.0-or-later
// Saves of one file exclude each other: two processes racing to save it, a save while
// another program holds it, and a second save of it started from within the first in one
// process. Each ends with one writer's whole content and says truly whether it saved.
#include "framework/files/SafeFileWriter.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QIODevice>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// Writes bytes in pieces, giving the processor away between them so that two writers
// running at once interleave.
std::function<bool(QIODevice&)> writingInPieces(const std::string& bytes)
{
    return [bytes](QIODevice& file) {
        for (std::size_t at = 0; at < bytes.size(); at += 16384) {
            const std::size_t n = std::min<std::size_t>(16384, bytes.size() - at);
            if (file.write(bytes.data() + at, qint64(n)) != qint64(n))
                return false;
            sched_yield();
        }
        return true;
    };
}

struct SavePath {
    const char* name;
    bool hardLinked;  // a second name makes each save rewrite the file in place
};

void PrintTo(const SavePath& p, std::ostream* os) { *os << p.name; }

const SavePath kPaths[] = {{"Renamed", false}, {"RewrittenInPlace", true}};

class SaveRace : public ::testing::TestWithParam<SavePath> {};

TEST_P(SaveRace, TwoProcessesSavingAtOnceLeaveOneWholeContentAndTellTheTruth)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/doc.dv";
    // Of three lengths, so that a mixture or a stale tail shows.
    const std::string old(300000, 'o');
    const std::string ours[2] = {std::string(400000, 'a'), std::string(200000, 'b')};
    WriteBytes(path, old);
    Names names{"doc.dv"};
    if (GetParam().hardLinked) {
        ASSERT_EQ(link(path.c_str(), (folder + "/second.dv").c_str()), 0);
        names.push_back("second.dv");
    }
    int bothSaved = 0;
    for (int run = 0; run < 100; ++run) {
        WriteBytes(path, old);  // in place: the links stay
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w] = fork();
            if (writers[w] == 0) {
                close(go[1]);
                char c;
                (void)!read(go[0], &c, 1);  // both start when the pipe closes
                std::string reason;
                if (AfxWriteFileSafely(path, writingInPieces(ours[w]), reason))
                    _exit(0);
                std::fprintf(stderr, "writer %d: %s\n", w, reason.c_str());
                _exit(1);
            }
        }
        close(go[0]);
        close(go[1]);
        int exits[2];
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            waitpid(writers[w], &status, 0);
            ASSERT_TRUE(WIFEXITED(status)) << "run " << run;
            exits[w] = WEXITSTATUS(status);
        }
        const std::string now = ReadBytes(path);
        const bool whole = (now == ours[0] && exits[0] == 0) || (now == ours[1] && exits[1] == 0)
            || (now == old && exits[0] != 0 && exits[1] != 0);
        ASSERT_TRUE(whole) << "run " << run << ": " << now.size() << " bytes starting '" << now.substr(0, 1)
                           << "', exit codes " << exits[0] << " and " << exits[1];
        if (GetParam().hardLinked) {
            ASSERT_EQ(ReadBytes(folder + "/second.dv"), now) << "run " << run;
        }
        ASSERT_EQ(NamesIn(folder, true), names) << "run " << run;
        bothSaved += exits[0] == 0 && exits[1] == 0;
    }
    // The second waits for the first rather than giving up.
    EXPECT_EQ(bothSaved, 100);
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveRace, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

class SaveWhileLocked : public ::testing::TestWithParam<SavePath> {};

TEST_P(SaveWhileLocked, WaitsABoundedTimeThenSaysAnotherProgramIsSavingAndChangesNothing)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/doc.dv";
    WriteBytes(path, "old bytes");
    if (GetParam().hardLinked) {
        ASSERT_EQ(link(path.c_str(), (folder + "/second.dv").c_str()), 0);
    }
    const Names before = NamesIn(folder, true);
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        // Another program's save in progress holds the file's lock.
        const int fd = open(path.c_str(), O_RDONLY);
        flock(fd, LOCK_EX);
        (void)!write(ready[1], "x", 1);
        char c;
        (void)!read(release[0], &c, 1);
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);

    CSafeWriteOptions options;
    options.lockWait = std::chrono::milliseconds(300);
    CSafeWriteInfo info;
    std::string reason;
    const auto start = std::chrono::steady_clock::now();
    const bool saved = AfxWriteFileSafely(path, writingInPieces("new"), reason, &info, options);
    const auto waited = std::chrono::steady_clock::now() - start;
    (void)!write(release[1], "x", 1);
    waitpid(holder, nullptr, 0);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(info.busy);
    EXPECT_EQ(reason, "it is being saved by another program");
    EXPECT_EQ(AfxSafeWriteFailureMessage("save", path, reason, info),
              "Cannot save " + path + ": it is being saved by another program. The file on disk was not changed.");
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_LT(waited, std::chrono::seconds(5));
    EXPECT_EQ(ReadBytes(path), "old bytes");
    EXPECT_EQ(NamesIn(folder, true), before);

    // Once the other save is over, the file saves.
    ASSERT_TRUE(AfxWriteFileSafely(path, writingInPieces("new"), reason, &info, options)) << reason;
    EXPECT_EQ(ReadBytes(path), "new");
}

// Two windows of one program: the second save of the file starts while the first is
// writing it (each save opens the file for itself, and flock excludes open files).
TEST_P(SaveWhileLocked, ASecondSaveInTheSameProcessWaitsForTheFirst)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/doc.dv";
    WriteBytes(path, "old bytes");
    if (GetParam().hardLinked) {
        ASSERT_EQ(link(path.c_str(), (folder + "/second.dv").c_str()), 0);
    }
    CSafeWriteOptions options;
    options.lockWait = std::chrono::milliseconds(100);
    bool innerSaved = true;
    CSafeWriteInfo innerInfo;
    std::string reason;
    ASSERT_TRUE(AfxWriteFileSafely(path, [&](QIODevice& file) {
        std::string innerReason;
        innerSaved = AfxWriteFileSafely(path, writingInPieces("second window"), innerReason, &innerInfo, options);
        return file.write("first window") == 12;
    }, reason)) << reason;
    EXPECT_FALSE(innerSaved);
    EXPECT_TRUE(innerInfo.busy);
    EXPECT_EQ(ReadBytes(path), "first window");
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveWhileLocked, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program that does not lock writes into the file while a rewrite in place
// fails: putting the old bytes back restores only what the save itself wrote.
TEST(SaveRestore, PutsBackOnlyTheBytesThatTheFailedSaveWrote)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/doc.dv";
    WriteBytes(path, std::string(100, 'o'));
    ASSERT_EQ(link(path.c_str(), (folder + "/second.dv").c_str()), 0);
    std::string reason;
    CSafeWriteInfo info;
    EXPECT_FALSE(AfxWriteFileSafely(path, [&](QIODevice& file) {
        file.write(std::string(10, 'n').c_str(), 10);
        const int other = open(path.c_str(), O_WRONLY);
        (void)!pwrite(other, "X", 1, 50);
        close(other);
        return false;
    }, reason, &info));
    EXPECT_FALSE(info.oldContentSetAside);
    std::string expected(100, 'o');
    expected[50] = 'X';
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_EQ(NamesIn(folder, true), (Names{"doc.dv", "second.dv"}));
}

} // namespace
