// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/dialogs/Dialog.h"

#include <string>

// The About box: the program, its author and how values are edited with the mouse.
// A left double-click on the box shows a hidden "Unhide" button that plays a sound
// and shows a dedication.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    // The dedication: two lines of a romantic quotation.
    static std::string DedicationText();

    void OnLButtonDblClk(UINT nFlags, CPoint point) override;

protected:
    const NotifyMap* GetNotifyMap() const override;
    void OnUnhide();
};
