// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Size.h"
#include "framework/core/Types.h"

#include <vector>

class CView;
struct CPrintInfo;
class QPainter;
class QPrinter;

// Prints a view's pages. A page is the screen's picture scaled as a whole: one screen
// pixel becomes as many printer dots as the two resolutions differ by, and the font keeps
// its size in screen pixels, so texts scale with lines and boxes. A window larger than the
// printable area is scaled down to fit it, so that every text stays on the page; the view
// lays out its pages on the part of the paper that this leaves (CPrintInfo::m_rectDraw).
class CPrintJob {
public:
    explicit CPrintJob(CView* pView) : m_pView(pView) {}

    // Printer dots per screen pixel for a window of client size on the printer's page.
    static double PageScale(const QPrinter& printer, CSize client);
    // Sets the drawing area of the info's printer page for the view's window.
    void LayOut(CPrintInfo& info) const;
    // Draws page info.m_nCurPage with a painter whose unit is one printer dot from the
    // corner of the printable area (a printer's own painter, or the preview's).
    void DrawPage(QPainter& painter, CPrintInfo& info) const;
    // Prints on info's printer: the pages of its range (all when it has none) within the
    // view's pages, as many copies as the printer does not make itself, collated or not,
    // in the printer's page order, in one go (CPrintRun does it in steps). NoPages when
    // the range holds none of the view's pages.
    enum class Outcome { Printed, NoPages, Failed, Cancelled };
    Outcome Print(CPrintInfo& info) const;

    // The pages to send, in order: those of ranges (pairs of first and last page, all of
    // minPage to maxPage when empty) within minPage to maxPage, copies times.
    struct Range {
        UINT first, last;
    };
    static std::vector<UINT> PageSequence(const std::vector<Range>& ranges, UINT minPage, UINT maxPage, int copies,
                                          bool collate, bool lastPageFirst);

private:
    CView* m_pView;
};
