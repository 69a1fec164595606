// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/BatchFileWriter.h"

#include "framework/files/SafeFileWriter.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The bytes are captured by value, so the callback outlives the temporary string it was made from.
// A short write returns false and so counts as a failure.
std::function<bool(QIODevice&)> writing(const std::string& bytes)
{
    return [bytes](QIODevice& file) { return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()); };
}

// Another program's save of path in progress: a second process holding the file's lock
// for holdMs or until SeenAtRelease, which tells through a pipe what the file at the
// path held when it let go.
struct LockHolder {
    pid_t pid = -1;
    // In each pipe, index 0 is the read end and index 1 the write end.
    int seen[2] = {-1, -1};
    int go[2] = {-1, -1};
    // Returns only once the child reports that it holds the lock, so a save started afterwards is
    // sure to meet it.
    LockHolder(const std::string& path, int holdMs)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(seen) != 0 || pipe(go) != 0)
            return;
        // The pipes are made before the fork so that both processes share them.
        pid = fork();
        if (pid == 0) {
            const int fd = open(path.c_str(), O_RDONLY);
            flock(fd, LOCK_EX);
            (void)!write(ready[1], "x", 1);
            // Ends at the byte from SeenAtRelease or after holdMs, whichever comes first.
            pollfd told{go[0], POLLIN, 0};
            poll(&told, 1, holdMs);
            // The file at the path, which a rename would have replaced.
            char content[64] = {};
            // Opened anew by name, because fd would still show the old file after a rename. The
            // lock is held throughout, as fd stays open.
            const int now = open(path.c_str(), O_RDONLY);
            (void)!read(now, content, sizeof content - 1);
            (void)!write(seen[1], content, sizeof content);
            // Skips the exit handlers and stream flushing inherited from the test process. Ending
            // the process closes fd, which releases the lock.
            _exit(0);
        }
        char c;
        (void)!read(ready[0], &c, 1);
    }
    // Also works when the child has already timed out: its answer waits in the pipe. The
    // zero-filled buffer ends the string, and waitpid makes sure that the lock is gone on return.
    std::string SeenAtRelease()
    {
        (void)!write(go[1], "x", 1);
        char content[64] = {};
        (void)!read(seen[0], content, sizeof content);
        waitpid(pid, nullptr, 0);
        return content;
    }
};

} // namespace

TEST(BatchFileWriter, ATargetLockedLongerThanTheWaitIsRefusedAsASingleSaveIsAndTheOthersAreWritten)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string a = folder + "/a.png", b = folder + "/b.png", c = folder + "/c.png";
    for (const std::string& path : {a, b, c})
        WriteBytes(path, "old");
    // Far longer than the 200 ms that the single save and the batch each wait.
    LockHolder holder(b, 60000);  // until the batch is committed
    const std::chrono::milliseconds wait(200);

    // What a single save of b says meanwhile.
    CSafeWriteOptions options;
    options.lockWait = wait;
    CSafeWriteInfo singleInfo;
    std::string singleReason;
    ASSERT_FALSE(AfxWriteFileSafely(b, writing("single"), singleReason, &singleInfo, options));

    CBatchFileWriter batch(wait);
    std::string reason;
    // The last five characters are the file name, so a.png receives "new a.png". Adding b succeeds
    // despite the lock; the refusal appears only in Commit.
    for (const std::string& path : {a, b, c})
        ASSERT_TRUE(batch.Add(path, writing("new " + path.substr(path.size() - 5)), reason)) << reason;
    const std::vector<CBatchFileWriter::Failure> failures = batch.Commit();
    // Asked after the commit, so the lock covers all of it.
    EXPECT_EQ(holder.SeenAtRelease(), "old");

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, b);
    EXPECT_TRUE(failures[0].info.busy);
    EXPECT_EQ(AfxSafeWriteFailureMessage("write", b, failures[0].reason, failures[0].info),
              AfxSafeWriteFailureMessage("write", b, singleReason, singleInfo));
    EXPECT_EQ(ReadBytes(a), "new a.png");
    EXPECT_EQ(ReadBytes(b), "old");
    EXPECT_EQ(ReadBytes(c), "new c.png");
    // Hidden files are listed too, so a leftover temporary file with a dot name would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.png", "b.png", "c.png"}));
}

TEST(BatchFileWriter, ATargetLockedForLessThanTheWaitIsReplacedOnceItsLockIsLetGo)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string a = folder + "/a.png", b = folder + "/b.png";
    WriteBytes(a, "old");
    WriteBytes(b, "old");
    LockHolder holder(b, 300);
    CBatchFileWriter batch(std::chrono::seconds(10));
    std::string reason;
    ASSERT_TRUE(batch.Add(a, writing("new a"), reason)) << reason;
    ASSERT_TRUE(batch.Add(b, writing("new b"), reason)) << reason;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(batch.Commit().empty());
    // The bound is below the 300 ms hold because the holder's time starts before the two Add
    // calls, and start is taken after them.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    // Not replaced while the other save held it.
    EXPECT_EQ(holder.SeenAtRelease(), "old");
    EXPECT_EQ(ReadBytes(a), "new a");
    EXPECT_EQ(ReadBytes(b), "new b");
}
