/*
 * Builds in code the menus, shortcuts, toolbar, dialogs, icon paths and texts that are looked up
 * by number. Small functions return one popup each, documentMenu joins them for the document
 * windows, and build fills one table per kind of resource. VistrelResources runs build on its
 * first call and hands out the same constant set from then on. In the labels, & marks the letter
 * that picks an item, and a tab parts the name from the shortcut.
 */
#include "resources/VistrelResources.h"

#include "framework/core/ResourceSet.h"
#include "resources/AboutDialogTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/ValueDialogTemplates.h"

namespace {

using Item = MenuItem;

// Goes into the IDR_MAINFRAME menu, which has no document to act on, hence no Close, Save or
// Print. Print Setup has the letter R though P is free here, which makes the key the same as in
// fileMenuOfDocument.
Item fileMenuOfMainFrame()
{
    return Item::Popup("&File", {Item::Command("&New\tCtrl+N", ID_FILE_NEW),
                                 Item::Command("&Open...\tCtrl+O", ID_FILE_OPEN),
                                 Item::Separator(),
                                 Item::Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
                                 Item::Separator(),
                                 Item::Command("Recent File", ID_FILE_MRU_FILE1, true),
                                 Item::Separator(),
                                 Item::Command("E&xit", ID_APP_EXIT)});
}

// Letters should differ within a popup: Print has P, so Print Preview uses V and Print Setup R. A
// new item needs one that is still free.
Item fileMenuOfDocument()
{
    return Item::Popup("&File", {Item::Command("&New\tCtrl+N", ID_FILE_NEW),
                                 Item::Command("&Open...\tCtrl+O", ID_FILE_OPEN),
                                 Item::Command("&Close", ID_FILE_CLOSE),
                                 Item::Command("&Save\tCtrl+S", ID_FILE_SAVE),
                                 Item::Command("Save &As...", ID_FILE_SAVE_AS),
                                 Item::Separator(),
                                 Item::Command("&Print...\tCtrl+P", ID_FILE_PRINT),
                                 Item::Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
                                 Item::Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
                                 Item::Separator(),
                                 Item::Command("Recent File", ID_FILE_MRU_FILE1, true),
                                 Item::Separator(),
                                 Item::Command("E&xit", ID_APP_EXIT)});
}

// Cut goes by T because C belongs to Copy. The main frame's menu leaves this popup out, but the
// shortcuts of its commands are still listed under IDR_MAINFRAME.
Item editMenu()
{
    return Item::Popup("&Edit", {Item::Command("&Undo\tCtrl+Z", ID_EDIT_UNDO),
                                 Item::Separator(),
                                 Item::Command("Cu&t\tCtrl+X", ID_EDIT_CUT),
                                 Item::Command("&Copy\tCtrl+C", ID_EDIT_COPY),
                                 Item::Command("&Paste\tCtrl+V", ID_EDIT_PASTE)});
}

// Part of all five menus, once through build and four times through documentMenu, so an item added
// here shows up in each of them.
Item viewMenu()
{
    return Item::Popup("&View", {Item::Command("&Toolbar", ID_VIEW_TOOLBAR),
                                 Item::Command("&Status Bar", ID_VIEW_STATUS_BAR)});
}

// The data view is opened by the framework's own ID_WINDOW_NEW, the three charts by the program's
// ids 32771 to 32773, so the four commands do not form one range.
Item windowMenu()
{
    return Item::Popup("&Window", {Item::Command("&New Data View", ID_WINDOW_NEW),
                                   Item::Command("New &Lines and Markers View", ID_NEW_LINES_MARKERS_VIEW),
                                   Item::Command("New Columns Vi&ew", ID_NEW_COLUMNS_VIEW),
                                   Item::Command("New Ba&rs View", ID_NEW_BARS_VIEW),
                                   Item::Separator(),
                                   Item::Command("&Cascade", ID_WINDOW_CASCADE),
                                   Item::Command("&Tile", ID_WINDOW_TILE_HORZ),
                                   Item::Command("&Arrange Icons", ID_WINDOW_ARRANGE)});
}

Item helpMenu() { return Item::Popup("&Help", {Item::Command("&About Vistrel...", ID_APP_ABOUT)}); }

// Color has id 32801, away from the width and style ids 32774 to 32779, so a range over those six
// does not cover it.
Item lineMenu()
{
    return Item::Popup("&Line", {Item::Command("C&olor", ID_LINE_COLOR),
                                 Item::Separator(),
                                 Item::Popup("W&idth", {Item::Command("T&hicker", ID_LINE_THICKER),
                                                        Item::Command("Th&inner", ID_LINE_THINNER)}),
                                 Item::Popup("S&tyle", {Item::Command("S&olid", ID_LINE_SOLID),
                                                        Item::Command("D&ash", ID_LINE_DASH),
                                                        Item::Command("D&ot", ID_LINE_DOT),
                                                        Item::Command("Da&sh-Dot", ID_LINE_DASHDOT)})});
}

// Shares the letter L with the Line popup, which is no clash because documentMenu takes only one
// of the two. Custom (32798) and Solid (32800) lie outside the runs of their neighbours, 32780 to
// 32782 and 32783 to 32788, so a range over either run misses them.
Item blockMenu()
{
    return Item::Popup("B&lock", {Item::Popup("C&olour", {Item::Command("R&ed", ID_BLOCK_RED),
                                                          Item::Command("G&reen", ID_BLOCK_GREEN),
                                                          Item::Command("B&lue", ID_BLOCK_BLUE),
                                                          Item::Separator(),
                                                          Item::Command("C&ustom", ID_BLOCK_CUSTOM)}),
                                  Item::Popup("P&attern", {Item::Command("Do&wnward", ID_PATTERN_DOWNWARD),
                                                           Item::Command("C&ross", ID_PATTERN_CROSS),
                                                           Item::Command("Cr&osshatch", ID_PATTERN_CROSSHATCH),
                                                           Item::Command("U&pward", ID_PATTERN_UPWARD),
                                                           Item::Command("Hor&izontal", ID_PATTERN_HORIZONTAL),
                                                           Item::Command("V&ertical", ID_PATTERN_VERTICAL),
                                                           Item::Command("So&lid", ID_PATTERN_SOLID)})});
}

// The menu of a document window, with its kind's own popup between View and Window.
MenuResource documentMenu(const Item* kindPopup)
{
    // The order of the calls is the order on the menu bar. Counted from 0, Window is popup 3
    // without a kind popup and 4 with one, so its place cannot be taken as fixed.
    MenuResource menu{{fileMenuOfDocument(), editMenu(), viewMenu()}};
    if (kindPopup != nullptr)
        menu.popups.push_back(*kindPopup);
    menu.popups.push_back(windowMenu());
    menu.popups.push_back(helpMenu());
    return menu;
}

CResourceSet build()
{
    CResourceSet r;
    r.menus[IDR_MAINFRAME] = MenuResource{{fileMenuOfMainFrame(), viewMenu(), helpMenu()}};
    // documentMenu copies the popup it is pointed to, so these two may end with build, and the
    // column and bar menus each hold their own copy of block.
    const Item line = lineMenu();
    const Item block = blockMenu();
    r.menus[IDR_DATAVIEW] = documentMenu(nullptr);
    r.menus[IDR_LINESMARKERS] = documentMenu(&line);
    r.menus[IDR_COLUMNCHART] = documentMenu(&block);
    r.menus[IDR_BARCHART] = documentMenu(&block);

    // Undo, Cut, Copy and Paste have two keys each, of which the menu labels show only the Ctrl
    // one. The labels are separate text, so a changed shortcut has to be changed in both places.
    // F6 and Shift+F6 have no menu item at all.
    r.accelerators[IDR_MAINFRAME] = {
        {"Ctrl+N", ID_FILE_NEW},         {"Ctrl+O", ID_FILE_OPEN},        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},       {"Ctrl+Z", ID_EDIT_UNDO},        {"Ctrl+X", ID_EDIT_CUT},
        {"Ctrl+C", ID_EDIT_COPY},        {"Ctrl+V", ID_EDIT_PASTE},       {"Alt+Backspace", ID_EDIT_UNDO},
        {"Shift+Del", ID_EDIT_CUT},      {"Ctrl+Ins", ID_EDIT_COPY},      {"Shift+Ins", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},            {"Shift+F6", ID_PREV_PANE},
    };

    // The eleven entries are nine buttons in three groups of three, parted by two separators.
    // ID_DID_YOU_KNOW is in none of the menus, so the toolbar is its only place here.
    r.toolbars[IDR_MAINFRAME] = ToolBarResource{
        16, 16, ":/resources/toolbar/toolbar.png",
        {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
         ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT, ID_DID_YOU_KNOW}};

    // Dialogs and menus need separate tables because their numbers overlap: 130 is both
    // IDD_MODIFY_VALUE and IDR_LINESMARKERS, and 131 both IDD_ADD_VALUE and IDR_COLUMNCHART.
    r.dialogs[IDD_ABOUTBOX] = AboutDialogTemplate();
    r.dialogs[IDD_MODIFY_VALUE] = ModifyValueDialogTemplate();
    r.dialogs[IDD_ADD_VALUE] = AddValueDialogTemplate();

    // The path ends in the number itself, for example :/resources/icons/128 for IDR_MAINFRAME, so
    // renumbering an id also means renaming its icon resource.
    for (UINT id : {IDR_MAINFRAME, IDR_DATAVIEW, IDR_LINESMARKERS, IDR_COLUMNCHART, IDR_BARCHART})
        r.icons[id] = ":/resources/icons/" + std::to_string(id);

    // Line breaks part the fields of a text, and a field's place gives its meaning. A command has
    // its status bar prompt and then, in some entries, a short tooltip. The four document texts
    // follow the MFC document template order: window title (empty here, hence the leading break),
    // document name, name for File New, file filter, extension, registered type and its
    // description. For bar charts the filter is "Bar Chart (*.bc)" and the extension ".bc".
    // Dropping an empty field would shift all those after it.
    r.strings = {
        {IDR_MAINFRAME, "Vistrel"},
        {IDR_DATAVIEW, "\nData View \nData View\nData View Files (*.dv)\n.dv\nDataView.Document\nData View Document"},
        {IDR_LINESMARKERS, "\nLines And Markers View \nLines And Markers\nLines And Markers (*.lm)\n.lm\n"
                           "LinesAndMarkers.Document\nLines And Markers Document"},
        {IDR_COLUMNCHART, "\nColumn Chart View \nColumn Chart\nColumn Chart (*.cc)\n.cc\nColumnChart.Document\n"
                          "Column Chart Document"},
        {IDR_BARCHART, "\nBar Chart View \nBar Chart\nBar Chart (*.bc)\n.bc\nBarChart.Document\nBar Chart Document"},
        {AFX_IDS_APP_TITLE, "Vistrel"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_CLOSE, "Close the active document\nClose"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
        {ID_EDIT_UNDO, "Undo the last action\nUndo"},
        {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
        {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
        {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_WINDOW_NEW, "Open active document to Data view"},
        {ID_NEW_LINES_MARKERS_VIEW, "Open active document to Lines and Markers view"},
        {ID_NEW_COLUMNS_VIEW, "Open active document in Columns view"},
        {ID_NEW_BARS_VIEW, "Open active document in Bars view"},
        {ID_DID_YOU_KNOW, "Display more silly information\nMore Information"},
        {ID_LINE_COLOR, "Set the colour of the markers"},
        {ID_LINE_THICKER, "Draw graph using a thicker line"},
        {ID_LINE_THINNER, "Draw graph using a thinner line"},
        {ID_LINE_SOLID, "Draw graph using a solid line"},
        {ID_LINE_DASH, "Draw graph using a dashed line"},
        {ID_LINE_DOT, "Draw graph using a dotted line"},
        {ID_LINE_DASHDOT, "Draw graph using a dashed and dotted line"},
        {ID_BLOCK_RED, "Set fill/border colour to red"},
        {ID_BLOCK_GREEN, "Set fill/border colour to green"},
        {ID_BLOCK_BLUE, "Set fill/border colour to blue"},
        {ID_BLOCK_CUSTOM, "Set fil/border colour to a custom colour"},
        {ID_PATTERN_DOWNWARD, "Downward hatch (left to right) at 45 degrees"},
        {ID_PATTERN_CROSS, "Horizontal and vertical crosshatch"},
        {ID_PATTERN_CROSSHATCH, "Crosshatch at 45 degrees"},
        {ID_PATTERN_UPWARD, "Upward hatch (left to right) at 45 degrees"},
        {ID_PATTERN_HORIZONTAL, "Horizontal hatch"},
        {ID_PATTERN_VERTICAL, "Vertical Hatch"},
        {ID_PATTERN_SOLID, "Solid fill (No pattern)"},
        {61184, "Change the window size"},
        {61185, "Change the window position"},
        {61186, "Reduce the window to an icon"},
        {61187, "Enlarge the window to full size"},
        {61188, "Switch to the next document window"},
        {61189, "Switch to the previous document window"},
        {61190, "Close the active window and prompts to save the documents"},
        {61202, "Restore the window to normal size"},
        {61203, "Activate Task List"},
        {AFX_IDS_MDICHILD, "Activate this window"},
        {61445, "Close print preview mode\nCancel Preview"},
        {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create the window or document."},
    };
    // Has to follow the assignment above, which replaces the whole table. The File menus list only
    // the first of these ids, but the text is set for the full range, its last id included.
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_LAST; ++id)
        r.strings[id] = "Open this document";
    return r;
}

} // namespace

const CResourceSet& VistrelResources()
{
    // Built on the first call, which C++ makes safe even when threads race to it, and kept until
    // the program ends, so callers may store the address, as render/main.cpp does through
    // AfxSetResourceSet.
    static const CResourceSet resources = build();
    return resources;
}
