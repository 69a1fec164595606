// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

// What a chart gesture asks of the user: the Add Y-Value dialog and the message that
// refuses an edit. The views use the real dialog and message boxes; a test or a fuzz
// target can answer them itself, through the same gesture code.
class CGesturePrompts {
public:
    virtual ~CGesturePrompts() = default;
    // The value to add after the hit entries (0..100), or nothing when cancelled. typing:
    // asked from the keyboard or assistive technology, so the value's box has the focus
    // with its text selected; the mouse's dialog opens as it always has.
    virtual std::optional<std::int32_t> AskValueToAdd(bool typing) = 0;
    // Tells the user why an edit was refused; returns once it has been read.
    virtual void ShowMessage(const char* text) = 0;
};
