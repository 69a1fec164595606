// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Size.h"
#include "framework/windows/View.h"

// A view whose drawing can be larger than its window: the scroll position shifts the
// drawing, and points in the window become drawing points by adding it.
class CScrollView : public CView {
public:
    // The framework's default page and line steps: a tenth and the whole of the window.
    static constexpr CSize sizeDefault{0, 0};

    void SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage = sizeDefault,
                        const CSize& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalSize; }
    CPoint GetScrollPosition() const override;
    // The largest scroll position: the drawing's far edges then meet the window's.
    CPoint GetScrollLimit() const;
    void ScrollToPosition(CPoint pt);

private:
    CSize m_totalSize;
};
