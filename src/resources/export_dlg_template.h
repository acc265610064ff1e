/*
 * Lays out the export dialog as a constant table of controls and the template that holds it. The
 * path field is read-only, so a file is chosen with the Browse button and not typed, and the
 * format can only be picked from its list.
 */
#pragma once

// Dialog 222: the file, format and options of a results export.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_EXPORT = 222;
// These IDs tie the table's rows to the code that handles the dialog; plain labels share
// IDC_STATIC.
inline constexpr int IDC_EXPORT_BROWSE = 192;
inline constexpr int IDC_EXPORT_PATH = 194;
inline constexpr int IDC_EXPORT_FORMAT = 373;
inline constexpr int IDC_EXPORT_INCLUDE_NAMES = 374;
inline constexpr int IDC_EXPORT_APPEND = 375;

inline constexpr DlgItem exportDlgItems[] = {
    {IDC_STATIC, DlgClass::Static, "Export Filename", 7, 9, 55, 8, DlgStyle::NoWrap},
    {IDC_EXPORT_PATH, DlgClass::Edit, "", 65, 7, 180, 12, DlgStyle::ReadOnly},
    {IDC_EXPORT_BROWSE, DlgClass::PushButton, "Browse...", 250, 6, 50, 14},
    {IDC_STATIC, DlgClass::Static, "Format", 7, 27, 55, 8, DlgStyle::NoWrap},
    {IDC_EXPORT_FORMAT, DlgClass::ComboBox, "", 65, 25, 90, 60, DlgStyle::DropDownList},
    {IDC_EXPORT_APPEND, DlgClass::CheckBox, "Append to existing file", 65, 44, 130, 10},
    {IDC_EXPORT_INCLUDE_NAMES, DlgClass::CheckBox, "Include column names", 65, 57, 130, 10},
    {IDOK, DlgClass::PushButton, "OK", 195, 76, 50, 14, DlgStyle::DefaultButton},
    {IDCANCEL, DlgClass::PushButton, "Cancel", 250, 76, 50, 14},
};

// Cancel ends at 300 across and 90 down, which leaves a margin of 7 units on both sides.
inline constexpr DlgTemplate exportDlgTemplate{IDD_EXPORT, "File Export", 307, 97, exportDlgItems};
