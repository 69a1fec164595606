// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/AppHost.h"

#include "framework/prompts/PromptDefaults.h"
#include "framework/windows/FrameWnd.h"

namespace {
CAppHost* g_host = nullptr;
} // namespace

CAppHost::CAppHost()
{
    g_host = this;
    // These functions look up the host at each call, so they stay valid after it goes and then
    // give null or an empty name.
    AfxSetPromptDefaults(&AfxGetMainWidget, &AfxGetAppName);
}

CAppHost::~CAppHost() { Withdraw(); }

void CAppHost::Withdraw()
{
    // A host made later stays in place when an older one goes.
    if (g_host == this)
        g_host = nullptr;
}

CAppHost* AfxGetAppHost() { return g_host; }

QWidget* AfxGetMainWidget()
{
    return g_host != nullptr && g_host->m_pMainWnd != nullptr ? g_host->m_pMainWnd->GetWidget() : nullptr;
}

std::string AfxGetAppName() { return g_host != nullptr ? g_host->GetAppName() : std::string(); }
