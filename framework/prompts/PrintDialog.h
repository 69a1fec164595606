// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

class QPrinter;
class QWidget;

// The printer dialog, shown modally on a printer. For a printout it offers the printer,
// the copies and the pages, and its button prints. Made for setup only (File > Print
// Setup) it chooses the printer and, through its properties, the paper and the
// orientation: its buttons are OK and Cancel, and OK keeps the choices in the printer
// for the printouts that follow.
class CPrintDialog {
public:
    CPrintDialog(BOOL bPrintSetupOnly, QPrinter* pPrinter, QWidget* pParent);

    // The pages a printout has, which bound the range the dialog offers. The dialog
    // starts at all of them; the range chosen stays in the printer.
    void SetMinMax(UINT nMinPage, UINT nMaxPage);

    // IDOK when the dialog was accepted (the printer then holds its choices), IDCANCEL
    // when it was cancelled (the printer is as it was).
    INT_PTR DoModal();

private:
    BOOL m_bPrintSetupOnly;
    QPrinter* m_pPrinter;
    QWidget* m_pParent;
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 1;
};
