// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/WindowKind.h"

#include <span>
#include <string>
#include <string_view>

class CResourceSet;

// The program's kinds of document window, in the order of their templates: the first
// is also the window of a file whose extension names none of them. Adding a kind is a
// row here and its view class.
std::span<const WindowKind> WindowKinds();

// The kinds' --view names in the table's order, as the help and the refusals list them:
// "data, lines, columns, bars".
std::string WindowKindNames();
// The kind that --view calls name, or none.
const WindowKind* FindWindowKind(std::string_view viewName);
// The kind whose Window command is id, or none.
const WindowKind* WindowKindOfCommand(UINT id);

// Vistrel's menus, accelerators, toolbar, string table and icons, with those of its kinds.
const CResourceSet& VistrelResources();
