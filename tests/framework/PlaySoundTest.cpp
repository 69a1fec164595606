// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/PlaySound.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

namespace {

// A tenth of a second of silence as a PCM wave file.
void writeWave(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const quint32 rate = 8000, samples = 800, bytes = samples * 2;
    auto u32 = [&f](quint32 v) { for (int i = 0; i < 4; ++i) f.putChar(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&f](quint16 v) { f.putChar(char(v & 0xFF)); f.putChar(char(v >> 8)); };
    f.write("RIFF");
    u32(36 + bytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data");
    u32(bytes);
    f.write(QByteArray(int(bytes), '\0'));
}

bool mapped(const char* library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

// The player and Qt Multimedia under it are loaded with the first sound, not at start-up.
TEST(PlaySound, ThePlayerLoadsWithTheFirstSound)
{
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    EXPECT_TRUE(PlaySound(nullptr, nullptr, SND_ASYNC));
    EXPECT_FALSE(mapped("afxsound"));
    QTemporaryDir dir;
    const QString wave = dir.filePath("quiet.wav");
    writeWave(wave);
    EXPECT_TRUE(PlaySound(wave.toLocal8Bit().constData(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT));
    EXPECT_TRUE(mapped("afxsound"));
    // The sample loads on a thread of the player's; it is let finish before the end.
    QTest::qWait(500);
    EXPECT_TRUE(PlaySound(nullptr, nullptr, SND_ASYNC));
    QTest::qWait(50);
}
