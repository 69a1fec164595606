// SPDX-License-Identifier: GPL-3.0-or-later
// The chart gestures' logic on its own, fast: one document shown in a bar, a column, a
// lines and a data list, random series and client sizes made as fuzz_gestures makes
// them (but smaller), and random paints and clicks in the chart views, through the views' own handlers.
// The Add Y-Value dialog's answer (Cancel or a value from 0 to 100) and the reading of
// each message come straight from the input instead of from real modal windows, so
// the layouts, hit tests, the four scans, the write-back and every view's copy run
// without an event loop. The paints go to a surface whose clip box shows none of the
// chart: they lay out and store the rectangles that the clicks hit, and skip the
// shapes.
//
// After every step, besides fuzz_gestures' invariants: every view holds the document's
// series with one rectangle per entry; each refusal message is shown at most once per
// click, and exactly when a hit entry was at its limit (the only entry, for a
// deletion); the document is marked modified exactly when the gesture writes back.
#include "document/VistrelDoc.h"
#include "framework/application/ViewRenderer.h"
#include "fuzz/support/DiscardingDC.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/GestureInput.h"
#include "views/charts/ChartView.h"
#include "views/charts/GesturePrompts.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Series of up to 200 entries to begin with, and the Add Y-Value dialog cancelled once
// the series has more than 256: the scans and every turn of the layouts (spacings of
// 0, one and several pixels) are reached with such series, and an input's time grows
// with its entries.
constexpr std::size_t kMostEntries = 200;
constexpr std::int64_t kMostEntriesToAddTo = 1 << 8;
// Client sizes up to 1,000 pixels: every layout's turns (too small, spacings of 0, one
// and several pixels) happen within it for such series, and wider ones only draw more ticks.
constexpr int kMostClientLength = 1000;
// Up to six steps an input: the sequences that matter (a paint, clicks on what it
// stored, a resize or another view between) fit in six, and an input's time grows
// with its steps.
constexpr int kMostSteps = 6;

class InputPrompts : public CGesturePrompts {
public:
    InputPrompts(FuzzedDataProvider& in, const CVistrelDoc& doc) : m_in(in), m_doc(doc) {}

    std::optional<std::int32_t> AskValueToAdd(bool) override
    {
        ++asked;
        const bool tooMany = m_doc.Series().GetSize() > kMostEntriesToAddTo;
        if (tooMany || m_in.remaining_bytes() == 0 || m_in.ConsumeIntegralInRange(0, 5) == 0)
            return std::nullopt;
        answered = true;
        return m_in.ConsumeIntegralInRange(0, 100);
    }
    void ShowMessage(const char* text) override
    {
        messages.emplace_back(text);
        // The user takes a while to read it; nothing happens meanwhile.
        if (m_in.remaining_bytes() > 0)
            m_in.ConsumeBool();
    }

    int asked = 0;
    bool answered = false;
    std::vector<std::string> messages;

private:
    FuzzedDataProvider& m_in;
    const CVistrelDoc& m_doc;
};

// Whether any entry hit at p (with the rectangles and values before the click) is one
// that the gesture refuses.
bool anyHitAt(const CChartView& view, const FuzzValues& values, CPoint p, bool (*refused)(std::int32_t))
{
    const std::vector<CRect> rects = view.GetEntries()->AllRects();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (refused(values[i]) && HitsEntry(view.GetHitRule(), rects[i], p))
            return true;
    return false;
}

void checkMessages(const std::vector<std::string>& shown, const std::vector<std::string>& expected)
{
    if (shown != expected)
        InvariantBroken("the click showed other messages than its refusals, or one twice");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QGuiApplication(*argc, *argv);  // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    auto* doc = new CVistrelDoc;  // goes with its last view
    const FuzzValues initial = FuzzSeries(in, kMostEntries);
    CArray<std::int32_t> series;
    series.Append(initial.data(), std::int64_t(initial.size()));
    doc->SetSeries(std::move(series));
    InputPrompts prompts(in, *doc);
    // Views without windows, drawing for the client size they are given.
    std::array<std::unique_ptr<CViewRenderer>, kFuzzKinds> windows;
    std::array<CSeriesView*, kFuzzKinds> views{};
    for (int kind = 0; kind < kFuzzKinds; ++kind) {
        const int w = FuzzClientLength(in, kMostClientLength);
        const int h = FuzzClientLength(in, kMostClientLength);
        windows[kind] = std::make_unique<CViewRenderer>(doc, FuzzViewClass(kind), CSize(w, h));
        views[kind] = dynamic_cast<CSeriesView*>(windows[kind]->GetView());
        if (views[kind] == nullptr)
            InvariantBroken("no view");
        if (auto* chart = dynamic_cast<CChartView*>(views[kind]))
            chart->SetGesturePrompts(&prompts);
    }

    for (int step = 0; step < kMostSteps && in.remaining_bytes() > 0; ++step) {
        auto* view = static_cast<CChartView*>(views[in.ConsumeIntegralInRange(0, 2)]);
        const FuzzValues before(view->Values().begin(), view->Values().end());
        FuzzClick click{};
        bool clicked = false;
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: {
            const int w = FuzzClientLength(in, kMostClientLength);
            const int h = FuzzClientLength(in, kMostClientLength);
            view->SetOffscreenClientSize(CSize(w, h));
        }
            [[fallthrough]];
        case 1: {
            CDiscardingDC dc;
            view->OnDraw(&dc);
            if (!dc.HasStockObjectsSelected())
                InvariantBroken("the paint left its own pen or brush selected");
            break;
        }
        default: {
            click.left = in.ConsumeBool();
            click.flags = FuzzClickFlags(in);
            const CPoint p = FuzzClickPoint(in, *view, *view->GetEntries());
            const bool ctrl = (click.flags & MK_CONTROL) != 0, shift = (click.flags & MK_SHIFT) != 0;
            std::vector<std::string> expected;
            if (ctrl && click.left && anyHitAt(*view, before, p, [](std::int32_t v) { return v >= 100; }))
                expected.emplace_back(CChartView::kAboveMaximum);
            if (ctrl && !click.left && anyHitAt(*view, before, p, [](std::int32_t v) { return v <= 0; }))
                expected.emplace_back(CChartView::kBelowMinimum);
            if (shift && !click.left && before.size() == 1 && HitsEntry(view->GetHitRule(), view->GetEntries()->AllRects()[0], p))
                expected.emplace_back(CChartView::kLastEntry);
            prompts.messages.clear();
            prompts.asked = 0;
            prompts.answered = false;
            doc->SetModifiedFlag(FALSE);
            if (click.left)
                view->OnLButtonDown(click.flags, p);
            else
                view->OnRButtonDown(click.flags, p);
            checkMessages(prompts.messages, expected);
            if (prompts.asked != (click.left && shift ? 1 : 0))
                InvariantBroken("the Add Y-Value dialog was asked for without Shift + left, or not once");
            // Every Ctrl click and Shift + right click writes back, Shift + left when
            // the dialog gave a value; nothing else does.
            const bool wroteBack = ctrl || (shift && (!click.left || prompts.answered));
            if (doc->IsModified() != (wroteBack ? TRUE : FALSE))
                InvariantBroken("the document's modified flag does not follow the gesture's write-back");
            clicked = true;
            break;
        }
        }
        for (CSeriesView* v : views) {
            if (v->GetEntries()->Painted() > v->Values().GetSize())
                InvariantBroken("a view's entries keep rectangles for positions its series lacks");
            if (!(v->Values() == doc->Series()))
                InvariantBroken("a view does not hold the document's series");
        }
        const FuzzValues after(view->Values().begin(), view->Values().end());
        CheckGestureStep(before, after, clicked ? &click : nullptr, false);
    }
    return 0;
}
