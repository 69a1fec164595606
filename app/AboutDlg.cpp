// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"

#include "framework/core/Translate.h"
#include "framework/platform/PlaySound.h"
#include "resources/ResourceIds.h"

// Shows the About box from its dialog template, with an extra button that a left double-click
// reveals. A click on that button goes through the notify map to OnUnhide, which plays a sound and
// shows the dedication.
CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

const CDialog::NotifyMap* CAboutDlg::GetNotifyMap() const
{
    static const NotifyMap map{CDialog::GetNotifyMap(), {Notify(BN_CLICKED, IDC_UNHIDE, &CAboutDlg::OnUnhide)}};
    return &map;
}

void CAboutDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (CWnd* unhide = GetDlgItem(IDC_UNHIDE))
        unhide->ShowWindow(SW_SHOWNORMAL);
    CDialog::OnLButtonDblClk(nFlags, point);
}

std::string CAboutDlg::DedicationText()
{
    return AfxTranslate("CAboutDlg",
                        "\"If I could gather every star that falls into the sea, I would string them on a silver "
                        "thread and hang them where you sleep,\n"
                        "so that each night you wake to find the whole sky turned toward you, and know my heart "
                        "keeps watch until dawn.\"");
}

void CAboutDlg::OnUnhide()
{
    // SND_ASYNC makes the call return at once, so the message box opens while the sound plays
    // instead of after it.
    PlaySound("tessarine.wav", nullptr, SND_FILENAME | SND_ASYNC);
    MessageBox(DedicationText(), AfxTranslate("CAboutDlg", "Dedicated to: Selvanne"), MB_OK);
}
