// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/DataExchange.h"

#include "framework/core/Translate.h"
#include "framework/dialogs/Dialog.h"
#include "framework/prompts/MessageBox.h"

#include <QLineEdit>

#include <limits>

// Moves values between a dialog's members and its controls: with m_bSaveAndValidate false it fills
// the controls, with true it reads and checks them. DDX_Text notes its control first, so a
// DDV_MinMaxInt called right after it can refuse the value through Fail on that same control. Fail
// leaves by an exception, so nothing after the failed step is exchanged, while members already
// read keep their new values.
CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

void CDataExchange::PrepareEditCtrl(UINT nIDC)
{
    m_idLastControl = nIDC;
    m_bEditLastControl = true;
}

void CDataExchange::Fail()
{
    // Back to the control that failed, ready for typing over its whole text.
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
        control->SetFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control->GetWidget()); edit != nullptr && m_bEditLastControl)
            edit->selectAll();
    }
    throw CUserException{};
}

bool AfxParseDecimalInt(const std::string& text, int& value)
{
    std::size_t i = 0, end = text.size();
    while (i < end && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Blanks alone or a sign alone make no number.
    if (i == end)
        return false;
    long long magnitude = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        // The limit is 2147483648, the magnitude of the smallest int. Checking it after each digit
        // also keeps a long row of digits from overflowing magnitude.
        if (magnitude > 1LL + std::numeric_limits<int>::max())
            return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    // Only now does the sign decide: -2147483648 fits, 2147483648 does not.
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return false;
    value = int(signedValue);
    return true;
}

void DDX_Text(CDataExchange* pDX, UINT nIDC, int& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, std::to_string(value));
        return;
    }
    // Read into a local, so that a refused text leaves value as it was.
    int read = 0;
    if (!AfxParseDecimalInt(pDX->m_pDlgWnd->GetDlgItemText(nIDC), read)) {
        AfxMessageBox(AfxTranslate("CDataExchange", "Please enter a whole number."), MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = read;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    AfxMessageBox(AfxMinMaxIntText(minVal, maxVal), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

std::string AfxMinMaxIntText(int minVal, int maxVal)
{
    return AfxFormatText(AfxTranslate("CDataExchange", "Please enter a whole number between %1 and %2."),
                         std::to_string(minVal), std::to_string(maxVal));
}
