#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"
#include "views/data/VistrelView.h"

#include <QAbstractScrollArea>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

// A data window of 40 pairs, Y = 2 * X, painted in a client area of 300 x 300.
class DataViewToolTip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CVistrelView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
        CVistrelDoc* doc = app.ActiveDocument();
        doc->m_series.RemoveAll();
        for (int x = 1; x <= 40; ++x)
            doc->m_series.Add(2 * x);
        doc->UpdateAllViews(nullptr);
        SetClientSize(view, 300, 300);
        qobject_cast<QAbstractScrollArea*>(view->GetWidget())->viewport()->repaint();
    }
    std::string TipAt(int x, int y)
    {
        CRect area;
        return view->GetToolTipText({x, y}, area);
    }

    AppFixture app;
    CVistrelView* view = nullptr;
};

} // namespace

// M = 150: the box of row i spans x 140..169 and y 100 + 20 i .. 119 + 20 i.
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
    doc->m_series[2] = 77;
    doc->UpdateAllViews(nullptr);
    EXPECT_EQ(TipAt(150, 140), "X = 3, Y = 77");
}
