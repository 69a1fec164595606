// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/VistrelResources.h"

#include "framework/core/ResourceSet.h"
#include "resources/AboutDialogTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/ValueDialogTemplates.h"
#include "resources/WindowKind.h"

#include <QtGlobal>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Item = MenuItem;

// The menus' texts are marked for lupdate (context "Menu"); CMenuBuilder shows them in
// the user's language.
Item cmd(const char* text, UINT id, bool grayed = false) { return Item::Command(text, id, grayed); }
// Takes the items by value, so a braced list builds the vector at the call and it is then moved
// into the popup. Popups can nest, as lineMenu and blockMenu do.
Item popup(const char* text, std::vector<Item> items) { return Item::Popup(text, std::move(items)); }
Item separator() { return Item::Separator(); }

// Goes with IDR_MAINFRAME, so it has no Close, Save or Print, which need a document. The key named
// after a tab, as in "&New\tCtrl+N", is only text: the key works through the accelerator table in
// BuildVistrelResources, so change both together.
Item fileMenuOfMainFrame()
{
    return popup(QT_TRANSLATE_NOOP("Menu", "&File"),
                 {cmd(QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N"), ID_FILE_NEW),
                  cmd(QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O"), ID_FILE_OPEN),
                  separator(),
                  cmd(QT_TRANSLATE_NOOP("Menu", "P&rint Setup..."), ID_FILE_PRINT_SETUP),
                  separator(),
                  cmd(QT_TRANSLATE_NOOP("Menu", "Recent File"), ID_FILE_MRU_FILE1, true),
                  separator(),
                  cmd(QT_TRANSLATE_NOOP("Menu", "E&xit"), ID_APP_EXIT)});
}

// Repeats the main frame's File items and adds those that act on a document, so a change to a
// shared item such as New or Exit has to be made in both functions. The "Recent File" item is
// grayed at first and carries the first id of the recent-file range, whose prompts are filled in
// by a loop at the end of BuildVistrelResources.
Item fileMenuOfDocument()
{
    return popup(QT_TRANSLATE_NOOP("Menu", "&File"),
                 {cmd(QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N"), ID_FILE_NEW),
                  cmd(QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O"), ID_FILE_OPEN),
                  cmd(QT_TRANSLATE_NOOP("Menu", "&Close"), ID_FILE_CLOSE),
                  cmd(QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S"), ID_FILE_SAVE),
                  cmd(QT_TRANSLATE_NOOP("Menu", "Save &As..."), ID_FILE_SAVE_AS),
                  separator(),
                  cmd(QT_TRANSLATE_NOOP("Menu", "&Print...\tCtrl+P"), ID_FILE_PRINT),
                  cmd(QT_TRANSLATE_NOOP("Menu", "Print Pre&view"), ID_FILE_PRINT_PREVIEW),
                  cmd(QT_TRANSLATE_NOOP("Menu", "P&rint Setup..."), ID_FILE_PRINT_SETUP),
                  separator(),
                  cmd(QT_TRANSLATE_NOOP("Menu", "Recent File"), ID_FILE_MRU_FILE1, true),
                  separator(),
                  cmd(QT_TRANSLATE_NOOP("Menu", "E&xit"), ID_APP_EXIT)});
}

// Appears in document windows only. Each of these commands has a second key in the accelerator
// table that the menu does not show: Undo, for example, is both Ctrl+Z and Alt+Backspace.
Item editMenu()
{
    return popup(QT_TRANSLATE_NOOP("Menu", "&Edit"),
                 {cmd(QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z"), ID_EDIT_UNDO),
                  separator(),
                  cmd(QT_TRANSLATE_NOOP("Menu", "Cu&t\tCtrl+X"), ID_EDIT_CUT),
                  cmd(QT_TRANSLATE_NOOP("Menu", "&Copy\tCtrl+C"), ID_EDIT_COPY),
                  cmd(QT_TRANSLATE_NOOP("Menu", "&Paste\tCtrl+V"), ID_EDIT_PASTE)});
}

// Shared by the main frame's menu and the document menus, so a change here shows in both.
Item viewMenu()
{
    return popup(QT_TRANSLATE_NOOP("Menu", "&View"),
                 {cmd(QT_TRANSLATE_NOOP("Menu", "&Toolbar"), ID_VIEW_TOOLBAR),
                  cmd(QT_TRANSLATE_NOOP("Menu", "&Status Bar"), ID_VIEW_STATUS_BAR)});
}

// A command for each kind of window, then the arrangement of the windows.
Item windowMenu(std::span<const WindowKind> kinds)
{
    std::vector<Item> items;
    // The items follow the order of the kinds, so reordering the rows of the table reorders this
    // menu.
    for (const WindowKind& kind : kinds)
        items.push_back(cmd(kind.menuText, kind.windowCommand));
    // Added whether or not there are kinds; with an empty span the menu starts with this
    // separator.
    items.push_back(separator());
    items.push_back(cmd(QT_TRANSLATE_NOOP("Menu", "&Cascade"), ID_WINDOW_CASCADE));
    // The item says only "Tile", but its command is the horizontal one; its prompt in the string
    // table is keyed by the same id.
    items.push_back(cmd(QT_TRANSLATE_NOOP("Menu", "&Tile"), ID_WINDOW_TILE_HORZ));
    items.push_back(cmd(QT_TRANSLATE_NOOP("Menu", "&Arrange Icons"), ID_WINDOW_ARRANGE));
    return popup(QT_TRANSLATE_NOOP("Menu", "&Window"), std::move(items));
}

// Closes both the main frame's menu and each document menu.
Item helpMenu()
{
    return popup(QT_TRANSLATE_NOOP("Menu", "&Help"),
                 {cmd(QT_TRANSLATE_NOOP("Menu", "&About Vistrel..."), ID_APP_ABOUT)});
}

// Used only for kinds whose menu is KindMenu::Line. Its mnemonic is L, the same as Block's in
// "B&lock"; the two do not clash because documentMenu puts at most one of them in a bar.
Item lineMenu()
{
    return popup(QT_TRANSLATE_NOOP("Menu", "&Line"),
                 {cmd(QT_TRANSLATE_NOOP("Menu", "C&olor"), ID_LINE_COLOR),
                  separator(),
                  popup(QT_TRANSLATE_NOOP("Menu", "W&idth"),
                        {cmd(QT_TRANSLATE_NOOP("Menu", "T&hicker"), ID_LINE_THICKER),
                         cmd(QT_TRANSLATE_NOOP("Menu", "Th&inner"), ID_LINE_THINNER)}),
                  popup(QT_TRANSLATE_NOOP("Menu", "S&tyle"),
                        {cmd(QT_TRANSLATE_NOOP("Menu", "S&olid"), ID_LINE_SOLID),
                         cmd(QT_TRANSLATE_NOOP("Menu", "D&ash"), ID_LINE_DASH),
                         cmd(QT_TRANSLATE_NOOP("Menu", "D&ot"), ID_LINE_DOT),
                         cmd(QT_TRANSLATE_NOOP("Menu", "Da&sh-Dot"), ID_LINE_DASHDOT)})});
}

// Used only for kinds whose menu is KindMenu::Block. The ids are not one unbroken run: the hatches
// are 32783 to 32788 but Solid is 32800, so a range from Downward to Solid would also take in
// ID_DID_YOU_KNOW (32789) and ID_BLOCK_CUSTOM (32798). Handle Solid and Custom by their own ids.
Item blockMenu()
{
    return popup(QT_TRANSLATE_NOOP("Menu", "B&lock"),
                 {popup(QT_TRANSLATE_NOOP("Menu", "C&olour"),
                        {cmd(QT_TRANSLATE_NOOP("Menu", "R&ed"), ID_BLOCK_RED),
                         cmd(QT_TRANSLATE_NOOP("Menu", "G&reen"), ID_BLOCK_GREEN),
                         cmd(QT_TRANSLATE_NOOP("Menu", "B&lue"), ID_BLOCK_BLUE),
                         separator(),
                         cmd(QT_TRANSLATE_NOOP("Menu", "C&ustom"), ID_BLOCK_CUSTOM)}),
                  popup(QT_TRANSLATE_NOOP("Menu", "P&attern"),
                        {cmd(QT_TRANSLATE_NOOP("Menu", "Do&wnward"), ID_PATTERN_DOWNWARD),
                         cmd(QT_TRANSLATE_NOOP("Menu", "C&ross"), ID_PATTERN_CROSS),
                         cmd(QT_TRANSLATE_NOOP("Menu", "Cr&osshatch"), ID_PATTERN_CROSSHATCH),
                         cmd(QT_TRANSLATE_NOOP("Menu", "U&pward"), ID_PATTERN_UPWARD),
                         cmd(QT_TRANSLATE_NOOP("Menu", "Hor&izontal"), ID_PATTERN_HORIZONTAL),
                         cmd(QT_TRANSLATE_NOOP("Menu", "V&ertical"), ID_PATTERN_VERTICAL),
                         cmd(QT_TRANSLATE_NOOP("Menu", "So&lid"), ID_PATTERN_SOLID)})});
}

// The menu of a document window, with its kind's own popup between View and Window.
MenuResource documentMenu(KindMenu kindPopup, const Item& window)
{
    // The outer braces make the MenuResource and the inner ones its list of popups. The rest is
    // appended in bar order, so the sequence of the calls below is what the user sees: a Line kind
    // gets File, Edit, View, Line, Window, Help, while KindMenu::None adds nothing and leaves five
    // popups.
    MenuResource menu{{fileMenuOfDocument(), editMenu(), viewMenu()}};
    if (kindPopup == KindMenu::Line)
        menu.popups.push_back(lineMenu());
    else if (kindPopup == KindMenu::Block)
        menu.popups.push_back(blockMenu());
    // Copied, not moved, because the caller passes the same Window popup for each kind.
    menu.popups.push_back(window);
    menu.popups.push_back(helpMenu());
    return menu;
}

} // namespace

// Fills one resource set, table by table, and returns it by value. The kinds add menus, icons and
// strings; accelerators, toolbar and dialogs are the same whatever kinds are given. A kind with
// templateId 132 gets menus[132], icons[132] and strings[132], plus a prompt under its
// windowCommand. Two kinds with the same templateId would overwrite each other's entries, so the
// ids must differ.
CResourceSet BuildVistrelResources(std::span<const WindowKind> kinds)
{
    CResourceSet r;
    // With no document window there is nothing to edit or arrange, so this bar has neither Edit
    // nor Window.
    r.menus[IDR_MAINFRAME] = MenuResource{{fileMenuOfMainFrame(), viewMenu(), helpMenu()}};
    // Built once, before the loop, since it lists all the kinds and is therefore the same in each
    // kind's menu.
    const Item window = windowMenu(kinds);
    for (const WindowKind& kind : kinds)
        r.menus[kind.templateId] = documentMenu(kind.menu, window);

    // The table is stored only under the main frame's id, so it also holds keys for commands that
    // appear only in document menus, such as Ctrl+S and Ctrl+P. F6 and Shift+F6 have no menu item
    // at all: this table is where their keys are set. Several keys may lead to one command, as
    // Ctrl+X and Shift+Del both do to Cut.
    r.accelerators[IDR_MAINFRAME] = {
        {"Ctrl+N", ID_FILE_NEW},         {"Ctrl+O", ID_FILE_OPEN},        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},       {"Ctrl+Z", ID_EDIT_UNDO},        {"Ctrl+X", ID_EDIT_CUT},
        {"Ctrl+C", ID_EDIT_COPY},        {"Ctrl+V", ID_EDIT_PASTE},       {"Alt+Backspace", ID_EDIT_UNDO},
        {"Shift+Del", ID_EDIT_CUT},      {"Ctrl+Ins", ID_EDIT_COPY},      {"Shift+Ins", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},            {"Shift+F6", ID_PREV_PANE},
        // The desktop's Quit key, beside the table's own keys; the menu keeps its text.
        {"Ctrl+Q", ID_APP_EXIT},
    };

    // The ids run from left to right, with ID_SEPARATOR marking a gap rather than a button: eleven
    // entries make nine buttons and two gaps. ID_DID_YOU_KNOW has no menu item or key here, so
    // removing it from this list takes away the user's way to it.
    r.toolbars[IDR_MAINFRAME] = ToolBarResource{
        16, 16, ":/resources/toolbar/toolbar.png",
        {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
         ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT, ID_DID_YOU_KNOW}};

    // Dialog ids may equal template ids, because each resource type has its own table: 130 is both
    // IDD_MODIFY_VALUE and IDR_LINESMARKERS, and 131 is both IDD_ADD_VALUE and IDR_COLUMNCHART.
    // Merging the tables would make them collide.
    r.dialogs[IDD_ABOUTBOX] = AboutDialogTemplate();
    r.dialogs[IDD_MODIFY_VALUE] = ModifyValueDialogTemplate();
    r.dialogs[IDD_ADD_VALUE] = AddValueDialogTemplate();

    // This is the stem of the path, ":/resources/icons/128", without the size and extension that
    // the icon files' names end in.
    r.icons[IDR_MAINFRAME] = ":/resources/icons/" + std::to_string(IDR_MAINFRAME);
    // The explicit std::string is needed because kind.icon is a const char*, and two C strings
    // cannot be joined with +.
    for (const WindowKind& kind : kinds)
        r.icons[kind.templateId] = std::string(":/resources/icons/") + kind.icon;

    // By the MFC convention the text before the newline is the status-bar prompt and the text
    // after it the tooltip. Each toolbar command therefore needs both parts, while the Line and
    // Block commands, which have no button, carry only a prompt. The two "Vistrel" titles are not
    // marked for translation, so the name is not offered to translators. This assignment replaces
    // the whole table, so the entries added by the loops below must come after it.
    r.strings = {
        {IDR_MAINFRAME, "Vistrel"},
        {AFX_IDS_APP_TITLE, "Vistrel"},
        {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("String", "Ready")},
        {ID_FILE_NEW, QT_TRANSLATE_NOOP("String", "Create a new document\nNew")},
        {ID_FILE_OPEN, QT_TRANSLATE_NOOP("String", "Open an existing document\nOpen")},
        {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("String", "Close the active document\nClose")},
        {ID_FILE_SAVE, QT_TRANSLATE_NOOP("String", "Save the active document\nSave")},
        {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("String", "Save the active document with a new name\nSave As")},
        {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("String", "Change the printer and printing options\nPrint Setup")},
        {ID_FILE_PRINT, QT_TRANSLATE_NOOP("String", "Print the active document\nPrint")},
        {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("String", "Display full pages\nPrint Preview")},
        {ID_EDIT_COPY, QT_TRANSLATE_NOOP("String", "Copy the selection and put it on the Clipboard\nCopy")},
        {ID_EDIT_CUT, QT_TRANSLATE_NOOP("String", "Cut the selection and put it on the Clipboard\nCut")},
        {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("String", "Insert Clipboard contents\nPaste")},
        {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("String", "Undo the last action\nUndo")},
        {ID_WINDOW_ARRANGE, QT_TRANSLATE_NOOP("String", "Arrange icons at the bottom of the window\nArrange Icons")},
        {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("String", "Arrange windows so they overlap\nCascade Windows")},
        {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("String", "Arrange windows as non-overlapping tiles\nTile Windows")},
        {ID_APP_ABOUT, QT_TRANSLATE_NOOP("String", "Display program information, version number and copyright\nAbout")},
        {ID_APP_EXIT, QT_TRANSLATE_NOOP("String", "Quit the application; prompts to save documents\nExit")},
        {ID_NEXT_PANE, QT_TRANSLATE_NOOP("String", "Switch to the next window pane\nNext Pane")},
        {ID_PREV_PANE, QT_TRANSLATE_NOOP("String", "Switch back to the previous window pane\nPrevious Pane")},
        {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("String", "Show or hide the toolbar\nToggle ToolBar")},
        {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("String", "Show or hide the status bar\nToggle StatusBar")},
        {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("String", "CAP")},
        {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("String", "NUM")},
        {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("String", "SCRL")},
        {ID_DID_YOU_KNOW, QT_TRANSLATE_NOOP("String", "Display more silly information\nMore Information")},
        {ID_LINE_COLOR, QT_TRANSLATE_NOOP("String", "Set the colour of the markers")},
        {ID_LINE_THICKER, QT_TRANSLATE_NOOP("String", "Draw graph using a thicker line")},
        {ID_LINE_THINNER, QT_TRANSLATE_NOOP("String", "Draw graph using a thinner line")},
        {ID_LINE_SOLID, QT_TRANSLATE_NOOP("String", "Draw graph using a solid line")},
        {ID_LINE_DASH, QT_TRANSLATE_NOOP("String", "Draw graph using a dashed line")},
        {ID_LINE_DOT, QT_TRANSLATE_NOOP("String", "Draw graph using a dotted line")},
        {ID_LINE_DASHDOT, QT_TRANSLATE_NOOP("String", "Draw graph using a dashed and dotted line")},
        {ID_BLOCK_RED, QT_TRANSLATE_NOOP("String", "Set fill/border colour to red")},
        {ID_BLOCK_GREEN, QT_TRANSLATE_NOOP("String", "Set fill/border colour to green")},
        {ID_BLOCK_BLUE, QT_TRANSLATE_NOOP("String", "Set fill/border colour to blue")},
        {ID_BLOCK_CUSTOM, QT_TRANSLATE_NOOP("String", "Set fil/border colour to a custom colour")},
        {ID_PATTERN_DOWNWARD, QT_TRANSLATE_NOOP("String", "Downward hatch (left to right) at 45 degrees")},
        {ID_PATTERN_CROSS, QT_TRANSLATE_NOOP("String", "Horizontal and vertical crosshatch")},
        {ID_PATTERN_CROSSHATCH, QT_TRANSLATE_NOOP("String", "Crosshatch at 45 degrees")},
        {ID_PATTERN_UPWARD, QT_TRANSLATE_NOOP("String", "Upward hatch (left to right) at 45 degrees")},
        {ID_PATTERN_HORIZONTAL, QT_TRANSLATE_NOOP("String", "Horizontal hatch")},
        {ID_PATTERN_VERTICAL, QT_TRANSLATE_NOOP("String", "Vertical Hatch")},
        {ID_PATTERN_SOLID, QT_TRANSLATE_NOOP("String", "Solid fill (No pattern)")},
        {AFX_IDS_SCSIZE, QT_TRANSLATE_NOOP("String", "Change the window size")},
        {AFX_IDS_SCMOVE, QT_TRANSLATE_NOOP("String", "Change the window position")},
        {AFX_IDS_SCMINIMIZE, QT_TRANSLATE_NOOP("String", "Reduce the window to an icon")},
        {AFX_IDS_SCMAXIMIZE, QT_TRANSLATE_NOOP("String", "Enlarge the window to full size")},
        {AFX_IDS_SCNEXTWINDOW, QT_TRANSLATE_NOOP("String", "Switch to the next document window")},
        {AFX_IDS_SCPREVWINDOW, QT_TRANSLATE_NOOP("String", "Switch to the previous document window")},
        {AFX_IDS_SCCLOSE, QT_TRANSLATE_NOOP("String", "Close the active window and prompts to save the documents")},
        {AFX_IDS_SCRESTORE, QT_TRANSLATE_NOOP("String", "Restore the window to normal size")},
        {AFX_IDS_SCTASKLIST, QT_TRANSLATE_NOOP("String", "Activate Task List")},
        {AFX_IDS_MDICHILD, QT_TRANSLATE_NOOP("String", "Activate this window")},
        {AFX_IDS_PREVIEW_CLOSE, QT_TRANSLATE_NOOP("String", "Close print preview mode\nCancel Preview")},
        {AFX_IDP_FAILED_TO_CREATE_DOC, QT_TRANSLATE_NOOP("String", "Failed to create the window or document.")},
    };
    // Both ends are included, so the last slot gets its prompt too. All the slots share one text
    // because the file names are not known here.
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_LAST; ++id)
        r.strings[id] = QT_TRANSLATE_NOOP("String", "Open this document");
    // Runs after the fixed table is in place. A kind that used an id already listed there would
    // replace that id's text, so windowCommand and templateId must not repeat an id that needs its
    // own string.
    for (const WindowKind& kind : kinds) {
        // Kept whole as one string with all its fields; nothing here splits or checks it.
        r.strings[kind.templateId] = kind.documentString;
        // The same id as the command's item in windowMenu, which is what ties the prompt to the
        // item.
        r.strings[kind.windowCommand] = kind.prompt;
    }
    return r;
}
