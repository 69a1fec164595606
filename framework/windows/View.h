// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/EntryModel.h"
#include "framework/core/Size.h"
#include "framework/windows/ViewDocument.h"
#include "framework/windows/ViewFocus.h"
#include "framework/windows/Wnd.h"

#include <cstdint>
#include <string>
#include <vector>

class CDC;
class CDocument;
class CEntryEditor;
struct CPrintInfo;
class QWidget;
class QPainter;

// A view of a document inside a child frame. Its widget scrolls (see CScrollView),
// paints through OnDraw and delivers mouse messages.
class CView : public CWnd {
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument != nullptr ? m_pDocument->GetDocumentObject() : nullptr; }
    // The document as the windows see it.
    CViewDocument* GetViewDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, std::intptr_t lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    // Prepares a surface for the view: the scroll view shifts it by the scroll position.
    virtual void OnPrepareDC(CDC* /*pDC*/) {}

    // Printing. The view may say how many pages it has (CPrintInfo::SetMaxPage) when
    // preparing, which bounds the print dialog's range, and once the paper is known, at
    // the beginning; each page is drawn by OnPrint, which draws the view by OnDraw
    // unless the view has pages of its own. The commands below and the print dialog
    // (DoPreparePrinting) are CViewPrinter's.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
    virtual void OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}
    virtual void OnPrint(CDC* pDC, CPrintInfo* /*pInfo*/) { OnDraw(pDC); }
    virtual void OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

    // Commands go to the view, then to its document.
    BOOL OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;

    // The client area is the part of the widget that shows the drawing; a view made
    // without a widget (to draw offscreen) has the client size it was given.
    CRect GetClientRect() const override;
    void SetOffscreenClientSize(CSize size) { m_offscreenClient = size; }
    // Paints the part area of the client area as the screen shows it: white, then
    // OnDraw shifted by the scroll position and clipped to area, then the transient drawing.
    void PaintClientArea(QPainter& painter, const CRect& area);
    // The same on any surface, for a view at its scroll origin (one drawn offscreen).
    void DrawClientArea(CDC& dc, const CRect& area);
    void Invalidate(BOOL bErase = TRUE) override;
    void InvalidateRect(const CRect* pRect, BOOL bErase = TRUE) override;
    void UpdateWindow() override;

    // Makes the view's widget inside parent.
    virtual void Create(QWidget* parent);

    // Drawing made outside OnDraw (CClientDC): shown over the view until it is next
    // invalidated.
    void AddTransientDrawing(const CRecordingDC& drawing);
    void DrawTransient(CDC& dc) const;
    void ClearTransient() { m_transient.clear(); }

    // The scroll position, (0, 0) for a view that does not scroll.
    virtual CPoint GetScrollPosition() const { return {}; }

    // What the view shows of its entries, which its tooltips, assistive technology and
    // hit tests read; nullptr for a view without entries.
    virtual const CEntryModel* GetEntries() const { return nullptr; }

    // The tooltip for a point of the client area, and the part of the client area
    // over which that text holds; no text, no tooltip. It names the entries there
    // (CViewToolTip).
    virtual std::string GetToolTipText(CPoint point, CRect& area) const;

    // What the keyboard and assistive technology can change of the entries, through the
    // view's own gestures and dialogs; nullptr for a view whose entries cannot change.
    virtual CEntryEditor* GetEntryEditor() { return nullptr; }

    // The entry that has the keyboard focus and its mark (CViewFocus).
    CViewFocus& Focus() { return m_focus; }
    std::int64_t GetFocusEntry() const { return m_focus.Entry(); }
    void SetFocusEntry(std::int64_t i) { m_focus.SetEntry(i); }
    void KeepFocusEntry() { m_focus.KeepEntry(); }
    // Whether the view's widget has the keyboard focus.
    bool HasKeyboardFocus() const;
    // Where the focus mark goes round entry i, in drawing coordinates; empty for no mark.
    // The entry's rectangle, two pixels wider each way, unless a view says otherwise.
    virtual CRect GetFocusMarkRect(std::int64_t i) const;

    // The keyboard focus came to the view (byKeyboard: by Tab; fromAnotherWindow: not
    // back from a menu) or left it. The focus goes to the first entry where none has it
    // yet; coming from another window, assistive technology is told which view it is.
    virtual void OnSetFocus(bool byKeyboard, bool fromAnotherWindow = true);
    virtual void OnKillFocus() { m_focus.Left(); }
    // A key pressed in the view: a virtual key code (framework/core/VirtualKeys.h) and
    // the MK_CONTROL, MK_SHIFT and MK_ALT flags; true when the view took it, else it
    // goes on to the window's default handling (scrolling). Called by the widget, which
    // notes first that the keyboard was used.
    virtual bool OnKeyDown(UINT /*nChar*/, UINT /*nFlags*/) { return false; }

    // What assistive technology reads of the view besides its entries: its name and kind.
    enum class AccessibleKind { List, Chart };
    virtual std::string GetAccessibleName() const { return {}; }
    // What it says of itself beside its name, such as its count of entries.
    virtual std::string GetAccessibleDescription() const { return {}; }
    // The keys it answers beyond the usual ones, said on request; empty for none.
    virtual std::string GetAccessibleHelp() const { return {}; }
    virtual AccessibleKind GetAccessibleKind() const { return AccessibleKind::List; }
    // Whether assistive technology listens; while it does not, changes need not be told.
    static bool IsAccessibilityActive();
    // Tells assistive technology how the entries changed: the values of those in
    // changed, and the count from oldCount to what it is now; many: too many to list,
    // which is more than kMaxEntryEvents changes in all.
    static constexpr std::size_t kMaxEntryEvents = 64;
    // edited: by the view's own edit (a key, a gesture, a dialog), not a copy of another's.
    void NotifyEntriesChanged(std::int64_t oldCount, const std::vector<std::int64_t>& changed, bool many, bool edited);
    // Tells assistive technology that the view's name changed (its document's title did).
    void NotifyNameChanged();
    // Tells assistive technology that what the view says of itself changed.
    void NotifyDescriptionChanged();

protected:
    void PostNcDestroy() override { delete this; }

private:
    // What both surfaces show over their white, in drawing coordinates clipped to box:
    // the view's drawing, the focus mark, then the transient drawing.
    void drawClipped(CDC& dc, const CRect& box);

    friend class CDocument;
    CViewDocument* m_pDocument = nullptr;
    std::vector<CRecordingDC::Call> m_transient;
    CSize m_offscreenClient;
    CViewFocus m_focus{*this};
};
