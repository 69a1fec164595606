// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MenuProbe.h"

#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Flattens a frame's live menu bar into rows that tests can compare and print, and looks up popups
// and actions in it. Popups are sent aboutToShow before they are read, so that handlers connected
// to it can update their items first. FindAction sends no such signal, so a popup whose items must
// be current goes through OpenPopup before it is searched.
std::ostream& operator<<(std::ostream& out, const MenuRow& row)
{
    std::string text = row.text;
    // Each tab becomes a backslash and a t, so searching again from the start still comes to an
    // end.
    for (std::size_t p = text.find('\t'); p != std::string::npos; p = text.find('\t'))
        text.replace(p, 1, "\\t");
    return out << "{" << row.popup << " | " << text << " | " << row.id << " | "
               << (row.enabled ? "enabled" : "disabled") << (row.checked ? " | checked" : "") << "}";
}

namespace {

void readMenu(QMenu* menu, const std::string& path, std::vector<MenuRow>& rows)
{
    emit menu->aboutToShow();
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            rows.push_back({path, "-", 0, true, false});
            continue;
        }
        const std::string text = CMenuBuilder::ShownText(a).toStdString();
        rows.push_back({path, text, CMenuBuilder::CommandId(a), a->isEnabled(), a->isChecked()});
        // The popup's own row comes before the rows of its items, whose path is this one with the
        // popup's text added.
        if (a->menu() != nullptr)
            readMenu(a->menu(), path + "/" + text, rows);
    }
    emit menu->aboutToHide();
}

} // namespace

std::vector<MenuRow> ReadMenuBar(CMDIFrameWnd* frame)
{
    std::vector<MenuRow> rows;
    for (QAction* a : frame->GetMenuBar()->actions())
        if (a->menu() != nullptr)
            readMenu(a->menu(), a->text().toStdString(), rows);
    return rows;
}

std::vector<std::string> MenuBarTitles(CMDIFrameWnd* frame)
{
    std::vector<std::string> titles;
    for (QAction* a : frame->GetMenuBar()->actions())
        titles.push_back(a->text().toStdString());
    return titles;
}

QMenu* OpenPopup(CMDIFrameWnd* frame, const std::string& title)
{
    for (QAction* a : frame->GetMenuBar()->actions())
        if (a->menu() != nullptr && a->text().toStdString() == title) {
            // No aboutToHide follows, so the popup stays as if open while the caller uses it.
            emit a->menu()->aboutToShow();
            return a->menu();
        }
    return nullptr;
}

QAction* FindAction(QMenu* menu, UINT id)
{
    for (QAction* a : menu->actions()) {
        // An action with a submenu does not match even if it carries this id; its items are
        // searched depth first and the first match wins.
        if (CMenuBuilder::CommandId(a) == id && a->menu() == nullptr)
            return a;
        if (a->menu() != nullptr)
            if (QAction* found = FindAction(a->menu(), id))
                return found;
    }
    return nullptr;
}
