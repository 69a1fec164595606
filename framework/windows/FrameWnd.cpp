// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/FrameWnd.h"

#include "framework/windows/View.h"
#include "framework/windows/AppHost.h"

#include <QWidget>

// Supplies what main and child frames share: the way from the active view to its document, the
// first update, and the opening of dropped files by the application host.
CViewDocument* CFrameWnd::GetActiveViewDocument() const
{
    return m_pViewActive != nullptr ? m_pViewActive->GetViewDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (m_pViewActive != nullptr)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle(TRUE);
    if (bMakeVisible)
        ActivateFrame();
}

void CFrameWnd::OnDropFiles(const std::vector<std::string>& paths)
{
    // For a child frame, window() is the top-level window around it, so that is the one raised.
    if (QWidget* window = GetWidget() != nullptr ? GetWidget()->window() : nullptr) {
        window->raise();
        window->activateWindow();
    }
    CAppHost* app = AfxGetAppHost();
    if (app == nullptr)
        return;
    // A file that cannot be opened has said so; the next one is still opened.
    for (const std::string& path : paths)
        app->OpenDocumentFile(path);
}
