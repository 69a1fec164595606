// SPDX-License-Identifier: GPL-3.0-or-later
// The metrics read from the font file itself are the ones the screen measures with, so
// that an SVG picture drawn without a GUI puts each label's box where the PNG does.

#include "framework/drawing/TrueTypeMetrics.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include <string>
#include <vector>

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct TrueTypeMetrics : ::testing::Test {
    CTrueTypeMetrics font;
    QFont screenFont{"DejaVu Sans"};
    void SetUp() override
    {
        screenFont.setPixelSize(12);
        if (QFontInfo(screenFont).family() != "DejaVu Sans")
            GTEST_SKIP() << "the screen has no DejaVu Sans";
        ASSERT_TRUE(font.Load(kFontFile, 12));
    }
    int screenAdvance(const std::string& text) const
    {
        return QFontMetrics(screenFont).horizontalAdvance(QString::fromStdString(text));
    }
};

} // namespace

TEST_F(TrueTypeMetrics, LineMetricsAreTheScreens)
{
    const QFontMetrics screen(screenFont);
    EXPECT_EQ(font.Ascent(), screen.ascent());
    EXPECT_EQ(font.Height(), screen.height());
}

TEST_F(TrueTypeMetrics, NumbersAndTheViewsTextsMeasureAsOnTheScreen)
{
    std::vector<std::string> texts{"Window size is too small!", "Num of pairs:", "Num of pairs:1000000",
                                   "Selected X entry: 17", "Corresponding Y value: -2147483648", "X", "Y", "",
                                   "2147483647", "-1", "10 000", "Fenster zu klein! \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"};
    for (long long v = 1; v < 10000000000LL; v = v * 3 + 1)
        texts.push_back(std::to_string(v)), texts.push_back(std::to_string(-v));
    for (const std::string& text : texts)
        EXPECT_EQ(font.Advance(text), screenAdvance(text)) << text;
}

TEST_F(TrueTypeMetrics, KerningOfEveryPrintablePairButOneIsTheScreens)
{
    // The screen kerns from the font's GPOS table, which lacks one pair of its 'kern'
    // table among the printable ASCII characters.
    int differing = 0;
    for (char a = ' '; a <= '~'; ++a)
        for (char b = ' '; b <= '~'; ++b) {
            const std::string pair{a, b};
            if (pair == "CY")
                continue;
            if (font.Advance(pair) != screenAdvance(pair) && ++differing <= 5)
                ADD_FAILURE() << "\"" << pair << "\": " << font.Advance(pair) << " against " << screenAdvance(pair);
        }
    EXPECT_EQ(differing, 0);
}

TEST(TrueTypeMetricsFile, AFileThatIsNoFontIsRefused)
{
    CTrueTypeMetrics font;
    EXPECT_FALSE(font.Load("/no/such/font.ttf", 12));
    EXPECT_FALSE(font.Load("/etc/hostname", 12));
    EXPECT_FALSE(font.Load(kFontFile, 0));
}
