// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <string>

class CDialog;

// The state of one exchange between a dialog's members and its controls. A failed
// validation (Fail) puts the focus back on the control last exchanged, with an edit
// box's whole text selected, and ends the exchange.
class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate);

    // Notes the edit box being exchanged; its text gets selected on failure.
    void PrepareEditCtrl(UINT nIDC);
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;

private:
    UINT m_idLastControl = 0;
    bool m_bEditLastControl = false;
};

// Thrown by Fail and caught by CDialog::UpdateData.
struct CUserException {};

// An int shown in decimal. Reading accepts blanks around an optional sign and decimal
// digits that fit in 32 bits; anything else is refused with a message.
void DDX_Text(CDataExchange* pDX, UINT nIDC, int& value);
// Refuses, with a message, a value outside minVal..maxVal when reading.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
// The message with which a value outside minVal..maxVal is refused.
std::string AfxMinMaxIntText(int minVal, int maxVal);
// Parses text as DDX_Text does; false when it is not a decimal integer.
bool AfxParseDecimalInt(const std::string& text, int& value);
