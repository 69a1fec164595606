// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/data/ModifyValueDlg.h"

#include "framework/dialogs/DataExchange.h"
#include "resources/ResourceIds.h"

// Leaves the user's choice in m_action and m_value for the caller to read after DoModal. The three
// buttons go through choose, which records the action, enables OK and writes m_value to the edit
// box; typing there runs the exchange the other way.
CModifyValueDlg::CModifyValueDlg(CWnd* pParent) : CDialog(IDD_MODIFY_VALUE, pParent) {}

const CDialog::NotifyMap* CModifyValueDlg::GetNotifyMap() const
{
    static const NotifyMap map{CDialog::GetNotifyMap(),
                               {Notify(BN_CLICKED, IDC_MODIFY, &CModifyValueDlg::OnModify),
                                Notify(BN_CLICKED, IDC_DELETE, &CModifyValueDlg::OnDelete),
                                Notify(BN_CLICKED, IDC_ADD, &CModifyValueDlg::OnAdd),
                                Notify(EN_CHANGE, IDC_VALUE, &CModifyValueDlg::OnChangeValue)}};
    return &map;
}

void CModifyValueDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_VALUE, m_value);
    // Checks the value that DDX_Text has just transferred, so it has to come second.
    DDV_MinMaxInt(pDX, m_value, 0, 100);
}

void CModifyValueDlg::choose(std::int32_t action, bool valueEnabled)
{
    GetDlgItem(IDC_VALUE)->EnableWindow(valueEnabled ? TRUE : FALSE);
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    m_action = action;
    UpdateData(FALSE);
}

void CModifyValueDlg::OnModify() { choose(kModify, true); }

void CModifyValueDlg::OnDelete()
{
    // Zeroed first, because choose copies m_value into the box that it disables; 0 also lies
    // within the range checked on OK.
    m_value = 0;
    choose(kDelete, false);
}

void CModifyValueDlg::OnAdd() { choose(kAdd, true); }

void CModifyValueDlg::OnChangeValue() { UpdateData(TRUE); }
