// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

// Command, control and string ids that the framework itself answers or shows.
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_FILE_CLOSE = 57602;
inline constexpr UINT ID_FILE_SAVE = 57603;
inline constexpr UINT ID_FILE_SAVE_AS = 57604;
inline constexpr UINT ID_FILE_PRINT_SETUP = 57606;
inline constexpr UINT ID_FILE_PRINT = 57607;
inline constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr UINT ID_FILE_MRU_FILE1 = 57616;
inline constexpr UINT ID_FILE_MRU_LAST = 57631;
inline constexpr UINT ID_EDIT_COPY = 57634;
inline constexpr UINT ID_EDIT_CUT = 57635;
inline constexpr UINT ID_EDIT_PASTE = 57637;
inline constexpr UINT ID_EDIT_UNDO = 57643;
inline constexpr UINT ID_WINDOW_NEW = 57648;
inline constexpr UINT ID_WINDOW_ARRANGE = 57649;
inline constexpr UINT ID_WINDOW_CASCADE = 57650;
inline constexpr UINT ID_WINDOW_TILE_HORZ = 57651;
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;
inline constexpr UINT ID_NEXT_PANE = 57680;
inline constexpr UINT ID_PREV_PANE = 57681;
inline constexpr UINT ID_VIEW_TOOLBAR = 59392;
inline constexpr UINT ID_VIEW_STATUS_BAR = 59393;
inline constexpr UINT ID_INDICATOR_CAPS = 59137;
inline constexpr UINT ID_INDICATOR_NUM = 59138;
inline constexpr UINT ID_INDICATOR_SCRL = 59139;
inline constexpr UINT ID_SEPARATOR = 0;
// The standard control bars; View > Toolbar and View > Status Bar show and hide them.
inline constexpr UINT AFX_IDW_TOOLBAR = 59392;
inline constexpr UINT AFX_IDW_STATUS_BAR = 59393;
// System menu commands of a child window and their prompt strings: the prompt of
// command SC_x is string AFX_IDS_SCx, AFX_IDS_SCFIRST + (SC_x - SC_SIZE) / 16.
inline constexpr UINT SC_SIZE = 0xF000;
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_MAXIMIZE = 0xF030;
inline constexpr UINT SC_NEXTWINDOW = 0xF040;
inline constexpr UINT SC_PREVWINDOW = 0xF050;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_RESTORE = 0xF120;
inline constexpr UINT SC_TASKLIST = 0xF130;
inline constexpr UINT AFX_IDS_SCFIRST = 61184;
inline constexpr UINT AFX_IDS_SCSIZE = 61184;
inline constexpr UINT AFX_IDS_SCMOVE = 61185;
inline constexpr UINT AFX_IDS_SCMINIMIZE = 61186;
inline constexpr UINT AFX_IDS_SCMAXIMIZE = 61187;
inline constexpr UINT AFX_IDS_SCNEXTWINDOW = 61188;
inline constexpr UINT AFX_IDS_SCPREVWINDOW = 61189;
inline constexpr UINT AFX_IDS_SCCLOSE = 61190;
inline constexpr UINT AFX_IDS_SCRESTORE = 61202;
inline constexpr UINT AFX_IDS_SCTASKLIST = 61203;
constexpr UINT AfxSystemCommandPrompt(UINT sc) { return AFX_IDS_SCFIRST + (sc - SC_SIZE) / 16; }
static_assert(AfxSystemCommandPrompt(SC_SIZE) == AFX_IDS_SCSIZE && AfxSystemCommandPrompt(SC_MOVE) == AFX_IDS_SCMOVE &&
              AfxSystemCommandPrompt(SC_MINIMIZE) == AFX_IDS_SCMINIMIZE &&
              AfxSystemCommandPrompt(SC_MAXIMIZE) == AFX_IDS_SCMAXIMIZE &&
              AfxSystemCommandPrompt(SC_NEXTWINDOW) == AFX_IDS_SCNEXTWINDOW &&
              AfxSystemCommandPrompt(SC_PREVWINDOW) == AFX_IDS_SCPREVWINDOW &&
              AfxSystemCommandPrompt(SC_CLOSE) == AFX_IDS_SCCLOSE &&
              AfxSystemCommandPrompt(SC_RESTORE) == AFX_IDS_SCRESTORE &&
              AfxSystemCommandPrompt(SC_TASKLIST) == AFX_IDS_SCTASKLIST);
// The prompt of the menu items while print preview is shown.
inline constexpr UINT AFX_IDS_PREVIEW_CLOSE = 61445;
inline constexpr UINT AFX_IDS_APP_TITLE = 57344;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr UINT AFX_IDS_MDICHILD = 61215;
inline constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 61700;
// The first command id of the Window menu's list of open windows.
inline constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
