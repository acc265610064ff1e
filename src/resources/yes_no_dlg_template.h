/*
 * Lays out a question box as constant data: the text on the left and four stacked buttons on the
 * right. Yes carries IDOK, so code that handles the answer must test for that id.
 */
#pragma once

// Dialog 174: the question box with Yes, No, Cancel and "Yes to All".

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_YES_NO_DLG = 174;
inline constexpr int IDC_YES_NO_NO = 3;
inline constexpr int IDC_YES_NO_YES_TO_ALL = 4;
inline constexpr int IDC_YES_NO_TEXT = 1253;

// The text ends at 7 + 136 = 143, 9 units before the buttons at 152.
inline constexpr DlgItem yesNoDlgItems[] = {
    {IDOK, DlgClass::PushButton, "&Yes", 152, 7, 50, 14, DlgStyle::DefaultButton},
    {IDC_YES_NO_NO, DlgClass::PushButton, "&No", 152, 23, 50, 14},
    {IDCANCEL, DlgClass::PushButton, "&Cancel", 152, 38, 50, 14},
    {IDC_YES_NO_YES_TO_ALL, DlgClass::PushButton, "Yes to &All", 152, 54, 50, 14},
    {IDC_YES_NO_TEXT, DlgClass::Static, "", 7, 7, 136, 81},
};

inline constexpr DlgTemplate yesNoDlgTemplate{IDD_YES_NO_DLG, "", 209, 95, yesNoDlgItems};
