// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ChartView.h"

#include "framework/core/DigitGroups.h"
#include "framework/core/Translate.h"
#include "framework/core/VirtualKeys.h"
#include "framework/drawing/DC.h"
#include "views/charts/ChartScale.h"
#include "views/charts/DialogGesturePrompts.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// Turns clicks, keys and accessible actions into edits of the view's copy of a series, then
// repaints and writes the copy back. A click becomes a function that flags the positions hit, by
// the rectangles of the last full paint; a key or accessible action becomes one that flags a
// single entry. Both kinds go through the same four gesture methods, which edit through EditValues
// and finish in invalidateAndWriteBack. Changes from the document come the other way, by copying
// the series again. Painting is left to DrawChart, reached only when the client area is big
// enough.
void CChartView::OnInitialUpdate()
{
    CSeriesView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(400, 400));
    CopySeries();
}

void CChartView::OnUpdate(CView*, std::intptr_t, CObject*)
{
    CopySeries();
    InvalidateRect(nullptr, TRUE);
}

void CChartView::OnDraw(CDC* pDC)
{
    const CRect client = GetClientRect();
    if (IsTooSmall(client)) {
        // The rectangles of the last full paint stay as they were.
        pDC->TextOut(20, 20, AfxTranslateText("CChartView", kTooSmall));
        return;
    }
    DrawChart(pDC, client);
}

std::string CChartView::GetToolTipText(CPoint point, CRect& area) const
{
    // The rectangles of an earlier paint survive while only the message is shown, so a lookup now
    // could name an entry that is not on the screen.
    if (IsTooSmall(GetClientRect()))
        return {};
    return CSeriesView::GetToolTipText(point, area);
}

CGesturePrompts& CChartView::prompts() const
{
    // One set of real dialogs, built on first use, serves every view that has no prompts of its
    // own set.
    static CDialogGesturePrompts dialogs;
    return m_pPrompts != nullptr ? *m_pPrompts : dialogs;
}

void CChartView::OnLButtonDown(UINT nFlags, CPoint point)
{
    const CPoint p = ToDrawing(point);
    // The two tests are independent: with Ctrl and Shift both held the click increments first and
    // then asks for a value to add. Default runs in either case.
    if (nFlags & MK_CONTROL)
        increment(hitsOfPaint(p));
    if (nFlags & MK_SHIFT)
        addAfter(hitsOfPaint(p), false);
    Default();
}

void CChartView::OnRButtonDown(UINT nFlags, CPoint point)
{
    const CPoint p = ToDrawing(point);
    if (nFlags & MK_CONTROL)
        decrement(hitsOfPaint(p));
    if (nFlags & MK_SHIFT)
        deleteHits(hitsOfPaint(p));
    Default();
}

void CChartView::increment(const HitsOfPaint& hits)
{
    EditValues([&](CArray<std::int32_t>& values) { IncrementHits(values, hits, prompts()); });
    invalidateAndWriteBack();
}

void CChartView::decrement(const HitsOfPaint& hits)
{
    EditValues([&](CArray<std::int32_t>& values) { DecrementHits(values, hits, prompts()); });
    invalidateAndWriteBack();
}

void CChartView::addAfter(const HitsOfPaint& hits, bool typing)
{
    // The question comes before the hits are worked out, and a cancelled dialog leaves the series,
    // the paint and the document untouched.
    const std::optional<std::int32_t> value = prompts().AskValueToAdd(typing);
    if (!value)
        return;
    try {
        // The rectangles as the window shows them once the dialog has gone.
        std::vector<std::uint8_t> hit;
        hits(hit);
        EditValues([&](CArray<std::int32_t>& values) { InsertAfterHits(values, hit, *value); });
    } catch (const std::bad_alloc&) {
        // The insertion at most doubles the series: where memory cannot hold that, the
        // view takes back the document's series, which the failed insertion left alone.
        CopySeries();
        prompts().ShowMessage(NoMemoryToAddText(Values().GetSize()).c_str());
        return;
    }
    invalidateAndWriteBack();
}

void CChartView::deleteHits(const HitsOfPaint& hits)
{
    std::vector<std::uint8_t> hit;
    // The flags are taken once, before any value goes, so they match the positions of the series
    // as it stands before the deletion.
    hits(hit);
    EditValues([&](CArray<std::int32_t>& values) { DeleteHits(values, hit, prompts()); });
    KeepFocusEntry();
    invalidateAndWriteBack();
}

HitsOfPaint CChartView::hitsOfPaint(CPoint p) const
{
    // The point is held by value, but m_entries is read only when the function is called, so a
    // paint made while a dialog was open counts.
    return [this, p](std::vector<std::uint8_t>& hit) { m_entries.HitFlags(p, hit); };
}

HitsOfPaint CChartView::hitsOfEntry(std::int64_t i) const
{
    return [this, i](std::vector<std::uint8_t>& hit) {
        // The flags are sized when called, not when the function is made. With five values, i = 2
        // gives 0 0 1 0 0; an index outside the series flags nothing.
        hit.assign(std::size_t(Values().GetSize()), 0);
        if (i >= 0 && i < Values().GetSize())
            hit[std::size_t(i)] = 1;
    };
}

void CChartView::Act(std::int64_t i, Action action)
{
    switch (action) {
    case Action::Increase: increment(hitsOfEntry(i)); break;
    case Action::Decrease: decrement(hitsOfEntry(i)); break;
    case Action::AddAfter: {
        const std::int64_t before = Values().GetSize();
        addAfter(hitsOfEntry(i), true);
        // The focus goes on to the value added.
        if (Values().GetSize() > before && GetFocusEntry() == i)
            SetFocusEntry(i + 1);
        break;
    }
    case Action::Delete: deleteHits(hitsOfEntry(i)); break;
    case Action::Edit: break;
    }
}

void CChartView::SetValue(std::int64_t i, std::int64_t value)
{
    if (i < 0 || i >= Values().GetSize())
        return;
    // The range is checked on the 64-bit value, before the cast below narrows it, so a number too
    // large gives a message instead of a wrapped value.
    if (value < MinimumValue() || value > MaximumValue()) {
        prompts().ShowMessage(RangeText().c_str());
        return;
    }
    SetValueAt(i, std::int32_t(value));
    invalidateAndWriteBack();
}

std::string CChartView::GetAccessibleDescription() const
{
    std::string text = CSeriesView::GetAccessibleDescription();
    // A strip is drawn fitted whatever m_bFitted says, so its text takes the place of the plain
    // one.
    if (m_lastCount > 0)
        text += AfxFormatText(AfxTranslate("CChartView", ", the last %1 fitted"), AfxGroupDigits(m_lastCount));
    else if (m_bFitted)
        text += AfxTranslate("CChartView", ", fitted");
    return text;
}

void CChartView::SetLastCount(std::int64_t count)
{
    // A negative count becomes 0, which means no strip.
    m_lastCount = std::max<std::int64_t>(count, 0);
    InvalidateRect(nullptr, TRUE);
    NotifyDescriptionChanged();
}

std::shared_ptr<const FittedLayout> CChartView::FitShown(FittedLayout::Along along, std::int32_t axisStart,
                                                         std::int32_t axisEnd, std::int32_t across) const
{
    const std::int64_t first = FirstShown();
    // The data starts at the first entry shown, and first is passed too, to keep the numbering of
    // the whole series. With 1000 values and a strip of 100, first is 900 and 100 values are laid
    // out.
    return std::make_shared<const FittedLayout>(FittedLayout::Compute(
        along, axisStart, axisEnd, across, Values().GetData() + first, Values().GetSize() - first, first));
}

void CChartView::SetFitted(bool fitted)
{
    if (fitted == m_bFitted)
        return;
    m_bFitted = fitted;
    InvalidateRect(nullptr, TRUE);
    NotifyDescriptionChanged();
}

std::optional<std::int32_t> CChartView::AskFirstValue() { return prompts().AskValueToAdd(true); }

bool CChartView::OnKeyDown(UINT nChar, UINT nFlags)
{
    // F is tested before the focus entry is looked up, so it also works on a chart without values;
    // with Ctrl, Alt or Shift it falls through to the tests below.
    if (nChar == VK_KEY_F && (nFlags & (MK_CONTROL | MK_ALT | MK_SHIFT)) == 0) {
        SetFitted(!m_bFitted);
        return true;
    }
    if (AddsFirstValue(nChar, nFlags))
        return true;
    const std::int64_t at = KeyFocusEntry(nFlags);
    if (at < 0)
        return false;
    // The first key of the pair leads to the next entry, the second to the previous one.
    if (MoveFocusByKey(nChar, at, EntriesRunUpwards() ? VK_UP : VK_RIGHT, EntriesRunUpwards() ? VK_DOWN : VK_LEFT))
        return true;
    if (nChar == VK_ADD || nChar == VK_OEM_PLUS)
        Act(at, Action::Increase);
    else if (nChar == VK_SUBTRACT || nChar == VK_OEM_MINUS)
        Act(at, Action::Decrease);
    else if (nChar == VK_INSERT || nChar == VK_KEY_A)
        Act(at, Action::AddAfter);
    else if (nChar == VK_DELETE)
        Act(at, Action::Delete);
    else
        return false;
    return true;
}

CRect CChartView::GetFocusMarkRect(std::int64_t i) const
{
    return IsTooSmall(GetClientRect()) ? CRect() : CSeriesView::GetFocusMarkRect(i);
}

void CChartView::invalidateAndWriteBack()
{
    InvalidateRect(nullptr, TRUE);
    WriteBack();
}
