/*
 * Lays out one row of controls along the top, with the list choice and the buttons, and below it a
 * Custom item that reserves the place of the grid.
 */
#pragma once

// Form 114: the results of all houses or of one results list, in one grid.

#include "platform/dialog_template.h"
#include "resources/view_forms.h"

inline constexpr int IDC_RESULTS_GRID = 1155;
// The list is sorted, so an entry's position need not be the order in which it was added; identify
// entries by more than the order of filling.
inline constexpr int IDC_RESULTS_LIST_NAME = 1156;
inline constexpr int IDC_MODIFY_LIST = 1157;
inline constexpr int IDC_EXPORT_RESULTS = 1158;
inline constexpr int IDC_BAR_CHART = 1161;
inline constexpr int IDC_LIST_NAME_LABEL = 1183;

inline constexpr DlgItem inputResultsViewItems[] = {
    {IDC_LIST_NAME_LABEL, DlgClass::Static, "List Name:", 7, 10, 38, 8, DlgStyle::NoWrap},
    {IDC_RESULTS_LIST_NAME, DlgClass::ComboBox, "", 47, 7, 130, 100,
     DlgStyle::DropDownList | DlgStyle::Sorted},
    {IDC_MODIFY_LIST, DlgClass::PushButton, "&Modify List", 184, 7, 55, 14},
    {IDC_HOUSE_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 246, 7, 60, 14},
    {IDC_EXPORT_RESULTS, DlgClass::PushButton, "&Export", 313, 7, 50, 14},
    {IDC_BAR_CHART, DlgClass::PushButton, "&Bar Chart", 370, 7, 50, 14},
    {IDC_RESULTS_GRID, DlgClass::Custom, "", 7, 28, 386, 215},
};

// The form's number stands here as a plain 114, with no named constant as in the other templates.
inline constexpr DlgTemplate inputResultsViewForm{114, "", 427, 250, inputResultsViewItems};
