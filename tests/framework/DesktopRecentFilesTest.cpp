// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's list of recently used files: a new list, one that other programs wrote
// (their entries and records kept as they wrote them), one that is no list (left alone), and
// programs adding at once (none loses another's entry). Real files in a temporary
// XDG_DATA_HOME; the programs adding at once are real processes.
#include "framework/files/DesktopRecentFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Elements are matched by namespace address and local name, so the reader accepts whatever prefix
// the list binds to these addresses.
const QString kBookmarkNs = "http://www.freedesktop.org/standards/desktop-bookmarks";
const QString kMimeNs = "http://www.freedesktop.org/standards/shared-mime-info";

// What one bookmark of the list says.
struct Entry {
    QString added;
    QString visited;
    QString mimeType;
    std::map<QString, int> counts;  // program name: count
    std::map<QString, QString> execs;
};

// The list's bookmarks by file, read as another program reads them; empty when the
// list is not well formed.
std::map<QString, Entry> readList(const QString& path, bool* wellFormed = nullptr)
{
    QFile file(path);
    std::map<QString, Entry> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader in(&file);
    Entry* current = nullptr;
    while (!in.atEnd()) {
        // Start elements are enough, because everything compared here is stored in attributes.
        if (in.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = in.attributes();
        if (in.name() == QLatin1String("bookmark") && in.namespaceUri().isEmpty()) {
            // The key is the decoded path, so "holiday%20photo.png" is looked up with a blank. Two
            // bookmarks with the same href would share one key, so the size of the map counts
            // files, not bookmark elements. The pointer stays valid while more entries are
            // inserted, since map nodes do not move.
            current = &entries[QUrl(a.value("href").toString()).toLocalFile()];
            current->added = a.value("added").toString();
            current->visited = a.value("visited").toString();
        } else if (current != nullptr && in.namespaceUri() == kMimeNs && in.name() == QLatin1String("mime-type")) {
            // Types and applications belong to the bookmark opened last; before the first bookmark
            // there is no current entry and they are skipped.
            current->mimeType = a.value("type").toString();
        } else if (current != nullptr && in.namespaceUri() == kBookmarkNs && in.name() == QLatin1String("application")) {
            // A missing count, or one that is no number, reads as 0.
            current->counts[a.value("name").toString()] = a.value("count").toInt();
            current->execs[a.value("name").toString()] = a.value("exec").toString();
        }
    }
    // Reached only when the file could be opened. Otherwise the flag keeps the caller's value,
    // which is why callers start it at false.
    if (wellFormed != nullptr)
        *wellFormed = !in.hasError();
    // A parse error discards the bookmarks read before it, so a list cut off half way cannot pass
    // for a shorter one.
    return in.hasError() ? std::map<QString, Entry>() : entries;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. A failed assertion leaves only this helper, not the test that called
// it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A list as GLib writes it: a picture of another program, and a table that an editor
// opened, which Vistrel then opens.
const QByteArray kOthersList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/u/holiday%20photo.png" added="2026-12-01T10:00:00.000001Z" modified="2026-12-01T10:00:00.000001Z" visited="2026-12-01T10:00:00.000001Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="image/png"/>
        <bookmark:groups>
          <bookmark:group>Graphics</bookmark:group>
        </bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="Image Viewer" exec="&apos;eog %u&apos;" modified="2026-12-01T10:00:00.000001Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="TABLE_URL" added="2026-12-02T09:00:00.000001Z" modified="2026-12-02T09:00:00.000001Z" visited="2026-12-02T09:00:00.000001Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/csv"/>
        <bookmark:applications>
          <bookmark:application name="gedit" exec="&apos;gedit %u&apos;" modified="2026-12-02T09:00:00.000001Z" count="2"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

// The part of the list of the picture's entry, as the other program wrote it.
QByteArray pictureEntry(const QByteArray& list)
{
    const int start = list.indexOf("<bookmark href=\"file:///home/u/holiday%20photo.png\"");
    const int end = list.indexOf("</bookmark>", start);
    // The closing tag is left out, and a list without the picture gives an empty array.
    return start < 0 || end < 0 ? QByteArray() : list.mid(start, end - start);
}

// Gives each test its own data directory, so no list is carried from one test to the next. The
// environment belongs to the whole process and therefore has to be put back afterwards.
struct DesktopRecentFiles : ::testing::Test {
    QTemporaryDir home;
    std::string savedDataHome;
    bool hadDataHome = false;
    QString list;

    void SetUp() override
    {
        // The text is copied because the pointer from getenv may not survive the setenv below. The
        // flag keeps a variable that was unset apart from one that was set but empty.
        if (const char* old = std::getenv("XDG_DATA_HOME")) {
            hadDataHome = true;
            savedDataHome = old;
        }
        setenv("XDG_DATA_HOME", (home.path() + "/share").toLocal8Bit().constData(), 1);
        list = home.path() + "/share/recently-used.xbel";
        // The directory has to exist before writeBytes can create a list in it.
        ASSERT_TRUE(QDir().mkpath(home.path() + "/share"));
        // Stops the test before its body runs if the path is not the temporary one, so no test
        // adds entries to the user's own list.
        ASSERT_EQ(QString::fromStdString(CDesktopRecentFiles::ListPath()), list);
    }
    void TearDown() override
    {
        if (hadDataHome)
            setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    // Builds a path only; the file itself is not created.
    std::string file(const QString& name) const { return (home.path() + "/" + name).toStdString(); }
};

} // namespace

TEST_F(DesktopRecentFiles, ANewListHoldsTheFileWithItsTypeAndTheProgram)
{
    const CDesktopRecentFiles recent("Vistrel", "vistrel %u");
    std::string reason;
    // No such file exists on disk, so the type expected below has to come from the name.
    ASSERT_TRUE(recent.Add(file("sales figures.csv"), reason)) << reason;
    bool wellFormed = false;
    const auto entries = readList(list, &wellFormed);
    ASSERT_TRUE(wellFormed) << bytesOf(list).toStdString();
    ASSERT_EQ(entries.size(), 1u);
    const Entry& entry = entries.begin()->second;
    EXPECT_EQ(entries.begin()->first.toStdString(), file("sales figures.csv"));
    EXPECT_EQ(entry.mimeType, "text/csv");
    EXPECT_EQ(entry.counts, (std::map<QString, int>{{"Vistrel", 1}}));
    EXPECT_EQ(entry.execs.at("Vistrel"), "vistrel %u");
    // ISO 8601 in UTC, as GLib reads and writes them.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$").match(entry.added).hasMatch())
        << entry.added.toStdString();
    // Checks the raw bytes as well, since readList decodes the address and would hide a blank
    // written unescaped. The slashes stay as they are and the blank becomes %20.
    EXPECT_TRUE(bytesOf(list).contains("file://" + QUrl::toPercentEncoding(home.path(), "/") + "/sales%20figures.csv"));
}

TEST_F(DesktopRecentFiles, OtherProgramsEntriesAndRecordsStayAsTheyWrote)
{
    const QString table = QString::fromStdString(file("table.csv"));
    // The table's path changes with the temporary directory, so it is filled in here. The
    // replacement works on a copy, as it alters the array it is called on.
    const QByteArray original = QByteArray(kOthersList).replace("TABLE_URL", QUrl::fromLocalFile(table).toEncoded());
    writeBytes(list, original);
    const CDesktopRecentFiles recent("Vistrel", "vistrel %u");
    std::string reason;
    // The table is added twice with another file between, so the second time has to find its
    // bookmark again and raise the count from 1 to 2 instead of appending a second one.
    ASSERT_TRUE(recent.Add(table.toStdString(), reason)) << reason;
    ASSERT_TRUE(recent.Add(file("new.bc"), reason)) << reason;
    ASSERT_TRUE(recent.Add(table.toStdString(), reason)) << reason;

    const QByteArray now = bytesOf(list);
    // The same XML, groups and all; only "&apos;" is written as the quote it stands for.
    EXPECT_EQ(pictureEntry(now).toStdString(), pictureEntry(original).replace("&apos;", "'").toStdString());
    // Two empty arrays would have compared equal above, so the picture must really be found.
    ASSERT_FALSE(pictureEntry(original).isEmpty());
    const auto entries = readList(list);
    // The picture, the table and the new file.
    ASSERT_EQ(entries.size(), 3u) << now.toStdString();
    const Entry& tableEntry = entries.at(table);
    // The editor's record kept, Vistrel's beside it with its two uses; added unchanged.
    EXPECT_EQ(tableEntry.counts, (std::map<QString, int>{{"gedit", 2}, {"Vistrel", 2}}));
    // The parser has already turned the escaped quotes into plain ones.
    EXPECT_EQ(tableEntry.execs.at("gedit"), "'gedit %u'");
    EXPECT_EQ(tableEntry.mimeType, "text/csv");
    EXPECT_EQ(tableEntry.added, "2026-12-02T09:00:00.000001Z");
    EXPECT_NE(tableEntry.visited, "2026-12-02T09:00:00.000001Z");
    EXPECT_EQ(entries.at(QString::fromStdString(file("new.bc"))).counts, (std::map<QString, int>{{"Vistrel", 1}}));
    EXPECT_EQ(entries.at("/home/u/holiday photo.png").counts, (std::map<QString, int>{{"Image Viewer", 3}}));
}

TEST_F(DesktopRecentFiles, AListThatIsNoBookmarkListIsLeftAlone)
{
    // One list cut off inside a bookmark, one well-formed document with another root element, and
    // one that is not XML at all.
    for (const QByteArray& bytes : {QByteArray("<xbel version=\"1.0\"><bookmark href=\"file:///a\">"),
                                    QByteArray("<?xml version=\"1.0\"?>\n<playlist/>\n"),
                                    QByteArray("\x89PNG\r\n\x1a\n garbage")}) {
        writeBytes(list, bytes);
        const CDesktopRecentFiles recent("Vistrel", "vistrel %u");
        std::string reason;
        EXPECT_FALSE(recent.Add(file("a.bc"), reason));
        EXPECT_NE(reason.find("recently-used.xbel"), std::string::npos) << reason;
        EXPECT_EQ(bytesOf(list), bytes);
        // Hidden files are counted too, so a temporary or lock file left beside the list would
        // fail here.
        EXPECT_EQ(QDir(home.path() + "/share").entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST_F(DesktopRecentFiles, ProgramsAddingAtOnceLoseNoEntry)
{
    constexpr int kPrograms = 4;
    constexpr int kFiles = 15;
    std::vector<pid_t> children;
    for (int p = 0; p < kPrograms; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Made after the fork, so each process works with an object of its own.
            const CDesktopRecentFiles recent("Vistrel", "vistrel %u");
            int failures = 0;
            for (int f = 0; f < kFiles; ++f) {
                std::string reason;
                // The names differ by process and number, from p0-f0.lm to p3-f14.lm, so no two
                // additions meet on one entry.
                failures += recent.Add(file(QString("p%1-f%2.lm").arg(p).arg(f)), reason) ? 0 : 1;
            }
            // Ends the child at once, without running destructors: the child's copy of the fixture
            // must not remove the directory the others still use, nor may the child go on with the
            // tests. At most 15 failures fit the exit status.
            _exit(failures);
        }
        children.push_back(pid);
    }
    // Each child has to be finished before the list is read, or entries still to be written would
    // look lost.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // 4 programs with 15 files each make 60 entries. A damaged list reads as empty, so this also
    // shows that the result is well formed.
    EXPECT_EQ(readList(list).size(), std::size_t(kPrograms * kFiles));
}
