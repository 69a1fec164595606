#include "framework/PlaySound.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Three folders standing for beside the executable, the data folder and the working
// directory; `holding` says which of them hold the file.
struct LookupCase {
    const char* name;
    std::vector<int> holding;
    int found;  // index of the folder whose file is used, -1 for none
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class SoundLookup : public ::testing::TestWithParam<LookupCase> {};

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

} // namespace

TEST_P(SoundLookup, TakesTheFirstFolderThatHoldsTheFile)
{
    const LookupCase c = GetParam();
    QTemporaryDir dirs[3];
    std::vector<std::string> folders;
    for (auto& d : dirs)
        folders.push_back(d.path().toStdString());
    for (int i : c.holding)
        touch(dirs[i].filePath("tessarine.wav"));
    const std::string expected = c.found < 0 ? std::string() : dirs[c.found].filePath("tessarine.wav").toStdString();
    EXPECT_EQ(AfxFindSoundFile("tessarine.wav", folders), expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, SoundLookup,
                         ::testing::Values(LookupCase{"BesideTheExecutableFirst", {0, 1, 2}, 0},
                                           LookupCase{"ThenTheDataFolder", {1, 2}, 1},
                                           LookupCase{"ThenTheWorkingDirectory", {2}, 2},
                                           LookupCase{"Nowhere", {}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundLookup, ANameWithADirectoryIsTakenAsItIs)
{
    QTemporaryDir dir, other;
    touch(dir.filePath("tessarine.wav"));
    touch(other.filePath("tessarine.wav"));
    const std::string path = dir.filePath("tessarine.wav").toStdString();
    EXPECT_EQ(AfxFindSoundFile(path, {other.path().toStdString()}), path);
    EXPECT_EQ(AfxFindSoundFile(dir.filePath("missing.wav").toStdString(), {other.path().toStdString()}), "");
    // A folder of that name is no sound.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    EXPECT_EQ(AfxFindSoundFile("sub", {dir.path().toStdString()}), "");
}

TEST(SoundLookup, FoldersAreBesideTheExecutableThenItsDataFolderThenTheWorkingDirectory)
{
    const QString exe = QCoreApplication::applicationDirPath();
    const std::vector<std::string> folders = AfxSoundFolders();
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], exe.toStdString());
    EXPECT_EQ(folders[1], QDir(exe + "/../share/" + QCoreApplication::applicationName().toLower())
                              .absolutePath()
                              .toStdString());
    EXPECT_EQ(folders[2], QDir::currentPath().toStdString());
}

TEST(PlaySound, AFileThatCannotBeFoundSoundsTheBeepInstead)
{
    QTemporaryDir empty;
    const QString old = QDir::currentPath();
    QDir::setCurrent(empty.path());
    EXPECT_FALSE(PlaySound("no-such-sound.wav", nullptr, SND_FILENAME | SND_ASYNC));
    QDir::setCurrent(old);
}
