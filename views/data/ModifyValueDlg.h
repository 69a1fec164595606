// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/dialogs/Dialog.h"

#include <cstdint>

// "Modification of Y-value": Modify, Delete or Add with a value from 0 to 100. The
// value is validated at every change of its text and again on OK.
class CModifyValueDlg : public CDialog {
public:
    // The actions of m_action.
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kAdd = 1;
    static constexpr std::int32_t kDelete = 2;
    static constexpr std::int32_t kModify = 3;

    explicit CModifyValueDlg(CWnd* pParent = nullptr);

    std::int32_t m_value = 0;
    std::int32_t m_action = kNone;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const NotifyMap* GetNotifyMap() const override;

private:
    void OnModify();
    void OnDelete();
    void OnAdd();
    void OnChangeValue();
    void choose(std::int32_t action, bool valueEnabled);
};
