// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each language it has a catalogue for: no menu offers one accelerator
// letter twice (but for the one clash of the given English menus), and in German the menus, strings and dialogs read as the catalogue says,
// with numbers as German writes them, and English again once the catalogue goes.

#include "framework/core/DigitGroups.h"
#include "framework/core/ResourceSet.h"
#include "framework/core/Translate.h"
#include "framework/platform/MenuBuilder.h"
#include "framework/platform/Translations.h"
#include "resources/ResourceIds.h"
#include "views/WindowKindTable.h"
#include "views/EntryText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The languages with a catalogue, as the build makes them, and English.
std::vector<QString> languages()
{
    std::vector<QString> found = {"en_US"};
    for (const QString& qm : QDir(VISTREL_TRANSLATIONS_DIR).entryList({"vistrel_*.qm"}))
        found.push_back(qm.mid(8, qm.size() - 11));
    return found;
}

class Languages : public ::testing::Test {
protected:
    void SetUp() override { AfxSetResourceSet(&VistrelResources()); }
    void TearDown() override
    {
        AfxRemoveTranslations();
        QLocale::setDefault(QLocale::c());
    }

    static void speak(const QString& language)
    {
        QLocale::setDefault(QLocale(language));
        AfxInstallTranslations("vistrel", {VISTREL_TRANSLATIONS_DIR});
    }
};

// The letter after a single "&", lower case; none for a text without one.
QString acceleratorOf(QString text)
{
    text.replace("&&", "");
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString();
}

// Each letter of a menu's items (its popups' titles included) once; the popups in turn.
void checkMenu(const QMenu* menu, const QStringList& extra, const std::string& where,
               std::vector<std::string>& faults)
{
    std::map<QString, QString> taken;
    QStringList texts = extra;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    for (const QString& text : texts) {
        const QString letter = acceleratorOf(text);
        if (letter.isEmpty())
            continue;
        const auto [it, fresh] = taken.emplace(letter, text);
        if (!fresh)
            faults.push_back(where + ": \"" + it->second.toStdString() + "\" and \"" + text.toStdString() + "\"");
    }
    for (const QAction* action : menu->actions())
        if (action->menu() != nullptr)
            checkMenu(action->menu(), {}, where + " > " + action->text().toStdString(), faults);
}

TEST_F(Languages, NoMenuOffersOneAcceleratorLetterTwice)
{
    const std::vector<QString> all = languages();
    ASSERT_GE(all.size(), 2u) << "no catalogue in " << VISTREL_TRANSLATIONS_DIR;
    for (const QString& language : all) {
        speak(language);
        std::vector<std::string> faults;
        for (const auto& [id, resource] : VistrelResources().menus) {
            QWidget owner;
            const QList<QMenu*> bar = CMenuBuilder::Build(resource, &owner);
            QMenu titles;
            for (QMenu* menu : bar)
                titles.addMenu(menu);
            const std::string where = language.toStdString() + ", menu " + std::to_string(id);
            checkMenu(&titles, {}, where, faults);
        }
        // The Window menu's own last item, which the frame adds.
        QWidget owner;
        const MenuResource& withWindow = VistrelResources().menus.at(IDR_DATAVIEW);
        for (QMenu* menu : CMenuBuilder::Build(withWindow, &owner))
            if (menu->title() == QString::fromStdString(AfxTranslateText(kMenuContext, "&Window"))) {
                std::vector<std::string> windowFaults;
                const QString more = QCoreApplication::translate("CWindowList", "&More Windows...");
                QMenu copy;
                for (QAction* a : menu->actions())
                    copy.addAction(a->text());
                checkMenu(&copy, {more}, language.toStdString() + ", Window menu", windowFaults);
                faults.insert(faults.end(), windowFaults.begin(), windowFaults.end());
            }
        // The English menus are given as they are, one clash included.
        const std::vector<std::string> given = {"en_US, menu 130 > &Line > S&tyle: \"S&olid\" and \"D&ot\""};
        EXPECT_EQ(faults, language == "en_US" ? given : std::vector<std::string>());
    }
}

TEST_F(Languages, GermanMenusStringsAndDialogsComeFromTheCatalogue)
{
    speak("de_DE");
    QWidget owner;
    const QList<QMenu*> bar = CMenuBuilder::Build(VistrelResources().menus.at(IDR_BARCHART), &owner);
    ASSERT_EQ(bar.size(), 6);
    EXPECT_EQ(bar[0]->title().toStdString(), "&Datei");
    EXPECT_EQ(bar[0]->actions()[0]->text().toStdString(), "&Neu\tStrg+N");
    EXPECT_EQ(bar[3]->title().toStdString(), "B&lock");
    EXPECT_EQ(AfxLoadString(AFX_IDS_IDLEMESSAGE), "Bereit");
    EXPECT_EQ(AfxExtractSubString(AfxLoadString(IDR_BARCHART), 2), "Balkendiagramm");
    // The extension and the file type id are the English ones: files open as before.
    EXPECT_EQ(AfxExtractSubString(AfxLoadString(IDR_BARCHART), 4), ".bc");
    EXPECT_EQ(AfxExtractSubString(AfxLoadString(IDR_BARCHART), 5), "BarChart.Document");
    EXPECT_EQ(AfxTranslateText(kDialogContext, VistrelResources().dialogs.at(IDD_ADD_VALUE).caption),
              "Y-Wert hinzufügen");
    EXPECT_EQ(AfxFormatText(AfxTranslate("CDocument", "Save changes to %1?"), "a.dv"),
              "Änderungen an a.dv speichern?");
    EXPECT_EQ(AfxGroupDigits(2147483647), "2.147.483.647");
    // Qt's own texts in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");

    AfxRemoveTranslations();
    QLocale::setDefault(QLocale::c());
    const QList<QMenu*> english = CMenuBuilder::Build(VistrelResources().menus.at(IDR_BARCHART), &owner);
    EXPECT_EQ(english[0]->title().toStdString(), "&File");
    EXPECT_EQ(AfxLoadString(AFX_IDS_IDLEMESSAGE), "Ready");
    EXPECT_EQ(AfxGroupDigits(2147483647), "2,147,483,647");
}

// The tooltip of a fitted chart's pixel column reads in German, its entry numbers as
// German writes them.
TEST_F(Languages, AFittedChartsRangeOfEntriesReadsInGerman)
{
    speak("de_DE");
    CArray<std::int32_t> values;
    for (int i = 0; i < 1500; ++i)
        values.Add(3 + i % 95);
    EXPECT_EQ(EntryRangeText(values, 0, 1203), "X = 1\u20131.204: 3 bis 97");
    EXPECT_EQ(EntryRangeText(values, 1203, 1203), "X = 1.204\u20131.204: 66");
}

TEST_F(Languages, NumbersInMessagesAreTheLocalesAndTheCLocalesAreEnglish)
{
    struct Case {
        QLocale locale;
        std::string expected;
    };
    const std::string french = QLocale(QLocale::French).toString(-1234567).toStdString();
    for (const Case& c : {Case{QLocale::c(), "-1,234,567"},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), "-1,234,567"},
                          Case{QLocale(QLocale::German, QLocale::Germany), "-1.234.567"},
                          Case{QLocale(QLocale::French, QLocale::France), french}}) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(AfxGroupDigits(-1234567), c.expected) << c.locale.name().toStdString();
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(AfxGroupDigits(0), "0");
    EXPECT_EQ(AfxGroupDigits(999), "999");
    EXPECT_EQ(AfxGroupDigits(INT64_MIN), "-9,223,372,036,854,775,808");
}

} // namespace
