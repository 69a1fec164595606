// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Translate.h"
#include "views/SeriesView.h"
#include "views/charts/ChartEntries.h"
#include "views/charts/GestureScan.h"
#include "views/charts/XYAxesLayout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <utility>

class CGesturePrompts;

// What the three chart views share: the copy of the series, the scale, the size rule
// of the paint and the four mouse gestures (Ctrl + left: increment; Shift + left: add
// a typed value after the entry; Ctrl + right: decrement; Shift + right: delete), each
// followed by the write-back to the document. The gestures' dialog and messages go
// through a CGesturePrompts: the real ones unless another is set.
//
// The keyboard and assistive technology do the same gestures to the focus entry alone,
// also where entries overlap: + and - (the keypad's too) increment and decrement,
// Insert or A adds after (on a chart of no values, a first value), Delete deletes; + may
// also be typed as =. Left and Right (Down and Up where the entries run
// upwards) move the focus, Home and End to the first and last entry.
//
// F switches the view between the layout as given and the fitted one, which lays every
// entry over the pixels of its axis (FittedLayout): a pixel column then shows the
// extremes of its entries, a click acts on all of them and the tooltip names their range.
class CChartView : public CSeriesView {
public:
    static constexpr const char* kTooSmall = QT_TRANSLATE_NOOP("CChartView", "Window size is too small!");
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
    // "Num of pairs:20", and ", fitted" while the view is.
    std::string GetAccessibleDescription() const override;
    // The key that switches the layout.
    std::string GetAccessibleHelp() const override { return AfxTranslateText("CChartView", kFitHelp); }
    static constexpr const char* kFitHelp =
        QT_TRANSLATE_NOOP("CChartView", "F fits every entry in the window or shows the layout as given");

    // Whether the view draws the fitted layout; switching it repaints the view.
    bool IsFitted() const { return m_bFitted; }
    void SetFitted(bool fitted);
    // A strip of the last count values (0: all of them), drawn in the fitted layout with
    // their own entry numbers, moving on as values come; the entries before it are not
    // drawn and have no rectangle.
    std::int64_t GetLastCount() const { return m_lastCount; }
    void SetLastCount(std::int64_t count);

    bool OnKeyDown(UINT nChar, UINT nFlags) override;
    // No mark while the window is too small to show the chart.
    CRect GetFocusMarkRect(std::int64_t i) const override;
    bool Offers(Action action) const override { return action != Action::Edit; }
    void Act(std::int64_t i, Action action) override;
    // Sets the value as a gesture changes it: the copy, then the write-back.
    void SetValue(std::int64_t i, std::int64_t value) override;

    // How this view tests a click against an entry's rectangle: the gestures, tooltips
    // and accessible entries all hit through it.
    HitRule GetHitRule() const { return m_entries.Rule(); }

    // Where the gestures ask for a value and show their messages; nullptr for the
    // real dialog and message boxes. The prompts must outlive their use.
    void SetGesturePrompts(CGesturePrompts* pPrompts) { m_pPrompts = pPrompts; }

    // Whether a client rectangle is too small to hold a chart.
    static bool IsTooSmall(const CRect& client) { return client.right <= 200 || client.bottom <= 200; }

protected:
    explicit CChartView(HitRule rule) : CSeriesView(m_entries), m_entries(Values(), rule) {}

    std::optional<std::int32_t> AskFirstValue() override;

    // Whether the entries run upwards (X = 1 at the bottom), so that Up goes to the next.
    virtual bool EntriesRunUpwards() const { return false; }

    // Draws the chart for a client rectangle big enough and keeps where it put the
    // entries (KeepEntries).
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

    // Makes the entries' rectangles those of this paint: its layout, and the values
    // painted, which the view keeps (sharing them with its copy until that changes).
    void KeepEntries(const ChartEntryLayout& layout) { m_entries.KeepPaint(layout, Values()); }
    // The same for a fitted paint: its columns give the rectangles.
    void KeepFittedEntries(const ChartEntryLayout& layout, std::shared_ptr<const FittedLayout> fitted)
    {
        m_entries.KeepFittedPaint(layout, std::move(fitted), Values());
    }
    // Whether the paint is the fitted one (asked for, or a strip of the last values).
    bool DrawsFitted() const { return m_bFitted || m_lastCount > 0; }
    // The first entry that a fitted paint shows: 0, or where the strip begins.
    std::int64_t FirstShown() const
    {
        const std::int64_t n = Values().GetSize();
        return m_lastCount > 0 && n > m_lastCount ? n - m_lastCount : 0;
    }
    // The fitted layout of the entries shown along an entry axis.
    std::shared_ptr<const FittedLayout> FitShown(FittedLayout::Along along, std::int32_t axisStart, std::int32_t axisEnd,
                                                 std::int32_t across) const;
    // The fitted paint of a chart whose entries run along the X axis (Layout: the column
    // or the lines chart's): the entries shown fitted along that axis, and the layout for
    // the values they show, its X axis carrying the fitted ticks.
    template <class Layout>
    std::pair<Layout, std::shared_ptr<const FittedLayout>> FitAlongX(const CRect& client) const
    {
        const XYAxesLayout frame = XYAxesLayout::Compute(client, 1, 1);
        auto fitted = FitShown(FittedLayout::Along::Right, frame.x0, frame.xEnd, frame.y0);
        Layout layout = Layout::Compute(client, Values().GetSize(), std::max(fitted->highest, 0));
        layout.axes.xTicks = fitted->ticks;
        return {std::move(layout), std::move(fitted)};
    }

private:
    CGesturePrompts& prompts() const;
    // The four gestures on the entries hit, each with its write-back; add and delete
    // ask for the hits once the dialog has gone, as the window shows them then.
    void increment(const HitsOfPaint& hits);
    void decrement(const HitsOfPaint& hits);
    // typing: asked from the keyboard or assistive technology (CGesturePrompts).
    void addAfter(const HitsOfPaint& hits, bool typing);
    void deleteHits(const HitsOfPaint& hits);
    void invalidateAndWriteBack();
    // Which positions a click at p hits, by the rectangles of the last full paint.
    HitsOfPaint hitsOfPaint(CPoint p) const;
    // Entry i alone, as the keys and assistive technology hit it.
    HitsOfPaint hitsOfEntry(std::int64_t i) const;

    CGesturePrompts* m_pPrompts = nullptr;
    bool m_bFitted = false;
    std::int64_t m_lastCount = 0;
    CChartEntries m_entries;
};
