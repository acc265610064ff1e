/*
 * Lays out a chart dialog whose hidden static only marks a rectangle, from 20 down to 159, clear
 * of the buttons at 176.
 */
#pragma once

// Dialog 144: a bar chart over the place of the hidden static 1161.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_BARCHART = 144;
// The results form's Bar Chart button has this number too, so it identifies a control only
// together with its dialog.
inline constexpr int IDC_BARCHART_PLACE = 1161;

inline constexpr DlgItem barchartDlgItems[] = {
    {IDOK, DlgClass::PushButton, "OK", 233, 176, 50, 14, DlgStyle::DefaultButton},
    {IDCANCEL, DlgClass::PushButton, "Cancel", 289, 176, 50, 14},
    {IDC_BARCHART_PLACE, DlgClass::Static, "Barchart", 22, 20, 307, 139, DlgStyle::Hidden},
};

inline constexpr DlgTemplate barchartDlgTemplate{IDD_BARCHART, "Barchart", 346, 197,
                                                 barchartDlgItems};
