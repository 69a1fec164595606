#pragma once
#include "views/SeriesView.h"
#include "views/data/DataListEntries.h"

#include <cstdint>
#include <limits>
#include <utility>

// The data view: the series as a table of X/Y pairs with the count of pairs below.
// Ctrl + left click on an X label selects that entry for the "Modification of Y-value"
// dialog. It prints and previews.
class CVistrelView : public CSeriesView {
public:
    static constexpr const char* kClassName = "CVistrelView";
    CVistrelView() : CSeriesView(m_entries), m_entries(m_values) {}
    const CRuntimeClass* GetRuntimeClass() const override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, std::intptr_t lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    std::string KindOfView() const override { return "Data list"; }
    const CommandMap* GetCommandMap() const override;

private:
    // Rebuilds the copy and lets the scroll extent follow the rows.
    void rebuildCopy();
    // Shows the selection of entry i and applies the dialog's answer to the copy.
    void editEntry(std::int64_t i);

    // The rows a page of the printout holds, and how many pages the rows take.
    std::int64_t rowsPerPage(const CPrintInfo& info) const;
    void countPages(CPrintInfo& info) const;

    CDataListEntries m_entries;
    // The rows [first, second) that OnDraw draws: all of them, or a printed page's.
    std::pair<std::int64_t, std::int64_t> m_pageRows{0, std::numeric_limits<std::int64_t>::max()};
};
