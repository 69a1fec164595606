#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"
#include "views/data/VistrelView.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

// The data list: one child per pair, at its X label's box on the screen; rows scrolled
// out of the window are off screen and their rectangles follow the scroll position.
TEST(DataViewAccessible, RowsAreChildrenAtTheirBoxesAndFollowTheScroll)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    auto* view = dynamic_cast<CVistrelView*>(app.ActiveView());
    ASSERT_NE(view, nullptr);
    CVistrelDoc* doc = app.ActiveDocument();
    doc->m_series.RemoveAll();
    for (int x = 1; x <= 40; ++x)
        doc->m_series.Add(3 * x);
    doc->UpdateAllViews(nullptr);
    SetClientSize(view, 300, 300);
    QWidget* surface = qobject_cast<QAbstractScrollArea*>(view->GetWidget())->viewport();
    surface->repaint();

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view->GetWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Data list of Data View 1");
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 40);
    // M = 150: row i's box is (140, 100 + 20 i) to (170, 120 + 20 i).
    QAccessibleInterface* third = list->child(2);
    EXPECT_EQ(third->text(QAccessible::Name).toStdString(), "X = 3");
    EXPECT_EQ(third->text(QAccessible::Value).toStdString(), "9");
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
