/*
 * Puts a row of buttons and a check box over a large report area, a Custom item for which the
 * template gives just an ID and a rectangle.
 */
#pragma once

// Dialog 150: the report display.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_RTF_DISPLAY = 150;
inline constexpr int IDC_REPORT_PRINT = 1159;
inline constexpr int IDC_REPORT_SAVE = 3;
inline constexpr int IDC_REPORT_TEXT = 1238;
inline constexpr int IDC_WRAP_COLUMNS = 1222;

// The Close button carries IDOK and is the default. The report area begins at 25, below the
// buttons, which end at 19.
inline constexpr DlgItem rtfDisplayItems[] = {
    {IDOK, DlgClass::PushButton, "&Close", 123, 5, 50, 14, DlgStyle::DefaultButton},
    {IDC_REPORT_PRINT, DlgClass::PushButton, "&Print", 64, 5, 50, 14},
    {IDC_REPORT_SAVE, DlgClass::PushButton, "&Save", 5, 5, 50, 14},
    {IDC_REPORT_TEXT, DlgClass::Custom, "", 5, 25, 525, 335},
    {IDC_WRAP_COLUMNS, DlgClass::CheckBox, "Wrap columns", 195, 8, 75, 10},
};

inline constexpr DlgTemplate rtfDisplayTemplate{IDD_RTF_DISPLAY, "Report", 538, 366,
                                                rtfDisplayItems};
