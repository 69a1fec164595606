// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/Wnd.h"

#include <cstdint>

class CDockSite;

// A bar along an edge of the main frame (the toolbar, the status bar). The frame keeps
// a list of its bars, finds them by id and updates them when input settles.
class CControlBar : public CWnd {
public:
    ~CControlBar() override;

    UINT GetDlgCtrlID() const { return m_nID; }
    std::uint32_t GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(std::uint32_t dwStyle) { m_dwStyle = dwStyle; }
    // The sides (CBRS_ALIGN_*) the bar may be docked on; 0 keeps it where it is.
    void EnableDocking(std::uint32_t dwDockStyle);
    std::uint32_t GetDockingStyle() const { return m_dwDockStyle; }
    // Shown unless hidden: independent of whether the frame itself is on screen yet.
    BOOL IsVisible() const;

    // Docks the bar on the side dwSide names (CBRS_ALIGN_*), or where its style says.
    virtual void DockOn(std::uint32_t /*dwSide*/) {}
    // Brings the bar's items in step with the commands that pTarget routes.
    virtual void OnUpdateCmdUI(CDockSite* pTarget) = 0;

protected:
    // The main frame that a bar made as a child of pParentWnd belongs to; nullptr when
    // pParentWnd is no main frame or this bar exists already.
    CDockSite* DockSiteFor(CWnd* pParentWnd) const;
    // Ties the bar's widget, already placed in the frame's window, to the bar and the frame.
    BOOL CreateBar(QWidget* widget, CDockSite* pFrame, std::uint32_t dwStyle, UINT nID);
    virtual void OnDockingChanged() {}

    UINT m_nID = 0;
    std::uint32_t m_dwStyle = 0;
    std::uint32_t m_dwDockStyle = 0;
    CDockSite* m_pDockSite = nullptr;
};
