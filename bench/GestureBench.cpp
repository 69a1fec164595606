// SPDX-License-Identifier: GPL-3.0-or-later
// The chart gestures on series whose entries are all hit (every marker stacked on one
// point, as a file of equal values in a lines view gives): the scans beside a careful
// single pass over std::vector that follows the same rules, and the whole gesture of a
// real view (scan, write-back and the other views' copies, without the paints).

#include "bench/Alternating.h"
#include "bench/Ratios.h"
#include "document/VistrelDoc.h"
#include "framework/core/RuntimeClass.h"
#include "framework/application/ViewRenderer.h"
#include "views/charts/GestureScan.h"
#include "views/charts/LinesMarkersView.h"
#include "views/data/VistrelView.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kValue = 50;
constexpr std::int32_t kAdded = 7;
const CRect kMarker{46, 296, 54, 304};
const CPoint kClick{50, 300};

enum class Gesture { Increment, Decrement, Insert, Delete };

// Answers the dialog with kAdded and swallows the messages.
class Answers : public CGesturePrompts {
public:
    std::optional<std::int32_t> AskValueToAdd(bool) override { return kAdded; }
    void ShowMessage(const char*) override {}
};

bool hit(const CRect& r) { return r.PtInRect(kClick) != FALSE; }

// The same rules over std::vector in one pass each: inserted values go into a new
// vector (position i holds the value when position i - 1 is hit), removals compact in
// place (the entry that moves down into a removed position is kept untested).
struct Plain {
    std::vector<std::int32_t> values;
    std::vector<CRect> rects;

    void run(Gesture g)
    {
        const std::size_t n = values.size();
        switch (g) {
        case Gesture::Increment:
        case Gesture::Decrement: {
            const bool up = g == Gesture::Increment;
            for (std::size_t i = 0; i < n; ++i)
                if (hit(rects[i]) && (up ? values[i] < 100 : values[i] > 0))
                    values[i] += up ? 1 : -1;
            break;
        }
        case Gesture::Insert: {
            std::vector<std::int32_t> out;
            out.reserve(2 * n);
            std::size_t next = 0;
            bool pending = false;
            for (std::size_t i = 0; i < n; ++i) {
                out.push_back(pending ? kAdded : values[next++]);
                pending = hit(rects[i]);
            }
            if (pending)
                out.push_back(kAdded);
            // Past position n every rectangle is empty: the rest follows in one copy.
            out.insert(out.end(), values.begin() + std::ptrdiff_t(next), values.end());
            values.swap(out);
            rects.resize(values.size());
            break;
        }
        case Gesture::Delete: {
            std::size_t size = n, w = 0, from = 0;
            if (n < 2)
                break;
            while (w < size) {
                if (hit(rects[w])) {
                    --size;
                    ++from;
                    if (w == size)
                        break;
                }
                values[w++] = values[from++];
            }
            values.resize(size);
            rects.resize(size);
            break;
        }
        }
    }
};

struct Scan {
    CArray<std::int32_t> values;
    CArray<CRect> rects;

    void run(Gesture g)
    {
        Answers answers;
        switch (g) {
        case Gesture::Increment: IncrementHits(values, rects, HitRule::AsLaidOut, kClick, answers); break;
        case Gesture::Decrement: DecrementHits(values, rects, HitRule::AsLaidOut, kClick, answers); break;
        case Gesture::Insert: InsertAfterHits(values, rects, HitRule::AsLaidOut, kClick, kAdded); break;
        case Gesture::Delete: DeleteHits(values, rects, HitRule::AsLaidOut, kClick, answers); break;
        }
    }
};

// Fresh storage of n entries on both sides, as a first paint leaves them, made and
// handed over the same way, the old storage freed in the same order: refilling the old
// storage would hand one side the room that its last growth left.
template <class T>
void fill(T& s, std::int64_t n)
{
    std::vector<std::int32_t> values(std::size_t(n), kValue);
    std::vector<CRect> rects(std::size_t(n), kMarker);
    if constexpr (std::is_same_v<T, Plain>) {
        s.values = std::move(values);
        s.rects = std::move(rects);
    } else {
        s.values.Assign(std::move(values));
        s.rects.Assign(std::move(rects));
    }
}

// The scan beside the plain pass, alternating; before each pair both get fresh storage,
// untimed, the side that fills first taking turns, and after it both must hold the same
// entries and rectangles.
void ScanBench(benchmark::State& state, Gesture g)
{
    const std::int64_t n = state.range(0);
    Scan scan;
    Plain plain;
    bool scanFillsFirst = true;
    RunAlternating(
        state,
        [&] {
            if (scanFillsFirst) {
                fill(scan, n);
                fill(plain, n);
            } else {
                fill(plain, n);
                fill(scan, n);
            }
            scanFillsFirst = !scanFillsFirst;
        },
        [&] {
            scan.run(g);
            benchmark::DoNotOptimize(scan.values.begin());
        },
        [&] {
            plain.run(g);
            benchmark::DoNotOptimize(plain.values.data());
        },
        [&] {
            const CArray<std::int32_t>& values = scan.values;
            const CArray<CRect>& rects = scan.rects;
            return std::equal(values.begin(), values.end(), plain.values.begin(), plain.values.end())
                && std::equal(rects.begin(), rects.end(), plain.rects.begin(), plain.rects.end());
        });
}

// A lines view of n equal values, painted once, and a data list on the same document;
// the gesture is timed from the click to the end of the other view's copy.
void ViewGesture(benchmark::State& state, Gesture g)
{
    const std::int64_t n = state.range(0);
    auto* doc = new CVistrelDoc;  // goes with its last view
    const std::vector<std::int32_t> initial(std::size_t(n), kValue);
    // A series of its own each time, shared with nothing but the document.
    const auto freshSeries = [&] {
        CArray<std::int32_t> series;
        series.Append(initial.data(), n);
        return series;
    };
    doc->SetSeries(freshSeries());
    CViewRenderer lines(doc, RuntimeClassOf<CLinesMarkersView>(), CSize(800, 600));
    CViewRenderer data(doc, RuntimeClassOf<CVistrelView>(), CSize(800, 600));
    auto* view = static_cast<CLinesMarkersView*>(lines.GetView());
    lines.RenderImage();
    const CRect r = view->GetEntries()->Rect(0);
    const CPoint click{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    Answers answers;
    view->SetGesturePrompts(&answers);
    std::int64_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc->SetSeries(freshSeries());
        lines.RenderImage();  // the rectangles of a paint again, whatever the last gesture did
        state.ResumeTiming();
        switch (g) {
        case Gesture::Increment: view->OnLButtonDown(MK_CONTROL, click); break;
        case Gesture::Decrement: view->OnRButtonDown(MK_CONTROL, click); break;
        case Gesture::Insert: view->OnLButtonDown(MK_SHIFT, click); break;
        case Gesture::Delete: view->OnRButtonDown(MK_SHIFT, click); break;
        }
        count = static_cast<CVistrelView*>(data.GetView())->Values().GetSize();
    }
    state.counters["entries after"] = double(count);
    doc->SetModifiedFlag(FALSE);
}

const struct {
    const char* name;
    Gesture gesture;
} kGestures[] = {{"Increment", Gesture::Increment},
                 {"Decrement", Gesture::Decrement},
                 {"Insert", Gesture::Insert},
                 {"Delete", Gesture::Delete}};

} // namespace

int main(int argc, char** argv)
{
    for (const auto& g : kGestures) {
        const std::string scan = std::string("Scan") + g.name, plain = std::string("Plain") + g.name;
        for (std::int64_t n : {100000, 1000000})
            benchmark::RegisterBenchmark(scan.c_str(), ScanBench, g.gesture)
                ->Arg(n)->Unit(benchmark::kMillisecond)->UseManualTime();
        // Both insertions grow the rectangles; the looser goal stays from when the scan
        // grew the values in place as well.
        AddRatio(scan, plain, g.gesture == Gesture::Insert ? 1.5 : 1.3);
    }
    for (const auto& g : kGestures)
        benchmark::RegisterBenchmark((std::string("ViewGesture") + g.name).c_str(), ViewGesture, g.gesture)
            ->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
    return RunBenchmarks(argc, argv, true);
}
