#pragma once
#include "framework/dialogs/Dialog.h"

#include <cstdint>

// "Add Y-Value": one value from 0 to 100, validated on OK.
class CAddValueDlg : public CDialog {
public:
    explicit CAddValueDlg(CWnd* pParent = nullptr);

    std::int32_t m_value = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
