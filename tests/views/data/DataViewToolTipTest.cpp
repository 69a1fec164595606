// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/views/data/DataListFixture.h"

namespace {

class DataViewToolTip : public DataListFixture {
protected:
    std::string TipAt(int x, int y)
    {
        CRect area;
        return view->GetToolTipText({x, y}, area);
    }
};

} // namespace

TEST_F(DataViewToolTip, NamesTheRowUnderThePointer)
{
    EXPECT_EQ(TipAt(140, 100), "X = 1, Y = 2");
    EXPECT_EQ(TipAt(169, 139), "X = 2, Y = 4");
    EXPECT_EQ(TipAt(150, 140), "X = 3, Y = 6");
    // Left of the box, on the Y value, above the rows: nothing.
    EXPECT_EQ(TipAt(139, 100), "");
    EXPECT_EQ(TipAt(170, 100), "");
    EXPECT_EQ(TipAt(150, 99), "");
}

// The pointer's place is converted by the scroll position, as a click's is.
TEST_F(DataViewToolTip, FollowsTheScrollPosition)
{
    view->ScrollToPosition({0, 400});
    ASSERT_EQ(view->GetScrollPosition(), CPoint(0, 400));
    // Drawing y = 405 is row 15 (X = 16).
    EXPECT_EQ(TipAt(150, 5), "X = 16, Y = 32");
    CRect area;
    view->GetToolTipText({150, 5}, area);
    EXPECT_EQ(area, CRect(140, 0, 170, 20));
}

TEST_F(DataViewToolTip, FollowsAnEditOfAnotherView)
{
    CVistrelDoc* doc = view->GetDocument();
    CArray<std::int32_t> edited = doc->Series();
    edited.SetAt(2, 77);
    doc->SetSeries(std::move(edited));
    EXPECT_EQ(TipAt(150, 140), "X = 3, Y = 77");
}
