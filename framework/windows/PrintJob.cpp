// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/PrintJob.h"

#include "framework/drawing/PainterDC.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/windows/PrintRun.h"
#include "framework/windows/View.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Turns what a view draws for the screen into printer pages. LayOut and DrawPage both get their
// factor from PageScale and the view's client size at that moment, so the area laid out matches
// the area drawn only while the window keeps its size. PageSequence works out which pages go out,
// and in what order, from plain numbers, and Print drives a CPrintRun to its end.
double CPrintJob::PageScale(const QPrinter& printer, CSize client)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen ? screen->logicalDotsPerInch() : 96.0;
    double scale = printer.logicalDpiX() / screenDpi;
    // At 96 dpi on screen and 600 on paper the factor is 6.25; a window 1000 pixels wide on a page
    // of 4800 dots lowers it to 4.8. An empty client area skips the fit.
    if (client.cx > 0 && client.cy > 0)
        scale = std::min({scale, double(printer.width()) / client.cx, double(printer.height()) / client.cy});
    return scale > 0 ? scale : 1.0;
}

void CPrintJob::LayOut(CPrintInfo& info) const
{
    const QPrinter& printer = *info.m_pPrinter;
    const CRect client = m_pView->GetClientRect();
    const double scale = PageScale(printer, CSize(client.Width(), client.Height()));
    // Whole screen pixels only, so that nothing the view places on the page is cut.
    info.m_rectDraw = CRect(0, 0, int(std::floor(printer.width() / scale)), int(std::floor(printer.height() / scale)));
}

void CPrintJob::DrawPage(QPainter& painter, CPrintInfo& info) const
{
    const CRect client = m_pView->GetClientRect();
    const double scale = PageScale(*info.m_pPrinter, CSize(client.Width(), client.Height()));
    painter.save();
    painter.scale(scale, scale);
    // Nothing is drawn beyond the printable area, into the paper's margins.
    painter.setClipRect(QRectF(0, 0, info.m_pPrinter->width() / scale, info.m_pPrinter->height() / scale),
                        Qt::IntersectClip);
    const QWidget* widget = m_pView->GetWidget();
    QFont font = widget != nullptr ? widget->font() : QGuiApplication::font();
    // A size in points would be resolved against the painter's device and then scaled again; a
    // size in pixels is scaled once.
    font.setPixelSize(QFontInfo(font).pixelSize());
    painter.setFont(font);
    {
        // The surface restores the painter's state as it goes, so it ends before the painter's.
        CPainterDC dc(&painter, true);
        m_pView->OnPrint(&dc, &info);
    }
    painter.restore();
}

std::vector<UINT> CPrintJob::PageSequence(const std::vector<Range>& ranges, UINT minPage, UINT maxPage, int copies,
                                          bool collate, bool lastPageFirst)
{
    std::vector<UINT> pages;
    const auto add = [&](UINT first, UINT last) {
        first = std::max(first, minPage);
        last = std::min(last, maxPage);
        // When last is the largest UINT, ++page wraps to 0 and the second test ends the loop for a
        // first above 0. A range outside the limits has first above last and adds nothing.
        for (UINT page = first; page <= last && page >= first; ++page)
            pages.push_back(page);
    };
    if (ranges.empty())
        add(minPage, maxPage);
    for (const Range& range : ranges)
        add(range.first, range.last);
    // Reversed before copying: pages 1 to 3 twice give 3 2 1 3 2 1 collated and 3 3 2 2 1 1
    // otherwise.
    if (lastPageFirst)
        std::reverse(pages.begin(), pages.end());
    copies = std::max(1, copies);
    std::vector<UINT> sequence;
    sequence.reserve(pages.size() * std::size_t(copies));
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            sequence.insert(sequence.end(), pages.begin(), pages.end());
    } else {
        for (UINT page : pages)
            sequence.insert(sequence.end(), std::size_t(copies), page);
    }
    return sequence;
}

CPrintJob::Outcome CPrintJob::Print(CPrintInfo& info) const
{
    CPrintRun run(m_pView, info);
    // Finish also follows a failed Start, since it ends the job and tells the outcome.
    if (run.Start())
        while (!run.Done() && run.Step()) {
        }
    return run.Finish();
}
