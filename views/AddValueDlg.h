// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/dialogs/Dialog.h"

#include <cstdint>
#include <optional>

// "Add Y-Value": one value from 0 to 100, validated on OK. Opened for typing (from the
// keyboard or assistive technology), the value's box has the focus with its text
// selected; otherwise the dialog opens on OK, as the mouse's Shift + click has it.
class CAddValueDlg : public CDialog {
public:
    explicit CAddValueDlg(CWnd* pParent = nullptr);
    // Opens the dialog, for typing or not, on 0: the value given, nothing when cancelled.
    static std::optional<std::int32_t> Ask(bool typing);

    std::int32_t m_value = 0;
    bool m_bTyping = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
