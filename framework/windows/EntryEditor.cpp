/*
 * Supplies the fixed English name and description of each entry action. Both switches go without a
 * default case, so a new action needs a line in each.
 */
#include "framework/windows/EntryEditor.h"

std::string CEntryEditor::NameOf(Action action)
{
    switch (action) {
    case Action::Increase: return "Increase";
    case Action::Decrease: return "Decrease";
    case Action::AddAfter: return "Add after";
    case Action::Delete: return "Delete";
    case Action::Edit: return "Edit";
    }
    // Reached only by a value outside the listed actions, which gets an empty name.
    return {};
}

std::string CEntryEditor::DescriptionOf(Action action)
{
    switch (action) {
    case Action::Increase: return "Adds 1 to the value";
    case Action::Decrease: return "Subtracts 1 from the value";
    case Action::AddAfter: return "Asks for a value and adds it after this entry";
    case Action::Delete: return "Deletes this entry";
    case Action::Edit: return "Opens the dialog that modifies, deletes or adds a value";
    }
    return {};
}
