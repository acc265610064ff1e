#pragma once

// Dialog 145, the companion window database to import from, and dialog 132, the windows of such
// a database to pick from (also the house form's window picker).

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDC_BROWSE_WINDOW_DB = 1139;
inline constexpr int IDC_IMPORT_DATABASE = 1203;
inline constexpr int IDC_WINDOW_DB_GRID = 1185;

inline constexpr DlgItem importDlgItems[] = {
    {IDC_STATIC, DlgClass::Static, "Database:", 7, 10, 40, 8},
    {IDC_IMPORT_DATABASE, DlgClass::Edit, "", 50, 7, 190, 14},
    {IDC_BROWSE_WINDOW_DB, DlgClass::PushButton, "Browse", 245, 7, 40, 14},
    {IDOK, DlgClass::PushButton, "OK", 180, 30, 50, 14, DlgStyle::DefaultButton},
    {IDCANCEL, DlgClass::PushButton, "Cancel", 235, 30, 50, 14},
};
inline constexpr DlgTemplate importDlgTemplate{145, "Import database", 292, 51, importDlgItems};

inline constexpr DlgItem windowsListItems[] = {
    {IDC_BROWSE_WINDOW_DB, DlgClass::PushButton, "&Browse for Windows Database", 7, 7, 110, 14},
    {IDC_WINDOW_DB_GRID, DlgClass::Custom, "", 7, 26, 500, 200},
    {IDOK, DlgClass::PushButton, "OK", 402, 232, 50, 14, DlgStyle::DefaultButton},
    {IDCANCEL, DlgClass::PushButton, "Cancel", 457, 232, 50, 14},
};
inline constexpr DlgTemplate windowsListTemplate{132, "Windows List", 514, 253, windowsListItems};
