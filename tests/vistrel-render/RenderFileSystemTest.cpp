// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel-render and the file system, as a real process: names that are not UTF-8 reach
// their files, and a written picture survives a power cut (its folder is synced).
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <unistd.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Runs program with arguments passed as bytes, as a shell would pass them; returns its
// exit code (-1 when it could not run or died).
int runWithBytes(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The series 3, 0, 7.
const std::string kDocument("\x03\0\0\0\x03\0\0\0\0\0\0\0\x07\0\0\0", 16);

TEST(RenderFileNames, AnInputAndAnOutputNamedInLatin1AreReadAndWrittenUnderTheirOwnBytes)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string input = "s\xE9rie.dv";    // "série" in Latin-1: not UTF-8
    const std::string output = "r\xE9sultat.png";
    std::ofstream(folder + "/" + input, std::ios::binary) << kDocument;

    EXPECT_EQ(runWithBytes({VISTREL_RENDER, folder + "/" + input, "-o", folder + "/" + output}), 0);
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{output, input}));
    const QByteArray png = QByteArray::fromStdString(ReadBytes(folder + "/" + output));
    EXPECT_FALSE(QImage::fromData(png, "PNG").isNull());
    // QTemporaryDir cannot remove names that Qt cannot decode.
    unlink((folder + "/" + input).c_str());
    unlink((folder + "/" + output).c_str());
}

TEST(RenderDurability, TheFolderIsSyncedAfterThePictureIsRenamedIntoPlace)
{
    if (runWithBytes({"strace", "-o", "/dev/null", "true"}) != 0) {
        GTEST_SKIP() << "strace cannot trace processes here";
    }
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    std::ofstream(folder + "/series.dv", std::ios::binary) << kDocument;
    const std::string log = folder + "/trace.log";
    // LeakSanitizer cannot run under a tracer; the sanitizer build's program goes without it here.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck = "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0";
    ASSERT_EQ(runWithBytes({"strace", "-f", "-qq", "-e",
                            "trace=openat,close,rename,renameat,renameat2,fsync,fdatasync", "-o", log, "env",
                            noLeakCheck, VISTREL_RENDER, folder + "/series.dv", "-o", folder + "/out.png"}),
              0);

    // The rename of the temporary onto out.png, then a sync of the folder through a
    // descriptor open on it (opened before the rename or after).
    const QStringList lines = QString::fromStdString(ReadBytes(log)).split('\n');
    const QString quotedFolder = QRegularExpression::escape("\"" + dir.path() + "\"");
    const QRegularExpression renamed(R"(rename(at2?)?\(.*"[^"]*/out\.png".*= 0$)");
    const QRegularExpression openedFolder(quotedFolder + R"(, O_RDONLY\|.*O_DIRECTORY.*\) = (\d+)$)");
    const QRegularExpression closed(R"(close\((\d+)\))");
    const QRegularExpression folderSync(R"(f(data)?sync\((\d+)\) += 0)");
    QStringList folderFds;
    bool renamedYet = false;
    bool synced = false;
    for (qsizetype i = 0; i < lines.size() && !synced; ++i) {
        if (const QRegularExpressionMatch m = openedFolder.match(lines[i]); m.hasMatch())
            folderFds.append(m.captured(1));
        else if (const QRegularExpressionMatch c = closed.match(lines[i]); c.hasMatch())
            folderFds.removeAll(c.captured(1));
        else if (renamed.match(lines[i]).hasMatch())
            renamedYet = true;
        else if (const QRegularExpressionMatch f = folderSync.match(lines[i]); f.hasMatch() && renamedYet)
            synced = folderFds.contains(f.captured(2));
    }
    ASSERT_TRUE(renamedYet) << "the picture is renamed into place";
    EXPECT_TRUE(synced) << "no fsync of " << folder << " after the rename";
}

} // namespace
