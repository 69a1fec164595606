// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/Translate.h"
#include "framework/platform/Translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include <string>

namespace {

// Checks how AfxFormatText fills %1 and %2 in a pattern, from a table of cases, and how
// AfxInstallTranslations picks a catalogue by the default QLocale. The catalogue tests change
// state that the whole process shares, the default locale and the installed translations, so their
// fixture puts both back after each test. The returned locale name tells which catalogue was
// installed; an empty string means none.
struct FormatCase {
    const char* name;
    std::string pattern;
    std::string a1, a2;
    std::string expected;
};

class FormatText : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatText, PutsEachArgumentInItsPlaceOnce)
{
    const FormatCase& c = GetParam();
    // Both arguments are passed even where the pattern uses one: "%1%" with "50" and "" gives
    // "50%".
    EXPECT_EQ(AfxFormatText(c.pattern, c.a1, c.a2), c.expected);
}

// The lambda at the end makes each case's name part of its test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Translate, FormatText,
    ::testing::Values(
        FormatCase{"InOrder", "Cannot open %1: %2.", "a.dv", "it is a folder", "Cannot open a.dv: it is a folder."},
        FormatCase{"Reordered", "%2 (%1)", "x", "y", "y (x)"},
        FormatCase{"Repeated", "%1, %1", "x", "y", "x, x"},
        // A file may be named "%2": it stays as it is.
        FormatCase{"PlaceholderInArgument", "Save changes to %1? %2", "%2.dv", "Yes", "Save changes to %2.dv? Yes"},
        // The bytes of a name that is not UTF-8 go in unchanged.
        FormatCase{"BytesNotUtf8", "Cannot read %1.", "caf\xE9.csv", "", "Cannot read caf\xE9.csv."},
        FormatCase{"NoSuchArgument", "100% of %3 and %0", "x", "y", "100% of %3 and %0"},
        FormatCase{"PercentAtTheEnd", "%1%", "50", "", "50%"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

class Translations : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Runs after a failed assertion too, so a German catalogue cannot leak into later tests.
        AfxRemoveTranslations();
        QLocale::setDefault(QLocale::system());
    }

    static std::string install(const QLocale& locale)
    {
        // Must come before the install, which is handed no locale and goes by the default.
        QLocale::setDefault(locale);
        return AfxInstallTranslations("vistrel", {VISTREL_TRANSLATIONS_DIR});
    }
};

TEST_F(Translations, EnglishAndTheCLocaleInstallNothingAndKeepTheSourceTexts)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        EXPECT_EQ(install(locale), "") << locale.name().toStdString();
        EXPECT_EQ(AfxTranslate("CDocument", "Save changes to %1?"), "Save changes to %1?");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
    }
}

TEST_F(Translations, GermanInstallsTheProgramsCatalogueAndQtsOwn)
{
    EXPECT_EQ(install(QLocale(QLocale::German, QLocale::Germany)), "de_DE");
    // Qt's own texts, such as a message box's buttons, come from Qt's catalogue.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
    // Removal takes Qt's catalogue out as well, so "Abbrechen" turns back into "Cancel".
    AfxRemoveTranslations();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
}

TEST_F(Translations, ALanguageWithoutACatalogueStaysEnglishQtIncluded)
{
    EXPECT_EQ(install(QLocale(QLocale::Icelandic, QLocale::Iceland)), "");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
}

TEST_F(Translations, AFolderWithoutTheCatalogueInstallsNothing)
{
    // German has a catalogue in the usual folder, so the empty result here comes from the folder
    // alone.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(AfxInstallTranslations("vistrel", {"/nonexistent"}), "");
}

} // namespace
