// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// What the keyboard and assistive technology can change of a view's entries. Each
// action goes through the view's own gesture or dialog for that entry alone, with its
// rules, messages and write-back, also where entries overlap. A view offers it through
// CView::GetEntryEditor; assistive technology is offered the actions the view has.
class CEntryEditor {
public:
    enum class Action {
        Increase,  // one up
        Decrease,  // one down
        AddAfter,  // a value asked for, added after the entry
        Delete,    // the entry removed
        Edit,      // the view's dialog for the entry
    };

    virtual bool Offers(Action action) const = 0;
    // Does the action to entry i, which lies within the entries.
    virtual void Act(std::int64_t i, Action action) = 0;
    // What a value can be set to; SetValue refuses a value outside, with a message.
    virtual std::int32_t MinimumValue() const = 0;
    virtual std::int32_t MaximumValue() const = 0;
    // Sets entry i's value through the view's edit cycle.
    virtual void SetValue(std::int64_t i, std::int64_t value) = 0;

    // The name of an action as assistive technology offers it, and what it does.
    static std::string NameOf(Action action);
    // The name and the description in the user's language.
    static std::string LocalizedNameOf(Action action);
    static std::string DescriptionOf(Action action);

protected:
    ~CEntryEditor() = default;
};
