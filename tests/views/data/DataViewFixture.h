// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ValuesOf.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A started application showing a data list of File New: the view and its document.
// Base is the test's own base, ::testing::TestWithParam<P> for a table of cases.
template <class Base = ::testing::Test>
class DataViewFixtureOf : public Base {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CVistrelView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
        doc = app.ActiveDocument();
    }
    // Makes the document's series the values and tells its windows.
    void setValues(const std::vector<std::int32_t>& values) { doc->SetSeries(SeriesOf(values)); }

    AppFixture app;
    CVistrelView* view = nullptr;
    CVistrelDoc* doc = nullptr;
};

using DataViewFixture = DataViewFixtureOf<>;
