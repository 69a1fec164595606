/*
 * Fits out the main window with its toolbar and status bar, and answers the "Did You Know?"
 * command. OnCreate builds the bars in order and gives up with -1 at the first step that fails.
 * The command map leads ID_DID_YOU_KNOW to OnDidYouKnow, which shows the text that DidYouKnowText
 * joins.
 */
#include "app/MainFrame.h"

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
    return &record;
}

const CCmdTarget::CommandMap* CMainFrame::GetCommandMap() const
{
    static const CommandMap map{CMDIFrameWnd::GetCommandMap(),
                                {Command(ID_DID_YOU_KNOW, &CMainFrame::OnDidYouKnow)}};
    return &map;
}

int CMainFrame::OnCreate(CCreateContext* pContext)
{
    if (CMDIFrameWnd::OnCreate(pContext) == -1)
        return -1;
    // The || stops at the first failure, so LoadToolBar runs only on a bar that Create has made.
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, int(std::size(indicators))))
        return -1;

    // The flags are added to the present style, so the style bits the bar already has are kept.
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    // Docking has to be allowed on both sides, by the bar and by the frame, before DockControlBar
    // can attach one to the other.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

std::string CMainFrame::DidYouKnowText()
{
    static const char* const lines[] = {
        "* This program was first written with plain arrays, allocated and grown by hand...",
        "* Then it was rewritten on a growable array class in less than 24 hours",
        "* Morvick is sitting next to my right",
        "* 2 girls sitting next to my left are playing \"Wheel Of Fortune\" on the computer",
        "* I finally found the \"Shakespeare In Love\" song by Ondravel",
        "* That Pellan always skips Computer Music class",
        "* That Championship Manager is the worst game ever",
        "* I went to went to Australia alone for 1 month and 22 days",
        "* Love is blind",
        "* An easter egg is implemented in the \"Help About\"",
        "* Dastor helped me debug this program",
        "* That \"Twinkle Twinkle Little Star\" goes the same as the alphabet song",
        "* Clicking on the OK button will close the message box",
        "* That I have too much time on my hands?",
    };
    std::string text;
    for (const char* line : lines) {
        // The newline goes in front of each line but the first, so fourteen lines get thirteen
        // newlines and none at the end. The test on text works because no line is empty.
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

void CMainFrame::OnDidYouKnow() { MessageBox(DidYouKnowText(), "Did You Know?", MB_OK); }
