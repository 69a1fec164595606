#include "app/MainFrame.h"

#include "framework/RuntimeClass.h"

const CRuntimeClass* CMainFrame::GetRuntimeClass() const
{
    // A class record for type queries only: the main frame is made directly.
    static const CRuntimeClass record{kClassName, nullptr};
    return &record;
}

int CMainFrame::OnCreate(CCreateContext* pContext)
{
    if (CMDIFrameWnd::OnCreate(pContext) == -1)
        return -1;
    return 0;
}
