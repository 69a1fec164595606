// SPDX-License-Identifier: GPL-3.0-or-later
// File names that are not UTF-8 (here Latin-1 "café", byte E9) reach their own files
// from the command line, a drop and the recent-file list, and Save and Save As write back
// to the same name. (Qt's own file dialog does not list such names at all.)
#include "document/VistrelDoc.h"
#include "framework/windows/FileDropFilter.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/files/RecentFileList.h"
#include "tests/support/AppFixture.h"
#include "tests/support/EditSeries.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>
#include <QTemporaryDir>

#include <fstream>
#include <unistd.h>

namespace {

const std::string kValues("\x02\0\0\0\x05\0\0\0\x09\0\0\0", 12);  // the series 5, 9

class Latin1Name : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = files.path().toStdString();
        path = folder + "/caf\xE9.dv";
        std::ofstream(path, std::ios::binary) << kValues;
    }

    // QTemporaryDir cannot remove a name that Qt cannot decode.
    void TearDown() override { unlink(path.c_str()); }

    // The document is the file's: its values, its path, and a save that lands on it.
    void expectOpenedAndSavedInPlace(AppFixture& app)
    {
        CVistrelDoc* doc = app.ActiveDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->Series().GetSize(), 2);
        EXPECT_EQ(doc->GetPathName(), path);
        EXPECT_EQ(QString::fromStdString(doc->GetTitle()), QFile::decodeName(QByteArray("caf\xE9.dv")));
        EditSeries(*doc, [](CArray<std::int32_t>& s) { s.Add(1); });
        MessageBoxRecorder boxes;
        EXPECT_TRUE(doc->DoFileSave());
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].toStdString();
        EXPECT_EQ(ReadBytes(path).size(), 16u);
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"caf\xE9.dv"});
    }

    QTemporaryDir files;
    std::string folder;
    std::string path;
};

TEST_F(Latin1Name, OpensFromTheCommandLine)
{
    MessageBoxRecorder boxes;
    AppFixture app({path});
    ASSERT_TRUE(app.started);
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].toStdString();
    expectOpenedAndSavedInPlace(app);
}

TEST_F(Latin1Name, SaveAsKeepsTheNameThatTheDialogCanOnlyShowWithAReplacementCharacter)
{
    AppFixture app({path});
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    QString proposed;
    ModalAnswerer::AnswerNext([&proposed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->selectedFiles().value(0);
        static_cast<QDialog*>(dialog)->accept();
    });
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.Add(1); });
    doc->OnFileSaveAs();
    EXPECT_TRUE(proposed.endsWith(QString("caf") + QChar::ReplacementCharacter + ".dv")) << proposed.toStdString();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(ReadBytes(path).size(), 16u);
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"caf\xE9.dv"});
}

TEST_F(Latin1Name, ADroppedFileIsTheFileItsUrlNames)
{
    // A file manager sends the name's bytes percent-encoded: %E9.
    QMimeData data;
    data.setUrls({QUrl::fromEncoded(QByteArray("file://") + QByteArray::fromStdString(path).toPercentEncoding("/"))});
    EXPECT_EQ(CFileDropFilter::DroppedFiles(&data), std::vector<std::string>{path});
}

TEST_F(Latin1Name, SurvivesARestartInTheRecentFileList)
{
    QTemporaryDir settings;
    {
        AppFixture first({path}, "Data View", settings.path());
        ASSERT_TRUE(first.started);
    }
    AppFixture second({}, "", settings.path());
    ASSERT_EQ(second.App().GetRecentFileList()->Entries(), std::vector<std::string>{path});
    second.MainFrame()->ExecuteCommand(ID_FILE_MRU_FILE1);
    expectOpenedAndSavedInPlace(second);
}

} // namespace
