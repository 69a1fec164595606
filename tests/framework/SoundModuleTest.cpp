// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sound player module is loaded from, with real copies of a program that
// plays a sound: only from beside the running executable or from the installed library
// folder found from it; never from the build folder (where the built module still
// lies), nor from the working directory.
#include "framework/platform/PlaySound.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace {

struct ModuleCase {
    const char* name;
    const char* program;  // where the program is copied, in the temporary folder
    const char* module;   // where a copy of the module goes, or nullptr for none
    const char* workingDirectory;
    bool loaded;          // whether that copy is the one loaded; else none is
};

void PrintTo(const ModuleCase& c, std::ostream* out) { *out << c.name; }

class SoundModuleLocation : public ::testing::TestWithParam<ModuleCase> {};

bool copyTo(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).path());
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

const QString kModuleName = QFileInfo(AFX_SOUND_MODULE).fileName();
const QString kInstalled = QString(AFX_INSTALL_LIBDIR "/vistrel/") + kModuleName;

} // namespace

TEST_P(SoundModuleLocation, LoadsOnlyFromPlacesFoundFromTheExecutable)
{
    const ModuleCase c = GetParam();
    ASSERT_TRUE(QFileInfo(AFX_SOUND_MODULE).isFile()) << "the built module is where the build left it";
    QTemporaryDir dir;
    const QString program = dir.filePath(c.program);
    ASSERT_TRUE(copyTo(SOUND_MODULE_PROBE, program));
    QString module;
    if (c.module != nullptr) {
        module = dir.filePath(QString(c.module).replace("INSTALLED", kInstalled).replace("MODULE", kModuleName));
        ASSERT_TRUE(copyTo(AFX_SOUND_MODULE, module));
    }
    // A wave file the program finds by its path, so that it loads a player: the
    // header of 16-bit mono PCM at 8 kHz with no samples.
    const QString wave = dir.filePath("quiet.wav");
    {
        QFile f(wave);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const unsigned char header[] = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                        16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0,
                                        2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
        f.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    QDir().mkpath(dir.filePath(c.workingDirectory));
    QProcess process;
    process.setWorkingDirectory(dir.filePath(c.workingDirectory));
    process.start(program, {wave});
    ASSERT_TRUE(process.waitForFinished(30000)) << process.errorString().toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString mapped = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    const std::string expected = c.loaded ? QFileInfo(module).canonicalFilePath().toStdString() : "none";
    EXPECT_EQ(c.loaded ? QFileInfo(mapped).canonicalFilePath().toStdString() : mapped.toStdString(), expected)
        << "mapped: " << mapped.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SoundModuleLocation,
    ::testing::Values(
        ModuleCase{"BesideTheExecutable", "app/probe", "app/MODULE", "app", true},
        ModuleCase{"InTheInstalledLibraryFolder", "usr/bin/probe", "usr/INSTALLED", ".", true},
        // The copy has no module of its own; the built one stays unloaded.
        ModuleCase{"ACopyNeverLoadsTheBuiltModule", "elsewhere/probe", nullptr, ".", false},
        ModuleCase{"NotFromTheWorkingDirectory", "bin/probe", "work/MODULE", "work", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundModuleLocation, FoldersAreBesideTheExecutableThenTheInstalledLibraryFolder)
{
    const QString exe = QCoreApplication::applicationDirPath();
    const std::vector<std::string> folders = AfxSoundModuleFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], QFile::encodeName(exe).toStdString());
    EXPECT_EQ(folders[1], QFile::encodeName(QDir(exe + "/../" AFX_INSTALL_LIBDIR "/"
                                                 + QCoreApplication::applicationName().toLower())
                                                .absolutePath())
                              .toStdString());
}
