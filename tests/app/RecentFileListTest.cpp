// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-file list: four entries in the settings store, shown in the File menu in
// place of "Recent File", kept across runs of the program.
#include "app/VistrelApp.h"
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"
#include "framework/files/RecentFileList.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Exercises the recent-file list from end to end: documents are opened or saved through the
// application, and the result is read back from the list itself, the settings file, the File menu
// and the desktop's own list. Small document files are written first, so that opening them
// succeeds and their content can be recognised. The menu helpers work on the actions directly: the
// menu is told that it is about to show, its items are picked out by command id, and one is
// triggered. The restart test runs two applications one after the other on one settings folder.
void writeValues(const std::string& path, std::int32_t value)
{
    std::ofstream out(path, std::ios::binary);
    // The value goes into the fifth byte, so 11 is written as 1, 0, 0, 0, 11, 0, 0, 0. Only values
    // that fit in one char survive the cast.
    const char bytes[8] = {1, 0, 0, 0, char(value), 0, 0, 0};
    out.write(bytes, 8);
}

// absoluteFilePath works on the path's text alone: the file need not exist, and symbolic links are
// not resolved.
std::string absolute(const std::string& path) { return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString(); }

// The File menu as the user opens it.
QMenu* openFileMenu(AppFixture& app)
{
    // The File menu is taken by position, as the first entry of the menu bar. Emitting aboutToShow
    // runs the code that prepares the menu on opening, without putting a popup on the screen.
    QMenu* file = app.MainFrame()->GetMenuBar()->actions().value(0)->menu();
    emit file->aboutToShow();
    return file;
}

// The visible items of the recent-file part of the menu: text and command id.
std::vector<std::pair<std::string, UINT>> recentItems(QMenu* menu)
{
    std::vector<std::pair<std::string, UINT>> items;
    for (QAction* a : menu->actions()) {
        const UINT id = CMenuBuilder::CommandId(a);
        // Both ends of the id range belong to the list. Hidden actions are left out, so the size
        // of the result is the number of entries a user would see.
        if (a->isVisible() && id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST)
            items.emplace_back(a->text().toStdString(), id);
    }
    return items;
}

// Triggers the first visible item with this id and returns at once, so the loop touches no further
// action after a command that may have changed the menu. An id without a visible item is reported
// as a test failure.
void choose(QMenu* menu, UINT id)
{
    for (QAction* a : menu->actions())
        if (CMenuBuilder::CommandId(a) == id && a->isVisible()) {
            emit menu->triggered(a);
            return;
        }
    ADD_FAILURE() << "no item " << id;
}

TEST(RecentFileListTest, EmptyListShowsTheDisabledPlaceholder)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    QMenu* menu = openFileMenu(app);
    const auto items = recentItems(menu);
    // The placeholder uses the id of the first entry, so an empty list still yields one item here.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].first, "Recent File");
    for (QAction* a : menu->actions()) {
        if (CMenuBuilder::CommandId(a) == ID_FILE_MRU_FILE1) {
            EXPECT_FALSE(a->isEnabled());
        }
    }
}

TEST(RecentFileListTest, OpenedAndSavedFilesSurviveARestartAndAGoneFileIsReportedAndRemoved)
{
    // Declared outside the inner block, so that both runs of the program share the settings folder
    // and the files outlive the first run.
    QTemporaryDir settings, files;
    const std::string a = (files.path() + "/a.dv").toStdString();
    const std::string b = (files.path() + "/b.dv").toStdString();
    writeValues(a, 11);
    {
        AppFixture first({}, "Data View", settings.path());
        ASSERT_TRUE(first.started);
        ASSERT_NE(first.App().OpenDocumentFile(a), nullptr);
        CVistrelDoc* fresh = nullptr;
        // The first run also holds a new document. It is the one without a path name, since the
        // opened one already has a's path.
        for (CDocument* doc : first.App().TemplateOf(IDR_DATAVIEW)->GetDocuments())
            if (doc->GetPathName().empty())
                fresh = dynamic_cast<CVistrelDoc*>(doc);
        ASSERT_NE(fresh, nullptr);
        ASSERT_TRUE(fresh->DoSave(b));
        // Newest first: b was saved after a was opened, so it stands ahead.
        EXPECT_EQ(first.App().GetRecentFileList()->Entries(), (std::vector<std::string>{absolute(b), absolute(a)}));
    }
    // Kept where the program's settings live.
    const QString store = settings.path() + "/Local AppWizard-Generated Applications/Vistrel.conf";
    ASSERT_TRUE(QFile::exists(store));
    // Read through a separate QSettings object on the file, so this checks what was written out
    // and not what the program holds in memory.
    EXPECT_EQ(QSettings(store, QSettings::IniFormat).value("Recent File List/File1").toString().toStdString(), absolute(b));

    AppFixture second({}, "", settings.path());  // no new document
    ASSERT_TRUE(second.started);
    QMenu* menu = openFileMenu(second);
    const auto items = recentItems(menu);
    ASSERT_EQ(items.size(), 2u);
    // The number after the ampersand is the item's access key and counts from 1, while the command
    // ids count up from ID_FILE_MRU_FILE1.
    EXPECT_EQ(items[0], std::make_pair("&1 " + absolute(b), ID_FILE_MRU_FILE1));
    EXPECT_EQ(items[1], std::make_pair("&2 " + absolute(a), ID_FILE_MRU_FILE1 + 1));
    for (QAction* act : menu->actions()) {
        if (CMenuBuilder::CommandId(act) == ID_FILE_MRU_FILE1 + 1) {
            EXPECT_TRUE(act->isEnabled());
        }
    }

    // Removed behind the program's back: the menu still offers b, and choosing it has to give one
    // message that names the file.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(b)));
    {
        const MessageBoxRecorder messages;
        choose(menu, ID_FILE_MRU_FILE1);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(messages.Texts()[0].contains("b.dv")) << messages.Texts()[0].toStdString();
    }
    EXPECT_EQ(second.ActiveDocument(), nullptr);
    menu = openFileMenu(second);
    // With b gone, a moves up: it now has number 1 and the first id, which is why the same id is
    // chosen again below.
    ASSERT_EQ(recentItems(menu).size(), 1u);
    EXPECT_EQ(recentItems(menu)[0].first, "&1 " + absolute(a));

    choose(menu, ID_FILE_MRU_FILE1);
    AppFixture::ProcessEvents();
    ASSERT_NE(second.ActiveDocument(), nullptr);
    EXPECT_EQ(second.ActiveDocument()->GetPathName(), absolute(a));
    // 11 is the value written to a at the start, so the document was really read from that file.
    EXPECT_EQ(second.ActiveDocument()->Series()[0], 11);
}

TEST(RecentFileListTest, HoldsTheFourNewestWithoutRepeats)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    std::vector<std::string> paths;
    // Five files for a list of four: opening 5.dv pushes 1.dv out, which leaves 5, 4, 3, 2.
    for (const char* name : {"1.dv", "2.dv", "3.dv", "4.dv", "5.dv"}) {
        paths.push_back(app.Path(name));
        writeValues(paths.back(), 1);
        ASSERT_NE(app.App().OpenDocumentFile(paths.back()), nullptr);
    }
    app.App().OpenDocumentFile(paths[2]);  // already open: only activated, the list stays
    EXPECT_EQ(app.App().GetRecentFileList()->Entries(),
              (std::vector<std::string>{absolute(paths[4]), absolute(paths[3]), absolute(paths[2]),
                                        absolute(paths[1])}));
}

} // namespace

namespace {

// The desktop's list of recent files in a data folder of the test's own.
class DesktopRecentList : public ::testing::Test {
protected:
    // Runs before the test body creates its AppFixture, so the program sees the changed folder
    // from its start. The old value is copied into a string because setenv may invalidate the
    // pointer that getenv returned.
    void SetUp() override
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_old = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", m_data.path().toLocal8Bit().constData(), 1);
    }
    // The optional tells a variable that was unset from one that was set to an empty text, so each
    // is put back as it was.
    void TearDown() override
    {
        if (m_old)
            setenv("XDG_DATA_HOME", m_old->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    QByteArray list() const
    {
        QFile file(m_data.path() + "/recently-used.xbel");
        // A list that was not written yet reads the same as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_data;
    std::optional<std::string> m_old;
};

} // namespace

TEST_F(DesktopRecentList, EveryFileOpenedOrSavedReachesItOnlyWhenTheProgramSharesIt)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string first = app.Path("first.dv");
    const std::string second = app.Path("second.dv");
    writeValues(first, 3);
    ASSERT_NE(app.App().OpenDocumentFile(first), nullptr);
    // Not shared (as in every other test): the desktop's list is not touched.
    EXPECT_TRUE(list().isEmpty());

    app.App().ShareRecentFilesWithDesktop("Vistrel", "vistrel %u");
    writeValues(second, 4);
    CDocument* doc = app.App().OpenDocumentFile(second);
    ASSERT_NE(doc, nullptr);
    // Saved under its own path, so the same file is reported a second time.
    ASSERT_TRUE(doc->DoSave(doc->GetPathName()));
    const QByteArray bytes = list();
    // Sharing does not reach back: first.dv was opened before it was switched on.
    EXPECT_FALSE(bytes.contains("first.dv")) << bytes.toStdString();
    // Opening and saving must end in one entry with a raised count, not in two entries.
    EXPECT_EQ(bytes.count("second.dv\""), 1) << bytes.toStdString();
    // Opened, then saved: two uses.
    EXPECT_TRUE(bytes.contains("name=\"Vistrel\" exec=\"vistrel %u\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("count=\"2\"")) << bytes.toStdString();
}
