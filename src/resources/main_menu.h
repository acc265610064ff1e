/*
 * Defines the main window's menus, shortcut keys and tool bar as compile-time tables. The item
 * arrays come first, mainMenu then gathers them into titled popups, and the accelerators and tool
 * bar follow as tables of their own. What joins them is the command ID: ID_EDIT_COPY stands in the
 * Edit menu, under two keys and on a tool-bar button. A shortcut shown in a menu text does not
 * define the key, so a changed shortcut needs an edit both there and in mainAccelerators.
 */
#pragma once

// Menu bar and accelerator keys of the main window (resource 129), and its tool bar
// (resource 128).

#include "resources/command_ids.h"

#include <QKeySequence>
#include <span>

// A menu item; a null text is a separator. The text after a tab shows the shortcut.
struct MenuItem {
    // Separators carry the ID 0, so a reader of these items has to test for a null text before it
    // uses either the string or the ID.
    const char* text;
    int id;
};

// The span does not own its items; it points at one of the arrays below, which have static storage
// and so outlive the popup.
struct MenuPopup {
    const char* title;
    std::span<const MenuItem> items;
};

inline constexpr MenuItem fileMenu[] = {
    {"&Close", ID_FILE_CLOSE},
    {"&Open", ID_FILE_OPEN},
    {"Save &As...", ID_FILE_SAVE_AS},
    {nullptr, 0},
    {"&Print...\tCtrl+P", ID_FILE_PRINT},
    {"P&rint Setup...", ID_FILE_PRINT_SETUP},
    {"Print Pre&view", ID_FILE_PRINT_PREVIEW},
    {nullptr, 0},
    {"Report", ID_REPORT},
    {nullptr, 0},
    {"Recent File", ID_FILE_MRU_FILE1},
    {nullptr, 0},
    {"E&xit", ID_APP_EXIT},
};

inline constexpr MenuItem editMenu[] = {
    {"&Undo\tCtrl+Z", ID_EDIT_UNDO},   {nullptr, 0},
    {"Cu&t\tCtrl+X", ID_EDIT_CUT},     {"&Copy\tCtrl+C", ID_EDIT_COPY},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE},
};

inline constexpr MenuItem recordMenu[] = {
    {"&First Record", ID_RECORD_FIRST},
    {"&Previous Record", ID_RECORD_PREV},
    {"&Next Record", ID_RECORD_NEXT},
    {"&Last Record", ID_RECORD_LAST},
    {nullptr, 0},
    {"&Save Record\tAlt-S", ID_SAVE_RECORD},
};

inline constexpr MenuItem librariesMenu[] = {
    {"&House", ID_LIBRARIES_HOUSE},         {"L&ocations", ID_LIBRARIES_LOCATIONS},
    {"&Window", ID_LIBRARIES_WINDOW},       {"&Packages", ID_LIBRARIES_PACKAGES},
    {"&Results", ID_LIBRARIES_RESULTS},     {"&Electric Rates", ID_LIBRARIES_ELECTRIC_RATES},
    {"&Gas Rates", ID_LIBRARIES_GAS_RATES},
};

inline constexpr MenuItem viewMenu[] = {
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
};

inline constexpr MenuItem windowMenu[] = {
    {"&Cascade", ID_WINDOW_CASCADE},
    {"&Tile", ID_WINDOW_TILE_HORZ},
    {"&Arrange Icons", ID_WINDOW_ARRANGE},
};

inline constexpr MenuItem optionsMenu[] = {{"&Preferences", ID_PREFERENCES}};

inline constexpr MenuItem helpMenu[] = {
    {"&Help Topics", ID_HELP_FINDER},
    {nullptr, 0},
    {"&About Domvik...", ID_APP_ABOUT},
};

inline constexpr MenuPopup mainMenu[] = {
    {"&File", fileMenu},           {"&Edit", editMenu}, {"&Record", recordMenu},
    {"&Libraries", librariesMenu}, {"&View", viewMenu}, {"&Window", windowMenu},
    {"&Options", optionsMenu},     {"&Help", helpMenu},
};

// Several entries may give the same ID, which is how one command gets a second key.
struct Accelerator {
    QKeyCombination key;
    int id;
};

// Ctrl+C and Ctrl+Insert both give ID_EDIT_COPY. A key can be listed without a menu item: Ctrl+N
// gives ID_FILE_NEW, which no popup above holds.
inline constexpr Accelerator mainAccelerators[] = {
    {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},  {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
    {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},   {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE}, {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
    {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},  {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
    {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},   {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
    {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT}, {Qt::ALT | Qt::Key_S, ID_SAVE_RECORD},
};

// Tool-bar buttons left to right; 0 is a gap. Button images come in this order from
// ToolBarImage (program_images.h).
inline constexpr int mainToolBar[] = {
    ID_FILE_OPEN,
    0,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    0,
    ID_RECORD_FIRST,
    ID_RECORD_PREV,
    ID_RECORD_NEXT,
    ID_RECORD_LAST,
    0,
    ID_APP_ABOUT,
    ID_CALCULATE_RESULTS,
    ID_CALCULATE_BY_ORIENTATION,
};
