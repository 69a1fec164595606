// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Translate.h"
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "framework/windows/EntryEditor.h"
#include "framework/windows/ScrollView.h"
#include "views/SeriesEntries.h"

#include <cstdint>
#include <optional>
#include <string>

class CVistrelDoc;

// What every Vistrel view shares: the private copy of the document's series and its
// entries (CSeriesEntries), the write-back of the edit cycle, and the Window commands
// of the kinds (WindowKinds()), which open the document in another kind of window.
class CSeriesView : public CScrollView, public CEntryEditor {
public:
    CVistrelDoc* GetDocument() const;

    // Opens the document in another window of the kind whose template id is given, as
    // that kind's Window command does.
    void OpenInNewWindow(UINT templateId);

    // The view's copy of the series, which its paint and its entries read.
    const CArray<std::int32_t>& Values() const { return m_values; }
    // Changes of the copy, for the view's own edits before the write-back. The entries
    // follow its count: a removal takes the rectangles of the positions beyond the new
    // count, an inserted position has none until the next paint. An insertion that
    // memory cannot hold throws std::bad_alloc and leaves the copy as it was.
    void SetValueAt(std::int64_t i, std::int32_t value) { m_values.SetAt(i, value); }
    // i may be the count, which appends.
    void InsertValueAt(std::int64_t i, std::int32_t value);
    void RemoveValueAt(std::int64_t i);
    void SetValues(const CArray<std::int32_t>& values);

    // What the view shows of its entries: one per value of the copy, with the
    // rectangles of its last full paint.
    const CSeriesEntries* GetEntries() const override { return m_pEntries; }
    CSeriesEntries* GetEntries() { return m_pEntries; }

    // "Bar chart of Data View 1": the kind of view, then the document's title.
    std::string GetAccessibleName() const override;
    // "Num of pairs:20", as the data list writes it.
    std::string GetAccessibleDescription() const override;

    // The keyboard and assistive technology change the entries through the view's
    // gestures and dialogs; values are set within the edit limits, 0 to 100.
    // A kind of view says which actions it has; by default it has none.
    CEntryEditor* GetEntryEditor() override { return this; }
    bool Offers(Action) const override { return false; }
    void Act(std::int64_t, Action) override {}
    void SetValue(std::int64_t, std::int64_t) override {}
    std::int32_t MinimumValue() const override { return 0; }
    std::int32_t MaximumValue() const override { return 100; }

protected:
    // entries: the kind of view's own, a member of it that reads Values().
    explicit CSeriesView(CSeriesEntries& entries) : m_pEntries(&entries) {}

    // What the view is, as its accessible name begins: "Data list", "Bar chart".
    virtual std::string KindOfView() const { return AfxTranslate("CSeriesView", "View"); }

    BOOL OnCommandRange(UINT id, CCmdUI* pCmdUI) override;

    // Gives the copy to edit(values) for a change of many values at once (a gesture's
    // scan); the entries follow its count afterwards, also when edit throws.
    template <class Edit>
    void EditValues(Edit&& edit)
    {
        const ResizesEntries follow{*m_pEntries};
        edit(m_values);
    }

    // Copies the document's series; the entries follow its count (positions that remain
    // keep their rectangles, new ones have none).
    void CopySeries();
    // What a gesture that adds entries says when memory cannot hold them, for a series
    // of count values; the view then copies the document's series again.
    static std::string NoMemoryToAddText(std::int64_t count);
    // Replaces the document's series by the copy, marks it modified and updates the
    // other views.
    void WriteBack();
    // A point of the window in drawing coordinates.
    CPoint ToDrawing(CPoint client) const;
    // The message that refuses a value outside the edit limits.
    std::string RangeText() const;
    // The entry that a key acts on: the focus entry within the series; -1 when the key
    // is not for the entries (Ctrl or Alt held, or no entry).
    std::int64_t KeyFocusEntry(UINT nFlags) const;
    // Moves the focus entry from at by a key: next and previous one step, Home and End
    // to the ends. Returns whether the key was one of them.
    bool MoveFocusByKey(UINT nChar, std::int64_t at, UINT next, UINT previous);
    // On a view of no values, Insert or A asks for a first value (AskFirstValue) and adds
    // it, since no entry is there to act on. Returns whether the key was taken so.
    bool AddsFirstValue(UINT nChar, UINT nFlags);
    // The first value of an empty series, asked for typing; nothing when cancelled.
    virtual std::optional<std::int32_t> AskFirstValue();

private:
    // Lets the entries follow the copy's count when it goes out of scope.
    struct ResizesEntries {
        CSeriesEntries& entries;
        ~ResizesEntries() { entries.Resized(); }
    };

    CArray<std::int32_t> m_values;
    CSeriesEntries* m_pEntries;
};
