/*
 * Gives each command one number, whichever of the menu, tool bar or keys it is issued from. The
 * groups follow the menus, but the numbers do not: each must therefore be unique across the whole
 * list, not just within its group.
 */
#pragma once

// The command IDs of the menu bar, the tool bar and the accelerator keys.

// File
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
// The file commands have gaps in their numbers, so they cannot be walked as a range.
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
// Recent file n, counted from 0, has the number 57616 + n, so the third is 57618; 57617 to 57619
// have no names here and must stay free.
inline constexpr int ID_FILE_MRU_FILE1 = 57616; // to 57619 for the four recent files
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_REPORT = 32785;

// Edit
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;

// Record
inline constexpr int ID_RECORD_FIRST = 59648;
inline constexpr int ID_RECORD_LAST = 59649;
// The numbers run first, last, next, previous, so an offset from ID_RECORD_FIRST must follow that
// order.
inline constexpr int ID_RECORD_NEXT = 59650;
inline constexpr int ID_RECORD_PREV = 59651;
inline constexpr int ID_SAVE_RECORD = 32780;

// Libraries
inline constexpr int ID_LIBRARIES_LOCATIONS = 32775;
inline constexpr int ID_LIBRARIES_PACKAGES = 32776;
inline constexpr int ID_LIBRARIES_HOUSE = 32778;
inline constexpr int ID_LIBRARIES_RESULTS = 32779;
inline constexpr int ID_LIBRARIES_ELECTRIC_RATES = 32781;
inline constexpr int ID_LIBRARIES_GAS_RATES = 32782;
inline constexpr int ID_LIBRARIES_WINDOW = 32783;

// View, Window, Options, Help
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_WINDOW_ARRANGE = 57649;
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE_HORZ = 57651;
inline constexpr int ID_PREFERENCES = 32772;
inline constexpr int ID_HELP_FINDER = 57667;
inline constexpr int ID_APP_ABOUT = 57664;

// Calculation (tool bar)
inline constexpr int ID_CALCULATE_RESULTS = 32773;
inline constexpr int ID_CALCULATE_BY_ORIENTATION = 32774;
