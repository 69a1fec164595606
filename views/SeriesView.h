#pragma once
#include "framework/core/Array.h"
#include "framework/core/Rect.h"
#include "framework/windows/ScrollView.h"

#include <cstdint>
#include <string>

class CDocTemplate;
class CVistrelDoc;

// What every Vistrel view shares: the private copy of the document's series with one
// hit rectangle per entry, the write-back of the edit cycle, and the four Window
// commands that open the document in another kind of window.
class CSeriesView : public CScrollView {
public:
    CVistrelDoc* GetDocument() const;

    void OnNewDataView();
    void OnNewLinesMarkersView();
    void OnNewColumnsView();
    void OnNewBarsView();

    // The view's copy of the series.
    CArray<std::int32_t> m_values;
    // Per entry, where the last full paint put it.
    const CArray<CRect>& EntryRects() const
    {
        PrepareEntryRects();
        return m_entryRects;
    }
    CArray<CRect>& EntryRects()
    {
        PrepareEntryRects();
        return m_entryRects;
    }

    // Names the entries under a point of the client area, hit as a click would hit them.
    std::string GetToolTipText(CPoint point, CRect& area) const override;

    // "Bar chart of Data View 1": the kind of view, then the document's title.
    std::string GetAccessibleName() const override;
    std::int64_t GetAccessibleEntryCount() const override { return m_values.GetSize(); }
    std::string GetAccessibleEntryName(std::int64_t i) const override;
    std::string GetAccessibleEntryValue(std::int64_t i) const override;
    // Where the last paint put the entry, normalised.
    CRect GetAccessibleEntryRect(std::int64_t i) const override;
    std::int64_t GetAccessibleEntryAt(CPoint p) const override;

protected:
    // Writes the rectangles that the last paint left to be written; before reading
    // m_entryRects or changing the values or the rectangles other than through CopySeries.
    virtual void PrepareEntryRects() const {}
    // The rectangles as written; a view may write them on first use (PrepareEntryRects),
    // hence mutable.
    mutable CArray<CRect> m_entryRects;

    // What the view is, as its accessible name begins: "Data list", "Bar chart".
    virtual std::string KindOfView() const { return "View"; }
    // Whether a point in drawing coordinates hits the rectangle stored for an entry.
    virtual bool HitsEntry(const CRect& stored, CPoint p) const { return stored.PtInRect(p) != FALSE; }

    const CommandMap* GetCommandMap() const override;

    // Copies the document's series; the rectangles are resized to match (kept where
    // they remain, (0, 0, 0, 0) where new, dropped from the end).
    void CopySeries();
    // Replaces the document's series by the copy, marks it modified and updates the
    // other views.
    void WriteBack();
    // A point of the window in drawing coordinates.
    CPoint ToDrawing(CPoint client) const;

private:
    void openInNewWindow(CDocTemplate* pTemplate);
    // Calls visit(i) for each entry that p (drawing coordinates) hits, in entry order,
    // until it returns false.
    template <class Visit>
    void forEachHit(CPoint p, Visit visit) const;
};
