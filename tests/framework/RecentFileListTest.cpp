// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/RecentFileList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The settings in a temporary folder of their own.
struct RecentFiles : ::testing::Test {
    QTemporaryDir settingsHome;
    void SetUp() override
    {
        setenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit().constData(), 1);
        // QSettings reads XDG_CONFIG_HOME once per process: an earlier test of the same
        // run would leave it on the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    }
    QString settingsFile() const
    {
        return QSettings("Local AppWizard-Generated Applications", "Vistrel").fileName();
    }
};

} // namespace

TEST_F(RecentFiles, AChangedListIsStoredAndAnUnchangedOneCostsNoWrite)
{
    CRecentFileList list("Local AppWizard-Generated Applications", "Vistrel", 4);
    list.ReadList();
    list.Add("/tmp/a.dv");
    list.Add("/tmp/b.dv");
    ASSERT_TRUE(QFileInfo::exists(settingsFile()));

    CRecentFileList again("Local AppWizard-Generated Applications", "Vistrel", 4);
    again.ReadList();
    EXPECT_EQ(again.Entries(), (std::vector<std::string>{"/tmp/b.dv", "/tmp/a.dv"}));

    // Opening the most recent file again and exiting change nothing: the file is not
    // rewritten (here: not made again once gone).
    ASSERT_TRUE(QFile::remove(settingsFile()));
    again.Add("/tmp/b.dv");
    again.WriteList();
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));

    again.Add("/tmp/a.dv");
    CRecentFileList third("Local AppWizard-Generated Applications", "Vistrel", 4);
    third.ReadList();
    EXPECT_EQ(third.Entries(), (std::vector<std::string>{"/tmp/a.dv", "/tmp/b.dv"}));
}
