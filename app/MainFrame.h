#pragma once
#include "framework/MDIFrameWnd.h"

// The main window.
class CMainFrame : public CMDIFrameWnd {
public:
    static constexpr const char* kClassName = "CMainFrame";
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return CMDIFrameWnd::PreCreateWindow(cs); }

protected:
    int OnCreate(CCreateContext* pContext) override;
};
