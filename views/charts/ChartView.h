#pragma once
#include "views/SeriesView.h"

#include <cstdint>

// What the three chart views share: the copy of the series, the scale, the size rule
// of the paint and the four mouse gestures (Ctrl + left: increment; Shift + left: add
// a typed value after the entry; Ctrl + right: decrement; Shift + right: delete), each
// followed by the write-back to the document.
class CChartView : public CSeriesView {
public:
    static constexpr const char* kTooSmall = "Window size is too small!";
    static constexpr const char* kAboveMaximum = "Value cannot be greater than 100";
    static constexpr const char* kBelowMinimum = "Value cannot be less than 0!";
    static constexpr const char* kLastEntry = "Must have at least 1 element remaining.";

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, std::intptr_t lHint, CObject* pHint) override;
    // The size rule, then the chart of the view.
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    // No tooltip while the window is too small to show the chart.
    std::string GetToolTipText(CPoint point, CRect& area) const override;
    AccessibleKind GetAccessibleKind() const override { return AccessibleKind::Chart; }

    // The largest of 0 and the copy's values.
    std::int32_t GetMaxValue() const;
    // GetMaxValue rounded up to even, 1 when that is 0; 64 bits wide.
    std::int64_t GetScaleMaximum() const;

    // Whether a client rectangle is too small to hold a chart.
    static bool IsTooSmall(const CRect& client) { return client.right <= 200 || client.bottom <= 200; }

protected:
    // Draws the chart for a client rectangle big enough and stores every entry's rectangle.
    virtual void DrawChart(CDC* pDC, const CRect& client) = 0;

private:
    bool hits(std::int64_t i, CPoint p) const { return HitsEntry(m_entryRects[i], p); }
    void increment(CPoint p);
    void addAfterHits(CPoint p);
    void decrement(CPoint p);
    void deleteHits(CPoint p);
    void invalidateAndWriteBack();
};
