// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CView;

// How views reach assistive technology. The accessibility room implements it and the
// application installs it; without a bridge no one listens and views tell nothing.
class CAccessibilityBridge {
public:
    // Called before a view's widget is made, so that its interface can be found.
    virtual void PrepareView() = 0;
    // Whether events about entries are wanted.
    virtual bool IsListening() const = 0;
    // edited: the view's own edit made the change.
    virtual void NotifyEntriesChanged(CView* view, std::int64_t oldCount, const std::vector<std::int64_t>& changed,
                                      bool many, bool edited) = 0;
    virtual void NotifyNameChanged(CView* view) = 0;
    virtual void NotifyDescriptionChanged(CView* view) = 0;
    // The view's focus entry (CView::GetFocusEntry) changed, or the view got the focus.
    virtual void NotifyFocusEntry(CView* view) = 0;
    // The focus came to the view from another window (CView::OnSetFocus).
    virtual void NotifyViewEntered(CView* view) = 0;
    // Tells a short message that nothing on screen shows, such as a file saved.
    virtual void Announce(const std::string& text) = 0;

protected:
    ~CAccessibilityBridge() = default;
};

void AfxSetAccessibilityBridge(CAccessibilityBridge* bridge);
CAccessibilityBridge* AfxGetAccessibilityBridge();
