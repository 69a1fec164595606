// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel-render's SVG, drawn by another program's renderer (rsvg-convert), is the
// picture of its PNG: the same pixels but for the antialiasing of text and the steps of
// sloping lines, which two rasterisers place differently.

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// A pixel differs when a channel differs by more than 40 % of its range: glyph edges
// that the two rasterisers shade differently mostly stay within it.
constexpr int kChannelTolerance = 102;
// The share of pixels that may differ.
constexpr double kMostDiffering = 0.01;

struct Picture {
    const char* name;
    const char* view;
    const char* size;
    std::vector<std::int32_t> values;
    QStringList options = {};
    QRect exact = {};  // where every pixel must be the PNG's
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

const std::vector<std::int32_t> kTwenty{3, 0, 7, 9, 1, 4, 4, 8, 2, 6, 5, 0, 9, 3, 7, 1, 2, 8, 6, 5};
// Zeros in a row put a stretch of the line on the X axis, where the gaps of a dashed
// line show white. The first three lie on the axis from x = 95 to 185 at y = 350, the
// pattern's phase not yet moved by a sloping stretch (the viewer dashes a slope by its
// length, the screen by its pixels).
const std::vector<std::int32_t> kOnTheAxis{0, 0, 0, 4, 0, 0, 7, 7, 7, 1};
const QRect kOnTheAxisFirst(95, 350, 91, 1);

std::vector<std::int32_t> many(int n)
{
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[std::size_t(i)] = (i * 7919) % 1000;
    return v;
}

bool run(const QString& program, const QStringList& arguments, QString* errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (errors != nullptr)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return ok;
}

struct RenderSvg : ::testing::TestWithParam<Picture> {};

} // namespace

TEST_P(RenderSvg, DrawnByAnotherRendererIsThePng)
{
    const Picture& p = GetParam();
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    ASSERT_FALSE(rsvg.isEmpty()) << "rsvg-convert is missing: scripts/setup installs librsvg2-bin";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString doc = dir.filePath("series.dv"), png = dir.filePath("out.png"), svg = dir.filePath("out.svg"),
                  drawn = dir.filePath("drawn.png");
    WriteBytes(doc.toStdString(), DocumentBytes(p.values));
    const QStringList common = QStringList{doc, "--view", p.view, "--size", p.size} + p.options;
    QString errors;
    ASSERT_TRUE(run(VISTREL_RENDER, common + QStringList{"-o", png}, &errors)) << errors.toStdString();
    ASSERT_TRUE(run(VISTREL_RENDER, common + QStringList{"-o", svg}, &errors)) << errors.toStdString();
    ASSERT_TRUE(run(rsvg, {"--background-color", "white", "-o", drawn, svg}, &errors)) << errors.toStdString();

    const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage actual = QImage(drawn).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(actual.size(), expected.size());
    std::int64_t differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            const int d = std::max({std::abs(qRed(e[x]) - qRed(a[x])), std::abs(qGreen(e[x]) - qGreen(a[x])),
                                    std::abs(qBlue(e[x]) - qBlue(a[x]))});
            differing += d > kChannelTolerance ? 1 : 0;
        }
    }
    for (int y = p.exact.top(); y <= p.exact.bottom() && !p.exact.isEmpty(); ++y)
        for (int x = p.exact.left(); x <= p.exact.right(); ++x)
            EXPECT_EQ(qGray(actual.pixel(x, y)) < 128, qGray(expected.pixel(x, y)) < 128) << x << ", " << y;
    const double share = double(differing) / (double(expected.width()) * expected.height());
    EXPECT_LT(share, kMostDiffering) << differing << " pixels differ";
    if (share >= kMostDiffering) {
        QFile::copy(png, QString("/tmp/vistrel-svg-%1-expected.png").arg(p.name));
        QFile::copy(drawn, QString("/tmp/vistrel-svg-%1-drawn.png").arg(p.name));
        QFile::copy(svg, QString("/tmp/vistrel-svg-%1.svg").arg(p.name));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, RenderSvg,
    ::testing::Values(
        Picture{"Data", "data", "600x400", kTwenty}, Picture{"Lines", "lines", "600x400", kTwenty},
        Picture{"Columns", "columns", "800x600", kTwenty}, Picture{"Bars", "bars", "600x400", kTwenty},
        Picture{"DashedOnTheAxis", "lines", "600x400", kOnTheAxis, {"--line-style", "dash"}, kOnTheAxisFirst},
        Picture{"DottedOnTheAxis", "lines", "600x400", kOnTheAxis, {"--line-style", "dot"}, kOnTheAxisFirst},
        Picture{"DashDotOnTheAxis", "lines", "600x400", kOnTheAxis, {"--line-style", "dash-dot"}, kOnTheAxisFirst},
        Picture{"WideLineAndBlueMarkers", "lines", "600x400", kTwenty,
                {"--line-width", "5", "--marker-colour", "0,0,255"}},
        Picture{"DownwardColumns", "columns", "600x400", kTwenty, {"--block-pattern", "downward"}},
        Picture{"CrossColumns", "columns", "600x400", kTwenty, {"--block-pattern", "cross", "--block-colour", "red"}},
        Picture{"CrosshatchBars", "bars", "600x400", kTwenty, {"--block-pattern", "crosshatch"}},
        Picture{"UpwardBars", "bars", "600x400", kTwenty, {"--block-pattern", "upward", "--block-colour", "#804020"}},
        Picture{"HorizontalColumns", "columns", "600x400", kTwenty, {"--block-pattern", "horizontal"}},
        Picture{"VerticalBars", "bars", "600x400", kTwenty, {"--block-pattern", "vertical", "--block-colour", "blue"}},
        Picture{"NegativeValues", "columns", "600x400", {5, -3, 8, -1}},
        Picture{"OneValue", "lines", "600x400", {7}},
        Picture{"WindowTooSmall", "bars", "180x300", kTwenty},
        Picture{"TenThousandLines", "lines", "800x600", many(10000)},
        Picture{"TenThousandDashed", "lines", "800x600", many(10000), {"--line-style", "dash"}},
        Picture{"TenThousandColumns", "columns", "800x600", many(10000), {"--block-pattern", "crosshatch"}},
        Picture{"TenThousandRows", "data", "400x2000", many(10000)}),
    [](const ::testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });
