// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ViewToolTip.h"

#include "framework/windows/EntryModel.h"
#include "framework/windows/View.h"

#include <QHelpEvent>
#include <QToolTip>

std::string CViewToolTip::TextAt(CPoint point, CRect& area) const
{
    const CEntryModel* entries = m_view.GetEntries();
    if (entries == nullptr)
        return {};
    // The text holds where the pointer stays within every rectangle hit and within the
    // window; leaving that area may change what is hit.
    const CPoint scroll = m_view.GetScrollPosition();
    const CRect client = m_view.GetClientRect();
    const CRect window(scroll.x, scroll.y, scroll.x + client.right, scroll.y + client.bottom);
    const std::string text = entries->ToolTip(point + scroll, window, area);
    if (!text.empty())
        area.OffsetRect(-scroll.x, -scroll.y);
    return text;
}

bool CViewToolTip::Show(const QHelpEvent& help, QWidget* surface) const
{
    CRect area;
    const std::string text = m_view.GetToolTipText(CPoint(help.pos().x(), help.pos().y()), area);
    if (text.empty()) {
        QToolTip::hideText();
        return false;
    }
    // The tooltip goes when the pointer leaves the area where its text holds.
    const QRect shown =
        area.IsRectEmpty() ? QRect() : QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1));
    QToolTip::showText(help.globalPos(), QString::fromStdString(text), surface, shown);
    return true;
}
