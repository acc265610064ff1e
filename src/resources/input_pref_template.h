/*
 * Lays out the Preferences as a constant table, each group box standing before the controls it
 * encloses. Two choices are pairs of radio buttons, and each of the two DOE-2 files has a check
 * box, a path field and a Browse button on one line.
 */
#pragma once

// Dialog 134: the Preferences.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_INPUT_PREF = 134;
// The two numbers of this pair are far apart, and 1051 is the second button, so the pair cannot be
// handled as a range of IDs.
inline constexpr int IDC_PREF_IP = 1254;
inline constexpr int IDC_PREF_SI = 1051;
// The whole Source Energy box starts disabled: its frame, this check box, the factor's label and
// its field.
inline constexpr int IDC_PREF_SOURCE_ENERGY = 1220;
inline constexpr int IDC_PREF_SITE_TO_SOURCE = 1224;
// The next number, 1014, belongs to another control on the house form; this pair is 1013 and 1015.
inline constexpr int IDC_PREF_AREA_ACTUAL = 1013;
inline constexpr int IDC_PREF_AREA_PERCENT = 1015;
inline constexpr int IDC_PREF_USE_WINDOW_DATA = 1208;
// Unlike the export path, this field and the template path are not read-only, so a path can be
// typed as well as browsed for.
inline constexpr int IDC_PREF_WINDOW_DATA_PATH = 1207;
inline constexpr int IDC_PREF_BROWSE_WINDOW_DATA = 1139;
inline constexpr int IDC_PREF_USE_CUSTOM_TEMPLATE = 1229;
inline constexpr int IDC_PREF_TEMPLATE_PATH = 1211;
inline constexpr int IDC_PREF_BROWSE_TEMPLATE = 1141;
inline constexpr int IDC_PREF_MULTICALC_PROMPT = 1239;
inline constexpr int IDC_PREF_SHOW_ENTIRE_BDL = 1240;

// DlgStyle::Group marks the first button of each radio pair. Without it on the area pair, the unit
// system and the area choice could run together into one group in which only one button can be on.
inline constexpr DlgItem inputPrefItems[] = {
    {IDC_STATIC, DlgClass::GroupBox, "Unit System", 5, 3, 95, 35},
    {IDC_PREF_IP, DlgClass::RadioButton, "IP (e.g., ft2)", 15, 14, 79, 11, DlgStyle::Group},
    {IDC_PREF_SI, DlgClass::RadioButton, "SI (e.g., m2)", 15, 24, 79, 11},
    {IDC_STATIC, DlgClass::GroupBox, "Source Energy", 5, 43, 150, 40, DlgStyle::Disabled},
    {IDC_PREF_SOURCE_ENERGY, DlgClass::CheckBox, "Show total energy as source energy", 10, 54, 129,
     10, DlgStyle::Disabled},
    {IDC_STATIC, DlgClass::Static, "Site to source conversion factor", 10, 68, 101, 8,
     DlgStyle::Disabled},
    {IDC_PREF_SITE_TO_SOURCE, DlgClass::Edit, "", 113, 66, 24, 12, DlgStyle::Disabled},
    {IDC_STATIC, DlgClass::GroupBox, "Input window area as:", 175, 48, 105, 32},
    {IDC_PREF_AREA_ACTUAL, DlgClass::RadioButton, "Actual area (ft2 or m2)", 185, 57, 90, 11,
     DlgStyle::Group},
    {IDC_PREF_AREA_PERCENT, DlgClass::RadioButton, "% of floor area", 185, 67, 79, 11},
    {IDC_STATIC, DlgClass::GroupBox, "DOE2", 5, 88, 295, 55},
    {IDC_PREF_USE_WINDOW_DATA, DlgClass::CheckBox, "Use VESTRA DOE-2 file", 10, 105, 97, 10},
    {IDC_PREF_WINDOW_DATA_PATH, DlgClass::Edit, "", 130, 103, 110, 12},
    {IDC_PREF_BROWSE_WINDOW_DATA, DlgClass::PushButton, "Browse...", 247, 102, 45, 15},
    {IDC_PREF_USE_CUSTOM_TEMPLATE, DlgClass::CheckBox, "Use custom DOE-2 template file", 10, 122,
     118, 10},
    {IDC_PREF_TEMPLATE_PATH, DlgClass::Edit, "", 130, 121, 110, 12},
    {IDC_PREF_BROWSE_TEMPLATE, DlgClass::PushButton, "Browse...", 247, 120, 45, 15},
    {IDC_PREF_MULTICALC_PROMPT, DlgClass::CheckBox,
     "Prompt before starting individual window orientation simulations", 10, 148, 270, 10},
    {IDC_PREF_SHOW_ENTIRE_BDL, DlgClass::CheckBox,
     "Display entire DOE-2 input file when errors are detected", 10, 161, 270, 10},
    {IDOK, DlgClass::PushButton, "OK", 112, 196, 32, 14, DlgStyle::DefaultButton},
    {IDCANCEL, DlgClass::PushButton, "Cancel", 157, 196, 32, 14},
};

// OK and Cancel span 112 to 189, about the middle of the width of 302.
inline constexpr DlgTemplate inputPrefTemplate{IDD_INPUT_PREF, "Preferences", 302, 226,
                                               inputPrefItems};
