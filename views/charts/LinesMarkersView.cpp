// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/LinesMarkersView.h"

#include "framework/core/Translate.h"
#include "framework/dialogs/ColorDialog.h"
#include "framework/drawing/DC.h"
#include "framework/prompts/MessageBox.h"
#include "framework/core/RuntimeClass.h"
#include "resources/ResourceIds.h"
#include "views/charts/ChartDrawing.h"
#include "views/charts/DashedColumn.h"
#include "views/charts/DrawnBoxes.h"
#include "views/charts/FittedLayout.h"
#include "views/charts/LinesMarkersLayout.h"
#include "views/charts/PolylineReducer.h"
#include "views/charts/ValueExtremes.h"
#include "views/charts/ValuesPresent.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

const CRuntimeClass* CLinesMarkersView::GetRuntimeClass() const { return RuntimeClassOf<CLinesMarkersView>(); }

const CCmdTarget::CommandMap* CLinesMarkersView::GetCommandMap() const
{
    using V = CLinesMarkersView;
    static const CommandMap map{CChartView::GetCommandMap(),
                                {Command(ID_LINE_COLOR, &V::OnLineColor),
                                 Command(ID_LINE_THICKER, &V::OnLineThicker),
                                 Command(ID_LINE_THINNER, &V::OnLineThinner),
                                 Command(ID_LINE_SOLID, &V::OnLineSolid, &V::OnUpdateLineSolid),
                                 Command(ID_LINE_DASH, &V::OnLineDash, &V::OnUpdateLineDash),
                                 Command(ID_LINE_DOT, &V::OnLineDot, &V::OnUpdateLineDot),
                                 Command(ID_LINE_DASHDOT, &V::OnLineDashDot, &V::OnUpdateLineDashDot)}};
    return &map;
}

namespace {

// The dashed line of n >= 2 points that all lie in one pixel column (step 0), drawn as
// the runs of rows its dashes and its gaps cover, worked out from the dash phase at each
// segment's start; false when the surface does not say how it dashes, so that the line is
// to be drawn as it is. The rows are found a block of values at a time; once every row
// the walk can reach and the surface shows is a dash's, or no state the walk can still
// reach has a segment that changes the picture, the remaining points change nothing and
// are not visited.
bool drawDashedColumn(CDC* pDC, const LinesMarkersLayout& layout, const std::int32_t* values, std::int64_t n,
                      const ValueExtremes& e, int penStyle)
{
    auto rowOf = [&layout](std::int32_t v) { return Saturate32(layout.axes.ValueY(v)); };
    const std::int32_t x = Saturate32(layout.axes.EntryX(0));
    const std::int32_t top = std::min(rowOf(e.highest), rowOf(e.lowest));
    const std::int32_t bottom = std::max(rowOf(e.highest), rowOf(e.lowest));
    const ColumnDashing dashing = pDC->GetColumnDashing(x, top, bottom);
    if (dashing.kind != ColumnDashing::Kind::Pixels)
        return false;
    if (dashing.shownTop >= dashing.shownBottom)
        return true;  // nothing of the column shows
    DashedColumn walk(DashedColumn::PatternOf(penStyle), rowOf(values[0]), top, bottom,
                      dashing.clipTop, dashing.clipBottom);
    if (rowOf(values[n - 1]) == rowOf(values[0]))
        walk.EndsAtStart(rowOf(values[n - 2]));
    // The rows the values can take, for telling when the walk's state has run through
    // every value it can take.
    std::vector<std::int32_t> levels;
    if (std::int64_t(e.highest) - e.lowest < 512) {
        for (std::int64_t v = e.lowest; v <= e.highest; ++v)
            levels.push_back(rowOf(std::int32_t(v)));
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    }
    constexpr std::int64_t kBlock = 4096;
    std::int32_t rows[kBlock];
    std::int64_t nextCheck = 1024, nextFinal = std::int64_t(1) << 16;
    for (std::int64_t i = 1; i < n;) {
        const std::int64_t count = std::min(kBlock, n - i);
        for (std::int64_t k = 0; k < count; ++k)
            rows[k] = rowOf(values[i + k]);
        walk.Add(rows, count);
        i += count;
        if (i >= nextCheck && i < n) {
            if (walk.Settled(dashing.shownTop, dashing.shownBottom))
                break;
            nextCheck = std::min<std::int64_t>(2 * nextCheck, nextCheck + (std::int64_t(1) << 16));
        }
        if (i >= nextFinal && i < n) {
            if (walk.Final(levels, dashing.shownTop, dashing.shownBottom))
                break;
            nextFinal *= 2;
        }
    }
    // The gaps' white first, then the dashes over it, each run a solid line down the
    // column from its first row up to, not including, its last, within the rows shown.
    auto drawRuns = [&](const std::vector<DashedColumn::Run>& runs, COLORREF colour) {
        CPen pen(PS_SOLID, 1, colour);
        CPen* old = pDC->SelectObject(&pen);
        for (const DashedColumn::Run& r : runs) {
            const std::int32_t from = std::max(r.from, dashing.shownTop), to = std::min(r.to, dashing.shownBottom);
            if (from < to) {
                const CPoint line[] = {{x, from}, {x, to}};
                pDC->Polyline(line, 2);
            }
        }
        pDC->SelectObject(old);
        pen.DeleteObject();
    };
    drawRuns(walk.Covered(), RGB(255, 255, 255));
    drawRuns(walk.Dashes(), RGB(0, 0, 0));
    return true;
}

} // namespace

int CLinesMarkersView::PenStyleOf(std::int32_t lineStyle)
{
    switch (lineStyle) {
    case Dash: return PS_DASH;
    case Dot: return PS_DOT;
    case DashDot: return PS_DASHDOT;
    default: return PS_SOLID;
    }
}

void CLinesMarkersView::drawFitted(CDC* pDC, const CRect& client)
{
    // The entries over the X axis, the Y axis as given; the line alone, no markers.
    auto [layout, fitted] = FitAlongX<LinesMarkersLayout>(client);
    DrawXYAxes(pDC, layout.axes);
    const XYAxesLayout& axes = layout.axes;
    const std::vector<CPoint> points =
        fitted->LinePoints([&axes](std::int32_t v) { return Saturate32(axes.ValueY(v)); });
    if (points.size() >= 2) {
        CPen linePen(PenStyleOf(m_lineStyle), m_lineWidth, RGB(0, 0, 0));
        CPen* oldPen = pDC->SelectObject(&linePen);
        pDC->Polyline(points.data(), int(points.size()));
        pDC->SelectObject(oldPen);
        linePen.DeleteObject();
    }
    KeepFittedEntries(layout.Entries(), std::move(fitted));
}

void CLinesMarkersView::DrawChart(CDC* pDC, const CRect& client)
{
    if (DrawsFitted())
        return drawFitted(pDC, client);
    const std::int64_t n = Values().GetSize();
    const std::int32_t* values = Values().GetData();
    // One pass over the values finds what the scale, the line and the markers need: the
    // extremes before the last point, then with it.
    const ValueExtremes beforeLast = ValueExtremes::Of(values, 0, n - 1);
    const ValueExtremes e = n > 0 ? beforeLast.Including(values[n - 1], n - 1) : beforeLast;
    const LinesMarkersLayout layout = LinesMarkersLayout::Compute(client, n, n > 0 ? std::max(e.highest, 0) : 0);
    DrawXYAxes(pDC, layout.axes);

    // A pen wider than a pixel draws solid whatever the style; the surface sees to that.
    CPen linePen(PenStyleOf(m_lineStyle), m_lineWidth, RGB(0, 0, 0));
    CPen markerPen(PS_SOLID, 1, m_markerColour);
    CBrush markerBrush(m_markerColour);

    CPen* oldPen = pDC->SelectObject(&linePen);
    if (n >= 2) {
        // A surface that dashes in its viewer gets the solid line's path.
        const bool solid = m_lineStyle == Solid || m_lineWidth > 1 || pDC->DashesInViewer();
        if (solid || layout.axes.step != 0 || !drawDashedColumn(pDC, layout, values, n, e, PenStyleOf(m_lineStyle))) {
            auto pointAt = [&layout, values](std::int64_t i) { return layout.Point(i, values[i]); };
            const std::vector<CPoint> points = solid && layout.axes.step == 0
                ? ReduceOneColumn(n, beforeLast, pointAt)
                : ReducePolyline(solid ? PolylineReduction::PerColumn : PolylineReduction::Repeats, n, pointAt);
            if (points.size() <= std::size_t(INT32_MAX))
                pDC->Polyline(points.data(), int(points.size()));
        }
    }
    // Every marker paints its box's disc in the one marker colour, over the line alone,
    // so a box drawn once already needs no second drawing.
    pDC->SelectObject(&markerPen);
    CBrush* oldBrush = pDC->SelectObject(&markerBrush);
    KeepEntries(layout.Entries());
    DrawnBoxes drawn(client.top - 8, client.Height() + 16);
    const CRect clip = pDC->GetClipBox();
    // In one column a marker's box follows from its value alone, and only the values of a
    // span about as tall as the clip box can put theirs on it.
    const auto [low, high] = layout.ValuesThatMayShow(clip, e.lowest, e.highest);
    const std::int64_t span = n > 0 && low <= high ? high - low + 1 : 0;
    if (layout.axes.step > 0) {
        // One marker a pixel column: no two boxes are the same.
        for (std::int64_t i = 0; i < n; ++i)
            if (const CRect box = layout.Marker(i, values[i]); MayShow(clip, box))
                pDC->Ellipse(box);
    } else if (span <= kDistinctValues) {
        // Each value present in the span is drawn once, whatever the order.
        const std::vector<char> present = ValuesPresent(values, n, low, span);
        for (std::int64_t k = 0; k < span; ++k)
            if (present[std::size_t(k)] != 0)
                if (const CRect box = layout.Marker(0, std::int32_t(low + k)); MayShow(clip, box) && drawn.Add(box))
                    pDC->Ellipse(box);
    } else {
        for (std::int64_t i = 0; i < n; ++i)
            if (const CRect box = layout.Marker(i, values[i]); MayShow(clip, box) && drawn.Add(box))
                pDC->Ellipse(box);
    }
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
    linePen.DeleteObject();
    markerPen.DeleteObject();
    markerBrush.DeleteObject();
}

void CLinesMarkersView::OnLineColor()
{
    CColorDialog dlg(0, 0, nullptr);
    if (dlg.DoModal() != IDOK)
        return;
    m_markerColour = dlg.GetColor();
    InvalidateRect(nullptr, TRUE);
}

void CLinesMarkersView::OnLineThicker()
{
    if (m_lineWidth < INT32_MAX)
        ++m_lineWidth;
    InvalidateRect(nullptr, TRUE);
}

void CLinesMarkersView::OnLineThinner()
{
    if (m_lineWidth <= 1) {
        AfxMessageBox(AfxTranslateText("CLinesMarkersView", kZeroThickness), MB_OK);
        return;
    }
    --m_lineWidth;
    InvalidateRect(nullptr, TRUE);
}

void CLinesMarkersView::setStyle(std::int32_t style)
{
    m_lineStyle = style;
    InvalidateRect(nullptr, TRUE);
}

void CLinesMarkersView::OnLineSolid() { setStyle(Solid); }
void CLinesMarkersView::OnLineDash() { setStyle(Dash); }
void CLinesMarkersView::OnLineDot() { setStyle(Dot); }
void CLinesMarkersView::OnLineDashDot() { setStyle(DashDot); }

void CLinesMarkersView::OnUpdateLineSolid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_lineStyle == Solid ? 1 : 0); }

void CLinesMarkersView::updateDashedStyle(CCmdUI* pCmdUI, std::int32_t style)
{
    pCmdUI->Enable(m_lineWidth == 1 ? TRUE : FALSE);
    pCmdUI->SetCheck(m_lineStyle == style ? 1 : 0);
}

void CLinesMarkersView::OnUpdateLineDash(CCmdUI* pCmdUI) { updateDashedStyle(pCmdUI, Dash); }
void CLinesMarkersView::OnUpdateLineDot(CCmdUI* pCmdUI) { updateDashedStyle(pCmdUI, Dot); }
void CLinesMarkersView::OnUpdateLineDashDot(CCmdUI* pCmdUI) { updateDashedStyle(pCmdUI, DashDot); }
