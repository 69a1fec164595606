// Random mouse gestures on random series in each kind of view: any 32-bit values, none
// to thousands of entries, client sizes from 0 to 4000, clicks with any modifier set at
// points on, beside and far from the entries, and the dialogs and message boxes that
// they open answered with random choices. After every step: one rectangle per entry,
// the document holds what the view shows, the paint ends with the surface's own pen
// and brush, and no edit puts a value outside 0..100 (values loaded outside it may only
// stay or move one step towards it).
#include "document/VistrelDoc.h"
#include "framework/RecordingDC.h"
#include "framework/ResourceSet.h"
#include "framework/RuntimeClass.h"
#include "framework/ViewRenderer.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ModalScript.h"
#include "resources/ResourceIds.h"
#include "resources/VistrelResources.h"
#include "views/charts/BarChartView.h"
#include "views/charts/ColumnChartView.h"
#include "views/charts/LinesMarkersView.h"
#include "views/data/VistrelView.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;

const CRuntimeClass* viewClass(int kind)
{
    switch (kind) {
    case 0: return RuntimeClassOf<CBarChartView>();
    case 1: return RuntimeClassOf<CColumnChartView>();
    case 2: return RuntimeClassOf<CLinesMarkersView>();
    default: return RuntimeClassOf<CVistrelView>();
    }
}

std::int32_t clamp32(std::int64_t v)
{
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

Values makeSeries(FuzzedDataProvider& in)
{
    static const std::int32_t extremes[] = {0, 1, 9, 99, 100, 101, -1, std::numeric_limits<std::int32_t>::max(),
                                            std::numeric_limits<std::int32_t>::min(), 1 << 30, -(1 << 30)};
    std::size_t count = 0;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: count = in.ConsumeIntegralInRange(0, 3); break;
    case 1: count = in.ConsumeIntegralInRange(4, 40); break;
    case 2: count = in.ConsumeIntegralInRange(41, 400); break;
    default: count = in.ConsumeIntegralInRange(401, 5000); break;
    }
    const int shape = in.ConsumeIntegralInRange(0, 3);
    std::mt19937 random(in.ConsumeIntegral<std::uint32_t>());
    Values values(count);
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

int clientLength(FuzzedDataProvider& in)
{
    static const int edges[] = {0, 1, 199, 200, 201, 300, 400, 1000};
    if (in.ConsumeBool())
        return edges[in.ConsumeIntegralInRange<std::size_t>(0, std::size(edges) - 1)];
    return in.ConsumeIntegralInRange(0, 4000);
}

CPoint clickPoint(FuzzedDataProvider& in, const CView& view, const CArray<CRect>& rects)
{
    const int how = in.ConsumeIntegralInRange(0, 3);
    if (how <= 1 && rects.GetSize() > 0) {
        // On or at the edge of a stored rectangle.
        const CRect& r = rects[in.ConsumeIntegralInRange<std::int64_t>(0, rects.GetSize() - 1)];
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

// Values outside 0..100 come only from the series as loaded: each one after a step
// matches its own one before, the same or one step nearer to the range.
void checkOutsideValues(const Values& before, const Values& after)
{
    auto outside = [](const Values& v, bool above) {
        Values out;
        for (std::int32_t x : v)
            if (above ? x > 100 : x < 0)
                out.push_back(x);
        std::sort(out.begin(), out.end());
        return out;
    };
    for (bool above : {true, false}) {
        const Values was = outside(before, above), now = outside(after, above);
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

struct Click {
    bool left;
    UINT flags;
};

void checkStep(const Values& before, const Values& after, const Click* click, bool dataView)
{
    checkOutsideValues(before, after);
    if (!before.empty() && after.empty())
        InvariantBroken("the last entry was removed");
    if (click == nullptr)
        return;
    const bool ctrl = (click->flags & MK_CONTROL) != 0, shift = (click->flags & MK_SHIFT) != 0;
    if (dataView || !shift) {
        // Only the count-changing gestures change the count; the data view changes at
        // most one entry, and its count by at most one.
        const std::int64_t change = std::int64_t(after.size()) - std::int64_t(before.size());
        if (!dataView && change != 0)
            InvariantBroken("the count changed without Shift");
        if (dataView && (change < -1 || change > 1 || (!ctrl && after != before)))
            InvariantBroken("the data view changed more than one entry, or without Ctrl");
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QApplication(*argc, *argv);  // lives for the whole run
    AfxSetResourceSet(&VistrelResources());  // the dialogs' templates
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int kind = in.ConsumeIntegralInRange(0, 3);
    const bool dataView = kind == 3;
    auto* doc = new CVistrelDoc;  // goes with its last view
    const Values initial = makeSeries(in);
    doc->m_series.RemoveAll();
    for (std::int32_t v : initial)
        doc->m_series.Add(v);

    ModalScript modals;
    // Each dialog takes its answers from the input: Cancel, or a value typed (now and
    // then not a number, or out of range) and OK; the data view's dialog also a choice.
    modals.onDialog = [&in](QWidget* dialog, int attempt) {
        if (attempt > 3 || in.remaining_bytes() == 0 || in.ConsumeIntegralInRange(0, 5) == 0) {
            PressDialogButton(dialog, IDCANCEL);
            return;
        }
        if (DialogItem(dialog, IDC_MODIFY) != nullptr && in.ConsumeIntegralInRange(0, 3) != 0)
            PressDialogButton(dialog, in.PickValueInArray({IDC_MODIFY, IDC_DELETE, IDC_ADD}));
        auto* edit = qobject_cast<QLineEdit*>(DialogItem(dialog, IDC_VALUE));
        if (edit == nullptr)
            edit = qobject_cast<QLineEdit*>(DialogItem(dialog, IDC_ADD_VALUE));
        if (edit != nullptr && edit->isEnabled() && in.ConsumeBool()) {
            switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0: edit->setText(QString::fromStdString(in.ConsumeRandomLengthString(12))); break;
            case 1: edit->setText(QString::number(in.ConsumeIntegral<std::int32_t>())); break;
            default: edit->setText(QString::number(in.ConsumeIntegralInRange(0, 100))); break;
            }
        }
        PressDialogButton(dialog, IDOK);
    };

    {
        CViewRenderer window(doc, viewClass(kind), CSize(clientLength(in), clientLength(in)));
        auto* view = dynamic_cast<CSeriesView*>(window.GetView());
        if (view == nullptr)
            InvariantBroken("no view");
        QWidget* widget = view->GetWidget();
        for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
            const Values before(view->m_values.begin(), view->m_values.end());
            Click click{};
            bool clicked = false;
            switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0:
                widget->resize(clientLength(in), clientLength(in));
                [[fallthrough]];
            case 1: {
                CRecordingDC dc;
                view->OnDraw(&dc);
                if (!dc.HasStockObjectsSelected())
                    InvariantBroken("the paint left its own pen or brush selected");
                break;
            }
            case 2:
                QApplication::processEvents();  // real paints through the screen's surface
                break;
            default: {
                click.left = dataView || in.ConsumeBool();
                click.flags = 0;
                if (in.ConsumeBool())
                    click.flags |= MK_CONTROL;
                if (in.ConsumeBool())
                    click.flags |= MK_SHIFT;
                if (in.ConsumeIntegralInRange(0, 7) == 0)
                    click.flags |= in.ConsumeIntegral<std::uint8_t>();  // other buttons held
                const CPoint p = clickPoint(in, *view, view->m_entryRects);
                if (click.left)
                    view->OnLButtonDown(click.flags, p);
                else
                    view->OnRButtonDown(click.flags, p);
                clicked = true;
                break;
            }
            }
            if (view->m_entryRects.GetSize() != view->m_values.GetSize())
                InvariantBroken("the rectangle table does not match the series");
            const Values after(view->m_values.begin(), view->m_values.end());
            if (!(doc->m_series == view->m_values))
                InvariantBroken("the document does not hold what the view shows");
            checkStep(before, after, clicked ? &click : nullptr, dataView);
        }
    }
    QApplication::processEvents();
    return 0;
}
