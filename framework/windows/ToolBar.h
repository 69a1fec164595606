// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/ControlBar.h"
#include "framework/core/FrameworkIds.h"
#include "framework/core/WindowStyles.h"

#include <vector>

class QAction;
class QEvent;
class QObject;
class QToolBar;

// A row of command buttons from a toolbar resource. Each button runs its command
// through the frame and follows the command's enabled state and check mark. With
// CBRS_TOOLTIPS a button shows the part of its command's string after "\n" as a
// tooltip; with CBRS_FLYBY the status bar shows the part before "\n" while the
// pointer rests on it.
class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, std::uint32_t dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    // Makes the buttons of resource nIDResource; FALSE when the resource or its images
    // are missing.
    BOOL LoadToolBar(UINT nIDResource);

    // Items in order, separators included; a separator's id is 0.
    int GetCount() const { return int(m_items.size()); }
    UINT GetItemID(int nIndex) const;
    BOOL IsButtonEnabled(int nIndex) const;
    // The tooltip of a button, empty for a separator.
    std::string GetButtonTip(int nIndex) const;
    // The widget of a button (nullptr for a separator), for giving it input.
    QWidget* GetButtonWidget(int nIndex) const;

    void OnUpdateCmdUI(CDockSite* pTarget) override;
    void DockOn(std::uint32_t dwSide) override;

protected:
    void OnDockingChanged() override;

private:
    QToolBar* toolBar() const;
    // Tooltips and status prompts of the buttons; TRUE eats the event.
    bool onButtonEvent(UINT id, const QEvent& event);

    std::vector<QAction*> m_items;
    QObject* m_pFilter = nullptr;
};
