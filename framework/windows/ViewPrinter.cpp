// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ViewPrinter.h"

#include "framework/core/FrameworkIds.h"
#include "framework/core/Translate.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/prompts/MessageBox.h"
#include "framework/prompts/PrintDialog.h"
#include "framework/prompts/ProgressBox.h"
#include "framework/windows/AppHost.h"
#include "framework/windows/DockSite.h"
#include "framework/windows/FrameWnd.h"
#include "framework/windows/PrintJob.h"
#include "framework/windows/PrintPreview.h"
#include "framework/windows/PrintRun.h"
#include "framework/windows/View.h"

#include <QFile>
#include <QPageRanges>
#include <QPrinter>
#include <QWidget>

// The texts keep the translation context of the view's print commands, "CView".

QPrinter& CViewPrinter::printer()
{
    // Used when there is no application host. It is static because the reference handed out, and
    // the pointer kept in CPrintInfo, must outlive this call.
    static QPrinter fallback(QPrinter::HighResolution);
    CAppHost* app = AfxGetAppHost();
    return app != nullptr ? app->GetPrinter() : fallback;
}

BOOL CViewPrinter::AskRange(CPrintInfo& info)
{
    // Neither kind of job shows the dialog, so the layout already in info stands.
    if (info.m_bPreview || info.m_bDirect)
        return TRUE;
    QWidget* widget = m_view.GetWidget();
    CPrintDialog dialog(FALSE, info.m_pPrinter, widget ? widget->window() : nullptr);
    // The dialog's limits come from info, so the job has to be laid out before this is called.
    dialog.SetMinMax(info.GetMinPage(), info.GetMaxPage());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The dialog may have changed the paper.
    CPrintJob(&m_view).LayOut(info);
    return TRUE;
}

namespace {

// The pages go one by one between turns of the event loop, under the printing box, which
// shows once the job has lasted half a second; the status bar says that it prints.
CPrintJob::Outcome printInSteps(CView* view, CPrintInfo& info)
{
    CAppHost* app = AfxGetAppHost();
    // Null when there is no host or the main window is no dock site; the job then runs without
    // status text.
    CDockSite* site = app != nullptr ? dynamic_cast<CDockSite*>(app->m_pMainWnd) : nullptr;
    if (site != nullptr)
        site->SetMessageText(AfxTranslate("CView", "Printing…"));
    CPrintRun run(view, info);
    // When the start fails, the loop is skipped and Finish below still gives the outcome.
    if (run.Start()) {
        const std::string pages = std::to_string(run.PageCount());
        const std::string pattern = AfxTranslate("CView", "Printing page %1 of %2");
        CProgressBox box(AfxFormatText(pattern, "1", pages), true);
        while (!run.Done()) {
            // The text names the page about to be printed, while the bar shows those finished:
            // with 2 of 5 done it says page 3 of 5 and the bar stands at 2.
            box.SetText(AfxFormatText(pattern, std::to_string(run.PagesDone() + 1), pages));
            box.SetProgress(std::int64_t(run.PagesDone()), std::int64_t(run.PageCount()));
            // Pumping comes before each step, so a cancel takes effect between pages and can stop
            // the job before its first page.
            if (!box.Pump()) {
                run.Cancel();
                break;
            }
            run.Step();
        }
    }
    // Reached after success, cancel and a failed start alike, so the status bar below gets its
    // idle message back in each case. The box is already gone, as it lives in the block above.
    const CPrintJob::Outcome outcome = run.Finish();
    if (site != nullptr)
        site->SetMessageText(site->GetMessageString(AFX_IDS_IDLEMESSAGE));
    return outcome;
}

} // namespace

void CViewPrinter::Print(bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct ? TRUE : FALSE;
    info.m_pPrinter = &printer();
    // The print job is named after the document.
    if (const CViewDocument* document = m_view.GetViewDocument())
        info.m_pPrinter->setDocName(QString::fromStdString(document->GetTitle()));
    const CPrintJob job(&m_view);
    // Laid out before OnPreparePrinting, so that AskRange has page limits to give the dialog.
    job.LayOut(info);
    if (direct) {
        // Printing without the dialog prints every page.
        info.m_pPrinter->setPrintRange(QPrinter::AllPages);
        // The printer is shared between jobs and keeps its settings, so a choice of pages 2 to 3
        // left from an earlier job could otherwise cut this one short. Both the mode and the
        // ranges are reset.
        info.m_pPrinter->setPageRanges(QPageRanges());
    }
    // A false result, such as a cancelled dialog, ends the job without a message.
    if (!m_view.OnPreparePrinting(&info))
        return;
    switch (printInSteps(&m_view, info)) {
    case CPrintJob::Outcome::Printed:
        break;
    case CPrintJob::Outcome::Cancelled:
        AfxMessageBox(AfxTranslate("CView", "Printing was cancelled."));
        break;
    case CPrintJob::Outcome::NoPages:
        // Singular and plural are separate texts so that each can be translated whole. The count
        // is that of the printout, not of the pages chosen: pages 5 to 6 of a printout of 3 report
        // 3 pages.
        AfxMessageBox(AfxFormatText(
            info.GetMaxPage() == 1 ? AfxTranslate("CView", "Nothing was printed: the printout has %1 page, none of "
                                                           "them among those chosen.")
                                   : AfxTranslate("CView", "Nothing was printed: the printout has %1 pages, none of "
                                                           "them among those chosen."),
            std::to_string(info.GetMaxPage())));
        break;
    case CPrintJob::Outcome::Failed: {
        // The name is empty unless the printer writes to a file, which decides between the two
        // messages.
        const QString file = info.m_pPrinter->outputFileName();
        AfxMessageBox(file.isEmpty()
                          ? AfxTranslate("CView", "Cannot print: the printer did not take the page.")
                          : AfxFormatText(AfxTranslate("CView", "Cannot print to %1: the file cannot be written."),
                                          std::string(QFile::encodeName(file).constData())));
        break;
    }
    }
}

void CViewPrinter::Preview()
{
    CPrintInfo info;
    // Must be set before OnPreparePrinting, since AskRange skips the dialog on seeing it.
    info.m_bPreview = TRUE;
    info.m_pPrinter = &printer();
    const CPrintJob job(&m_view);
    job.LayOut(info);
    if (!m_view.OnPreparePrinting(&info))
        return;
    // The view counts its pages; the preview draws those it shows, as it shows them.
    CRecordingDC nothing;
    // Paired with OnEndPrinting below, which runs whichever way the preview is closed. The pages
    // are drawn between the two calls.
    m_view.OnBeginPrinting(&nothing, &info);
    bool print = false;
    {
        // The block destroys the preview window before OnEndPrinting, so it cannot draw from a
        // view that has ended its printing.
        QWidget* widget = m_view.GetWidget();
        CPrintPreview preview(&m_view, info, widget ? widget->window() : nullptr);
        print = preview.exec() == CPrintPreview::kPrint;
    }
    m_view.OnEndPrinting(&nothing, &info);
    // Starts a new job with its own CPrintInfo, and only after the preview's job has ended, so
    // that the two do not nest.
    if (print)
        Print(false);
}
