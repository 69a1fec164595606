// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ViewFocus.h"

#include "framework/drawing/DC.h"
#include "framework/windows/AccessibilityBridge.h"
#include "framework/windows/EntryModel.h"
#include "framework/windows/View.h"
#include "framework/windows/ViewWidget.h"

#include <algorithm>

// Tracks which entry of a view the keyboard acts on and draws a mark round it. SetEntry and mouse
// presses go through moveTo, which repaints the old mark's place and the new one's, then tells the
// accessibility bridge; KeepEntry and Came set the index themselves. Mark rectangles are in
// drawing coordinates, and the scroll position is taken off only to invalidate part of the window.
void CViewFocus::Draw(CDC& dc) const
{
    if (!m_bKeyboardUsed || m_entry < 0 || !m_view.HasKeyboardFocus())
        return;
    const CRect r = m_view.GetFocusMarkRect(m_entry);
    if (!r.IsRectEmpty())
        dc.DrawFocusRect(r);
}

// Unlike Draw, this does not ask whether the view has the focus: Left calls it to wipe the mark
// once the focus is gone.
void CViewFocus::invalidateMark(std::int64_t i)
{
    if (!m_bKeyboardUsed || i < 0)
        return;
    CRect r = m_view.GetFocusMarkRect(i);
    if (r.IsRectEmpty())
        return;
    // In the window, cut to it.
    const CPoint scroll = m_view.GetScrollPosition();
    const CRect client = m_view.GetClientRect();
    // The subtraction is done in 64 bits so that it cannot overflow. With a client width of 800
    // and scroll.x at 1000, a mark from 900 to 1200 becomes -100 to 200 and is cut to 0 to 200;
    // one wholly outside collapses to an empty rectangle.
    auto within = [](std::int64_t v, std::int32_t size) { return std::int32_t(std::clamp<std::int64_t>(v, 0, size)); };
    r = CRect(within(std::int64_t(r.left) - scroll.x, client.right), within(std::int64_t(r.top) - scroll.y, client.bottom),
              within(std::int64_t(r.right) - scroll.x, client.right),
              within(std::int64_t(r.bottom) - scroll.y, client.bottom));
    if (!r.IsRectEmpty())
        m_view.InvalidateRect(&r, FALSE);
}

void CViewFocus::moveTo(std::int64_t i)
{
    // The old mark has to be invalidated while m_entry still names it.
    invalidateMark(m_entry);
    m_entry = i;
    invalidateMark(m_entry);
    notify();
}

void CViewFocus::SetEntry(std::int64_t i)
{
    const CEntryModel* entries = m_view.GetEntries();
    const std::int64_t n = entries != nullptr ? entries->Count() : 0;
    i = n == 0 ? -1 : std::clamp<std::int64_t>(i, 0, n - 1);
    if (i >= 0) {
        // Into view, by as little as it takes.
        auto* widget = dynamic_cast<CViewWidget*>(m_view.GetWidget());
        const CRect r = entries->Rect(i);
        const CRect client = m_view.GetClientRect();
        if (widget != nullptr && !r.IsRectEmpty()) {
            CPoint scroll = m_view.GetScrollPosition();
            // With at = 100 and a page of 300, an entry from 350 to 450 ends past 400, so at
            // becomes 150; one from 50 to 90 gives 50. An entry larger than the page shows its
            // start.
            auto follow = [](std::int32_t& at, std::int32_t low, std::int32_t high, std::int32_t page) {
                if (high - low > page || low < at)
                    at = low;
                else if (high > at + page)
                    at = high - page;
            };
            follow(scroll.x, r.left, r.right, client.Width());
            follow(scroll.y, r.top, r.bottom, client.Height());
            widget->ScrollTo(QPoint(scroll.x, scroll.y));
        }
    }
    // The scrolling above happens even when the entry stays the same, which brings it back after
    // the user has scrolled away.
    if (i != m_entry)
        moveTo(i);
}

void CViewFocus::KeepEntry()
{
    const CEntryModel* entries = m_view.GetEntries();
    const std::int64_t n = entries != nullptr ? entries->Count() : 0;
    // With 5 entries left and the focus on 7, the focus goes to 4; from -1 it goes to 0, but only
    // while the view has the focus.
    if (m_entry >= n || (m_entry < 0 && n > 0 && m_view.HasKeyboardFocus())) {
        m_entry = n == 0 ? -1 : std::max<std::int64_t>(0, std::min(m_entry, n - 1));
        notify();
    }
    // The mark follows the entry's rectangle, which the repaint after a change redraws.
}

void CViewFocus::NoteKeyboardUse()
{
    if (m_bKeyboardUsed)
        return;
    // Set first, because invalidateMark does nothing while the flag is false.
    m_bKeyboardUsed = true;
    invalidateMark(m_entry);
}

void CViewFocus::EntryAt(CPoint point)
{
    const CEntryModel* entries = m_view.GetEntries();
    if (entries == nullptr)
        return;
    const std::int64_t i = entries->EntryAt(point + m_view.GetScrollPosition());
    if (i >= 0 && i != m_entry)
        moveTo(i);
}

void CViewFocus::Came()
{
    const CEntryModel* entries = m_view.GetEntries();
    // An entry that had the focus before keeps it, so coming back to the view resumes there.
    if (m_entry < 0 && entries != nullptr && entries->Count() > 0)
        m_entry = 0;
    notify();
    invalidateMark(m_entry);
}

void CViewFocus::notify()
{
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->NotifyFocusEntry(&m_view);
}
