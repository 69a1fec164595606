// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/FrameWnd.h"

class CMDIFrameWnd;

// A child window of the main frame around one view. Its menu and icon are those of
// its template; its caption is the document's title.
class CMDIChildWnd : public CFrameWnd {
public:
    BOOL LoadFrame(UINT nIDResource, std::uint32_t style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void DestroyWindow() override;

    // Commands go to the view (and its document), then to this frame.
    BOOL OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;

    // The close box or File Close on the last window: the save prompt, then closing.
    virtual void OnClose();

protected:
    void PostNcDestroy() override { delete this; }

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    bool m_bDestroying = false;
};
