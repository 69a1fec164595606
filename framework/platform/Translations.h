// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Installs the catalogues of the user's language (QLocale's, from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG): the program's own, <catalogue>_<language>.qm from the first of
// the folders that has it, then Qt's own for the same language (its dialogs and
// buttons). Languages are tried in the user's order; English, the language of the source
// texts, and the C locale end the search, so the texts then stay as written. Returns the
// language of the catalogue installed (as it names itself, "de_DE"), empty when none
// was. Installing again first removes what the last call installed.
std::string AfxInstallTranslations(const std::string& catalogue, const std::vector<std::string>& folders);
// Removes what AfxInstallTranslations installed.
void AfxRemoveTranslations();

// Where a program's catalogues are looked for, in order: translations/ beside the
// executable (the build), then share/<dataFolderName>/translations beside bin/ (the install).
std::vector<std::string> AfxTranslationFolders(const std::string& dataFolderName);
