#pragma once
#include "views/SeriesView.h"
#include "views/charts/EntryHit.h"
#include "views/charts/GestureScan.h"

#include <array>
#include <cstdint>
#include <functional>

class CGesturePrompts;

// What the three chart views share: the copy of the series, the scale, the size rule
// of the paint and the four mouse gestures (Ctrl + left: increment; Shift + left: add
// a typed value after the entry; Ctrl + right: decrement; Shift + right: delete), each
// followed by the write-back to the document. The gestures' dialog and messages go
// through a CGesturePrompts: the real ones unless another is set.
class CChartView : public CSeriesView {
public:
    static constexpr const char* kTooSmall = "Window size is too small!";
    static constexpr const char* kAboveMaximum = GestureText::kAboveMaximum;
    static constexpr const char* kBelowMinimum = GestureText::kBelowMinimum;
    static constexpr const char* kLastEntry = GestureText::kLastEntry;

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

    // How this view tests a click against a stored rectangle: the gestures, tooltips
    // and accessible entries all hit through it.
    virtual HitRule GetHitRule() const { return HitRule::AsStored; }

    // Where the gestures ask for a value and show their messages; nullptr for the
    // real dialog and message boxes. The prompts must outlive their use.
    void SetGesturePrompts(CGesturePrompts* pPrompts) { m_pPrompts = pPrompts; }

    // Whether a client rectangle is too small to hold a chart.
    static bool IsTooSmall(const CRect& client) { return client.right <= 200 || client.bottom <= 200; }

protected:
    // Draws the chart for a client rectangle big enough and keeps every entry's rectangle.
    virtual void DrawChart(CDC* pDC, const CRect& client) = 0;

    // Whether a shape with this box (in any orientation) can paint a pixel of the
    // surface's clip box; an empty clip box is the whole surface. A shape wholly outside
    // changes nothing and is left out, so that a picture file holds none.
    static bool MayShow(const CRect& clip, CRect box)
    {
        if (clip.IsRectEmpty())
            return true;
        box.NormalizeRect();
        return box.left < clip.right && clip.left < box.right && box.top < clip.bottom && clip.top < box.bottom;
    }

    // What the stored rectangles follow besides the values: the layout's origin (x, y),
    // the spacing of the entries and the pixels a value.
    using RectsLayout = std::array<std::int64_t, 4>;
    static constexpr std::size_t kEntrySpacing = 2;
    // Writes the rectangle of each of the n entries with the given values into rects, as
    // one paint laid them out.
    using StoreRects = std::function<void(const std::int32_t* values, std::int64_t n, CRect* rects)>;
    // Makes the entries' rectangles those of this paint: its layout, stored by store, and
    // the values painted, which the view keeps (sharing them with its copy until that
    // changes). They are written when first asked for (a tooltip, a screen reader, a
    // gesture that moves them), so that no paint writes them; a click that only changes
    // values tests them unwritten where the entries lie in one band.
    void KeepEntryRects(const RectsLayout& layout, StoreRects store);
    void PrepareEntryRects() const override;

    bool HitsEntry(const CRect& stored, CPoint p) const final { return ::HitsEntry(GetHitRule(), stored, p); }

private:
    CGesturePrompts& prompts() const;
    void addAfterHits(CPoint p);
    void invalidateAndWriteBack();
    // Which entries a click at p hits, tested against the rectangles of the last full
    // paint, without writing them where the entries lie in one band.
    HitsOfPaint hitsOfPaint(CPoint p) const;

    CGesturePrompts* m_pPrompts = nullptr;
    // The values of the last full paint, the versions of the copy and of the rectangles
    // then, and the layout.
    CArray<std::int32_t> m_paintedValues;
    std::uint64_t m_rectsOfValues = 0;
    mutable std::uint64_t m_rectsVersion = 0;
    RectsLayout m_rectsLayout{};
    bool m_bRectsKept = false;
    // Whether the rectangles are still to be written from m_paintedValues: the first
    // m_rectsPainted of them; the copy may have shrunk since the paint, and the positions
    // it grew by are empty.
    mutable bool m_bRectsPending = false;
    std::int64_t m_rectsPainted = 0;
    StoreRects m_storeRects;
};
