// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

class CWnd;

// The colour chooser, shown modally. Without a parent it belongs to the main window.
class CColorDialog {
public:
    explicit CColorDialog(COLORREF clrInit = 0, UINT dwFlags = 0, CWnd* pParentWnd = nullptr);

    // IDOK when a colour was chosen, IDCANCEL otherwise.
    INT_PTR DoModal();
    // The chosen colour after IDOK; the initial colour before.
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color;
    CWnd* m_pParentWnd;
};
