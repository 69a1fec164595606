// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"

#include "framework/core/Translate.h"
#include "framework/core/RuntimeClass.h"
#include "resources/ResourceIds.h"

#include <iterator>

namespace {

// The panes of the status bar: the message pane, then the lock-key indicators.
const UINT indicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

} // namespace

const CRuntimeClass* CMainFrame::GetRuntimeClass() const
{
    // A class record for type queries only: the main frame is made directly.
    static const CRuntimeClass record{kClassName, nullptr};
    // The record is static, so the pointer stays valid after the return.
    return &record;
}

const CCmdTarget::CommandMap* CMainFrame::GetCommandMap() const
{
    // Built at the first call and kept, since callers receive its address. The base class's map is
    // passed in so that its commands stay reachable from this one.
    static const CommandMap map{CMDIFrameWnd::GetCommandMap(),
                                {Command(ID_DID_YOU_KNOW, &CMainFrame::OnDidYouKnow)}};
    return &map;
}

int CMainFrame::OnCreate(CCreateContext* pContext)
{
    // The base class goes first because both bars are made as children of this window.
    if (CMDIFrameWnd::OnCreate(pContext) == -1)
        return -1;
    // The || stops at the first failure, so the toolbar's buttons are loaded only once the bar
    // itself exists.
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    // The pane count is taken from the array, four here, so a pane added to indicators is counted
    // without a change in this call.
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, int(std::size(indicators))))
        return -1;

    // The flags are added to the style read back from the bar, which keeps CBRS_TOP and the other
    // bits already set.
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // Docking has to be enabled on the bar and on the frame before DockControlBar can attach one
    // to the other.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

std::string CMainFrame::DidYouKnowText()
{
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as written.
    // The static array thus holds source texts, and each call looks up their translations in the
    // loop below.
    static const char* const lines[] = {
        QT_TRANSLATE_NOOP("CMainFrame",
                          "* This program was first written with plain arrays, allocated and grown by hand..."),
        QT_TRANSLATE_NOOP("CMainFrame", "* Then it was rewritten on a growable array class in less than 24 hours"),
        QT_TRANSLATE_NOOP("CMainFrame", "* Morvick is sitting next to my right"),
        QT_TRANSLATE_NOOP("CMainFrame",
                          "* 2 girls sitting next to my left are playing \"Wheel Of Fortune\" on the computer"),
        QT_TRANSLATE_NOOP("CMainFrame", "* I finally found the \"Shakespeare In Love\" song by Ondravel"),
        QT_TRANSLATE_NOOP("CMainFrame", "* That Pellan always skips Computer Music class"),
        QT_TRANSLATE_NOOP("CMainFrame", "* That Championship Manager is the worst game ever"),
        QT_TRANSLATE_NOOP("CMainFrame", "* I went to went to Australia alone for 1 month and 22 days"),
        QT_TRANSLATE_NOOP("CMainFrame", "* Love is blind"),
        QT_TRANSLATE_NOOP("CMainFrame", "* An easter egg is implemented in the \"Help About\""),
        QT_TRANSLATE_NOOP("CMainFrame", "* Dastor helped me debug this program"),
        QT_TRANSLATE_NOOP("CMainFrame", "* That \"Twinkle Twinkle Little Star\" goes the same as the alphabet song"),
        QT_TRANSLATE_NOOP("CMainFrame", "* Clicking on the OK button will close the message box"),
        QT_TRANSLATE_NOOP("CMainFrame", "* That I have too much time on my hands?"),
    };
    std::string text;
    for (const char* line : lines) {
        // The newline goes in front of a line once there is text before it, so none starts or ends
        // the result: fourteen lines get thirteen newlines.
        if (!text.empty())
            text += '\n';
        text += AfxTranslateText("CMainFrame", line);
    }
    return text;
}

void CMainFrame::OnDidYouKnow() { MessageBox(DidYouKnowText(), AfxTranslate("CMainFrame", "Did You Know?"), MB_OK); }
