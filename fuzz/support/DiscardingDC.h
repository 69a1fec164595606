// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/DC.h"

#include <cstdint>
#include <limits>

// A surface that draws nothing and shows none of a chart: its clip box is one pixel at
// the far top-left corner of the drawing plane, which no axis, tick, block or marker
// reaches, so a paint through it lays out the chart, stores the rectangles and selects
// its pens and brushes, but sends the painter no shape it can leave out.
class CDiscardingDC : public CDC {
public:
    CDiscardingDC()
    {
        constexpr std::int32_t far = std::numeric_limits<std::int32_t>::min();
        SetClipBox(CRect(far, far, far + 1, far + 1));
    }

protected:
    void DrawLine(CPoint, CPoint) override {}
    void DrawPolyline(const CPoint*, int) override {}
    void DrawRectangle(const CRect&) override {}
    void DrawEllipse(const CRect&) override {}
    void DrawText(CPoint, const std::string&) override {}
};
