// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/views/data/DataListFixture.h"

#include <QAccessible>

using DataViewAccessible = DataListFixture;

// The data list: one child per pair, at its X label's box on the screen; rows scrolled
// out of the window are off screen and their rectangles follow the scroll position.
TEST_F(DataViewAccessible, RowsAreChildrenAtTheirBoxesAndFollowTheScroll)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view->GetWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Data list of Data View 1");
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 40);
    QAccessibleInterface* third = list->child(2);
    EXPECT_EQ(third->text(QAccessible::Name).toStdString(), "3: 6");
    EXPECT_EQ(third->text(QAccessible::Value).toStdString(), "6");
    EXPECT_EQ(third->rect(), QRect(surface->mapToGlobal(QPoint(140, 140)), QSize(30, 20)));
    EXPECT_FALSE(third->state().offscreen);
    EXPECT_TRUE(list->child(30)->state().offscreen);

    view->ScrollToPosition({0, 400});
    surface->repaint();
    EXPECT_EQ(third->rect(), QRect(surface->mapToGlobal(QPoint(140, 140 - 400)), QSize(30, 20)));
    EXPECT_TRUE(third->state().offscreen);
    QAccessibleInterface* row16 = list->child(15);  // drawing y 400: the top of the window
    EXPECT_FALSE(row16->state().offscreen);
    const QPoint onRow16 = surface->mapToGlobal(QPoint(150, 5));
    EXPECT_EQ(list->childAt(onRow16.x(), onRow16.y()), row16);
}
