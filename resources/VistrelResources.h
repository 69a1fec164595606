// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/WindowKind.h"

#include <span>

class CResourceSet;

// Vistrel's menus, accelerators, toolbar, string table and icons, with the menus, the
// Window menu's commands and prompts, the document strings and the icons of kinds.
CResourceSet BuildVistrelResources(std::span<const WindowKind> kinds);
