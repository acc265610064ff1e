/*
 * Defines the list form and the detail form of the electric rates, gas rates, locations, windows
 * and packages. A list form has a column of command buttons beside a grid, and its Detailed View
 * button has a counterpart in the List View button of the detail form. Commands that the forms
 * share have the same ID on each of them, so common view code can serve them all, while each grid
 * has an ID of its own. Captions use the shared IDC_STATIC and cannot be told apart by ID.
 */
#pragma once

// The forms of the library list and detail views. The house form (141), the house list (143)
// and the results view (114) have their own templates.

#include "platform/dialog_template.h"

// The button on the detail forms; the list forms have IDC_LIBRARY_DETAILED_VIEW in its place.
inline constexpr int IDC_LIST_VIEW = 1163;
inline constexpr int IDC_LIBRARY_DETAILED_VIEW = 1162;
inline constexpr int IDC_HOUSE_DETAILED_VIEW = 1164;
inline constexpr int IDC_GOTO_FIND = 1134;

// The library lists' record buttons.
inline constexpr int IDC_LIBRARY_COPY = 1131;
// Also the number of the delete button in the results lists dialog, which is a separate window.
inline constexpr int IDC_LIBRARY_DELETE = 1132;
// The record's ID, read-only, on every library detail form.
inline constexpr int IDC_RECORD_ID = 1135;

// The rate lists and their detail forms.
inline constexpr int IDC_ELECTRIC_RATES_GRID = 1180;
inline constexpr int IDC_GAS_RATES_GRID = 1181;
// Serves both rate forms, while their cost fields have separate IDs. The window and package names
// below use 1169 as well, so this number does not tell which library a form belongs to.
inline constexpr int IDC_RATE_NAME = 1169;
inline constexpr int IDC_ELECTRIC_RATE_COST = 1006;
inline constexpr int IDC_GAS_RATE_COST = 1008;

// The buttons stand at 25 with a width of 50, and the grid starts at 87. The other list forms
// repeat these button positions, so a change here should be made there too if the views are to
// stay alike.
inline constexpr DlgItem electricRatesViewItems[] = {
    {IDC_LIBRARY_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 25, 16, 50, 14},
    {IDC_LIBRARY_COPY, DlgClass::PushButton, "&Copy", 25, 59, 50, 14},
    {IDC_LIBRARY_DELETE, DlgClass::PushButton, "&Delete", 25, 77, 50, 14},
    {IDC_GOTO_FIND, DlgClass::PushButton, "&Goto/Find", 25, 95, 50, 14},
    {IDC_ELECTRIC_RATES_GRID, DlgClass::Custom, "", 87, 16, 348, 291},
};
inline constexpr DlgTemplate electricRatesViewForm{224, "", 491, 314, electricRatesViewItems};

// Differs from the electric list in the grid's ID and size: it ends at 445 by 312 on a form of 466
// by 319.
inline constexpr DlgItem gasRatesViewItems[] = {
    {IDC_LIBRARY_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 25, 16, 50, 14},
    {IDC_LIBRARY_COPY, DlgClass::PushButton, "&Copy", 25, 59, 50, 14},
    {IDC_LIBRARY_DELETE, DlgClass::PushButton, "&Delete", 25, 77, 50, 14},
    {IDC_GOTO_FIND, DlgClass::PushButton, "&Goto/Find", 25, 95, 50, 14},
    {IDC_GAS_RATES_GRID, DlgClass::Custom, "", 87, 16, 358, 296},
};
inline constexpr DlgTemplate gasRatesViewForm{226, "", 466, 319, gasRatesViewItems};

// Captions stand about 3 units below the top of their field, which centres 8-unit text on a box 14
// high. The ID can be read but not typed.
inline constexpr DlgItem electricRatesDetailItems[] = {
    {IDC_LIST_VIEW, DlgClass::PushButton, "&List View", 13, 14, 50, 14},
    {IDC_STATIC, DlgClass::Static, "ID #:", 110, 17, 17, 8},
    {IDC_RECORD_ID, DlgClass::Edit, "", 134, 14, 40, 14, DlgStyle::ReadOnly},
    {IDC_STATIC, DlgClass::Static, "Rate Name", 90, 35, 37, 8},
    {IDC_RATE_NAME, DlgClass::Edit, "", 134, 32, 81, 14},
    {IDC_STATIC, DlgClass::Static, "Electric Cost", 87, 52, 40, 8},
    {IDC_ELECTRIC_RATE_COST, DlgClass::Edit, "", 134, 49, 40, 14},
    {IDC_STATIC, DlgClass::Static, "$/kWh", 175, 51, 24, 8},
};
inline constexpr DlgTemplate electricRatesDetailViewForm{225, "", 222, 114,
                                                         electricRatesDetailItems};

// The same form for gas, priced per therm where the electric one is priced per kWh. The two units
// are plain captions under IDC_STATIC, so they are fixed texts.
inline constexpr DlgItem gasRatesDetailItems[] = {
    {IDC_LIST_VIEW, DlgClass::PushButton, "&List View", 13, 14, 50, 14},
    {IDC_STATIC, DlgClass::Static, "ID #:", 110, 17, 17, 8},
    {IDC_RECORD_ID, DlgClass::Edit, "", 134, 14, 40, 14, DlgStyle::ReadOnly},
    {IDC_STATIC, DlgClass::Static, "Rate Name", 90, 36, 37, 8},
    {IDC_RATE_NAME, DlgClass::Edit, "", 134, 33, 86, 14},
    {IDC_STATIC, DlgClass::Static, "Gas Cost", 97, 53, 30, 8},
    {IDC_GAS_RATE_COST, DlgClass::Edit, "", 134, 50, 40, 14},
    {IDC_STATIC, DlgClass::Static, "$/Therm", 175, 52, 28, 8},
};
inline constexpr DlgTemplate gasRatesDetailViewForm{227, "", 222, 114, gasRatesDetailItems};

// The location list and the location form.
inline constexpr int IDC_LOCATIONS_GRID = 1130;
// Labelled just "Name:" on the form.
inline constexpr int IDC_CITY_NAME = 1137;
inline constexpr int IDC_WEATHER_FILE = 1138;
inline constexpr int IDC_BROWSE_WEATHER_FILE = 1139;
// Shared by the location, window and package forms; the rate forms have no such box.
inline constexpr int IDC_PROTECTED_RECORD = 1148;
inline constexpr int IDC_CLIMATE_ZONE = 1237;
inline constexpr int IDC_EXISTING_PACKAGE = 1234;
inline constexpr int IDC_NEW_PACKAGE = 1236;
inline constexpr int IDC_DEFAULT_FOUNDATION = 1231;

// The widest grid but one: it ends at 500 on a form 516 wide. Its buttons are those of the rate
// lists.
inline constexpr DlgItem locationsViewItems[] = {
    {IDC_LIBRARY_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 25, 16, 50, 14},
    {IDC_LIBRARY_COPY, DlgClass::PushButton, "&Copy", 25, 59, 50, 14},
    {IDC_LIBRARY_DELETE, DlgClass::PushButton, "&Delete", 25, 77, 50, 14},
    {IDC_GOTO_FIND, DlgClass::PushButton, "&Goto/Find", 25, 95, 50, 14},
    {IDC_LOCATIONS_GRID, DlgClass::Custom, "", 87, 16, 413, 275},
};
inline constexpr DlgTemplate locationsViewForm{104, "", 516, 298, locationsViewItems};

// Combo boxes are given heights of 175 and 85 although the rows are about 20 apart: as is usual in
// Windows dialog templates, the height includes the opened list. The foundation box has the Sorted
// style, so an entry's position in it need not be the order in which entries were added. The other
// three are drop-down lists, which take a choice and no typed text.
inline constexpr DlgItem locationsDetailItems[] = {
    {IDC_LIST_VIEW, DlgClass::PushButton, "&List View", 13, 14, 50, 14},
    {IDC_STATIC, DlgClass::Static, "ID #:", 105, 17, 17, 8},
    {IDC_RECORD_ID, DlgClass::Edit, "", 129, 14, 40, 14, DlgStyle::ReadOnly},
    {IDC_STATIC, DlgClass::Static, "Name:", 100, 38, 22, 8},
    {IDC_CITY_NAME, DlgClass::Edit, "", 129, 35, 136, 14},
    {IDC_STATIC, DlgClass::Static, "IECC / ASHRAE Climate Zone:", 22, 59, 100, 8,
     DlgStyle::AlignRight},
    {IDC_CLIMATE_ZONE, DlgClass::ComboBox, "", 129, 57, 136, 175, DlgStyle::DropDownList},
    {IDC_STATIC, DlgClass::Static, "Existing Package:", 64, 79, 58, 8},
    {IDC_EXISTING_PACKAGE, DlgClass::ComboBox, "", 129, 77, 136, 175, DlgStyle::DropDownList},
    {IDC_STATIC, DlgClass::Static, "New Package:", 74, 99, 48, 8},
    {IDC_NEW_PACKAGE, DlgClass::ComboBox, "", 129, 96, 136, 175, DlgStyle::DropDownList},
    {IDC_STATIC, DlgClass::Static, "Default foundation:", 61, 120, 61, 8},
    {IDC_DEFAULT_FOUNDATION, DlgClass::ComboBox, "", 129, 117, 95, 85, DlgStyle::Sorted},
    {IDC_STATIC, DlgClass::Static, "Weather File Name:", 60, 139, 64, 8},
    {IDC_WEATHER_FILE, DlgClass::Edit, "", 129, 136, 196, 14},
    {IDC_BROWSE_WEATHER_FILE, DlgClass::PushButton, "Browse", 335, 136, 30, 14},
    {IDC_PROTECTED_RECORD, DlgClass::CheckBox, "Protected Record", 129, 159, 72, 10},
};
inline constexpr DlgTemplate locationsDetailViewForm{110, "", 378, 238, locationsDetailItems};

// The window list and the window form.
inline constexpr int IDC_WINDOWS_GRID = 1202;
// Stands on the window list alone.
inline constexpr int IDC_IMPORT_WINDOWS = 1136;
// The window form shows its ID here and has no IDC_RECORD_ID control, so code shared by the detail
// forms has to use this number for windows.
inline constexpr int IDC_WINDOW_ID = 1003;
// Equal to IDC_RATE_NAME and IDC_PACKAGE_NAME; the three are on different forms.
inline constexpr int IDC_WINDOW_NAME = 1169;
inline constexpr int IDC_WINDOW_TYPE = 1171;
inline constexpr int IDC_WINDOW_HEIGHT = 1174;
inline constexpr int IDC_WINDOW_WIDTH = 1176;
inline constexpr int IDC_WINDOW_AREA = 1178;
inline constexpr int IDC_WINDOW_UFACTOR = 1182;
inline constexpr int IDC_WINDOW_SHGC = 1184;
inline constexpr int IDC_WINDOW_TVIS = 1186;
inline constexpr int IDC_WINDOW_CR = 1188;
inline constexpr int IDC_WINDOW_SOURCE = 1190;
// The unit labels have IDs of their own, unlike ordinary captions, so that their texts can be
// changed at run time. The texts in the form, such as inches and square feet, are the ones it
// starts with.
inline constexpr int IDC_WINDOW_UFACTOR_UNITS = 1244;
inline constexpr int IDC_WINDOW_AREA_UNITS = 1245;
inline constexpr int IDC_WINDOW_WIDTH_UNITS = 1246;
inline constexpr int IDC_WINDOW_HEIGHT_UNITS = 1247;

// Import is set apart from the record buttons: Goto/Find ends at 109 and Import starts at 131.
inline constexpr DlgItem windowsViewItems[] = {
    {IDC_LIBRARY_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 25, 16, 50, 14},
    {IDC_LIBRARY_COPY, DlgClass::PushButton, "&Copy", 25, 59, 50, 14},
    {IDC_LIBRARY_DELETE, DlgClass::PushButton, "&Delete", 25, 77, 50, 14},
    {IDC_GOTO_FIND, DlgClass::PushButton, "&Goto/Find", 25, 95, 50, 14},
    {IDC_IMPORT_WINDOWS, DlgClass::PushButton, "&Import", 25, 131, 50, 14},
    {IDC_WINDOWS_GRID, DlgClass::Custom, "", 87, 16, 500, 291},
};
inline constexpr DlgTemplate windowsViewForm{228, "", 600, 314, windowsViewItems};

// Height and width can be typed, but the area is read-only. The type field is disabled, which also
// keeps it from taking the focus, while the read-only source can still be selected and copied. The
// fields for visible transmittance and CR exist but start hidden, and so do their captions. Those
// captions have the shared IDC_STATIC, so showing a field by its ID would not bring up its
// caption.
inline constexpr DlgItem windowDetailItems[] = {
    {IDC_LIST_VIEW, DlgClass::PushButton, "&List View", 13, 14, 50, 14},
    {IDC_STATIC, DlgClass::Static, "ID #:", 70, 17, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_ID, DlgClass::Edit, "", 134, 14, 40, 14, DlgStyle::ReadOnly},
    {IDC_STATIC, DlgClass::Static, "Name:", 70, 35, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_NAME, DlgClass::Edit, "", 134, 32, 200, 14},
    {IDC_STATIC, DlgClass::Static, "Type:", 70, 53, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_TYPE, DlgClass::Edit, "", 134, 50, 200, 14, DlgStyle::Disabled},
    {IDC_STATIC, DlgClass::Static, "Source:", 70, 71, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_SOURCE, DlgClass::Edit, "", 134, 68, 200, 14, DlgStyle::ReadOnly},
    {IDC_STATIC, DlgClass::Static, "Height:", 70, 92, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_HEIGHT, DlgClass::Edit, "", 134, 89, 60, 14},
    {IDC_WINDOW_HEIGHT_UNITS, DlgClass::Static, "inches", 198, 92, 60, 8},
    {IDC_STATIC, DlgClass::Static, "Width:", 70, 110, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_WIDTH, DlgClass::Edit, "", 134, 107, 60, 14},
    {IDC_WINDOW_WIDTH_UNITS, DlgClass::Static, "inches", 198, 110, 60, 8},
    {IDC_STATIC, DlgClass::Static, "Area:", 70, 128, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_AREA, DlgClass::Edit, "", 134, 125, 60, 14, DlgStyle::ReadOnly},
    {IDC_WINDOW_AREA_UNITS, DlgClass::Static, "square feet", 198, 128, 60, 8},
    {IDC_STATIC, DlgClass::Static, "Ufactor:", 70, 146, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_UFACTOR, DlgClass::Edit, "", 134, 143, 60, 14},
    {IDC_WINDOW_UFACTOR_UNITS, DlgClass::Static, "Btu/ft2-h-F", 198, 146, 60, 8},
    {IDC_STATIC, DlgClass::Static, "SHGC:", 70, 164, 60, 8, DlgStyle::AlignRight},
    {IDC_WINDOW_SHGC, DlgClass::Edit, "", 134, 161, 60, 14},
    {IDC_STATIC, DlgClass::Static, "Visible transmittance:", 250, 146, 80, 8,
     DlgStyle::AlignRight | DlgStyle::Hidden},
    {IDC_WINDOW_TVIS, DlgClass::Edit, "", 334, 143, 40, 14, DlgStyle::Hidden},
    {IDC_STATIC, DlgClass::Static, "CR:", 250, 164, 80, 8, DlgStyle::AlignRight | DlgStyle::Hidden},
    {IDC_WINDOW_CR, DlgClass::Edit, "", 334, 161, 40, 14, DlgStyle::Hidden},
    {IDC_PROTECTED_RECORD, DlgClass::CheckBox, "Protected", 134, 182, 60, 10},
};
inline constexpr DlgTemplate windowDetailViewForm{229, "", 381, 200, windowDetailItems};

// The package list and the package form.
inline constexpr int IDC_PACKAGES_GRID = 1168;
inline constexpr int IDC_PACKAGE_NAME = 1169;
// The package numbers interleave with those of the window form: 1170, 1172 and 1173 are here, 1171
// and 1174 there. Check both groups before taking a free-looking number in between.
inline constexpr int IDC_PACKAGE_CEIL = 1170;
inline constexpr int IDC_PACKAGE_WALL = 1172;
inline constexpr int IDC_PACKAGE_CSLAB = 1173;
inline constexpr int IDC_PACKAGE_BWALL = 1175;
inline constexpr int IDC_PACKAGE_BFLR = 1177;
inline constexpr int IDC_PACKAGE_FLR = 1179;
inline constexpr int IDC_PACKAGE_WINDOW = 1248;

// The grid is listed second here, ahead of Copy, and not last as in the other list forms. Where
// the order of items sets the tab order, Tab reaches it straight after Detailed View.
inline constexpr DlgItem packagesViewItems[] = {
    {IDC_LIBRARY_DETAILED_VIEW, DlgClass::PushButton, "&Detailed View", 25, 16, 50, 14},
    {IDC_PACKAGES_GRID, DlgClass::Custom, "", 87, 16, 275, 295},
    {IDC_LIBRARY_COPY, DlgClass::PushButton, "&Copy", 25, 59, 50, 14},
    {IDC_LIBRARY_DELETE, DlgClass::PushButton, "&Delete", 25, 77, 50, 14},
    {IDC_GOTO_FIND, DlgClass::PushButton, "&Goto/Find", 25, 95, 50, 14},
};
inline constexpr DlgTemplate packagesViewForm{223, "", 377, 326, packagesViewItems};

// One constant for all seven combo boxes of the form, so that a change of style reaches each of
// them.
inline constexpr unsigned packageComboStyle = DlgStyle::DropDownList;
// Captions are right-aligned to end at 130 and fields start at 136, so captions of different
// lengths keep the same distance from their boxes. The combo height of 100 again includes the
// opened list; the rows themselves are 18 to 20 apart. The last combo box picks a window, not a
// part of the building shell like the six above it.
inline constexpr DlgItem packagesDetailItems[] = {
    {IDC_LIST_VIEW, DlgClass::PushButton, "&List View", 27, 17, 50, 14},
    {IDC_STATIC, DlgClass::Static, "ID #:", 100, 22, 30, 8, DlgStyle::AlignRight},
    {IDC_RECORD_ID, DlgClass::Edit, "", 136, 19, 40, 14, DlgStyle::ReadOnly},
    {IDC_STATIC, DlgClass::Static, "Name:", 40, 45, 90, 8, DlgStyle::AlignRight},
    {IDC_PACKAGE_NAME, DlgClass::Edit, "", 136, 42, 139, 14},
    {IDC_STATIC, DlgClass::Static, "Ceiling:", 40, 64, 90, 8, DlgStyle::AlignRight},
    {IDC_PACKAGE_CEIL, DlgClass::ComboBox, "", 136, 62, 99, 100, packageComboStyle},
    {IDC_STATIC, DlgClass::Static, "Wall:", 40, 83, 90, 8, DlgStyle::AlignRight},
    {IDC_PACKAGE_WALL, DlgClass::ComboBox, "", 136, 81, 99, 100, packageComboStyle},
    {IDC_STATIC, DlgClass::Static, "Slab:", 40, 103, 90, 8, DlgStyle::AlignRight},
    {IDC_PACKAGE_CSLAB, DlgClass::ComboBox, "", 136, 101, 99, 100, packageComboStyle},
    {IDC_STATIC, DlgClass::Static, "Basement Wall:", 40, 123, 90, 8, DlgStyle::AlignRight},
    {IDC_PACKAGE_BWALL, DlgClass::ComboBox, "", 136, 121, 99, 100, packageComboStyle},
    {IDC_STATIC, DlgClass::Static, "Basement Floor:", 40, 143, 90, 8, DlgStyle::AlignRight},
    {IDC_PACKAGE_BFLR, DlgClass::ComboBox, "", 136, 141, 99, 100, packageComboStyle},
    {IDC_STATIC, DlgClass::Static, "Floor:", 40, 163, 90, 8, DlgStyle::AlignRight},
    {IDC_PACKAGE_FLR, DlgClass::ComboBox, "", 136, 161, 99, 100, packageComboStyle},
    {IDC_STATIC, DlgClass::Static, "Window for sizing calc:", 40, 181, 90, 8, DlgStyle::AlignRight},
    {IDC_PACKAGE_WINDOW, DlgClass::ComboBox, "", 136, 179, 99, 100, packageComboStyle},
    {IDC_PROTECTED_RECORD, DlgClass::CheckBox, "Protected Record", 136, 201, 72, 10},
};
inline constexpr DlgTemplate packagesDetailViewForm{116, "", 300, 225, packagesDetailItems};
