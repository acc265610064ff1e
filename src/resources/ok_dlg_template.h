/*
 * Places the OK button to the right of a text area that starts empty, so the message has to be set
 * when the box is shown.
 */
#pragma once

// Dialog 173: the information box with one OK button.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_OK_DLG = 173;
inline constexpr int IDC_OK_DLG_TEXT = 1253;

inline constexpr DlgItem okDlgItems[] = {
    {IDOK, DlgClass::PushButton, "OK", 174, 7, 50, 14, DlgStyle::DefaultButton},
    {IDC_OK_DLG_TEXT, DlgClass::Static, "", 7, 7, 156, 81},
};

inline constexpr DlgTemplate okDlgTemplate{IDD_OK_DLG, "Information", 231, 95, okDlgItems};
