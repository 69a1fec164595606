// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/BlockChartView.h"

#include "framework/dialogs/ColorDialog.h"
#include "framework/drawing/DC.h"
#include "resources/ResourceIds.h"

#include <algorithm>

// Draws the blocks of the bar and column charts in a chosen colour and pattern, and handles the
// menu commands that choose them. A command stores an index and invalidates the window; the next
// paint reads the index through BlockColour and HatchOf. The update handlers read the same two
// indices for the check marks.
const CCmdTarget::CommandMap* CBlockChartView::GetCommandMap() const
{
    using V = CBlockChartView;
    // Built on the first call and shared by the views of this class, so its rows hold member
    // pointers and no view's state.
    static const CommandMap map{
        CChartView::GetCommandMap(),
        {Command(ID_BLOCK_RED, &V::OnBlockRed, &V::OnUpdateBlockRed),
         Command(ID_BLOCK_GREEN, &V::OnBlockGreen, &V::OnUpdateBlockGreen),
         Command(ID_BLOCK_BLUE, &V::OnBlockBlue, &V::OnUpdateBlockBlue),
         Command(ID_BLOCK_CUSTOM, &V::OnBlockCustom, &V::OnUpdateBlockCustom),
         Command(ID_PATTERN_DOWNWARD, &V::OnPatternDownward, &V::OnUpdatePatternDownward),
         Command(ID_PATTERN_CROSS, &V::OnPatternCross, &V::OnUpdatePatternCross),
         Command(ID_PATTERN_CROSSHATCH, &V::OnPatternCrosshatch, &V::OnUpdatePatternCrosshatch),
         Command(ID_PATTERN_UPWARD, &V::OnPatternUpward, &V::OnUpdatePatternUpward),
         Command(ID_PATTERN_HORIZONTAL, &V::OnPatternHorizontal, &V::OnUpdatePatternHorizontal),
         Command(ID_PATTERN_VERTICAL, &V::OnPatternVertical, &V::OnUpdatePatternVertical),
         Command(ID_PATTERN_SOLID, &V::OnPatternSolid, &V::OnUpdatePatternSolid)}};
    return &map;
}

COLORREF CBlockChartView::BlockColour() const
{
    switch (m_colourIndex) {
    case Red: return RGB(255, 0, 0);
    case Green: return RGB(0, 255, 0);
    case Blue: return RGB(0, 0, 255);
    default: return m_customColour;
    }
}

int CBlockChartView::HatchOf(std::int32_t patternIndex)
{
    switch (patternIndex) {
    case Downward: return HS_BDIAGONAL;
    case Cross: return HS_CROSS;
    case Crosshatch: return HS_DIAGCROSS;
    case Upward: return HS_FDIAGONAL;
    case Horizontal: return HS_HORIZONTAL;
    case Vertical: return HS_VERTICAL;
    default: return -1;
    }
}

// Selects a pen and a brush made from the view's settings and remembers the two they replace. The
// pen has the block colour for a hatch as well, while oneColour is set for a solid fill alone,
// since a hatch lets other pixels show between its lines.
CBlockChartView::BlockTools::BlockTools(const CBlockChartView& view, CDC* pDC) : m_pDC(pDC)
{
    const COLORREF c = view.BlockColour();
    pen.CreatePen(PS_SOLID, 1, c);
    const int hatch = HatchOf(view.m_patternIndex);
    if (hatch < 0)
        brush.CreateSolidBrush(c);
    else
        brush.CreateHatchBrush(hatch, c);
    oneColour = hatch < 0;
    m_pOldPen = pDC->SelectObject(&pen);
    m_pOldBrush = pDC->SelectObject(&brush);
}

// In DrawBlocks the BlockReducer is declared after the tools and so destroyed before them; its
// last Flush still draws with this pen and brush. They are deselected first because a GDI object
// must not be deleted while a device context holds it.
CBlockChartView::BlockTools::~BlockTools()
{
    m_pDC->SelectObject(m_pOldPen);
    m_pDC->SelectObject(m_pOldBrush);
    pen.DeleteObject();
    brush.DeleteObject();
}

// Draws each pixel column as a single line one pixel wide, so the fill pattern plays no part here.
void CBlockChartView::DrawFittedBlocks(CDC* pDC, const ChartEntryLayout& layout,
                                       std::shared_ptr<const FittedLayout> fitted)
{
    // f refers into the object that fitted shares, and the last statement moves fitted away, so
    // uses of f belong above it.
    const FittedLayout& f = *fitted;
    CPen pen(PS_SOLID, 1, BlockColour());
    CPen* oldPen = pDC->SelectObject(&pen);
    const CRect clip = pDC->GetClipBox();
    const bool up = f.along == FittedLayout::Along::Up;
    // For columns with y0 = 250 and a unit of 20, at(3) is 190 and at(-2) is 290; for bars with x0
    // = 50, at(3) is 110.
    const std::int64_t origin = up ? layout.x0 : layout.y0;
    // Along the value axis, the bars grow to the right and the columns upwards.
    auto at = [&](std::int64_t v) { return Saturate32(up ? origin + v * layout.unit : origin - v * layout.unit); };
    for (std::int64_t c = 0; c < f.Pixels(); ++c) {
        const FittedLayout::Column& k = f.columns[std::size_t(c)];
        // Taking 0 into the range ties the line to the axis: values 2 to 5 are drawn from 0 to 5,
        // and -4 to -1 from -4 to 0. For columns the higher value has the smaller y, hence the
        // swap.
        std::int32_t from = at(std::min<std::int64_t>(k.lowest, 0)), to = at(std::max<std::int64_t>(k.highest, 0));
        if (from > to)
            std::swap(from, to);
        // Values that are all 0, or a unit of 0, put both ends on the axis and leave no pixel to
        // draw.
        if (from == to)
            continue;
        const std::int32_t p = f.Pixel(c);
        const CRect box = up ? CRect(from, p, to, p + 1) : CRect(p, from, p + 1, to);
        if (!MayShow(clip, box))
            continue;
        pDC->MoveTo(box.left, box.top);
        // LineTo leaves out its end point, which suits the exclusive right and bottom of the box:
        // a bar from 50 to 110 covers pixels 50 to 109.
        pDC->LineTo(up ? box.right : box.left, up ? box.top : box.bottom);
    }
    pDC->SelectObject(oldPen);
    pen.DeleteObject();
    // Hands over the whole layout, including columns the clip test skipped, so their entries keep
    // rectangles too.
    KeepFittedEntries(layout, std::move(fitted));
}

// The index is read only when blocks are painted, so the null rectangle asks for the whole client
// area again, with its background erased.
void CBlockChartView::setColour(std::int32_t index)
{
    m_colourIndex = index;
    InvalidateRect(nullptr, TRUE);
}

void CBlockChartView::setPattern(std::int32_t index)
{
    m_patternIndex = index;
    InvalidateRect(nullptr, TRUE);
}

void CBlockChartView::OnBlockRed() { setColour(Red); }
void CBlockChartView::OnBlockGreen() { setColour(Green); }
void CBlockChartView::OnBlockBlue() { setColour(Blue); }

void CBlockChartView::OnBlockCustom()
{
    CColorDialog dlg(0, 0, nullptr);
    // Cancelling leaves both the colour index and the earlier custom colour as they were.
    if (dlg.DoModal() != IDOK)
        return;
    m_customColour = dlg.GetColor();
    setColour(Custom);
}

void CBlockChartView::OnPatternDownward() { setPattern(Downward); }
void CBlockChartView::OnPatternCross() { setPattern(Cross); }
void CBlockChartView::OnPatternCrosshatch() { setPattern(Crosshatch); }
void CBlockChartView::OnPatternUpward() { setPattern(Upward); }
void CBlockChartView::OnPatternHorizontal() { setPattern(Horizontal); }
void CBlockChartView::OnPatternVertical() { setPattern(Vertical); }
void CBlockChartView::OnPatternSolid() { setPattern(Solid); }

void CBlockChartView::OnUpdateBlockRed(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_colourIndex == Red ? 1 : 0); }
void CBlockChartView::OnUpdateBlockGreen(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_colourIndex == Green ? 1 : 0); }
void CBlockChartView::OnUpdateBlockBlue(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_colourIndex == Blue ? 1 : 0); }
void CBlockChartView::OnUpdateBlockCustom(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_colourIndex == Custom ? 1 : 0); }
void CBlockChartView::OnUpdatePatternDownward(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_patternIndex == Downward ? 1 : 0); }
void CBlockChartView::OnUpdatePatternCross(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_patternIndex == Cross ? 1 : 0); }
void CBlockChartView::OnUpdatePatternCrosshatch(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_patternIndex == Crosshatch ? 1 : 0);
}
void CBlockChartView::OnUpdatePatternUpward(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_patternIndex == Upward ? 1 : 0); }
void CBlockChartView::OnUpdatePatternHorizontal(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_patternIndex == Horizontal ? 1 : 0);
}
void CBlockChartView::OnUpdatePatternVertical(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_patternIndex == Vertical ? 1 : 0); }
void CBlockChartView::OnUpdatePatternSolid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_patternIndex == Solid ? 1 : 0); }
