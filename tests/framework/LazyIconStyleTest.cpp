// SPDX-License-Identifier: GPL-3.0-or-later
// The lazy style's standard icons: nothing is read until an icon is used, then the base
// style is asked once and its icon is what every use gets.

#include "framework/platform/LazyIconStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include <memory>

namespace {

// Fusion, counting the standard icons it is asked for.
class CountingStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style made here, so nothing else has to delete it.
    CountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        ++asked;
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
    // Mutable because standardIcon is const and still has to count its calls.
    mutable int asked = 0;
};

struct IconCase {
    const char* name;
    QStyle::StandardPixmap pixmap;
};

class LazyIconStyleTest : public ::testing::TestWithParam<IconCase> {};

// A pixmap can come back smaller than the size asked for; comparing two QImages compares their
// sizes as well as their pixels.
QImage imageOf(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage(); }

} // namespace

TEST_P(LazyIconStyleTest, ReadsTheIconOnceWhenFirstUsedAndGivesTheBaseStylesPixels)
{
    auto* counting = new CountingStyle;
    CLazyIconStyle lazy(counting);
    // The expected icon comes from a second Fusion style, so that fetching it does not raise
    // counting->asked.
    std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
    const QIcon expected = plain->standardIcon(GetParam().pixmap);

    const QIcon icon = lazy.standardIcon(GetParam().pixmap);
    // Copied before the first use, so the checks below read through both objects and the final
    // count shows that they share one read.
    const QIcon copy = icon;
    EXPECT_EQ(counting->asked, 0);

    // Compared with the expected answer and not with false, so a pixmap for which Fusion has no
    // icon can be a case too.
    EXPECT_EQ(copy.isNull(), expected.isNull());
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    for (int size : {16, 24, 32, 64}) {
        EXPECT_EQ(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size))) << size;
        EXPECT_EQ(imageOf(icon, size), imageOf(expected, size)) << size;
    }
    // A new QImage holds undefined pixels, so both are filled before painting. The target
    // rectangle is not square, so the icon's fit and placement in it are compared as well.
    QImage painted(40, 40, QImage::Format_ARGB32_Premultiplied);
    QImage plainPainted(40, 40, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    plainPainted.fill(Qt::transparent);
    {
        QPainter p(&painted);
        copy.paint(&p, QRect(4, 4, 32, 24));
        QPainter q(&plainPainted);
        expected.paint(&q, QRect(4, 4, 32, 24));
    }
    EXPECT_EQ(painted, plainPainted);
    // Exactly one request, after null checks, sizes, pixmaps and painting through two QIcon
    // objects.
    EXPECT_EQ(counting->asked, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pixmaps, LazyIconStyleTest,
    ::testing::Values(IconCase{"TitleBarMenuButton", QStyle::SP_TitleBarMenuButton},
                      IconCase{"ToolBarExtension", QStyle::SP_ToolBarHorizontalExtensionButton},
                      IconCase{"TitleBarClose", QStyle::SP_TitleBarCloseButton},
                      IconCase{"MessageBoxWarning", QStyle::SP_MessageBoxWarning},
                      IconCase{"NoSuchPixmap", QStyle::SP_CustomBase}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

TEST(LazyIconStyle, AnIconUsedAfterItsStyleIsGoneComesFromTheApplicationsStyle)
{
    // Declared outside the block so that it outlives the lazy style. Nothing uses it inside, so
    // its first read comes in imageOf, when that style is already destroyed.
    QIcon icon;
    {
        CLazyIconStyle lazy(QStyleFactory::create("Fusion"));
        icon = lazy.standardIcon(QStyle::SP_TitleBarCloseButton);
    }
    const QIcon expected = QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton);
    EXPECT_EQ(imageOf(icon, 16), imageOf(expected, 16));
}

TEST(LazyIconStyle, InstallKeepsTheApplicationsStyleAsItsBaseOnce)
{
    // The name is kept and not the pointer, as QApplication::setStyle may delete the style it
    // replaces.
    const QString before = QApplication::style()->name();
    CLazyIconStyle::Install();
    auto* lazy = dynamic_cast<CLazyIconStyle*>(QApplication::style());
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->baseStyle()->name(), before);
    // A second call must leave the same object installed and not wrap the lazy style in another
    // one.
    CLazyIconStyle::Install();
    EXPECT_EQ(QApplication::style(), lazy);
    // Puts a fresh style of the earlier name back, as the application's style is shared by the
    // tests that run after this one in the process.
    QApplication::setStyle(QStyleFactory::create(before));
}
