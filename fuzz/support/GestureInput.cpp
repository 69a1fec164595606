// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/support/GestureInput.h"

#include "framework/core/RuntimeClass.h"
#include "framework/windows/View.h"
#include "fuzz/support/FuzzChecks.h"
#include "views/WindowKindTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>

namespace {

std::int32_t clamp32(std::int64_t v)
{
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// Values outside 0..100 come only from the series as loaded: each one after a step
// matches its own one before, the same or one step nearer to the range.
void checkOutsideValues(const FuzzValues& before, const FuzzValues& after)
{
    if (before == after)
        return;
    auto outside = [](const FuzzValues& v, bool above) {
        FuzzValues out;
        for (std::int32_t x : v)
            if (above ? x > 100 : x < 0)
                out.push_back(x);
        std::sort(out.begin(), out.end());
        return out;
    };
    for (bool above : {true, false}) {
        const FuzzValues was = outside(before, above), now = outside(after, above);
        // Greedy matching in order: a value now is its old one or one nearer to the range.
        std::size_t j = 0;
        for (std::int32_t x : now) {
            const std::int64_t nearer = above ? std::int64_t(x) + 1 : std::int64_t(x) - 1;
            while (j < was.size() && was[j] != x && was[j] != nearer)
                ++j;
            if (j == was.size())
                InvariantBroken("an edit made a value outside 0..100");
            ++j;
        }
    }
}

} // namespace

const CRuntimeClass* FuzzViewClass(int kind)
{
    // The table's first kinds from the fourth back, as the inputs have always read them;
    // a kind added after them changes no input's view, and the targets' charts stay
    // kinds 0 to 2.
    const auto kinds = WindowKinds().first(kFuzzKinds);
    const std::size_t last = kinds.size() - 1;
    const std::size_t fromLast = kind >= 0 ? std::min(std::size_t(kind), last) : last;
    return kinds[last - fromLast].viewClass();
}

FuzzValues FuzzSeries(FuzzedDataProvider& in, std::size_t most)
{
    static const std::int32_t extremes[] = {0, 1, 9, 99, 100, 101, -1, std::numeric_limits<std::int32_t>::max(),
                                            std::numeric_limits<std::int32_t>::min(), 1 << 30, -(1 << 30)};
    std::size_t count = 0;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: count = in.ConsumeIntegralInRange(0, 3); break;
    case 1: count = in.ConsumeIntegralInRange(4, 40); break;
    case 2: count = in.ConsumeIntegralInRange(41, 400); break;
    default:
        // Two bytes whatever the range, so that the rest of the input reads the same.
        count = 401 + in.ConsumeIntegral<std::uint16_t>() % (std::max<std::size_t>(most, 401) - 400);
        break;
    }
    count = std::min(count, most);
    const int shape = in.ConsumeIntegralInRange(0, 3);
    std::mt19937 random(in.ConsumeIntegral<std::uint32_t>());
    FuzzValues values(count);
    for (auto& v : values) {
        switch (shape) {
        case 0: v = std::int32_t(random() % 101); break;                  // what edits make
        case 1: v = std::int32_t(random() % 10); break;                   // a new document
        case 2: v = extremes[random() % std::size(extremes)]; break;      // edges
        default: v = std::int32_t(random()); break;                       // anything a file holds
        }
    }
    // A few values straight from the input.
    for (auto& v : values) {
        if (in.remaining_bytes() == 0 || !in.ConsumeBool())
            break;
        v = in.ConsumeIntegral<std::int32_t>();
    }
    return values;
}

int FuzzClientLength(FuzzedDataProvider& in, int most)
{
    static const int edges[] = {0, 1, 199, 200, 201, 300, 400, 1000};
    if (in.ConsumeBool())
        return edges[in.ConsumeIntegralInRange<std::size_t>(0, std::size(edges) - 1)];
    // Two bytes whatever the range, so that the rest of the input reads the same.
    return int(in.ConsumeIntegral<std::uint16_t>() % (std::max(most, 1000) + 1));
}

CPoint FuzzClickPoint(FuzzedDataProvider& in, const CView& view, const CEntryModel& entries)
{
    const int how = in.ConsumeIntegralInRange(0, 3);
    if (how <= 1 && entries.Count() > 0) {
        // On or at the edge of an entry's rectangle as laid out.
        CRect r;
        entries.Rects(in.ConsumeIntegralInRange<std::int64_t>(0, entries.Count() - 1), 1, &r);
        const std::int64_t w = std::int64_t(r.right) - r.left, h = std::int64_t(r.bottom) - r.top;
        if (how == 0)
            return {clamp32(r.left + w / 2), clamp32(r.top + h / 2)};
        const std::int64_t xs[] = {r.left, std::int64_t(r.right) - 1, r.right, r.left + w / 3};
        const std::int64_t ys[] = {r.top, std::int64_t(r.bottom) - 1, r.bottom, r.top + h / 3};
        return {clamp32(xs[in.ConsumeIntegralInRange(0, 3)]), clamp32(ys[in.ConsumeIntegralInRange(0, 3)])};
    }
    if (how == 2) {
        const CRect c = view.GetClientRect();
        return {in.ConsumeIntegralInRange(-10, c.right + 10), in.ConsumeIntegralInRange(-10, c.bottom + 10)};
    }
    return {in.ConsumeIntegral<std::int32_t>(), in.ConsumeIntegral<std::int32_t>()};
}

UINT FuzzClickFlags(FuzzedDataProvider& in)
{
    UINT flags = 0;
    if (in.ConsumeBool())
        flags |= MK_CONTROL;
    if (in.ConsumeBool())
        flags |= MK_SHIFT;
    if (in.ConsumeIntegralInRange(0, 7) == 0)
        flags |= in.ConsumeIntegral<std::uint8_t>();  // other buttons held
    return flags;
}

void CheckGestureStep(const FuzzValues& before, const FuzzValues& after, const FuzzClick* click, bool dataView)
{
    checkOutsideValues(before, after);
    if (!before.empty() && after.empty())
        InvariantBroken("the last entry was removed");
    if (click == nullptr)
        return;
    const bool ctrl = (click->flags & MK_CONTROL) != 0, shift = (click->flags & MK_SHIFT) != 0;
    if (dataView || !shift) {
        // Only the count-changing gestures change the count; the data list changes at
        // most one entry, and its count by at most one.
        const std::int64_t change = std::int64_t(after.size()) - std::int64_t(before.size());
        if (!dataView && change != 0)
            InvariantBroken("the count changed without Shift");
        if (dataView && (change < -1 || change > 1 || (!ctrl && after != before)))
            InvariantBroken("the data list changed more than one entry, or without Ctrl");
    }
    if (!shift && !dataView && ctrl) {
        for (std::size_t i = 0; i < after.size(); ++i) {
            const std::int64_t d = std::int64_t(after[i]) - before[i];
            if (d != 0 && d != (click->left ? 1 : -1))
                InvariantBroken("Ctrl + click moved a value by more than one step");
        }
    }
    if (!click->left && shift && !ctrl && after.size() > before.size())
        InvariantBroken("Shift + right click added entries");
}

