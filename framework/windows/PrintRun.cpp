// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/PrintRun.h"

#include "framework/drawing/PdfCompactor.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/core/Translate.h"
#include "framework/prompts/ProgressBox.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/View.h"

#include <QFile>
#include <QFileInfo>
#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

CPrintRun::CPrintRun(CView* pView, CPrintInfo& info) : m_pView(pView), m_info(info) {}

CPrintRun::~CPrintRun()
{
    if (m_started && !m_ended)
        Cancel();
}

bool CPrintRun::Start()
{
    QPrinter& printer = *m_info.m_pPrinter;
    CPrintJob(m_pView).LayOut(m_info);
    // The view counts its pages for this paper; it draws nothing yet.
    CRecordingDC nothing;
    m_pView->OnBeginPrinting(&nothing, &m_info);
    m_started = true;
    std::vector<CPrintJob::Range> ranges;
    if (printer.printRange() == QPrinter::PageRange)
        for (const QPageRanges::Range& range : printer.pageRanges().toRangeList())
            ranges.push_back({UINT(std::max(1, range.from)), UINT(std::max(1, range.to))});
    // A printer that makes its copies itself is sent one.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    m_pages = CPrintJob::PageSequence(ranges, m_info.GetMinPage(), m_info.GetMaxPage(), copies,
                                      printer.collateCopies(), printer.pageOrder() == QPrinter::LastPageFirst);
    if (m_pages.empty())
        return false;
    m_ok = redirectToTemporary() && m_painter.begin(&printer);
    return m_ok;
}

// The printer writes the temporary file; it gets the mode that a new file (or the file
// it replaces) would have, not the temporary's own.
bool CPrintRun::redirectToTemporary()
{
    QPrinter& printer = *m_info.m_pPrinter;
    m_target = printer.outputFileName();
    if (m_target.isEmpty())
        return true;
    const QFileInfo target(m_target);
    QTemporaryFile temporary(target.absolutePath() + "/." + target.fileName() + ".vistrel-print-XXXXXX");
    temporary.setAutoRemove(false);
    if (!temporary.open())
        return false;
    m_temporary = temporary.fileName();
    struct stat old {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(temporary.handle(), mode);
    temporary.close();
    printer.setOutputFileName(m_temporary);
    return true;
}

bool CPrintRun::Step()
{
    if (Done())
        return m_ok;
    if (m_done > 0 && !m_info.m_pPrinter->newPage()) {
        m_ok = false;
        return false;
    }
    m_info.m_nCurPage = m_pages[m_done];
    CPrintJob(m_pView).DrawPage(m_painter, m_info);
    ++m_done;
    return true;
}

void CPrintRun::end(bool keep)
{
    if (m_ended)
        return;
    m_ended = true;
    QPrinter& printer = *m_info.m_pPrinter;
    if (m_painter.isActive()) {
        // A printer that can drop the job drops it; anything else gets what was sent.
        if (!keep && printer.abort() && printer.printerState() == QPrinter::Aborted) {
            if (m_painter.isActive())
                m_painter.end();
        } else if (!m_painter.end()) {
            m_ok = false;
        }
    }
    if (!m_temporary.isEmpty()) {
        printer.setOutputFileName(m_target);
        if (keep && m_ok && printer.outputFormat() == QPrinter::PdfFormat)
            compact();
        const QByteArray from = QFile::encodeName(m_temporary);
        const bool kept = keep && m_ok && std::rename(from.constData(), QFile::encodeName(m_target).constData()) == 0;
        if (!kept) {
            m_ok = m_ok && !keep;
            std::remove(from.constData());
        }
    }
    if (m_started) {
        CRecordingDC nothing;
        m_pView->OnEndPrinting(&nothing, &m_info);
    }
}

// Qt's PDF engine writes every page's objects anew; they go into object streams, in a
// second temporary file that takes the first one's place. The work runs on a thread of
// its own while the event loop turns. A file that cannot be made smaller stays as it is.
void CPrintRun::compact()
{
    QFile file(m_temporary);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    const uchar* bytes = size > 0 ? file.map(0, size) : nullptr;
    if (bytes == nullptr)
        return;
    const QFileInfo where(m_target);
    QTemporaryFile smaller(where.absolutePath() + "/." + where.fileName() + ".vistrel-print-XXXXXX");
    smaller.setAutoRemove(true);
    if (!smaller.open())
        return;
    struct stat old {};
    if (::fstat(file.handle(), &old) == 0)
        ::fchmod(smaller.handle(), old.st_mode & 07777);
    const QByteArrayView pdf(reinterpret_cast<const char*>(bytes), size);
    const bool written = CProgressBox::RunOnThread(AfxTranslate("CView", "Printing…"), [&] {
        return CPdfCompactor::Compact(pdf, smaller) && smaller.flush();
    });
    file.unmap(const_cast<uchar*>(bytes));
    file.close();
    if (!written)
        return;
    const QString name = smaller.fileName();
    smaller.close();
    if (std::rename(QFile::encodeName(name).constData(), QFile::encodeName(m_temporary).constData()) == 0)
        smaller.setAutoRemove(false);
}

CPrintJob::Outcome CPrintRun::Finish()
{
    if (m_cancelled)
        return CPrintJob::Outcome::Cancelled;
    const bool printed = !m_pages.empty();
    end(true);
    if (!m_ok)
        return CPrintJob::Outcome::Failed;
    return printed ? CPrintJob::Outcome::Printed : CPrintJob::Outcome::NoPages;
}

void CPrintRun::Cancel()
{
    if (m_ended)
        return;
    m_cancelled = true;
    end(false);
}
