// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The kinds of control a dialog template can hold.
enum class DlgItemKind { PushButton, DefPushButton, Edit, Static, GroupBox, RadioButton, Icon };

// Styles of a dialog (DialogTemplate::style).
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
// WS_POPUP, WS_CAPTION and WS_SYSMENU are in framework/core/WindowStyles.h. Without
// WS_CAPTION the dialog has no title bar; without WS_SYSMENU no close box.

// Styles of a control (DialogItemTemplate::style).
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;   // reached with Tab; first one gets the focus
inline constexpr std::uint32_t WS_GROUP = 0x00020000;     // starts a group (radio buttons)
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;  // starts disabled
inline constexpr std::uint32_t WS_HIDDEN = 0x01000000;    // starts hidden
inline constexpr std::uint32_t WS_BORDER = 0x00800000;    // edit box with a border
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;   // edit box scrolls its text sideways
inline constexpr std::uint32_t SS_CENTER = 0x0001;        // static text centred
inline constexpr std::uint32_t SS_RIGHT = 0x0002;         // static text right aligned
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;      // "&" in a static text is shown, not a mnemonic

// The id of controls that have none.
inline constexpr unsigned IDC_STATIC = 0xFFFF;

// One control: position and size in dialog units. An icon control names its icon
// resource in `icon`. `name` is what assistive technology calls a control that no text
// of the dialog labels (an edit box without a static text beside or above it); it is
// never shown.
struct DialogItemTemplate {
    unsigned id = IDC_STATIC;
    DlgItemKind kind = DlgItemKind::Static;
    std::string text;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = 0;
    unsigned icon = 0;
    std::string name{};
};

// A dialog: its caption, styles, size in dialog units and controls in tab order. A
// position of (0, 0) centres the dialog over its owner. The font is the
// application's at pointSize, standing in for the 8-point "MS Sans Serif" of the
// original templates; dialog units are measured in it.
struct DialogTemplate {
    std::string caption;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    int pointSize = 8;
    std::vector<DialogItemTemplate> items;
};
