// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

#include <string>

// The texts the user reads go through the installed catalogues (Qt's translation
// system): the English source text is the key, and a text no catalogue holds stays as it
// is. A text in code is written where it is used as
//     AfxTranslate("CDocument", "The file %1 cannot be opened.")
// with a string literal, so that lupdate finds it (it reads AfxTranslate as Qt's
// translate); a text of a resource table is marked with QT_TRANSLATE_NOOP and the table's
// context and translated where it is shown (kMenuContext and the others below).
std::string AfxTranslate(const char* context, const char* sourceText);
// The same for a text that is not a literal here (a table entry, a text handed down).
std::string AfxTranslateText(const char* context, const std::string& sourceText);

// pattern with %1 to %9 replaced by the arguments in one pass, so that a "%2" inside an
// argument stays as it is and as bytes (a file name need not be UTF-8).
std::string AfxFormatText(const std::string& pattern, const std::string& a1);
std::string AfxFormatText(const std::string& pattern, const std::string& a1, const std::string& a2);
std::string AfxFormatText(const std::string& pattern, const std::string& a1, const std::string& a2,
                          const std::string& a3);
std::string AfxFormatText(const std::string& pattern, const std::string& a1, const std::string& a2,
                          const std::string& a3, const std::string& a4);

// The contexts of the resource tables' texts.
inline constexpr const char* kMenuContext = "Menu";
inline constexpr const char* kStringContext = "String";
inline constexpr const char* kDialogContext = "Dialog";
