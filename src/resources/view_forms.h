#pragma once

// The forms of the list and detail views as far as the view switching needs them: each form
// carries the button with which its view asks the main frame for another view. The house form
// (141) has its own template (input_view_template.h).

#include "platform/dialog_template.h"

inline constexpr int IDC_LIST_VIEW = 1163;
inline constexpr int IDC_LIBRARY_DETAILED_VIEW = 1162;
inline constexpr int IDC_HOUSE_DETAILED_VIEW = 1164;
inline constexpr int IDC_GOTO_FIND = 1134;

inline constexpr DlgItem listViewItems[] = {
    {IDC_LIST_VIEW, DlgClass::PushButton, "&List View", 7, 7, 50, 14},
};
inline constexpr DlgItem libraryListItems[] = {
    {IDC_LIBRARY_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 7, 7, 60, 14},
};
inline constexpr DlgItem houseListItems[] = {
    {IDC_HOUSE_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 7, 7, 60, 14},
};

inline constexpr DlgTemplate inputResultsViewForm{114, "", 400, 250, houseListItems};
inline constexpr DlgTemplate locationsViewForm{104, "", 400, 250, libraryListItems};
inline constexpr DlgTemplate packagesViewForm{223, "", 400, 250, libraryListItems};
inline constexpr DlgTemplate windowsViewForm{228, "", 400, 250, libraryListItems};
inline constexpr DlgTemplate electricRatesViewForm{224, "", 400, 250, libraryListItems};
inline constexpr DlgTemplate gasRatesViewForm{226, "", 400, 250, libraryListItems};
inline constexpr DlgTemplate locationsDetailViewForm{110, "", 400, 250, listViewItems};
inline constexpr DlgTemplate packagesDetailViewForm{116, "", 400, 250, listViewItems};
inline constexpr DlgTemplate windowDetailViewForm{229, "", 400, 250, listViewItems};
inline constexpr DlgTemplate electricRatesDetailViewForm{225, "", 400, 250, listViewItems};
inline constexpr DlgTemplate gasRatesDetailViewForm{227, "", 400, 250, listViewItems};
