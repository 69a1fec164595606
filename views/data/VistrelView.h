// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Translate.h"
#include "views/SeriesView.h"
#include "views/data/DataListEntries.h"

#include <cstdint>
#include <limits>
#include <utility>

// The data list: the series as a table of X/Y pairs with the count of pairs below.
// Ctrl + left click on an X label selects that entry for the "Modification of Y-value"
// dialog. It prints and previews. Up, Down, Home and End move the focus row, and Return
// opens the dialog for it as the click does; on a list of no values, Insert or A adds a
// first value through "Add Y-Value".
class CVistrelView : public CSeriesView {
public:
    static constexpr const char* kClassName = "CVistrelView";
    CVistrelView() : CSeriesView(m_entries), m_entries(Values()) {}
    const CRuntimeClass* GetRuntimeClass() const override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, std::intptr_t lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    bool OnKeyDown(UINT nChar, UINT nFlags) override;
    // The mark goes round the row's box.
    CRect GetFocusMarkRect(std::int64_t i) const override;
    // The dialog for an entry, as a Ctrl + click on its X label opens it.
    bool Offers(Action action) const override { return action == Action::Edit; }
    void Act(std::int64_t i, Action action) override;
    // Sets the value as the dialog's Modify does, then writes back as after the dialog.
    void SetValue(std::int64_t i, std::int64_t value) override;

protected:
    std::string KindOfView() const override { return AfxTranslate("CSeriesView", "Data list"); }
    const CommandMap* GetCommandMap() const override;

private:
    // Rebuilds the copy and lets the scroll extent follow the rows.
    void rebuildCopy();
    // Shows the selection of entry i and applies the dialog's answer to the copy.
    void editEntry(std::int64_t i);
    // Applies an action of the dialog (CModifyValueDlg::kAdd, kDelete, kModify) to entry i.
    void apply(std::int64_t i, std::int32_t action, std::int32_t value);
    // What follows every selection: the write-back and the repaint.
    void finishSelection();

    // The rows a page of the printout holds, and how many pages the rows take.
    std::int64_t rowsPerPage(const CPrintInfo& info) const;
    void countPages(CPrintInfo& info) const;

    CDataListEntries m_entries;
    // The rows [first, second) that OnDraw draws: all of them, or a printed page's.
    std::pair<std::int64_t, std::int64_t> m_pageRows{0, std::numeric_limits<std::int64_t>::max()};
};
