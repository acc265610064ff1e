/*
 * Describes the About box as constant data: a table of controls, each with its ID, class, starting
 * text, place and size, and a template that joins the table to the dialog's number, title and
 * size. The version and compile date start with placeholder texts and have IDs of their own, by
 * which they can be found and filled.
 */
#pragma once

// Dialog 100: the About box.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDC_COMPILE_DATE = 1129;
inline constexpr int IDC_VERSION_TEXT = 1241;

// The icon label must stay first: it shares IDC_STATIC with other labels, so only its position,
// aboutDlgIconItem, tells it apart.
inline constexpr DlgItem aboutDlgItems[] = {
    // The program's icon (resource 128) is set on this label when the box opens.
    {IDC_STATIC, DlgClass::Static, "", 11, 17, 20, 20},
    {IDC_VERSION_TEXT, DlgClass::Static, "version text here", 40, 10, 119, 8},
    {IDC_STATIC, DlgClass::Static,
     "DomVik estimates how the windows of a single-family house change its annual heating and "
     "cooling energy, its peak heating and cooling loads and its energy cost, in IP or SI "
     "units.",
     40, 25, 220, 55},
    {IDC_STATIC, DlgClass::Static, "Calculations by the DOE-2 building energy simulation programs.",
     40, 87, 220, 8},
    {IDC_STATIC, DlgClass::Static, "Compile Date:  ", 40, 96, 46, 8},
    {IDC_COMPILE_DATE, DlgClass::Static, "dynamic text", 88, 96, 48, 8},
    {IDC_STATIC, DlgClass::Static, "KOVA\nSoftware for building energy analysis\nwww.kova.example",
     40, 113, 185, 32},
    {IDC_STATIC, DlgClass::Static,
     "The results are estimates for comparing windows with each other. The energy a real house "
     "uses also depends on its weather, its occupants and the way it is built.",
     40, 155, 220, 32},
    {IDOK, DlgClass::PushButton, "OK", 120, 202, 32, 14, DlgStyle::DefaultButton},
};

// The position of the icon label among the items.
inline constexpr int aboutDlgIconItem = 0;

// The height of 226 leaves 10 units below the OK button, which ends at 202 + 14 = 216.
inline constexpr DlgTemplate aboutDlgTemplate{IDD_ABOUTBOX, "About DomVik", 274, 226,
                                              aboutDlgItems};
