// SPDX-License-Identifier: GPL-3.0-or-later
// Random mouse gestures on random series in each kind of view: any 32-bit values, none
// to thousands of entries, client sizes from 0 to 4000, the charts as laid out, fitted or
// as a strip of their last values, clicks with any modifier set at
// points on, beside and far from the entries, and the dialogs and message boxes that
// they open answered with random choices. After every step: one rectangle per entry,
// the document holds what the view shows, the paint ends with the surface's own pen
// and brush, and no edit puts a value outside 0..100 (values loaded outside it may only
// stay or move one step towards it). fuzz_gesture_logic runs the same gestures through
// the same view code with the dialog's answers and the messages taken straight from
// the input, many times faster.
#include "document/VistrelDoc.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/core/ResourceSet.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/FuzzWindow.h"
#include "fuzz/support/GestureInput.h"
#include "fuzz/support/ModalScript.h"
#include "resources/ResourceIds.h"
#include "views/WindowKindTable.h"
#include "views/SeriesView.h"
#include "views/charts/ChartView.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

using Values = FuzzValues;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);  // Qt's own dialogs, driven here
    new QApplication(*argc, *argv);  // lives for the whole run
    AfxSetResourceSet(&VistrelResources());  // the dialogs' templates
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // The first byte picks the kind (as it always has) and, for a chart, its layout: as
    // given, fitted, or a strip of the last half of the series, fitted.
    const int pick = in.ConsumeIntegralInRange(0, 3 * kFuzzKinds - 1);
    const int kind = pick % kFuzzKinds, layout = pick / kFuzzKinds;
    const bool dataView = kind == kFuzzKinds - 1;
    auto* doc = new CVistrelDoc;  // goes with its last view
    const Values initial = FuzzSeries(in, 5000);
    CArray<std::int32_t> series;
    for (std::int32_t v : initial)
        series.Add(v);
    doc->SetSeries(std::move(series));

    ModalScript modals;
    // Each dialog takes its answers from the input: Cancel, or a value typed (now and
    // then not a number, or out of range) and OK; the data list's dialog also a choice.
    modals.onDialog = [&in, doc](QWidget* dialog, int attempt) {
        const bool tooMany = DialogItem(dialog, IDC_ADD_VALUE) != nullptr
                             && doc->Series().GetSize() > kFuzzMostEntriesToAddTo;
        if (tooMany || attempt > 3 || in.remaining_bytes() == 0 || in.ConsumeIntegralInRange(0, 5) == 0) {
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
        // Width, then height, in statements of their own: the order of a call's arguments
        // is not fixed, and the input must read the same with every compiler.
        const int w = FuzzClientLength(in);
        const int h = FuzzClientLength(in);
        CFuzzWindow window(doc, FuzzViewClass(kind), CSize(w, h));
        auto* view = dynamic_cast<CSeriesView*>(window.GetView());
        if (view == nullptr)
            InvariantBroken("no view");
        if (auto* chart = dynamic_cast<CChartView*>(view)) {
            chart->SetFitted(layout == 1);
            chart->SetLastCount(layout == 2 ? std::int64_t(initial.size()) / 2 + 1 : 0);
        }
        QWidget* widget = window.GetWidget();
        for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
            const Values before(view->Values().begin(), view->Values().end());
            FuzzClick click{};
            bool clicked = false;
            switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0: {
                const int w = FuzzClientLength(in);
                const int h = FuzzClientLength(in);
                widget->resize(w, h);
            }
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
                click.flags = FuzzClickFlags(in);
                const CPoint p = FuzzClickPoint(in, *view, *view->GetEntries());
                if (click.left)
                    view->OnLButtonDown(click.flags, p);
                else
                    view->OnRButtonDown(click.flags, p);
                clicked = true;
                break;
            }
            }
            if (view->GetEntries()->Painted() > view->Values().GetSize())
                InvariantBroken("the entries keep rectangles for positions the series lacks");
            const Values after(view->Values().begin(), view->Values().end());
            if (!(doc->Series() == view->Values()))
                InvariantBroken("the document does not hold what the view shows");
            CheckGestureStep(before, after, clicked ? &click : nullptr, dataView);
        }
    }
    QApplication::processEvents();
    return 0;
}
