// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Point.h"
#include "framework/core/Rect.h"

#include <string>

class CView;
class QHelpEvent;
class QWidget;

// A view's tooltip: the text that its entries give at a point of the client area and the
// part of the client area over which that text holds, shown where the pointer rests.
class CViewToolTip {
public:
    explicit CViewToolTip(const CView& view) : m_view(view) {}

    // The text of the entries at point, empty where none is; area is where it holds.
    std::string TextAt(CPoint point, CRect& area) const;
    // Shows the view's tooltip (CView::GetToolTipText) for a help event on the surface,
    // or hides any where there is no text; false where the event goes on unanswered.
    bool Show(const QHelpEvent& help, QWidget* surface) const;

private:
    const CView& m_view;
};
