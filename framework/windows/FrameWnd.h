// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/Wnd.h"
#include "framework/core/WindowStyles.h"

class CDocument;
class CViewDocument;
class CView;
struct CCreateContext;

// A frame window: the main window or a child window around one view.
class CFrameWnd : public CWnd {
public:
    // Makes the window from resource nIDResource (menu, icon, caption).
    virtual BOOL LoadFrame(UINT nIDResource, std::uint32_t style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) = 0;
    virtual BOOL PreCreateWindow(CREATESTRUCT& /*cs*/) { return TRUE; }
    CFrameWnd* AsFrameWnd() override { return this; }

    virtual CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pView) { m_pViewActive = pView; }
    // The active view's document as the windows see it.
    CViewDocument* GetActiveViewDocument() const;
    UINT GetResourceID() const { return m_nIDResource; }

    // Shows the frame and initialises its view from the document.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1) = 0;
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle) = 0;
    // The number shown after the document's title when it has several windows; 0 for none.
    void SetWindowNumber(int n) { m_nWindow = n; }
    int GetWindowNumber() const { return m_nWindow; }
    // Closes the window; the object goes with it.
    virtual void DestroyWindow() = 0;

    // Opens each dropped file as File Open does, in the order given, with the window
    // brought to the front first.
    void OnDropFiles(const std::vector<std::string>& paths) override;

protected:
    // Called once the window exists; non-zero makes the creation fail.
    virtual int OnCreate(CCreateContext* /*pContext*/) { return 0; }

    UINT m_nIDResource = 0;
    CView* m_pViewActive = nullptr;
    int m_nWindow = 0;
};
