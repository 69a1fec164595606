// SPDX-License-Identifier: GPL-3.0-or-later
// A save follows links as the kernel follows them for an open (fs.protected_symlinks):
// in a sticky folder that every user may write in, only a link of the saving user or of
// the folder's owner. Real links made by a real second user.
#include "framework/files/SafeFileWriter.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QIODevice>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

std::function<bool(QIODevice&)> writing(const std::string& bytes)
{
    return [bytes](QIODevice& file) { return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()); };
}

// One folder and one link in it, with the outcome when root, the user running the test, saves
// through the link.
struct PlantedLink {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
};

void PrintTo(const PlantedLink& c, std::ostream* os) { *os << c.name; }

class SaveThroughLink : public ::testing::TestWithParam<PlantedLink> {};

TEST_P(SaveThroughLink, FollowsItOnlyWhereTheKernelWould)
{
    const PlantedLink& c = GetParam();
    QTemporaryDir dir;
    const std::string top = dir.path().toStdString();
    // Lets the child that makes the link pass through the temporary folder, which is otherwise
    // open to its owner alone.
    ASSERT_EQ(chmod(top.c_str(), 0755), 0);
    const std::string shared = top + "/shared";
    ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
    // The group matters for the 01775 row: the child runs with this group and can make its link
    // there through the group's write permission.
    ASSERT_EQ(chown(shared.c_str(), c.folderOwner, kNogroup), 0);
    // Set by chmod because mkdir applies the umask: with 022, a mode of 0777 would become 0755 and
    // the folder would not be shared.
    ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
    // Root's private file, which the link points at.
    const std::string victim = top + "/private.dv";
    WriteBytes(victim, "root's bytes");
    ASSERT_EQ(chmod(victim.c_str(), 0600), 0);
    const std::string link = shared + "/out.dv";
    // The link is made by a child running as its owner, so the ownership is real and the folder's
    // permissions are tested too.
    ASSERT_EQ(RunInChild([&] { return symlink(victim.c_str(), link.c_str()) == 0 ? 0 : 1; }, c.linkOwner,
                         c.linkOwner == 0 ? 0 : kNogroup),
              0);
    struct stat st {};
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    // The rule turns on the link's owner, so the test first makes sure of it. lstat looks at the
    // link itself; stat would report root's file behind it.
    ASSERT_EQ(st.st_uid, c.linkOwner);

    std::string reason;
    const bool saved = AfxWriteFileSafely(link, writing("the document"), reason);
    EXPECT_EQ(saved, c.followed) << reason;
    EXPECT_EQ(ReadBytes(victim), c.followed ? "the document" : "root's bytes");
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    // Neither the link's folder nor the target's, checked next, may keep a temporary, whether the
    // save went through or was refused.
    EXPECT_EQ(NamesIn(shared, true), std::vector<std::string>{"out.dv"});
    EXPECT_EQ(NamesIn(top, true), (std::vector<std::string>{"private.dv", "shared"}));
    if (!c.followed) {
        EXPECT_EQ(reason, link + " is a link that another user made in a folder that every user may write in, "
                                 "and it is not followed");
    }
}

// The first row is refused because three things hold together: the sticky bit, write permission
// for everyone, and a link owner who is neither the saver nor the folder's owner. Each later row
// changes one of them: 0777 lacks the sticky bit, and 01775 lacks write permission for others.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveThroughLink,
    ::testing::Values(PlantedLink{"AnotherUsersLinkInASharedStickyFolder", 01777, 0, kNobody, false},
                      PlantedLink{"TheSaversOwnLinkThere", 01777, 0, 0, true},
                      PlantedLink{"TheFolderOwnersLinkInTheirStickyFolder", 01777, kNobody, kNobody, true},
                      PlantedLink{"AnotherUsersLinkInAFolderThatIsNotSticky", 0777, 0, kNobody, true},
                      PlantedLink{"AnotherUsersLinkInAStickyFolderOnlyItsGroupMayWriteIn", 01775, 0, kNobody, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The rule holds at every link of the walk: here the second, reached through root's own link.
TEST(SaveThroughLink, APlantedLinkFurtherAlongTheWalkIsRefusedByName)
{
    QTemporaryDir dir;
    const std::string top = dir.path().toStdString();
    const std::string shared = MakeSharedStickyFolder(top);
    ASSERT_FALSE(shared.empty());
    const std::string victim = top + "/private.dv";
    WriteBytes(victim, "root's bytes");
    const std::string planted = shared + "/next.dv";
    ASSERT_EQ(RunInChild([&] { return symlink(victim.c_str(), planted.c_str()) == 0 ? 0 : 1; }, kNobody, kNogroup), 0);
    // The walk goes from mine.dv to next.dv to private.dv. The first link is root's own and is
    // followed, so the refusal has to come from the second.
    ASSERT_EQ(symlink(planted.c_str(), (top + "/mine.dv").c_str()), 0);

    std::string reason;
    CSafeWriteInfo info;
    EXPECT_FALSE(AfxWriteFileSafely(top + "/mine.dv", writing("the document"), reason, &info));
    // The reason names the planted link and not the path that was asked for, so the user can find
    // the link that stopped the save.
    EXPECT_NE(reason.find(planted + " is a link that another user made"), std::string::npos) << reason;
    // The info is filled in for a refused save as well.
    EXPECT_TRUE(info.existed);
    EXPECT_EQ(ReadBytes(victim), "root's bytes");
    EXPECT_EQ(NamesIn(shared, true), std::vector<std::string>{"next.dv"});
}

} // namespace
