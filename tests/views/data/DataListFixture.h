// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"
#include "views/data/VistrelView.h"

#include <QAbstractScrollArea>

#include <gtest/gtest.h>

// A data list of 40 pairs, Y = 2 * X, painted in a client area of 300 x 300: M = 150,
// so row i's box is (140, 100 + 20 i) to (170, 120 + 20 i).
class DataListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CVistrelView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
        CVistrelDoc* doc = app.ActiveDocument();
        CArray<std::int32_t> series;
        for (int x = 1; x <= 40; ++x)
            series.Add(2 * x);
        doc->SetSeries(std::move(series));
        SetClientSize(view, 300, 300);
        surface = qobject_cast<QAbstractScrollArea*>(view->GetWidget())->viewport();
        surface->repaint();
    }

    AppFixture app;
    CVistrelView* view = nullptr;
    QWidget* surface = nullptr;
};
