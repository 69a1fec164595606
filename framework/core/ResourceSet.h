// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/DialogTemplate.h"
#include "framework/core/MenuResource.h"
#include "framework/core/Types.h"

#include <map>
#include <string>
#include <vector>

// One accelerator: keys in portable text ("Ctrl+N", "Shift+Del") and the command.
struct AcceleratorEntry {
    std::string keys;
    UINT id;
};

// A toolbar: button size, the strip of images (a Qt resource path) and the commands
// of the buttons in order, 0 standing for a separator.
struct ToolBarResource {
    int buttonWidth = 16;
    int buttonHeight = 16;
    std::string bitmap;
    std::vector<UINT> buttons;
};

// The program's resources, looked up by id. The program registers one set at start-up.
class CResourceSet {
public:
    std::map<UINT, MenuResource> menus;
    std::map<UINT, std::vector<AcceleratorEntry>> accelerators;
    std::map<UINT, std::string> strings;
    std::map<UINT, ToolBarResource> toolbars;
    // Icon id to a Qt resource path prefix; the sizes are "<prefix>-16.png" and so on.
    std::map<UINT, std::string> icons;
    std::map<UINT, DialogTemplate> dialogs;
};

void AfxSetResourceSet(const CResourceSet* resources);
const CResourceSet& AfxGetResourceSet();
// The string table entry, empty when there is none.
std::string AfxLoadString(UINT id);
// Field n (from 0) of a string whose fields are separated by "\n".
std::string AfxExtractSubString(const std::string& full, int n);
