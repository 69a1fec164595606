// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <vector>

// A started application showing a data list of File New: the view and its document.
class DataViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CVistrelView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
        doc = app.ActiveDocument();
    }
    // Makes the document's series the values and tells its windows.
    void setValues(const std::vector<int>& values)
    {
        CArray<std::int32_t> series;
        for (int v : values)
            series.Add(v);
        doc->SetSeries(std::move(series));
    }

    AppFixture app;
    CVistrelView* view = nullptr;
    CVistrelDoc* doc = nullptr;
};
