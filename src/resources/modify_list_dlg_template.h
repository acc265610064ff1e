/*
 * Lays out two grids side by side with four transfer buttons between them, name and description
 * fields above, and list and closing buttons below. The grids are Custom items, for which the
 * template gives just an ID and a rectangle.
 */
#pragma once

// Dialog 142: a results list's name, description and houses.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_MODIFY_LIST = 142;
inline constexpr int IDC_NEW_LIST = 1002;
inline constexpr int IDC_LIST_DESCRIPTION = 1066;
// The library forms use 1132 for their Delete button too; the numbers have to be distinct within
// one dialog, not across dialogs.
inline constexpr int IDC_DELETE_LIST = 1132;
inline constexpr int IDC_ADD_HOUSE = 1151;
inline constexpr int IDC_ADD_ALL_HOUSES = 1152;
inline constexpr int IDC_REMOVE_HOUSE = 1153;
inline constexpr int IDC_REMOVE_ALL_HOUSES = 1154;
inline constexpr int IDC_LIST_NAME = 1165;
inline constexpr int IDC_AVAILABLE_GRID = 1166;
inline constexpr int IDC_LIST_GRID = 1167;

// The grids are 225 wide: the left one spans 7 to 232 and the right one 278 to 503. The buttons at
// 240 to 270 leave 8 units on either side, so a wider grid means moving the buttons as well.
inline constexpr DlgItem modifyListDlgItems[] = {
    {IDC_STATIC, DlgClass::Static, "List Name:", 7, 9, 42, 8, DlgStyle::NoWrap},
    {IDC_LIST_NAME, DlgClass::Edit, "", 52, 7, 150, 12},
    {IDC_STATIC, DlgClass::Static, "Description:", 7, 25, 42, 8, DlgStyle::NoWrap},
    {IDC_LIST_DESCRIPTION, DlgClass::Edit, "", 52, 23, 300, 12},
    {IDC_STATIC, DlgClass::Static, "Available Results", 7, 43, 100, 8, DlgStyle::NoWrap},
    {IDC_AVAILABLE_GRID, DlgClass::Custom, "", 7, 53, 225, 170},
    {IDC_ADD_HOUSE, DlgClass::PushButton, ">", 240, 95, 30, 14},
    {IDC_ADD_ALL_HOUSES, DlgClass::PushButton, ">>", 240, 113, 30, 14},
    {IDC_REMOVE_HOUSE, DlgClass::PushButton, "<", 240, 131, 30, 14},
    {IDC_REMOVE_ALL_HOUSES, DlgClass::PushButton, "<<", 240, 149, 30, 14},
    {IDC_STATIC, DlgClass::Static, "Results in this list", 278, 43, 100, 8, DlgStyle::NoWrap},
    {IDC_LIST_GRID, DlgClass::Custom, "", 278, 53, 225, 170},
    {IDC_NEW_LIST, DlgClass::PushButton, "Create new list", 7, 231, 70, 14},
    {IDC_DELETE_LIST, DlgClass::PushButton, "Delete this list", 82, 231, 70, 14},
    {IDOK, DlgClass::PushButton, "OK", 398, 231, 50, 14, DlgStyle::DefaultButton},
    {IDCANCEL, DlgClass::PushButton, "Cancel", 453, 231, 50, 14},
};

inline constexpr DlgTemplate modifyListDlgTemplate{IDD_MODIFY_LIST, "Results Lists", 510, 252,
                                                   modifyListDlgItems};
