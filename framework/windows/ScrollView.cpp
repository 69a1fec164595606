// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ScrollView.h"

#include "framework/windows/ViewWidget.h"

// Links a view's scrolling to its widget, which holds the scroll position and its limit. The total
// size is kept here as well, so it can be read without a widget. The other calls go straight to
// the widget; where it is missing or no CViewWidget, reads give a default point and
// ScrollToPosition does nothing.
void CScrollView::SetScrollSizes(int, CSize sizeTotal, const CSize&, const CSize&)
{
    m_totalSize = sizeTotal;
    if (auto* widget = dynamic_cast<CViewWidget*>(GetWidget()))
        widget->SetTotalSize(QSize(sizeTotal.cx, sizeTotal.cy));
}

CPoint CScrollView::GetScrollPosition() const
{
    if (const auto* widget = dynamic_cast<const CViewWidget*>(GetWidget())) {
        const QPoint p = widget->ScrollPosition();
        return {p.x(), p.y()};
    }
    return {};
}

CPoint CScrollView::GetScrollLimit() const
{
    if (const auto* widget = dynamic_cast<const CViewWidget*>(GetWidget())) {
        const QPoint p = widget->ScrollLimit();
        return {p.x(), p.y()};
    }
    return {};
}

void CScrollView::ScrollToPosition(CPoint pt)
{
    if (auto* widget = dynamic_cast<CViewWidget*>(GetWidget()))
        widget->ScrollTo(QPoint(pt.x, pt.y));
}
