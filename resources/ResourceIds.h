// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/FrameworkIds.h"

// The main frame (menu, accelerators, toolbar, icon, caption) and the templates of the
// kinds of window (their rows in views/WindowKindTable.cpp).
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDR_DATAVIEW = 129;
inline constexpr UINT IDR_LINESMARKERS = 130;
inline constexpr UINT IDR_COLUMNCHART = 131;
inline constexpr UINT IDR_BARCHART = 132;

// Dialogs and their controls.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_MODIFY_VALUE = 130;
inline constexpr UINT IDD_ADD_VALUE = 131;
inline constexpr UINT IDC_VALUE = 1000;
inline constexpr UINT IDC_MODIFY = 1001;
inline constexpr UINT IDC_DELETE = 1002;
inline constexpr UINT IDC_ADD = 1003;
inline constexpr UINT IDC_ADD_VALUE = 1004;
inline constexpr UINT IDC_UNHIDE = 1006;

// Window menu: the active document in another kind of window (57648 is ID_WINDOW_NEW).
inline constexpr UINT ID_NEW_LINES_MARKERS_VIEW = 32771;
inline constexpr UINT ID_NEW_COLUMNS_VIEW = 32772;
inline constexpr UINT ID_NEW_BARS_VIEW = 32773;

// Line menu.
inline constexpr UINT ID_LINE_THICKER = 32774;
inline constexpr UINT ID_LINE_THINNER = 32775;
inline constexpr UINT ID_LINE_SOLID = 32776;
inline constexpr UINT ID_LINE_DASH = 32777;
inline constexpr UINT ID_LINE_DOT = 32778;
inline constexpr UINT ID_LINE_DASHDOT = 32779;
inline constexpr UINT ID_LINE_COLOR = 32801;

// Block menu.
inline constexpr UINT ID_BLOCK_RED = 32780;
inline constexpr UINT ID_BLOCK_GREEN = 32781;
inline constexpr UINT ID_BLOCK_BLUE = 32782;
inline constexpr UINT ID_BLOCK_CUSTOM = 32798;
inline constexpr UINT ID_PATTERN_DOWNWARD = 32783;
inline constexpr UINT ID_PATTERN_CROSS = 32784;
inline constexpr UINT ID_PATTERN_CROSSHATCH = 32785;
inline constexpr UINT ID_PATTERN_UPWARD = 32786;
inline constexpr UINT ID_PATTERN_HORIZONTAL = 32787;
inline constexpr UINT ID_PATTERN_VERTICAL = 32788;
inline constexpr UINT ID_PATTERN_SOLID = 32800;

// The toolbar's "Did You Know?" button.
inline constexpr UINT ID_DID_YOU_KNOW = 32789;
