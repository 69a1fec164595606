// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/PrintJob.h"

#include <QPainter>
#include <QString>

#include <cstddef>
#include <vector>

// One print job in steps, so that the program can repaint and answer between its pages:
// Start lays out the pages and begins the printer, each Step sends the next page, Finish
// ends the job, Cancel stops it. A print to a file goes to a temporary file beside it
// (".<name>.vistrel-print-XXXXXX"), which takes the file's name only once the job is
// complete: a failed or cancelled job leaves the file as it was. A PDF file is made
// smaller before it takes the name (CPdfCompactor). CPrintJob::Print runs
// one whole.
class CPrintRun {
public:
    CPrintRun(CView* pView, CPrintInfo& info);
    // A run that was not finished is cancelled.
    ~CPrintRun();
    CPrintRun(const CPrintRun&) = delete;
    CPrintRun& operator=(const CPrintRun&) = delete;

    // False when the job ends here: Finish then says why (no pages, or the printer or
    // the file would not begin).
    bool Start();
    // The pages to send, copies included, and how many are sent.
    std::size_t PageCount() const { return m_pages.size(); }
    std::size_t PagesDone() const { return m_done; }
    bool Done() const { return !m_ok || m_done >= m_pages.size(); }
    // Sends the next page; false when the printer did not take it.
    bool Step();
    // Ends the job (sending nothing more) and says how it went.
    CPrintJob::Outcome Finish();
    // Stops the job: nothing more is sent, a file is left as it was.
    void Cancel();

private:
    bool redirectToTemporary();
    void compact();
    void end(bool keep);

    CView* m_pView;
    CPrintInfo& m_info;
    std::vector<UINT> m_pages;
    std::size_t m_done = 0;
    QPainter m_painter;
    QString m_target;     // the file printed to, empty for a printer
    QString m_temporary;  // where the file is written until it is complete
    bool m_started = false;
    bool m_ended = false;
    bool m_ok = true;
    bool m_cancelled = false;
};
