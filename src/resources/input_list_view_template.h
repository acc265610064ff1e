/*
 * Lays out the house list as a column of buttons beside a Custom item that reserves the grid's
 * rectangle. The IDs for Detailed View and Goto/Find are not defined here but come with the
 * included headers.
 */
#pragma once

// Form 143: the house list. The grid takes over the placeholder and grows with the view.

#include "platform/dialog_template.h"
#include "resources/view_forms.h"

inline constexpr int IDD_INPUT_LIST_VIEW = 143;
// The results form gives its grid the same number, so look it up within the right form.
inline constexpr int IDC_HOUSE_GRID = 1155;
inline constexpr int IDC_HOUSE_COPY = 1131;
inline constexpr int IDC_HOUSE_DELETE = 1132;

inline constexpr DlgItem inputListViewItems[] = {
    {IDC_HOUSE_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 25, 16, 50, 14},
    {IDC_HOUSE_COPY, DlgClass::PushButton, "&Copy", 25, 59, 50, 14},
    {IDC_HOUSE_DELETE, DlgClass::PushButton, "&Delete", 25, 77, 50, 14},
    {IDC_GOTO_FIND, DlgClass::PushButton, "&Goto/Find", 25, 95, 50, 14},
    {IDC_HOUSE_GRID, DlgClass::Custom, "", 87, 16, 413, 275, DlgStyle::Border},
};

// The title is empty because this is a form inside a view, not a dialog with a caption.
inline constexpr DlgTemplate inputListViewForm{IDD_INPUT_LIST_VIEW, "", 516, 298,
                                               inputListViewItems};
