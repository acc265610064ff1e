/*
 * Lays out the dialog that asks for a record's ID, with two options that matter when several
 * records are added or an ID is already taken.
 */
#pragma once

// Dialog 175: the ID of a new record.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_GET_NEW_RECORD_ID = 175;
inline constexpr int IDC_NEW_RECORD_ID = 1003;
inline constexpr int IDC_NEW_RECORD_LABEL = 1253;
inline constexpr int IDC_NEW_RECORD_AUTOINCREMENT = 1221;
inline constexpr int IDC_NEW_RECORD_OVERWRITE = 1226;

// The right-aligned label ends at 10 + 58 = 68, one unit before the ID field at 69, so moving or
// widening one means adjusting the other.
inline constexpr DlgItem getNewRecordIdItems[] = {
    {IDOK, DlgClass::PushButton, "OK", 170, 7, 50, 14, DlgStyle::DefaultButton},
    {IDCANCEL, DlgClass::PushButton, "Cancel", 170, 24, 50, 14},
    {IDC_NEW_RECORD_LABEL, DlgClass::Static, "ID for new record:", 10, 16, 58, 8,
     DlgStyle::AlignRight},
    // Wide enough for the nine digits of the largest ID.
    {IDC_NEW_RECORD_ID, DlgClass::Edit, "", 69, 14, 50, 12},
    {IDC_NEW_RECORD_AUTOINCREMENT, DlgClass::CheckBox, "Autoincrement ID for multiple records", 10,
     35, 150, 10},
    {IDC_NEW_RECORD_OVERWRITE, DlgClass::CheckBox, "Overwrite existing records", 10, 46, 150, 10},
};

// The buttons end at 170 + 50 = 220, which leaves 7 units of the width of 227.
inline constexpr DlgTemplate getNewRecordIdTemplate{IDD_GET_NEW_RECORD_ID, "Adding a record...",
                                                    227, 62, getNewRecordIdItems};
