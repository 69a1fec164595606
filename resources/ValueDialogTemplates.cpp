// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ValueDialogTemplates.h"

#include "framework/core/WindowStyles.h"
#include "resources/ResourceIds.h"

#include <QtGlobal>

namespace {
constexpr std::uint32_t kModalPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr std::uint32_t kEditBox = WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
} // namespace

DialogTemplate ModifyValueDialogTemplate()
{
    // OK and the edit box stay disabled until one of the three actions is chosen; the
    // three radio buttons form one group, which Tab reaches as one stop (the chosen
    // action, else Modify) and the arrow keys go through. The edit box has no label of
    // its own on the dialog; assistive technology names it for what it holds.
    return {QT_TRANSLATE_NOOP("Dialog", "Modification of Y-value"),
            kModalPopup,
            0, 0, 174, 79, 8,
            {{IDOK, DlgItemKind::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "OK"), 117, 7, 50, 14,
              WS_TABSTOP | WS_DISABLED},
             {IDCANCEL, DlgItemKind::PushButton, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 117, 24, 50, 14, WS_TABSTOP},
             {IDC_VALUE, DlgItemKind::Edit, "", 7, 7, 102, 18, kEditBox | WS_DISABLED, 0,
              QT_TRANSLATE_NOOP("Dialog", "New Y-value")},
             {IDC_MODIFY, DlgItemKind::RadioButton, QT_TRANSLATE_NOOP("Dialog", "Modify"), 11, 28, 97, 14,
              WS_GROUP | WS_TABSTOP},
             {IDC_DELETE, DlgItemKind::RadioButton, QT_TRANSLATE_NOOP("Dialog", "Delete"), 11, 41, 108, 15, 0},
             {IDC_ADD, DlgItemKind::RadioButton, QT_TRANSLATE_NOOP("Dialog", "Add"), 11, 56, 114, 11, 0}}};
}

DialogTemplate AddValueDialogTemplate()
{
    return {QT_TRANSLATE_NOOP("Dialog", "Add Y-Value"),
            kModalPopup,
            0, 0, 186, 46, 8,
            {{IDOK, DlgItemKind::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "OK"), 77, 24, 50, 14, WS_TABSTOP},
             {IDCANCEL, DlgItemKind::PushButton, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 129, 24, 50, 14, WS_TABSTOP},
             {IDC_ADD_VALUE, DlgItemKind::Edit, "", 127, 7, 52, 15, kEditBox},
             {IDC_STATIC, DlgItemKind::Static, QT_TRANSLATE_NOOP("Dialog", "Type in the new value in the text box"), 7,
              8, 116, 11, WS_GROUP}}};
}
