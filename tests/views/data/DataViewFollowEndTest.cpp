// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/views/data/DataViewFixture.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

struct DataViewFollowEnd : DataViewFixture {
    void SetUp() override
    {
        DataViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        setValues({0, 1, 2, 3, 4});
        AppFixture::ProcessEvents();
    }
    // Appends count values and lets the window settle, as a followed file's lines come.
    void append(int count)
    {
        CArray<std::int32_t> series = doc->Series();
        for (int i = 0; i < count; ++i)
            series.Add(i % 100);
        doc->SetSeries(std::move(series));
        AppFixture::ProcessEvents();
    }
    // Whether the last row's box lies wholly in the window.
    bool lastRowInView() const
    {
        const std::int64_t n = doc->Series().GetSize();
        const std::int64_t bottom = 100 + 20 * n;
        const std::int64_t y = view->GetScrollPosition().y;
        return bottom - 20 >= y && bottom <= y + view->GetClientRect().Height();
    }
    QScrollBar* bar() const { return qobject_cast<QAbstractScrollArea*>(view->GetWidget())->verticalScrollBar(); }
};

} // namespace

// Update after update, the list whose last row was in view keeps it in view, through the
// bars appearing and thousands of rows; scrolled away, it stays where the user put it;
// scrolled back to the end, it follows again.
TEST_F(DataViewFollowEnd, KeepsItsEndInViewOnEveryUpdateWhileItWasThere)
{
    for (int update = 0; update < 300; ++update) {
        append(1 + update % 7);
        ASSERT_TRUE(lastRowInView()) << "update " << update << ", rows " << doc->Series().GetSize();
    }
    append(5000);
    ASSERT_TRUE(lastRowInView());

    view->ScrollToPosition(CPoint(0, 400));
    AppFixture::ProcessEvents();
    for (int update = 0; update < 20; ++update) {
        append(3);
        ASSERT_EQ(view->GetScrollPosition().y, 400) << "update " << update;
    }

    bar()->setValue(bar()->maximum());
    AppFixture::ProcessEvents();
    for (int update = 0; update < 50; ++update) {
        append(2);
        ASSERT_TRUE(lastRowInView()) << "update " << update;
    }
}

// A window so tall that the whole list fits follows as soon as the list outgrows it.
TEST_F(DataViewFollowEnd, AListThatFittedFollowsOnceItOutgrowsTheWindow)
{
    SetClientSize(view, 300, 700);
    for (int update = 0; update < 60; ++update) {
        append(1);
        ASSERT_TRUE(lastRowInView()) << "rows " << doc->Series().GetSize();
    }
}
