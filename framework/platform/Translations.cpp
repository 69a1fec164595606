// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Finds the catalogue for the user's preferred language, installs it together with Qt's own for
// that language, and undoes both on request. AfxInstallTranslations drops the earlier translators,
// walks the user's languages and takes the first that load can open. g_installed owns the
// installed translators, the program's own first, until AfxRemoveTranslations unhooks and frees
// them.
std::vector<std::unique_ptr<QTranslator>> g_installed;

// Loads name_<language>.qm from the first folder that has it.
std::unique_ptr<QTranslator> load(const QString& name, const QString& language, const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders)
        if (translator->load(name + '_' + language, folder))
            return translator;
    return nullptr;
}

} // namespace

std::vector<std::string> AfxTranslationFolders(const std::string& dataFolderName)
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (exeDir.isEmpty())
        return {};
    const QString installed =
        QDir(exeDir + "/../share/" + QString::fromStdString(dataFolderName) + "/translations").absolutePath();
    return {QDir(exeDir + "/translations").absolutePath().toStdString(), installed.toStdString()};
}

std::string AfxInstallTranslations(const std::string& catalogue, const std::vector<std::string>& folderList)
{
    AfxRemoveTranslations();
    QStringList folders;
    for (const std::string& folder : folderList)
        folders << QString::fromStdString(folder);
    const QString name = QString::fromStdString(catalogue);
    for (QString language : QLocale().uiLanguages()) {
        // uiLanguages writes hyphens where the file names have underscores: "de-DE" becomes
        // "de_DE".
        language.replace('-', '_');
        // This ends the search rather than skipping a language: with English listed before German,
        // the source texts stay even if a German catalogue exists.
        if (language == "C" || language == "POSIX" || language.startsWith("en"))
            break;
        std::unique_ptr<QTranslator> own = load(name, language, folders);
        if (own == nullptr)
            continue;
        // Qt keeps only the pointer. Moving the unique_ptr into g_installed leaves the translator
        // at the same address.
        QCoreApplication::installTranslator(own.get());
        g_installed.push_back(std::move(own));
        // Qt's catalogue of the same language; without it Qt's own texts stay English.
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (std::unique_ptr<QTranslator> qt = load("qt", language, {qtFolder})) {
            QCoreApplication::installTranslator(qt.get());
            g_installed.push_back(std::move(qt));
        }
        // The list was emptied at the start, so its front is the program's own catalogue, not
        // Qt's.
        return g_installed.front()->language().toStdString();
    }
    return {};
}

void AfxRemoveTranslations()
{
    for (const std::unique_ptr<QTranslator>& translator : g_installed)
        QCoreApplication::removeTranslator(translator.get());
    g_installed.clear();
}
