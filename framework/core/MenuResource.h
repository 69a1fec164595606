// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <string>
#include <vector>

// One item of a menu resource: a command, a separator or a popup with items of its own.
// Texts are as stored: "&" marks the mnemonic, "\t" separates the shortcut text.
struct MenuItem {
    std::string text;
    UINT id = 0;
    std::vector<MenuItem> popup;
    bool separator = false;
    bool grayed = false;

    static MenuItem Command(std::string text, UINT id, bool grayed = false)
    {
        return {std::move(text), id, {}, false, grayed};
    }
    static MenuItem Popup(std::string text, std::vector<MenuItem> items)
    {
        return {std::move(text), 0, std::move(items), false, false};
    }
    static MenuItem Separator() { return {{}, 0, {}, true, false}; }
    bool IsPopup() const { return !separator && id == 0 && !popup.empty(); }
};

// A menu bar: its popups in order.
struct MenuResource {
    std::vector<MenuItem> popups;
};
