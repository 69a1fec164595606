// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/RecentFileMenu.h"

#include "framework/core/FrameworkIds.h"
#include "framework/files/NativePath.h"
#include "framework/platform/MenuBuilder.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {
// Fill rebuilds the recent entries in the menu on each call. This property marks the actions it
// adds, so that the next call can find and delete just those.
constexpr const char* kEntryProperty = "vistrelRecentEntry";
} // namespace

void CRecentFileMenu::Fill(QMenu* menu, const std::vector<std::string>& entries)
{
    QAction* placeholder = nullptr;
    for (QAction* a : menu->actions()) {
        // The mark is tested before the id because the first entry carries ID_FILE_MRU_FILE1 too
        // and would pass for the placeholder.
        if (a->property(kEntryProperty).toBool()) {
            menu->removeAction(a);
            delete a;
        } else if (CMenuBuilder::CommandId(a) == ID_FILE_MRU_FILE1) {
            placeholder = a;
        }
    }
    if (placeholder == nullptr)
        return;
    placeholder->setVisible(entries.empty());
    if (entries.empty())
        return;
    const QString home = QDir::homePath();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QString shown = AfxPathToQString(entries[i]);
        // The "/" keeps a sibling such as /home/ann2 from matching /home/ann.
        if (shown.startsWith(home + "/"))
            shown = "~" + shown.mid(home.size());
        // With home /home/ann, a first entry /home/ann/a&b.txt becomes "&1 ~/a&&b.txt".
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(shown.replace("&", "&&")), menu);
        CMenuBuilder::SetCommandId(action, ID_FILE_MRU_FILE1 + UINT(i));
        action->setProperty(kEntryProperty, true);
        menu->insertAction(placeholder, action);
    }
}
