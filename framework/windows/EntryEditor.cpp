// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/EntryEditor.h"

#include "framework/core/Translate.h"

#include <QtGlobal>

namespace {

// The actions' names: what assistive technology asks for (untranslated) and, through
// the catalogues, what it says.
const char* englishNameOf(CEntryEditor::Action action)
{
    using Action = CEntryEditor::Action;
    // There is no default case, so a compiler that checks enum switches can point out an action
    // added without a name.
    switch (action) {
    // The macro only marks the literal for the translation tools and yields it unchanged, so the
    // English text is returned.
    case Action::Increase: return QT_TRANSLATE_NOOP("CEntryEditor", "Increase");
    case Action::Decrease: return QT_TRANSLATE_NOOP("CEntryEditor", "Decrease");
    case Action::AddAfter: return QT_TRANSLATE_NOOP("CEntryEditor", "Add after");
    case Action::Delete: return QT_TRANSLATE_NOOP("CEntryEditor", "Delete");
    case Action::Edit: return QT_TRANSLATE_NOOP("CEntryEditor", "Edit");
    }
    // Reached only by a value outside the enumerators; the name is then empty, not null.
    return "";
}

} // namespace

std::string CEntryEditor::NameOf(Action action) { return englishNameOf(action); }

std::string CEntryEditor::LocalizedNameOf(Action action)
{
    // Looks up the same literal that was marked above; context and text must both match the
    // marking for a catalogue entry to be found.
    return AfxTranslateText("CEntryEditor", englishNameOf(action));
}

std::string CEntryEditor::DescriptionOf(Action action)
{
    switch (action) {
    case Action::Increase: return AfxTranslate("CEntryEditor", "Adds 1 to the value");
    case Action::Decrease: return AfxTranslate("CEntryEditor", "Subtracts 1 from the value");
    case Action::AddAfter: return AfxTranslate("CEntryEditor", "Asks for a value and adds it after this entry");
    case Action::Delete: return AfxTranslate("CEntryEditor", "Deletes this entry");
    case Action::Edit: return AfxTranslate("CEntryEditor", "Opens the dialog that modifies, deletes or adds a value");
    }
    return {};
}
