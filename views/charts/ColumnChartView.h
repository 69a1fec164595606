// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Translate.h"
#include "views/charts/BlockChartView.h"

// The series as vertical columns standing on the X axis, one over each position's tick.
// A column is hit through its rectangle as stored, so a column of no height, or of a
// negative value, is never hit.
class CColumnChartView : public CBlockChartView {
public:
    static constexpr const char* kClassName = "CColumnChartView";
    CColumnChartView() : CBlockChartView(RGB(5, 187, 117), HitRule::AsLaidOut) {}
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    std::string KindOfView() const override { return AfxTranslate("CSeriesView", "Column chart"); }
    void DrawChart(CDC* pDC, const CRect& client) override;
};
