// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/GestureScan.h"

#include "framework/core/Translate.h"

#include <cassert>
#include <utility>
#include <vector>

namespace {

// Calls scan with the hit test of the rule, so that the test inlines into its loop.
template <class Scan>
decltype(auto) withHitTest(HitRule rule, CPoint p, Scan&& scan)
{
    if (rule == HitRule::Normalised)
        return scan([p](const CRect& r) { return HitsEntry(HitRule::Normalised, r, p); });
    return scan([p](const CRect& r) { return r.PtInRect(p) != FALSE; });
}

// One step up or down for every hit entry that is not at its limit. hitAt(i) tells
// whether position i is hit; renew() is called after the message, while which the
// window may have repainted, so that the rest of the scan tests what is painted now.
template <class HitAt, class Renew>
void stepHits(CArray<std::int32_t>& values, HitAt&& hitAt, Renew&& renew, bool up, CGesturePrompts& prompts)
{
    const std::int64_t n = values.GetSize();
    const std::int32_t limit = up ? 100 : 0, step = up ? 1 : -1;
    std::int32_t* v = values.GetData();
    std::int64_t i = 0;
    // Up to the first refusal, whose message is shown once.
    for (; i < n; ++i) {
        if (!hitAt(i))
            continue;
        if (up ? v[i] >= limit : v[i] <= limit)
            break;
        v[i] += step;
    }
    if (i == n)
        return;
    prompts.ShowMessage(
        AfxTranslateText("GestureText", up ? GestureText::kAboveMaximum : GestureText::kBelowMinimum).c_str());
    renew();
    v = values.GetData();
    for (++i; i < n; ++i)
        if (hitAt(i) && (up ? v[i] < limit : v[i] > limit))
            v[i] += step;
}

void stepHits(CArray<std::int32_t>& values, const CArray<CRect>& rects, HitRule rule, CPoint p, bool up,
              CGesturePrompts& prompts)
{
    assert(rects.GetSize() == values.GetSize());
    withHitTest(rule, p, [&](auto hits) {
        const CRect* stored = rects.GetData();
        stepHits(
            values, [&](std::int64_t i) { return hits(stored[i]); }, [&] { stored = rects.GetData(); }, up, prompts);
    });
}

void stepHits(CArray<std::int32_t>& values, const HitsOfPaint& hitsOfPaint, bool up, CGesturePrompts& prompts)
{
    std::vector<std::uint8_t> hit;
    hitsOfPaint(hit);
    assert(std::int64_t(hit.size()) == values.GetSize());
    stepHits(
        values, [&](std::int64_t i) { return hit[std::size_t(i)] != 0; }, [&] { hitsOfPaint(hit); }, up, prompts);
}

} // namespace

void IncrementHits(CArray<std::int32_t>& values, const CArray<CRect>& rects, HitRule rule, CPoint p,
                   CGesturePrompts& prompts)
{
    stepHits(values, rects, rule, p, true, prompts);
}

void DecrementHits(CArray<std::int32_t>& values, const CArray<CRect>& rects, HitRule rule, CPoint p,
                   CGesturePrompts& prompts)
{
    stepHits(values, rects, rule, p, false, prompts);
}

void IncrementHits(CArray<std::int32_t>& values, const HitsOfPaint& hits, CGesturePrompts& prompts)
{
    stepHits(values, hits, true, prompts);
}

void DecrementHits(CArray<std::int32_t>& values, const HitsOfPaint& hits, CGesturePrompts& prompts)
{
    stepHits(values, hits, false, prompts);
}

namespace {

// The insertion scan with hitAt(i) telling whether position i (below the count) is hit.
template <class HitAt>
std::int64_t insertAfter(CArray<std::int32_t>& values, HitAt&& hitAt, std::int32_t value)
{
    // Only the n positions there are can be hit; the positions that the insertions add
    // have no rectangle, which nothing hits. So the scan inserts once for each of the n
    // that is hit, and position i of the result holds the inserted value exactly when
    // position i - 1 is hit; every other position takes the next old value, in order.
    const std::int64_t n = values.GetSize();
    std::int64_t first = 0;
    while (first < n && !hitAt(first))
        ++first;
    if (first == n)
        return 0;
    // The result goes into new storage in one forward pass: growing the array in place
    // would copy the old values and clear the new ones before the pass that spreads
    // them. Up to the first hit, nothing changes.
    const std::int32_t* old = std::as_const(values).GetData();
    std::vector<std::int32_t> out;
    out.reserve(std::size_t(2 * n));
    out.insert(out.end(), old, old + first + 1);
    std::int64_t next = first + 1;
    for (std::int64_t i = first; i + 1 < n; ++i) {
        // Position i + 1 of the result, from the test of position i.
        out.push_back(hitAt(i) ? value : old[next++]);
    }
    if (hitAt(n - 1))
        out.push_back(value);
    // Past position n nothing is hit: the old values that remain follow in order.
    out.insert(out.end(), old + next, old + n);
    const std::int64_t inserted = std::int64_t(out.size()) - n;
    values.Assign(std::move(out));
    return inserted;
}

// The deletion scan with hitAt(w) telling whether position w is hit.
template <class HitAt>
void deleteHits(CArray<std::int32_t>& values, HitAt&& hitAt, CGesturePrompts& prompts)
{
    std::int64_t size = values.GetSize();
    if (size == 1) {
        if (hitAt(0))
            prompts.ShowMessage(AfxTranslateText("GestureText", GestureText::kLastEntry).c_str());
        return;
    }
    // From two entries on, every hit position is removed: the scan reaches position w
    // only while w is below the count, so at w = 0 nothing has been removed yet and from
    // w = 1 on at least two entries remain. The survivors move down in place; `from` is
    // the old position of the entry now at `w`.
    std::int32_t* v = values.GetData();
    std::int64_t w = 0, from = 0;
    while (w < size) {
        if (hitAt(w)) {
            --size;
            ++from;
            if (w == size)
                break;
            // The entry that moved down into w stays, untested.
        }
        v[w++] = v[from++];
    }
    values.SetSize(size, 1);
}

} // namespace

std::int64_t InsertAfterHits(CArray<std::int32_t>& values, CArray<CRect>& rects, HitRule rule, CPoint p,
                             std::int32_t value)
{
    assert(rects.GetSize() == values.GetSize());
    return withHitTest(rule, p, [&](auto hits) -> std::int64_t {
        const CRect* stored = std::as_const(rects).GetData();
        const std::int64_t n = values.GetSize();
        const std::int64_t inserted = insertAfter(values, [&](std::int64_t i) { return hits(stored[i]); }, value);
        if (inserted > 0)
            rects.SetSize(n + inserted, 1);
        return inserted;
    });
}

std::int64_t InsertAfterHits(CArray<std::int32_t>& values, const std::vector<std::uint8_t>& hit, std::int32_t value)
{
    assert(std::int64_t(hit.size()) == values.GetSize());
    return insertAfter(values, [&hit](std::int64_t i) { return hit[std::size_t(i)] != 0; }, value);
}

void DeleteHits(CArray<std::int32_t>& values, CArray<CRect>& rects, HitRule rule, CPoint p,
                CGesturePrompts& prompts)
{
    assert(rects.GetSize() == values.GetSize());
    withHitTest(rule, p, [&](auto hits) {
        const CRect* stored = std::as_const(rects).GetData();
        deleteHits(values, [&](std::int64_t w) { return hits(stored[w]); }, prompts);
        rects.SetSize(values.GetSize(), 1);
    });
}

void DeleteHits(CArray<std::int32_t>& values, const std::vector<std::uint8_t>& hit, CGesturePrompts& prompts)
{
    assert(std::int64_t(hit.size()) == values.GetSize());
    deleteHits(values, [&hit](std::int64_t w) { return hit[std::size_t(w)] != 0; }, prompts);
}
