// SPDX-License-Identifier: GPL-3.0-or-later
// The safe writer with real files, real users and real processes: what a save keeps of
// the file it replaces, the names of its temporaries and what becomes of those that a
// killed save leaves behind.
#include "framework/files/SafeFileWriter.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QIODevice>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kUsers = 100;

using Names = std::vector<std::string>;

// Names that begin with a dot are included and the result is sorted, so a temporary or backup
// comes before "doc.dv" and the tests can take it as the first entry.
Names listing(const std::string& folder) { return NamesIn(folder, true); }

// The returned function holds its own copy of the bytes, so it does not depend on the caller's
// string. A short write returns false, which the writer has to treat as a failed save.
std::function<bool(QIODevice&)> writing(const std::string& bytes)
{
    return [bytes](QIODevice& file) { return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()); };
}

// With the default ids the body runs as root. A child that is killed by a signal comes back as -1,
// which the tests with an interrupted save rely on.
int inChild(const std::function<int()>& body, uid_t uid = 0, gid_t gid = 0) { return RunInChild(body, uid, gid); }

// The exit code alone reaches the test, 0 for a save and 1 for a failure, so the child prints the
// reason itself before it ends.
int saveAsChild(const std::string& path, const std::string& bytes, uid_t uid, gid_t gid)
{
    return inChild(
        [&] {
            std::string reason;
            if (AfxWriteFileSafely(path, writing(bytes), reason))
                return 0;
            std::fprintf(stderr, "the save as %u:%u failed: %s\n", unsigned(uid), unsigned(gid), reason.c_str());
            return 1;
        },
        uid, gid);
}

struct Ownership {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    // A second name is made before the save. Replacing the file would leave that name on the old
    // bytes, so such a file has to be rewritten in place.
    bool hardLinked;
    uid_t saverUid;  // 0: this process, root
    gid_t saverGid;
    bool sameInode;  // rewritten in place rather than replaced
};

void PrintTo(const Ownership& o, std::ostream* os) { *os << o.name; }

class SafeWriterOwnership : public ::testing::TestWithParam<Ownership> {};

// Compares the file's status and the folder's names before and after one save. The setup gives
// files to other users with chown, so the test has to run as root.
TEST_P(SafeWriterOwnership, TheSavedFileKeepsItsOwnerGroupModeAndLinks)
{
    const Ownership& c = GetParam();
    QTemporaryDir dir;
    // QTemporaryDir makes its folder for the owner alone. The save happens in a subfolder, and the
    // outer folder is opened to 0755 so that a child running as another user can reach it.
    const std::string folder = dir.path().toStdString() + "/shared";
    // A folder that the group may write in, as a shared folder is.
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0775), 0);
    ASSERT_EQ(chown(folder.c_str(), 0, kUsers), 0);
    // The umask cuts the mode given to mkdir: with 022, 0775 becomes 0755 and the group could not
    // write. chmod is not subject to it.
    ASSERT_EQ(chmod(folder.c_str(), 0775), 0);
    const std::string path = folder + "/doc.dv";
    WriteBytes(path, "old bytes");
    ASSERT_EQ(chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    if (c.hardLinked) {
        ASSERT_EQ(link(path.c_str(), (folder + "/other-name.dv").c_str()), 0);
    }
    // Taken after the second link is made, so that both names are expected again afterwards.
    const auto before = listing(folder);
    struct stat old {};
    ASSERT_EQ(stat(path.c_str(), &old), 0);

    // Root saves in this process. Another user's save runs in a child, because the change of
    // identity must not reach the rest of the tests.
    if (c.saverUid == 0) {
        std::string reason;
        ASSERT_TRUE(AfxWriteFileSafely(path, writing("new bytes, longer"), reason)) << reason;
    } else {
        ASSERT_EQ(saveAsChild(path, "new bytes, longer", c.saverUid, c.saverGid), 0);
    }

    struct stat now {};
    ASSERT_EQ(stat(path.c_str(), &now), 0);
    EXPECT_EQ(ReadBytes(path), "new bytes, longer");
    EXPECT_EQ(now.st_uid, c.owner);
    EXPECT_EQ(now.st_gid, c.group);
    // The mask drops the file type bits from st_mode and leaves the permissions with the set-id
    // and sticky bits, which compare directly with a mode such as 0640.
    EXPECT_EQ(now.st_mode & 07777, c.mode);
    // An equal inode number means the same file was written again, a different one that a new file
    // took over the name. The old file still exists while its replacement is made, so its number
    // cannot be reused by chance.
    EXPECT_EQ(now.st_ino == old.st_ino, c.sameInode);
    if (c.hardLinked) {
        EXPECT_EQ(ReadBytes(folder + "/other-name.dv"), "new bytes, longer");
    }
    EXPECT_EQ(listing(folder), before) << "no temporary or backup is left";
}

// A save may replace the file when the saver can give the new one the same owner and group and no
// other name shares it. The first and last rows meet both conditions, the second fails the first
// and the third fails the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeWriterOwnership,
    ::testing::Values(
        // Root can give a new file any owner: the file is replaced whole.
        Ownership{"RootSavesAnotherUsersFile", kNobody, kUsers, 0640, false, 0, 0, false},
        // A member of the group cannot give a new file the owner: rewritten in place.
        Ownership{"GroupMemberSavesAGroupSharedFile", 0, kUsers, 0664, false, kNobody, kUsers, true},
        // Another name for the same file sees the new bytes.
        Ownership{"HardLinkedFile", 0, 0, 0644, true, 0, 0, true},
        Ownership{"OwnerSavesOwnPrivateFile", kNobody, kUsers, 0600, false, kNobody, kUsers, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Anchored at both ends, so exactly six letters or digits may follow the prefix: "Ab12Cd" fits and
// "Ab12Cd7" does not.
const QRegularExpression kTemporaryName("^\\.doc\\.dv\\.vistrel-save-[A-Za-z0-9]{6}$");

TEST(SafeWriterTemporaries, AreNamedAfterTheFileAndTheOneAKilledSaveLeftGoesWithTheNextSave)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/doc.dv";
    WriteBytes(path, "old");

    // The save is killed once its bytes are written: its temporary stays.
    const int killed = inChild([&] {
        std::string reason;
        AfxWriteFileSafely(path, [&](QIODevice& file) {
            file.write("partly");
            file.waitForBytesWritten(0);
            // SIGKILL cannot be caught, so neither the writer's cleanup nor a destructor runs in
            // the child and the temporary stays on disk.
            raise(SIGKILL);
            return true;
        }, reason);
        // Reached if the kill did not happen; the parent then sees 0 instead of -1 and the test
        // fails.
        return 0;
    });
    EXPECT_EQ(killed, -1);
    const Names left = listing(folder);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1], "doc.dv");
    EXPECT_TRUE(kTemporaryName.match(QString::fromStdString(left[0])).hasMatch()) << left[0];
    // The partial bytes went to the temporary, so the document still has its old content at this
    // point.
    EXPECT_EQ(ReadBytes(path), "old");

    std::string reason;
    ASSERT_TRUE(AfxWriteFileSafely(path, writing("new"), reason)) << reason;
    EXPECT_EQ(listing(folder), Names{"doc.dv"});
    EXPECT_EQ(ReadBytes(path), "new");
}

// Temporaries go before the save writes, backups of the old bytes once it has written
// the whole file: only names of the file's own patterns, regular files of one link that
// no save in progress holds.
TEST(SafeWriterTemporaries, AnotherSaveInProgressAndFilesThatAreNotOursStay)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteBytes(folder + "/doc.dv", "old");
    // Each of these names differs from a removable one in one respect: a seventh character, a
    // lock, another document's name or no leading dot. All of them must survive the save.
    const Names kept{".doc.dv.vistrel-backup-Ab12Cd7",  // not our pattern
                     ".doc.dv.vistrel-backup-InUse2",   // a rewrite in progress holds it
                     ".doc.dv.vistrel-save-Ab12Cd7",    // not our pattern
                     ".doc.dv.vistrel-save-InUse1",     // a save in progress holds it
                     ".other.dv.vistrel-backup-Ab12Cd", // another document's
                     ".other.dv.vistrel-save-Ab12Cd",
                     "doc.dv.Ab12Cd"};
    for (const std::string& name : kept)
        WriteBytes(folder + "/" + name, "theirs");
    // Links with the patterns' names are not followed or removed, nor is a second name
    // of a file.
    ASSERT_EQ(symlink("doc.dv", (folder + "/.doc.dv.vistrel-save-Link12").c_str()), 0);
    ASSERT_EQ(symlink("doc.dv", (folder + "/.doc.dv.vistrel-backup-Link12").c_str()), 0);
    // The name fits the backup pattern, but the file has two links, this one and "doc.dv.Ab12Cd",
    // and so it is left alone.
    ASSERT_EQ(link((folder + "/doc.dv.Ab12Cd").c_str(), (folder + "/.doc.dv.vistrel-backup-Named2").c_str()), 0);
    // This file and the next are what the save should clear away: matching names, regular files,
    // one link and no lock. They are therefore absent from the expected list below.
    WriteBytes(folder + "/.doc.dv.vistrel-save-Stale1", "left by a killed save");
    WriteBytes(folder + "/.doc.dv.vistrel-backup-Stale2", "left by a killed rewrite");

    // The pipes order the two processes: one byte on ready says that the locks are held, one byte
    // on release lets the holder go.
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    // The locks are held by a separate process, as those of another running save would be. They
    // last until it exits, because it never closes the descriptors.
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = open((folder + "/.doc.dv.vistrel-save-InUse1").c_str(), O_RDONLY);
        flock(fd, LOCK_EX);
        const int backup = open((folder + "/.doc.dv.vistrel-backup-InUse2").c_str(), O_RDONLY);
        flock(backup, LOCK_EX);
        char c = 0;
        (void)!write(ready[1], "x", 1);
        (void)!read(release[0], &c, 1);
        // Leaves without running exit handlers or flushing output buffers copied from the parent.
        // Returning into the test body instead would let the child's copy of dir remove the folder
        // under the parent.
        _exit(0);
    }
    char c = 0;
    // Blocks until both locks are taken. Without this wait the save could look at the files first
    // and remove them as stale.
    ASSERT_EQ(read(ready[0], &c, 1), 1);

    std::string reason;
    // The result is kept and checked only after the holder has been released and reaped. A failing
    // ASSERT here would leave the test with the child still waiting.
    const bool saved = AfxWriteFileSafely(folder + "/doc.dv", writing("new"), reason);
    (void)!write(release[1], "x", 1);
    waitpid(holder, nullptr, 0);
    ASSERT_TRUE(saved) << reason;

    Names expected = kept;
    expected.push_back(".doc.dv.vistrel-save-Link12");
    expected.push_back(".doc.dv.vistrel-backup-Link12");
    expected.push_back(".doc.dv.vistrel-backup-Named2");
    expected.push_back("doc.dv");
    // The listing is sorted, so the names added at the end have to be put in order before the
    // comparison.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing(folder), expected);
    for (const std::string& name : kept)
        EXPECT_EQ(ReadBytes(folder + "/" + name), "theirs") << name;
}

TEST(SafeWriterInPlace, AShorterRewriteKeepsNoTailOfTheOldBytes)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteBytes(folder + "/doc.dv", "old bytes, the longer ones");
    // The second name forces the rewrite in place. If the file were not cut to its new length, the
    // 3 new bytes over the 26 old ones would read "new bytes, the longer ones".
    ASSERT_EQ(link((folder + "/doc.dv").c_str(), (folder + "/other-name.dv").c_str()), 0);
    std::string reason;
    ASSERT_TRUE(AfxWriteFileSafely(folder + "/doc.dv", writing("new"), reason)) << reason;
    EXPECT_EQ(ReadBytes(folder + "/doc.dv"), "new");
    EXPECT_EQ(ReadBytes(folder + "/other-name.dv"), "new");
    EXPECT_EQ(listing(folder), (Names{"doc.dv", "other-name.dv"}));
}

TEST(SafeWriterInfo, SaysWhetherSomethingStoodAtThePath)
{
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        bool existed;
    } cases[] = {
        {"nothing", [](const std::string&) {}, false},
        {"a file", [](const std::string& path) { WriteBytes(path, "old"); }, true},
        {"a link to nothing", [](const std::string& path) { ASSERT_EQ(symlink("gone.dv", path.c_str()), 0); }, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string path = dir.path().toStdString() + "/doc.dv";
        // Runs in a fresh folder for each case, so nothing that an earlier save made can count as
        // existing.
        c.make(path);
        CSafeWriteInfo info;
        std::string reason;
        ASSERT_TRUE(AfxWriteFileSafely(path, writing("new"), reason, &info)) << c.name << ": " << reason;
        EXPECT_EQ(info.existed, c.existed) << c.name;
        EXPECT_EQ(ReadBytes(path), "new") << c.name;
    }
}

// Listing the folder for stale temporaries does not write its access time, which its
// sync would otherwise wait for at every save.
TEST(SafeWriterTemporaries, TheFolderKeepsItsAccessTime)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteBytes(folder + "/doc.dv", "old");
    // An access time before the last change, which a listing under relatime renews.
    const timespec times[2] = {{1000000000, 0}, {1000003600, 0}};
    // The access time comes first in the array, then the modification time. Here it is 3600
    // seconds the older of the two, and relatime renews an access time that is not later than the
    // last change, so an ordinary listing would show.
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    std::string reason;
    ASSERT_TRUE(AfxWriteFileSafely(folder + "/doc.dv", writing("new"), reason)) << reason;
    struct stat st {};
    // stat reads the inode and not the folder's entries, so the check does not itself disturb the
    // time it measures.
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_atim.tv_sec, times[0].tv_sec);
    EXPECT_EQ(ReadBytes(folder + "/doc.dv"), "new");
}

TEST(SafeWriterNames, ANameThatIsNotUtf8IsWrittenUnderItsOwnBytes)
{
    QTemporaryDir dir;
    // The byte E9 followed by a dot is not valid UTF-8. A path that went through a decoded string
    // and back would name a different file, so the writer has to keep the bytes as given.
    const std::string path = dir.path().toStdString() + "/caf\xE9.dv";  // Latin-1 "café"
    std::string reason;
    ASSERT_TRUE(AfxWriteFileSafely(path, writing("bytes"), reason)) << reason;
    EXPECT_EQ(ReadBytes(path), "bytes");
    EXPECT_EQ(listing(dir.path().toStdString()), Names{"caf\xE9.dv"});
    unlink(path.c_str());  // QTemporaryDir cannot remove a name that Qt cannot decode
}

} // namespace

namespace {

const QRegularExpression kBackupName("^\\.doc\\.dv\\.vistrel-backup-[A-Za-z0-9]{6}$");

TEST(SafeWriterBackups, AKilledRewriteLeavesTheOldBytesWhichOpeningNamesAndTheNextSaveRemoves)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/doc.dv";
    WriteBytes(path, "old bytes");
    // The second link makes the save rewrite the file in place, which is the case where a backup
    // of the old bytes is needed. The note is empty as long as no backup is there.
    ASSERT_EQ(link(path.c_str(), (folder + "/second.dv").c_str()), 0);
    EXPECT_EQ(AfxUnfinishedSaveNote(path), "");

    const int killed = inChild([&] {
        std::string reason;
        AfxWriteFileSafely(path, [&](QIODevice& file) {
            file.write("partly");
            // The kill comes while the new bytes are being written, so the backup has to be
            // complete before that. The check of its content below shows that it is.
            raise(SIGKILL);
            return true;
        }, reason);
        return 0;
    });
    EXPECT_EQ(killed, -1);
    const Names left = listing(folder);
    // The three names are the backup, doc.dv and second.dv, with the backup first because of its
    // dot.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_TRUE(kBackupName.match(QString::fromStdString(left[0])).hasMatch()) << left[0];
    const std::string backup = folder + "/" + left[0];
    EXPECT_EQ(ReadBytes(backup), "old bytes");
    // The process that made the backup is dead, so the note has to be worked out from what is in
    // the folder.
    EXPECT_EQ(AfxUnfinishedSaveNote(path),
              "A save of " + path + " did not finish; the file as it was before is kept in " + backup + ".");

    std::string reason;
    ASSERT_TRUE(AfxWriteFileSafely(path, writing("new"), reason)) << reason;
    EXPECT_EQ(listing(folder), (Names{"doc.dv", "second.dv"}));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(AfxUnfinishedSaveNote(path), "");
}

TEST(SafeWriterBackups, AFailedSaveLeavesThemAndTheFailureMessageNamesAKeptOne)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/doc.dv";
    WriteBytes(path, "old bytes");
    const std::string stale = folder + "/.doc.dv.vistrel-backup-Ab12Cd";
    // The name fits the pattern, the file has one link and nobody holds it, so a successful save
    // would remove it. A failed one must not, since it may be the last good copy.
    WriteBytes(stale, "older bytes");
    std::string reason;
    CSafeWriteInfo info;
    // The callback fails without giving a cause, and the message then uses the general words "the
    // file could not be written".
    EXPECT_FALSE(AfxWriteFileSafely(path, [](QIODevice&) { return false; }, reason, &info));
    EXPECT_EQ(ReadBytes(stale), "older bytes");
    EXPECT_EQ(AfxSafeWriteFailureMessage("save", path, reason, info),
              "Cannot save " + path + ": the file could not be written. The file on disk was not changed.");
    // The message depends on its arguments alone, so setting these two fields by hand tests the
    // wording for a half-written file without a real disk error. The backup is named once
    // oldContentSetAside is true.
    info.oldContentSetAside = true;
    info.backupPath = stale;
    EXPECT_EQ(AfxSafeWriteFailureMessage("write", path, "Input/output error", info),
              "Cannot write " + path + ": Input/output error. The file may be incomplete; its old content is kept in "
                  + stale + ".");
}

TEST(SafeWriterMemory, AWriteThatRunsOutOfMemoryFailsAndKeepsTheFile)
{
    // Runs both ways of saving: false replaces the file, true rewrites it in place because of the
    // second link.
    for (const bool hardLinked : {false, true}) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        const std::string path = folder + "/doc.dv";
        WriteBytes(path, "old bytes");
        if (hardLinked) {
            ASSERT_EQ(link(path.c_str(), (folder + "/second.dv").c_str()), 0);
        }
        const Names before = listing(folder);
        std::string reason;
        CSafeWriteInfo info;
        // The return type is written out because the body has no return statement and would
        // otherwise be deduced as void. The exception must be turned into a failed save with
        // outOfMemory set and not reach the caller.
        EXPECT_FALSE(AfxWriteFileSafely(path, [](QIODevice& file) -> bool {
            file.write("new");
            throw std::bad_alloc();
        }, reason, &info));
        EXPECT_TRUE(info.outOfMemory);
        EXPECT_EQ(reason, "there is not enough memory");
        EXPECT_EQ(ReadBytes(path), "old bytes");
        // Unlike a killed save, one that fails by an exception still cleans up, so neither a
        // temporary nor a backup remains.
        EXPECT_EQ(listing(folder), before);
    }
}

} // namespace
