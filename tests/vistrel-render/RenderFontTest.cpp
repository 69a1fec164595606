// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel-render draws its labels from DejaVu Sans alone: what the user's font
// configuration prefers does not reach its pictures, unless the user names a
// configuration of fontconfig's for the process.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// A font that a user could prefer to DejaVu Sans; it comes with ghostscript.
constexpr const char* kOtherFont = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";

struct RenderFont : ::testing::Test {
    QTemporaryDir dir;
    QString document;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (!QFile::exists(kOtherFont))
            GTEST_SKIP() << "no second font to prefer";
        document = dir.filePath("five.cc");
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (std::int32_t v : {5, 3, 7, 1, 9, 4}) {
            const auto u = std::uint32_t(v);
            for (int shift = 0; shift < 32; shift += 8)
                file.putChar(char((u >> shift) & 0xFF));
        }
    }

    // Writes a fontconfig configuration that offers only the other font.
    QString otherFontConfig(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts/opentype/urw-base35</dir>"
                              "<selectfont><rejectfont><glob>*</glob></rejectfont><acceptfont><glob>")
                   + kOtherFont + "</glob></acceptfont></selectfont><cachedir prefix=\"xdg\">fontconfig</cachedir>"
                                  "</fontconfig>");
        return path;
    }

    // The bytes of the picture drawn to name, in the format its extension names.
    QByteArray drawBytes(const QProcessEnvironment& environment, const QString& name)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        const QString out = dir.filePath(name);
        process.start(QStringLiteral(VISTREL_RENDER), {document, "--size", "300x200", "-o", out});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QImage draw(const QProcessEnvironment& environment, const QString& name)
    {
        return QImage::fromData(drawBytes(environment, name), "PNG").convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

TEST_F(RenderFont, TheUsersPreferredFontDoesNotChangeThePicture)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("FONTCONFIG_FILE");
    environment.remove("FONTCONFIG_PATH");
    const QImage plain = draw(environment, "plain.png");

    // The user's own configuration, which the system's includes, prefers the other font.
    QTemporaryDir config;
    ASSERT_TRUE(QDir().mkpath(config.filePath("fontconfig")));
    ASSERT_TRUE(QFile::copy(otherFontConfig("user.conf"), config.filePath("fontconfig/fonts.conf")));
    environment.insert("XDG_CONFIG_HOME", config.path());
    EXPECT_EQ(draw(environment, "preferred.png"), plain);
}

TEST_F(RenderFont, AConfigurationThatTheUserNamesIsUsed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("FONTCONFIG_PATH");
    environment.remove("FONTCONFIG_FILE");
    const QImage plain = draw(environment, "plain.png");
    environment.insert("FONTCONFIG_FILE", otherFontConfig("named.conf"));
    EXPECT_NE(draw(environment, "named.png"), plain);
}

TEST_F(RenderFont, AConfigurationThatTheUserNamesIsUsedForSvgToo)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("FONTCONFIG_PATH");
    environment.remove("FONTCONFIG_FILE");
    // One name for both pictures, so that their titles are the same.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("plain")) && QDir().mkpath(dir.filePath("named")));
    const QByteArray plain = drawBytes(environment, "plain/five.svg");
    environment.insert("FONTCONFIG_FILE", otherFontConfig("named.conf"));
    const QByteArray named = drawBytes(environment, "named/five.svg");
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_TRUE(plain.contains("DejaVu Sans"));
    EXPECT_FALSE(named.contains("DejaVu Sans")) << named.toStdString();
}
