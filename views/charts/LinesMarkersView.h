// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Translate.h"
#include "framework/core/Types.h"
#include "views/charts/ChartView.h"

#include <cstdint>

// The series as a black line through one point per entry, with a filled circular
// marker on each point. The Line menu sets the line's width and dash style and the
// markers' colour; the settings belong to the view alone. A marker is hit through its
// 8 x 8 box, so every entry can be clicked, whatever its value.
class CLinesMarkersView : public CChartView {
public:
    static constexpr const char* kClassName = "CLinesMarkersView";
    static constexpr const char* kZeroThickness =
        QT_TRANSLATE_NOOP("CLinesMarkersView", "Line cannot be of zero thickness!");
    enum LineStyle : std::int32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };

    CLinesMarkersView() : CChartView(HitRule::AsLaidOut) {}
    const CRuntimeClass* GetRuntimeClass() const override;

    std::int32_t m_lineStyle = Solid;
    std::int32_t m_lineWidth = 1;
    COLORREF m_markerColour = RGB(225, 0, 87);

    // The pen style (PS_*) of a line style.
    static int PenStyleOf(std::int32_t lineStyle);

    void OnLineColor();
    void OnLineThicker();
    void OnLineThinner();
    void OnLineSolid();
    void OnLineDash();
    void OnLineDot();
    void OnLineDashDot();
    void OnUpdateLineSolid(CCmdUI* pCmdUI);
    void OnUpdateLineDash(CCmdUI* pCmdUI);
    void OnUpdateLineDot(CCmdUI* pCmdUI);
    void OnUpdateLineDashDot(CCmdUI* pCmdUI);

protected:
    std::string KindOfView() const override { return AfxTranslate("CSeriesView", "Lines and markers chart"); }
    const CommandMap* GetCommandMap() const override;
    void DrawChart(CDC* pDC, const CRect& client) override;

private:
    // The widest span of values whose markers in one column are sorted out by value.
    static constexpr std::int64_t kDistinctValues = std::int64_t(1) << 16;
    // The fitted picture: every entry over the X axis, the line through each pixel
    // column's extremes.
    void drawFitted(CDC* pDC, const CRect& client);
    void setStyle(std::int32_t style);
    // The dashed styles exist only one pixel wide.
    void updateDashedStyle(CCmdUI* pCmdUI, std::int32_t style);
};
