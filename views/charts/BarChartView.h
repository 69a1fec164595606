// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Translate.h"
#include "views/charts/BlockChartView.h"

// The series as horizontal bars: the entries up the left axis from X = 1 at the bottom,
// the values along the bottom axis. A bar is hit through its normalised rectangle, so
// the bar of a negative value, which reaches left of the axis, can be clicked.
class CBarChartView : public CBlockChartView {
public:
    static constexpr const char* kClassName = "CBarChartView";
    CBarChartView() : CBlockChartView(RGB(134, 134, 240), HitRule::Normalised) {}
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    std::string KindOfView() const override { return AfxTranslate("CSeriesView", "Bar chart"); }
    bool EntriesRunUpwards() const override { return true; }
    void DrawChart(CDC* pDC, const CRect& client) override;
};
