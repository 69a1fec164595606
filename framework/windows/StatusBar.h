// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/ControlBar.h"
#include "framework/core/FrameworkIds.h"
#include "framework/core/WindowStyles.h"

#include <string>
#include <vector>

class QLabel;

// The bar along the bottom: panes named by indicator ids. A pane with id 0 (a
// separator) is the message pane, which takes the room the others leave; any other
// pane shows its id's string while its command is enabled and is blank otherwise
// (the lock-key indicators are enabled while their key is locked).
class CStatusBar : public CControlBar {
public:
    BOOL Create(CWnd* pParentWnd, std::uint32_t dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // Makes one pane per id; FALSE when an indicator has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return int(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    // The index of the pane with this id, -1 for none.
    int CommandToIndex(UINT nIDFind) const;
    BOOL SetPaneText(int nIndex, const std::string& text);
    std::string GetPaneText(int nIndex) const;

    void OnUpdateCmdUI(CDockSite* pTarget) override;

private:
    struct Pane {
        UINT id;
        QLabel* label;
    };
    std::vector<Pane> m_panes;
};
