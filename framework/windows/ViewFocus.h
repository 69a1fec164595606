// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Point.h"

#include <cstdint>

class CDC;
class CView;

// The entry of a view that has the keyboard focus, -1 for none, and its mark. Keys act
// on it, assistive technology is told of it, and once the keyboard has been used in the
// view (one of the keys that views answer pressed there, or the focus come by Tab) a
// focus mark shows round it while the view has the focus; before that the view looks as
// it always has. The mark goes where the view's GetFocusMarkRect says.
class CViewFocus {
public:
    explicit CViewFocus(CView& view) : m_view(view) {}
    CViewFocus(const CViewFocus&) = delete;
    CViewFocus& operator=(const CViewFocus&) = delete;

    std::int64_t Entry() const { return m_entry; }
    // Moves the focus to entry i (kept within the entries), scrolls it into view and
    // tells assistive technology.
    void SetEntry(std::int64_t i);
    // Keeps the focus within the entries once their count changed, telling assistive
    // technology where the focus entry changes.
    void KeepEntry();
    // Notes that the keyboard was used in the view: the mark shows from now on.
    void NoteKeyboardUse();
    // A mouse press at a point of the client area gives the focus to the first entry
    // there, if any.
    void EntryAt(CPoint point);
    // The keyboard focus came to the view or left it; coming, the focus goes to the
    // first entry where none has it yet.
    void Came();
    void Left() { invalidateMark(m_entry); }
    // Draws the mark, in drawing coordinates, where it shows.
    void Draw(CDC& dc) const;

private:
    // Repaints where the mark of entry i shows.
    void invalidateMark(std::int64_t i);
    void moveTo(std::int64_t i);
    void notify();

    CView& m_view;
    std::int64_t m_entry = -1;
    bool m_bKeyboardUsed = false;
};
