#pragma once
#include "framework/DC.h"

// A surface that draws nothing: a paint through it still lays out the chart, stores
// the rectangles and selects its pens and brushes, at a fraction of a recording's cost.
class CDiscardingDC : public CDC {
protected:
    void DrawLine(CPoint, CPoint) override {}
    void DrawPolyline(const CPoint*, int) override {}
    void DrawRectangle(const CRect&) override {}
    void DrawEllipse(const CRect&) override {}
    void DrawText(CPoint, const std::string&) override {}
};
