// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ControlBar.h"

#include "framework/core/WindowStyles.h"
#include "framework/windows/DockSite.h"

#include <QWidget>

// Ties a bar to the frame it docks in: DockSiteFor finds the frame, CreateBar attaches the widget
// and registers the bar, and destruction takes it off the frame's list, so a frame still set here
// must be alive then.
CControlBar::~CControlBar()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
}

CDockSite* CControlBar::DockSiteFor(CWnd* pParentWnd) const
{
    // Null for a null parent as well as for a window that is no dock site.
    auto* frame = dynamic_cast<CDockSite*>(pParentWnd);
    if (frame == nullptr || frame->GetMainWindow() == nullptr || GetWidget() != nullptr)
        return nullptr;
    return frame;
}

BOOL CControlBar::CreateBar(QWidget* widget, CDockSite* pFrame, std::uint32_t dwStyle, UINT nID)
{
    m_nID = nID;
    m_dwStyle = dwStyle;
    m_pDockSite = pFrame;
    Attach(widget, false);
    widget->setVisible((dwStyle & WS_VISIBLE) != 0);
    pFrame->AddControlBar(this);
    return TRUE;
}

void CControlBar::EnableDocking(std::uint32_t dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    OnDockingChanged();
}

BOOL CControlBar::IsVisible() const { return GetWidget() != nullptr && !GetWidget()->isHidden() ? TRUE : FALSE; }
