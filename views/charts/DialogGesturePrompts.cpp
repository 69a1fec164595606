// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/DialogGesturePrompts.h"

#include "framework/prompts/MessageBox.h"
#include "views/AddValueDlg.h"

// Passes each prompt to its dialog, returning the value dialog's optional answer unchanged and
// ignoring the message box's result.
std::optional<std::int32_t> CDialogGesturePrompts::AskValueToAdd(bool typing) { return CAddValueDlg::Ask(typing); }

void CDialogGesturePrompts::ShowMessage(const char* text) { AfxMessageBox(text, MB_OK); }
