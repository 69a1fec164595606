// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/data/VistrelView.h"

#include "framework/core/Translate.h"
#include "document/VistrelDoc.h"
#include "framework/windows/ClientDC.h"
#include "framework/drawing/DC.h"
#include "framework/core/FrameworkIds.h"
#include "framework/prompts/MessageBox.h"
#include "framework/core/RuntimeClass.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/core/VirtualKeys.h"
#include "views/EntryText.h"
#include "views/data/DataListLayout.h"
#include "views/data/ModifyValueDlg.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

const CRuntimeClass* CVistrelView::GetRuntimeClass() const { return RuntimeClassOf<CVistrelView>(); }

const CCmdTarget::CommandMap* CVistrelView::GetCommandMap() const
{
    static const CommandMap map{CSeriesView::GetCommandMap(),
                                {Command(ID_FILE_PRINT, &CView::OnFilePrint),
                                 Command(ID_FILE_PRINT_DIRECT, &CView::OnFilePrintDirect),
                                 Command(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)}};
    return &map;
}

void CVistrelView::OnInitialUpdate()
{
    CSeriesView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(400, 400));
    rebuildCopy();
}

void CVistrelView::OnUpdate(CView*, std::intptr_t, CObject*)
{
    // A list whose last row was in view when the update came keeps its last row in view
    // as it grows, as a followed file brings rows; an empty list has no last row and
    // stays at its top. The window's page is the extent less the scroll range: the bars
    // that the extent needs count even before they show, so an update that brings them
    // does not end the following.
    const CPoint scrolled = GetScrollPosition();
    const std::int64_t before = Values().GetSize();
    const std::int64_t page = std::int64_t(GetTotalSize().cy) - GetScrollLimit().y;
    const bool lastRowShown = before > 0 && (GetScrollLimit().y == 0 ||
        scrolled.y + page >= DataListLayout::kFirstRowTop + DataListLayout::kRowHeight * before);
    rebuildCopy();
    if (lastRowShown && Values().GetSize() > before)
        ScrollToPosition(CPoint(scrolled.x, GetScrollLimit().y));
    Invalidate(TRUE);
}

void CVistrelView::rebuildCopy()
{
    CopySeries();
    // The extent grows with the rows so that every pair can be scrolled into view.
    SetScrollSizes(MM_TEXT, CSize(400, DataListLayout::ExtentHeight(Values().GetSize())));
}

void CVistrelView::OnDraw(CDC* pDC)
{
    const CRect client = GetClientRect();
    const std::int64_t n = Values().GetSize();
    // A printed page shows its own rows where the screen shows the first ones.
    const std::int64_t begin = std::min(m_pageRows.first, n), end = std::min(m_pageRows.second, n);
    const DataListLayout layout(client, begin);
    const std::int32_t M = layout.M;
    const std::int32_t T = client.top;
    // The frame and the divider run to the bottom of the window, or to the last row
    // when the list is longer, so every row scrolled into view has them.
    const std::int32_t B = layout.LinesBottom(end);

    pDC->MoveTo(M - 25, B);
    pDC->LineTo(M - 25, T + 50);
    pDC->LineTo(M + 75, T + 50);
    pDC->LineTo(M + 75, B);
    pDC->MoveTo(M + 25, T + 50);
    pDC->LineTo(M + 25, B);
    pDC->MoveTo(M - 25, T + 80);
    pDC->LineTo(M + 75, T + 80);
    pDC->TextOut(M + 40, T + 60, "Y");
    pDC->TextOut(M, T + 60, "X");

    CPen nullPen(PS_NULL, 1, RGB(0, 0, 0));
    CPen* oldPen = pDC->SelectObject(&nullPen);
    // Every row is laid out for the entries; only the rows in the area that can be drawn
    // on (the part of the window being painted, the printer's page, the picture) are
    // drawn, which gives the same pixels as drawing them all.
    std::int64_t first = begin, last = end;
    const CRect clip = pDC->GetClipBox();
    if (!clip.IsRectEmpty())
        layout.RowsWithin(clip.top, clip.bottom, end, first, last);
    m_entries.KeepPaint(client);
    for (std::int64_t i = first; i < last; ++i) {
        pDC->Rectangle(layout.RowBox(i));
        const CPoint x = layout.XLabel(i);
        pDC->TextOut(x.x, x.y, std::to_string(i + 1));
        const CPoint y = layout.YLabel(i);
        pDC->TextOut(y.x, y.y, std::to_string(Values()[i]));
    }
    pDC->SelectObject(oldPen);
    nullPen.DeleteObject();

    const CPoint count = layout.CountLabel();
    pDC->TextOut(count.x, count.y, AfxFormatText(AfxTranslate("CVistrelView", "Num of pairs:%1"), std::to_string(n)));
}

void CVistrelView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if ((nFlags & MK_CONTROL) == 0) {
        Default();
        return;
    }
    if (Values().IsEmpty()) {
        Invalidate(TRUE);
        Default();
        return;
    }
    // Each row hit, in entry order. The boxes stay by position while the dialog edits
    // the rows: a row added at the end has none until the next paint, and a deletion
    // drops the last position's.
    m_entries.ForEachHit(ToDrawing(point), [this](std::int64_t i, const CRect&) {
        if (i >= Values().GetSize())
            return false;
        editEntry(i);
        return true;
    });
    finishSelection();
    Default();
}

void CVistrelView::finishSelection()
{
    WriteBack();
    Invalidate(TRUE);
    KeepFocusEntry();
}

void CVistrelView::editEntry(std::int64_t i)
{
    {
        // At the top-left of the visible area, wherever the view is scrolled, so that
        // the selection is in sight while the dialog is open.
        CClientDC dc(this);
        OnPrepareDC(&dc);
        const CPoint origin = GetScrollPosition();
        dc.TextOut(origin.x + 20, origin.y + 10,
                   AfxFormatText(AfxTranslate("CVistrelView", "Selected X entry: %1"), std::to_string(i + 1)));
        dc.TextOut(origin.x + 20, origin.y + 30,
                   AfxFormatText(AfxTranslate("CVistrelView", "Corresponding Y value: %1"),
                                 std::to_string(Values()[i])));
    }
    UpdateWindow();

    CModifyValueDlg dlg;
    // Which entry it edits, as the view paints it, for a screen reader.
    dlg.SetAccessibleDescription(EntriesText(Values(), {i}, 1));
    if (dlg.DoModal() != IDOK)
        return;
    apply(i, dlg.m_action, dlg.m_value);
}

void CVistrelView::apply(std::int64_t i, std::int32_t action, std::int32_t value)
{
    switch (action) {
    case CModifyValueDlg::kAdd:
        // Directly behind the selected entry; the boxes get one empty box at the end.
        try {
            InsertValueAt(i + 1, value);
        } catch (const std::bad_alloc&) {
            // The copy, shared with the document until this edit, had to grow: it is the
            // document's again.
            CopySeries();
            AfxMessageBox(NoMemoryToAddText(Values().GetSize()), MB_OK);
        }
        break;
    case CModifyValueDlg::kDelete:
        if (Values().GetSize() <= 1) {
            AfxMessageBox(AfxTranslate("CVistrelView", "Must have at least 1 element remaining."), MB_OK);
            break;
        }
        RemoveValueAt(i);
        break;
    case CModifyValueDlg::kModify:
        SetValueAt(i, value);
        break;
    default:
        break;
    }
}

std::int64_t CVistrelView::rowsPerPage(const CPrintInfo& info) const
{
    return DataListLayout(GetClientRect()).RowsPerPage(info.m_rectDraw.bottom);
}

void CVistrelView::countPages(CPrintInfo& info) const
{
    const std::int64_t pages = DataListLayout::PageCount(Values().GetSize(), rowsPerPage(info));
    info.SetMaxPage(UINT(std::min<std::int64_t>(pages, std::numeric_limits<UINT>::max())));
}

BOOL CVistrelView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The list prints on as many pages as its rows need; the dialog offers them.
    countPages(*pInfo);
    return DoPreparePrinting(pInfo);
}

void CVistrelView::OnBeginPrinting(CDC*, CPrintInfo* pInfo)
{
    // The paper is known now.
    countPages(*pInfo);
}

void CVistrelView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // Each page has the frame, the headers and the count as the window shows them, and
    // the rows that follow those of the page before, as many as fit whole.
    const std::int64_t rows = rowsPerPage(*pInfo);
    const std::int64_t first = std::int64_t(std::max<UINT>(1, pInfo->m_nCurPage) - 1) * rows;
    m_pageRows = {first, first + rows};
    OnDraw(pDC);
    m_pageRows = {0, std::numeric_limits<std::int64_t>::max()};
}

void CVistrelView::Act(std::int64_t i, Action action)
{
    if (action != Action::Edit || i < 0 || i >= Values().GetSize())
        return;
    editEntry(i);
    finishSelection();
}

void CVistrelView::SetValue(std::int64_t i, std::int64_t value)
{
    if (i < 0 || i >= Values().GetSize())
        return;
    if (value < MinimumValue() || value > MaximumValue()) {
        AfxMessageBox(RangeText(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    apply(i, CModifyValueDlg::kModify, std::int32_t(value));
    finishSelection();
}

bool CVistrelView::OnKeyDown(UINT nChar, UINT nFlags)
{
    if (AddsFirstValue(nChar, nFlags))
        return true;
    const std::int64_t at = KeyFocusEntry(nFlags);
    if (at < 0)
        return false;
    if (MoveFocusByKey(nChar, at, VK_DOWN, VK_UP))
        return true;
    if (nChar != VK_RETURN)
        return false;
    Act(at, Action::Edit);
    return true;
}

CRect CVistrelView::GetFocusMarkRect(std::int64_t i) const { return m_entries.Rect(i); }

void CVistrelView::OnEndPrinting(CDC*, CPrintInfo*) {}
