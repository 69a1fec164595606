// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AddValueDlg.h"

#include "framework/dialogs/DataExchange.h"
#include "resources/ResourceIds.h"

// Asks for one whole number from 0 to 100 in a modal dialog: DoDataExchange moves it between the
// box and m_value and checks its limits, and Ask returns it only when the dialog ended with IDOK.
CAddValueDlg::CAddValueDlg(CWnd* pParent) : CDialog(IDD_ADD_VALUE, pParent) {}

std::optional<std::int32_t> CAddValueDlg::Ask(bool typing)
{
    CAddValueDlg dlg;
    dlg.m_bTyping = typing;
    if (dlg.DoModal() != IDOK)
        return std::nullopt;
    return dlg.m_value;
}

BOOL CAddValueDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_bTyping)
        return TRUE;
    GotoDlgCtrl(IDC_ADD_VALUE);
    // FALSE keeps the focus just set; TRUE leaves the choice to the framework.
    return FALSE;
}

void CAddValueDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ADD_VALUE, m_value);
    DDV_MinMaxInt(pDX, m_value, 0, 100);
}
