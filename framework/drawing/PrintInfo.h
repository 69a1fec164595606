// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Rect.h"
#include "framework/core/Types.h"

#include <algorithm>

class QPrinter;

// What a print job is: direct or through the print dialog, a preview or paper; how many
// pages the view has to print, which page is being drawn, and the part of the page the
// view draws on.
struct CPrintInfo {
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    QPrinter* m_pPrinter = nullptr;
    // The page being drawn, counting from 1.
    UINT m_nCurPage = 1;
    // The printable part of the page in the view's drawing units (screen pixels, the
    // page being the screen's picture scaled as a whole), from (0, 0).
    CRect m_rectDraw;

    // The pages the view has: one unless it says more.
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = std::max<UINT>(1, nMaxPage); }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return std::max(m_nMinPage, m_nMaxPage); }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 1;
};
