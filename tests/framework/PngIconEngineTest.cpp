// SPDX-License-Identifier: GPL-3.0-or-later
// The icon read on first use: nothing is read until it is drawn or measured, then it is
// the icon that its files make when added at once, whichever files there are.

#include "framework/platform/PngIconEngine.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <vector>

namespace {

enum class File { Png, Missing, Corrupt };

struct IconCase {
    const char* name;
    std::vector<File> files;  // for the 16, 32 and 48 pixel sizes
};

// The files of a case, each size in a colour of its own so that a wrong pick shows.
std::vector<QString> writeFiles(const QTemporaryDir& dir, const IconCase& c)
{
    std::vector<QString> paths;
    const int sizes[] = {16, 32, 48};
    for (std::size_t i = 0; i < c.files.size(); ++i) {
        const QString path = dir.filePath(QString("icon-%1.png").arg(sizes[i]));
        if (c.files[i] == File::Png) {
            QImage image(sizes[i], sizes[i], QImage::Format_ARGB32);
            image.fill(QColor::fromHsv(int(i) * 100, 200, 200, 180));
            image.setPixelColor(1, 2, Qt::black);
            EXPECT_TRUE(image.save(path, "PNG"));
        } else if (c.files[i] == File::Corrupt) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("\x89PNG\r\n\x1a\n not an image");
        }
        paths.push_back(path);
    }
    return paths;
}

// The icon as its files make it when read at once.
QIcon eagerIcon(const std::vector<QString>& paths)
{
    QIcon icon;
    for (const QString& path : paths) {
        const QImage image(path, "PNG");
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QImage painted(const QIcon& icon, QIcon::Mode mode)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(4, 4, 32, 24), Qt::AlignCenter, mode);
    return image;
}

class PngIconEngineTest : public ::testing::TestWithParam<IconCase> {};

} // namespace

TEST_P(PngIconEngineTest, ReadsNothingUntilUsedThenIsTheIconItsFilesMake)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<QString> paths = writeFiles(dir, GetParam());
    const QIcon expected = eagerIcon(paths);

    auto* engine = new CPngIconEngine(paths);
    const QIcon icon(engine);
    const QIcon copy = icon;
    bool anyFile = false;
    for (File f : GetParam().files)
        anyFile = anyFile || f != File::Missing;
    EXPECT_EQ(copy.isNull(), !anyFile);
    EXPECT_FALSE(engine->IsRead());

    EXPECT_EQ(copy.availableSizes(), expected.availableSizes());
    EXPECT_TRUE(engine->IsRead());
    for (int size : {8, 16, 20, 32, 40, 48, 64}) {
        EXPECT_EQ(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size))) << size;
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
            EXPECT_EQ(icon.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage()) << size << mode;
    }
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        EXPECT_EQ(painted(copy, mode), painted(expected, mode)) << mode;
    // Once read, it is null exactly when no file could be read.
    EXPECT_EQ(icon.isNull(), expected.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PngIconEngineTest,
    ::testing::Values(IconCase{"AllSizes", {File::Png, File::Png, File::Png}},
                      IconCase{"OnlyTheMiddleSize", {File::Missing, File::Png, File::Missing}},
                      IconCase{"OneCorruptFile", {File::Png, File::Corrupt, File::Png}},
                      IconCase{"OnlyACorruptFile", {File::Corrupt, File::Missing, File::Missing}},
                      IconCase{"NoFiles", {File::Missing, File::Missing, File::Missing}}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });
