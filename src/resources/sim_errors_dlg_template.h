/*
 * Shows a fixed introduction, the run's name beside it and a multiline box for the messages, with
 * one button to close.
 */
#pragma once

// Dialog 146: the errors of a refused or failed calculation under the name of its run.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_SIM_ERRORS = 146;
inline constexpr int IDC_SIM_ERRORS_RUN_NAME = 1250;
inline constexpr int IDC_SIM_ERRORS_TEXT = 1212;

// The introduction ends at 122 and the name starts at 125, so they read as one line. The text
// "name" is there until the run's name is set.
inline constexpr DlgItem simErrorsDlgItems[] = {
    {IDC_STATIC, DlgClass::Static, "There are errors in your input:", 7, 7, 115, 8},
    {IDC_SIM_ERRORS_RUN_NAME, DlgClass::Static, "name", 125, 7, 164, 8},
    {IDC_SIM_ERRORS_TEXT, DlgClass::Edit, "", 7, 23, 282, 141, DlgStyle::Multiline},
    {IDOK, DlgClass::PushButton, "Close", 123, 172, 50, 14, DlgStyle::DefaultButton},
};

inline constexpr DlgTemplate simErrorsDlgTemplate{IDD_SIM_ERRORS, "Simulation Errors", 296, 196,
                                                  simErrorsDlgItems};
