// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

struct CRuntimeClass;

// The popup a kind of window adds to its menu bar, between View and Window.
enum class KindMenu { None, Line, Block };

// One kind of document window: everything the program says and makes of it. The rows
// are views/WindowKindTable.cpp's; the resources build the kinds' menus, Window menu,
// strings and icons from them, the application its templates, the command lines their
// --view names.
struct WindowKind {
    const char* viewName;        // what --view calls it: "bars"
    UINT templateId;             // its template's menu, icon and document string
    UINT windowCommand;          // the Window menu's command that opens the document in it
    const char* menuText;        // that command's item (context "Menu")
    const char* prompt;          // that command's status-bar prompt (context "String")
    const char* documentString;  // the template's seven fields, extension among them (context "String")
    KindMenu menu;               // its own popup
    const char* icon;            // the icon's files, resources/icons/<icon>-16/32/48.png
    const CRuntimeClass* (*viewClass)();
};
