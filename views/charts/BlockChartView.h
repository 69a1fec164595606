// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"
#include "framework/drawing/Brush.h"
#include "framework/drawing/Pen.h"
#include "views/charts/BlockReducer.h"
#include "views/charts/ChartView.h"
#include "views/charts/ValueExtremes.h"

#include <cstdint>
#include <memory>
#include <utility>

class CDC;

// The bar and column views' display settings and their Block menu: a colour (red,
// green, blue or the view's custom colour) for the outline and fill of every block and
// a fill pattern (six hatches or solid). The settings belong to the view alone.
class CBlockChartView : public CChartView {
public:
    enum ColourIndex : std::int32_t { Red = 0, Green = 1, Blue = 2, Custom = 3 };
    enum PatternIndex : std::int32_t {
        Downward = 0, Cross = 1, Crosshatch = 2, Upward = 3, Horizontal = 4, Vertical = 5, Solid = 6
    };

    std::int32_t m_colourIndex = Custom;
    std::int32_t m_patternIndex = Solid;
    COLORREF m_customColour = 0;

    // The colour of the blocks: index 0 red, 1 green, 2 blue, anything else the custom colour.
    COLORREF BlockColour() const;
    // The hatch kind (HS_*) of a pattern index, or -1 for a solid fill.
    static int HatchOf(std::int32_t patternIndex);

    void OnBlockRed();
    void OnBlockGreen();
    void OnBlockBlue();
    void OnBlockCustom();
    void OnPatternDownward();
    void OnPatternCross();
    void OnPatternCrosshatch();
    void OnPatternUpward();
    void OnPatternHorizontal();
    void OnPatternVertical();
    void OnPatternSolid();

    void OnUpdateBlockRed(CCmdUI* pCmdUI);
    void OnUpdateBlockGreen(CCmdUI* pCmdUI);
    void OnUpdateBlockBlue(CCmdUI* pCmdUI);
    void OnUpdateBlockCustom(CCmdUI* pCmdUI);
    void OnUpdatePatternDownward(CCmdUI* pCmdUI);
    void OnUpdatePatternCross(CCmdUI* pCmdUI);
    void OnUpdatePatternCrosshatch(CCmdUI* pCmdUI);
    void OnUpdatePatternUpward(CCmdUI* pCmdUI);
    void OnUpdatePatternHorizontal(CCmdUI* pCmdUI);
    void OnUpdatePatternVertical(CCmdUI* pCmdUI);
    void OnUpdatePatternSolid(CCmdUI* pCmdUI);

protected:
    CBlockChartView(COLORREF customColour, HitRule rule) : CChartView(rule), m_customColour(customColour) {}
    const CommandMap* GetCommandMap() const override;

    // Keeps the block of each entry as its rectangle (KeepEntries) and draws the
    // blocks in entry order, with a pen and a brush made for this paint; the surface's
    // own pen and brush are selected again before they are released. Blocks that would
    // change no pixel are left out of the drawing, never out of the rectangles.
    // With a spacing of 0 every entry's block lies in one band across the axis, so that
    // of two blocks on one side of the axis the shorter lies within the longer.
    // blockOf(i, value) is the block of an entry, as layout places it.
    template <class BlockOf>
    void DrawBlocks(CDC* pDC, const ChartEntryLayout& layout, BlockOf blockOf)
    {
        KeepEntries(layout);
        const bool oneBand = layout.spacing == 0;
        const BlockTools tools(*this, pDC);
        BlockReducer blocks(pDC, tools.oneColour);
        const std::int32_t* values = Values().GetData();
        const std::int64_t n = Values().GetSize();
        if (oneBand && tools.oneColour) {
            // In one colour the longest block on either side covers all the others.
            if (n > 0) {
                const ValueExtremes e = ValueExtremes::Of(values, 0, n);
                blocks.Add(blockOf(e.highestAt, e.highest));
                blocks.Add(blockOf(e.lowestAt, e.lowest));
            }
            return;
        }
        const CRect clip = pDC->GetClipBox();
        for (std::int64_t i = 0; i < n; ++i)
            if (const CRect block = blockOf(i, values[i]); MayShow(clip, block))
                blocks.Add(block);
    }

    // The fitted picture: each pixel column (a row, for entries that run up) the union of
    // its entries' blocks, from the axis to the farthest of its values, in the blocks'
    // colour; the entries keep the columns as their rectangles.
    void DrawFittedBlocks(CDC* pDC, const ChartEntryLayout& layout, std::shared_ptr<const FittedLayout> fitted);

private:
    // The pen and the brush of the blocks, selected into the surface for one paint.
    struct BlockTools {
        BlockTools(const CBlockChartView& view, CDC* pDC);
        ~BlockTools();
        BlockTools(const BlockTools&) = delete;
        BlockTools& operator=(const BlockTools&) = delete;
        CPen pen;
        CBrush brush;
        bool oneColour = false;  // a solid fill in the outline's colour

    private:
        CDC* m_pDC;
        CPen* m_pOldPen;
        CBrush* m_pOldBrush;
    };

    void setColour(std::int32_t index);
    void setPattern(std::int32_t index);
};
