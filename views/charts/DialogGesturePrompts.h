// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "views/charts/GesturePrompts.h"

// The gestures' prompts as the user sees them: the modal Add Y-Value dialog (its value
// starting at 0) and a modal message box with an OK button.
class CDialogGesturePrompts : public CGesturePrompts {
public:
    std::optional<std::int32_t> AskValueToAdd(bool typing) override;
    void ShowMessage(const char* text) override;
};
