// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/DialogGesturePrompts.h"

#include "framework/prompts/MessageBox.h"
#include "views/data/AddValueDlg.h"

std::optional<std::int32_t> CDialogGesturePrompts::AskValueToAdd(bool typing)
{
    CAddValueDlg dlg;
    dlg.m_value = 0;
    dlg.m_bTyping = typing;
    if (dlg.DoModal() != IDOK)
        return std::nullopt;
    return dlg.m_value;
}

void CDialogGesturePrompts::ShowMessage(const char* text) { AfxMessageBox(text, MB_OK); }
