// SPDX-License-Identifier: GPL-3.0-or-later
// One edit cycle with eight windows open on a document (two of each kind): a Ctrl +
// click on the columns of a column chart, which changes every hit value, writes the
// series back and repaints all eight windows; beside, alternating, the eight windows
// repainting once. A paint after an edit does what a repaint does (it keeps the values
// painted, shared with the view's copy, and writes no rectangle), so the difference is
// the click's own work.

#include "app/VistrelApp.h"
#include "bench/Alternating.h"
#include "bench/BenchFiles.h"
#include "bench/Ratios.h"
#include "document/VistrelDoc.h"
#include "framework/documents/Document.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "views/SeriesView.h"
#include "resources/ResourceIds.h"

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

QWidget* surfaceOf(CView* view) { return qobject_cast<QAbstractScrollArea*>(view->GetWidget())->viewport(); }

// Counts the paints of the windows' drawing surfaces.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // A view's drawing surface, not the scroll bars beside it.
        if (event->type() == QEvent::Paint)
            if (const auto* area = qobject_cast<QAbstractScrollArea*>(object->parent()); area && area->viewport() == object)
                ++paints;
        return false;
    }
};

// The application with a document of n values in eight tiled windows.
struct EightWindows {
    QTemporaryDir settings;
    BenchFiles files;
    std::unique_ptr<CVistrelApp> app;
    std::vector<CSeriesView*> views;
    CView* columns = nullptr;

    explicit EightWindows(std::int64_t n)
    {
        setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
        app = std::make_unique<CVistrelApp>();
        app->SetArguments({files.Document(n, ".cc")});
        app->InitInstance();
        auto* frame = dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd);
        frame->GetMainWindow()->resize(1700, 1100);
        auto* first = dynamic_cast<CSeriesView*>(frame->MDIGetActive()->GetActiveView());
        first->OpenInNewWindow(IDR_COLUMNCHART);
        first->OpenInNewWindow(IDR_DATAVIEW);
        first->OpenInNewWindow(IDR_DATAVIEW);
        first->OpenInNewWindow(IDR_LINESMARKERS);
        first->OpenInNewWindow(IDR_LINESMARKERS);
        first->OpenInNewWindow(IDR_BARCHART);
        first->OpenInNewWindow(IDR_BARCHART);
        frame->MDITile();
        for (CMDIChildWnd* child : frame->GetChildFrames())
            views.push_back(dynamic_cast<CSeriesView*>(child->GetActiveView()));
        columns = first;
        QApplication::processEvents();
    }
    ~EightWindows()
    {
        for (CSeriesView* view : views)
            if (view->GetDocument() != nullptr)
                view->GetDocument()->SetModifiedFlag(FALSE);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void click(CView* view, Qt::MouseButton button)
{
    // On the columns, just above the X axis, where every column of a value from 1 on stands.
    const CRect client = view->GetClientRect();
    const QPointF at(50, client.bottom - 51);
    QWidget* surface = surfaceOf(view);
    QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), button, button, Qt::ControlModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), button, Qt::NoButton,
                        Qt::ControlModifier);
    QApplication::sendEvent(surface, &press);
    QApplication::sendEvent(surface, &release);
}

// A Ctrl + click and the paints it causes, beside all eight windows invalidated and
// repainted once, alternating; both must paint the eight windows once.
void EditCycle(benchmark::State& state)
{
    EightWindows windows(state.range(0));
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    bool up = true;
    int editPaints = 0;
    int repaintPaints = 0;
    RunAlternating(
        state,
        [&] {
            // Up one, then down one: the values stay where they were.
            const int before = counter.paints;
            click(windows.columns, up ? Qt::LeftButton : Qt::RightButton);
            up = !up;
            QApplication::processEvents();
            editPaints = counter.paints - before;
        },
        [&] {
            const int before = counter.paints;
            for (CSeriesView* view : windows.views)
                surfaceOf(view)->update();
            QApplication::processEvents();
            repaintPaints = counter.paints - before;
        },
        [&] { return editPaints == 8 && repaintPaints == 8; });
    qApp->removeEventFilter(&counter);
    state.counters["paints"] = editPaints;
}


// The click's own work, without the paints it causes: they run untimed.
void EditHandling(benchmark::State& state)
{
    EightWindows windows(state.range(0));
    bool up = true;
    for (auto _ : state) {
        click(windows.columns, up ? Qt::LeftButton : Qt::RightButton);
        up = !up;
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(EditCycle)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(EditHandling)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char** argv)
{
    AddRatio("EditCycle", "RepaintWindows", 1.2, 100000);
    return RunBenchmarks(argc, argv, true);
}
