// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/StatusBar.h"

#include "framework/windows/DockSite.h"
#include "framework/core/ResourceSet.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

// Builds the main window's status bar and keeps its panes up to date. Create must come first,
// since SetIndicators fills the QStatusBar made there and fails without it. SetIndicators records
// one label per id in m_panes, in the order of the ids, and the other methods work on that list by
// index. OnUpdateCmdUI then lights or blanks the indicators by asking the dock site about each id.
BOOL CStatusBar::Create(CWnd* pParentWnd, std::uint32_t dwStyle, UINT nID)
{
    CDockSite* frame = DockSiteFor(pParentWnd);
    if (frame == nullptr)
        return FALSE;
    QMainWindow* window = frame->GetMainWindow();
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QString("statusbar-%1").arg(nID));
    window->setStatusBar(bar);
    return CreateBar(bar, frame, dwStyle, nID);
}

namespace {

// What a pane is, for assistive technology: the lock-key indicators by their key, the
// message pane as what it shows, others by their text.
QString paneName(UINT id, const std::string& text)
{
    switch (id) {
    case ID_SEPARATOR: return QCoreApplication::translate("CStatusBar", "Status");
    case ID_INDICATOR_CAPS: return QCoreApplication::translate("CStatusBar", "Caps Lock");
    case ID_INDICATOR_NUM: return QCoreApplication::translate("CStatusBar", "Num Lock");
    case ID_INDICATOR_SCRL: return QCoreApplication::translate("CStatusBar", "Scroll Lock");
    default: return QString::fromStdString(text);
    }
}

} // namespace

// An empty list is refused and does not clear the bar.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = static_cast<QStatusBar*>(GetWidget());
    if (bar == nullptr || lpIDArray == nullptr || nIDCount <= 0)
        return FALSE;
    // All strings are loaded before a pane is touched, so an id without one fails the call and
    // leaves the old panes standing.
    std::vector<std::string> texts;
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        texts.push_back(id == ID_SEPARATOR ? std::string() : AfxLoadString(id));
        if (id != ID_SEPARATOR && texts.back().empty())
            return FALSE;
    }
    for (const Pane& pane : m_panes)
        delete pane.label;
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        auto* label = new QLabel(bar);
        // Assistive technology reads a pane's shown text as its name, told as it changes
        // ("Ready", a prompt, "CAP"), and what the pane is as its description.
        label->setAccessibleDescription(paneName(id, texts[std::size_t(i)]));
        // Qt puts permanent widgets to the right of ordinary ones, so separators stand left of the
        // indicators wherever they come in the list. Indexes still follow the list.
        if (id == ID_SEPARATOR) {
            bar->addWidget(label, 1);
        } else {
            // An indicator is as wide as its text, whether lit or not.
            const QString text = QString::fromStdString(texts[std::size_t(i)]);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            // The width is fixed because the label is blank while unlit and would shrink. A text
            // 24 pixels wide gives a pane of 36.
            label->setFixedWidth(label->fontMetrics().horizontalAdvance(text) + 12);
            bar->addPermanentWidget(label);
        }
        m_panes.push_back({id, label});
    }
    // New labels are blank, so the lit indicators are filled in at once if the bar has its dock
    // site.
    if (m_pDockSite != nullptr)
        OnUpdateCmdUI(m_pDockSite);
    return TRUE;
}

// An index out of range gives 0, which is also a separator's id.
UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[std::size_t(nIndex)].id : 0;
}

// With duplicate ids the first pane is found.
int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == nIDFind)
            return int(i);
    return -1;
}

// Text set on an indicator lasts until the next OnUpdateCmdUI, which writes over it; a separator's
// text stays.
BOOL CStatusBar::SetPaneText(int nIndex, const std::string& text)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_panes[std::size_t(nIndex)].label->setText(QString::fromStdString(text));
    return TRUE;
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return {};
    return m_panes[std::size_t(nIndex)].label->text().toStdString();
}

void CStatusBar::OnUpdateCmdUI(CDockSite* pTarget)
{
    for (const Pane& pane : m_panes) {
        if (pane.id == ID_SEPARATOR)
            continue;
        const bool on = pTarget->QueryCommand(pane.id).m_bEnabled;
        pane.label->setText(on ? QString::fromStdString(AfxLoadString(pane.id)) : QString());
    }
}
