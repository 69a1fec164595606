// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/AboutDialogTemplate.h"

#include "framework/core/WindowStyles.h"
#include "resources/ResourceIds.h"

#include <QtGlobal>

// Builds the About box as plain data: a style, a rectangle in dialog units and a list of controls.
// BuildVistrelResources stores the result under IDD_ABOUTBOX. The order of the items is part of
// the contract, because AboutDlgTest compares the controls one by one and picks some by index.
// Texts stay in English here, only marked for translation in the "Dialog" context.
DialogTemplate AboutDialogTemplate()
{
    using K = DlgItemKind;
    DialogTemplate d;
    // No caption: the box has no title bar. At (0, 0) it is centred over its owner.
    d.style = WS_POPUP | DS_MODALFRAME | DS_SETFONT;
    d.x = 0;
    d.y = 0;
    d.cx = 169;
    d.cy = 174;
    d.pointSize = 8;
    // Only IDOK and IDC_UNHIDE can be looked up by id; the rest share IDC_STATIC. The three usage
    // notes lie inside the group box, which spans 38 to 144 downwards: the last note ends at 132 +
    // 8 = 140. "Unhide" starts with WS_HIDDEN, so it takes its place in the list without being
    // seen.
    d.items = {
        {IDC_STATIC, K::Icon, "", 11, 10, 20, 20, 0, IDR_MAINFRAME},
        {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Vistrel Version 1.0"), 40, 12, 119, 8,
         WS_GROUP | SS_NOPREFIX, 0},
        {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "By Quorrin"), 40, 22, 65, 8, WS_GROUP, 0},
        {IDOK, K::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "I Agree"), 102, 145, 60, 23, WS_GROUP | WS_TABSTOP, 0},
        {IDC_STATIC, K::GroupBox, QT_TRANSLATE_NOOP("Dialog", "How to use"), 8, 38, 154, 106, 0, 0},
        {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Completed March 15 1999"), 7, 158, 89, 8, WS_GROUP, 0},
        {IDC_STATIC, K::Static,
         QT_TRANSLATE_NOOP("Dialog", "* Data View:\n"
                                     "  Ctrl key + Left-click\n"
                                     " -> For modification/deletion/addition of\n"
                                     "     Y-value"),
         16, 49, 131, 34, WS_GROUP, 0},
        {IDC_STATIC, K::Static,
         QT_TRANSLATE_NOOP("Dialog", "* Other Views:\n"
                                     "  Ctrl key + Left-click  ->Increment Y-value\n"
                                     "  Ctrl key + Right-click->Decrement Y-value\n"
                                     "  Shift key + Left-click->Add Y-value\n"
                                     "  Shift key + Right-click->Delete Y-value"),
         18, 85, 136, 42, WS_GROUP, 0},
        {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "* Clicking is done on the X-value"), 16, 132, 107, 8,
         WS_GROUP, 0},
        {IDC_UNHIDE, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Unhide"), 112, 24, 50, 16, WS_TABSTOP | WS_HIDDEN, 0},
    };
    return d;
}
