/*
 * Builds the house form's control table at compile time. The window rows come from one table of
 * IDs, windowRows, and one macro that places the same eight controls for each orientation at the
 * height RowY gives. Code that handles the form can thus reach a row's controls by orientation
 * index, while the table here uses the very same IDs. Labels whose text may change have IDs of
 * their own; fixed ones share IDC_STATIC.
 */
#pragma once

// Form 141: the house form. House data on the left, one row of window data per orientation on
// the right, and under the window rows the "Results" box over which the result pages lie.

#include "platform/dialog_template.h"
#include "resources/view_forms.h"

#include <array>

inline constexpr int IDD_INPUT_VIEW = 141;

// House data.
inline constexpr int IDC_HOUSE_ID_LIST = 1012;
inline constexpr int IDC_HOUSE_NAME = 1206;
inline constexpr int IDC_LOCATION = 1005;
inline constexpr int IDC_HOUSE_TYPE = 1011;
inline constexpr int IDC_HVAC_TYPE = 1010;
inline constexpr int IDC_FLOOR_AREA = 1067;
// Starts as "ft2", an IP unit; the other unit labels of the form start in IP units too.
inline constexpr int IDC_FLOOR_AREA_UNITS = 1209;
inline constexpr int IDC_ENVELOPE_PACKAGE = 1014;
inline constexpr int IDC_FOUNDATION = 1009;
inline constexpr int IDC_SET_DEFAULTS = 1251;
inline constexpr int IDC_ELECTRIC_RATE_LIST = 1142;
// The price in $/kWh, next to the list of electric rates.
inline constexpr int IDC_ELECTRIC_COST = 1204;
inline constexpr int IDC_GAS_RATE_LIST = 1143;
// The price in $/Therm, next to the list of gas rates.
inline constexpr int IDC_GAS_COST = 1205;
inline constexpr int IDC_DESCRIPTION = 1066;

// Window data: the column headings' unit labels, the lock and the total area.
inline constexpr int IDC_AREA_HEADING = 1038;
inline constexpr int IDC_AREA_UNITS = 1042;
inline constexpr int IDC_UFACTOR_UNITS = 1045;
inline constexpr int IDC_AIR_LEAKAGE_UNITS = 1047;
// By its label the lock ties rows 1 to 3 to row 0; the skylight, row 4, is not part of it.
inline constexpr int IDC_WINDOW_LOCK = 1196;
// Read-only: the total is shown, not entered.
inline constexpr int IDC_TOTAL_WINDOW_AREA = 1070;
inline constexpr int IDC_TOTAL_AREA_UNITS = 1040;
// Its text in the table, "(18% of floor area)", is only a sample of what the label has room for.
inline constexpr int IDC_WINDOW_AREA_SHARE = 1252;

// Results.
inline constexpr int IDC_RESULTS_BOX = 1069;
inline constexpr int IDC_TEMPLATE_NOTE = 1242;

// Kept hidden: the companion database choice and the default button that takes Enter.
inline constexpr int IDC_SIDE_DATABASE_RADIO = 1193;
// Second of the hidden radio pair; the Group flag stands on the first, IDC_SIDE_DATABASE_RADIO.
inline constexpr int IDC_USER_INPUT_RADIO = 1194;
inline constexpr int IDC_SIDE_DATABASE_PATH = 1195;
inline constexpr int IDC_BROWSE = 1004;
inline constexpr int IDC_ON_ENTER = 1249;

// The controls of one window row.
struct WindowRowIds {
    // windowRows fills these members by position, so reordering them without reordering its
    // columns would silently swap controls: all of them are plain ints.
    int typeList;
    // The ">>" button right of the type list.
    int pickButton;
    int area;
    int uFactor;
    int shgc;
    int airLeakage;
    // Its ID does not always follow the row's others: North has 1020 to 1024 in a run, but East
    // has 1027 to 1030 and then 1025. Take IDs from windowRows and never compute them from another
    // row.
    int solarGain;
};

// The window rows by orientation index (orientationNames): 0 North, 1 East, 2 South, 3 West,
// 4 Skylight. Every five-element member of the form is indexed the same way.
inline constexpr std::array<WindowRowIds, 5> windowRows = {{
    {1016, 1197, 1020, 1021, 1022, 1023, 1024},
    {1017, 1198, 1027, 1028, 1029, 1030, 1025},
    {1018, 1199, 1034, 1035, 1036, 1037, 1026},
    {1019, 1200, 1043, 1048, 1052, 1055, 1031},
    {1032, 1201, 1058, 1063, 1065, 1068, 1033},
}};

namespace input_view_layout {

// Window row o lies at this height.
inline constexpr int RowY(int o) {
    // Rows start at 37 and are 16 apart, so the skylight row lies at 37 + 16 * 4 = 101 and its
    // 13-unit button ends at 114, just above the lock at 118. A sixth row would start at 117 and
    // run into the lock.
    return 37 + 16 * o;
}

// The usual style of the drop-down lists; Location and Envelope Package add Sorted to it, so the
// order of their entries can differ from the order of filling.
inline constexpr unsigned list = DlgStyle::DropDownList;
inline constexpr unsigned valueEdit = DlgStyle::AlignRight;
// Headings stay on one line and are centred over their columns. The unit labels are 48 wide and
// start 4 units left of a 40-unit column, which keeps the centres equal: 405 + 24 and 409 + 20 are
// both 429.
inline constexpr unsigned heading = DlgStyle::AlignCenter | DlgStyle::NoWrap;

// Expands to eight table entries: the label, set 2 units lower to line up with the text of the
// fields, and the seven controls of windowRows[o]. The last entry has no comma after it, because
// the place of use supplies it. For South, o is 2, so the type list gets the ID 1018 and lies at
// height 69. An index outside 0 to 4 does not compile, as the table is a constant expression.
#define DOMVIK_WINDOW_ROW(o, label)                                                                \
    {IDC_STATIC, DlgClass::Static, label, 220, RowY(o) + 2, 36, 8},                                \
        {windowRows[o].typeList, DlgClass::ComboBox, "", 258, RowY(o), 130, 100, list},            \
        {windowRows[o].pickButton, DlgClass::PushButton, ">>", 390, RowY(o), 16, 13},              \
        {windowRows[o].area, DlgClass::Edit, "", 409, RowY(o), 40, 12, valueEdit},                 \
        {windowRows[o].uFactor, DlgClass::Edit, "", 453, RowY(o), 40, 12, valueEdit},              \
        {windowRows[o].shgc, DlgClass::Edit, "", 497, RowY(o), 36, 12, valueEdit},                 \
        {windowRows[o].airLeakage, DlgClass::Edit, "", 537, RowY(o), 40, 12, valueEdit}, {         \
        windowRows[o].solarGain, DlgClass::ComboBox, "", 581, RowY(o), 95, 100, list               \
    }

// Each group box stands before the controls it encloses; keep to that when adding controls. The
// combo boxes of the window rows are 100 units high although the rows are only 16 apart, so their
// height is not that of the closed field.
inline constexpr DlgItem items[] = {
    {IDC_LIST_VIEW, DlgClass::PushButton, "&List View", 7, 7, 50, 14},

    {IDC_STATIC, DlgClass::GroupBox, "House Data", 7, 26, 200, 305},
    {IDC_STATIC, DlgClass::Static, "ID#", 14, 40, 66, 8},
    {IDC_HOUSE_ID_LIST, DlgClass::ComboBox, "", 82, 38, 118, 120, list},
    {IDC_STATIC, DlgClass::Static, "Name", 14, 56, 66, 8},
    {IDC_HOUSE_NAME, DlgClass::Edit, "", 82, 54, 118, 12},
    {IDC_STATIC, DlgClass::Static, "Location", 14, 72, 66, 8},
    {IDC_LOCATION, DlgClass::ComboBox, "", 82, 70, 118, 120, list | DlgStyle::Sorted},
    {IDC_STATIC, DlgClass::Static, "House Type", 14, 88, 66, 8},
    {IDC_HOUSE_TYPE, DlgClass::ComboBox, "", 82, 86, 118, 100, list},
    {IDC_STATIC, DlgClass::Static, "HVAC System Type", 14, 104, 66, 8},
    {IDC_HVAC_TYPE, DlgClass::ComboBox, "", 82, 102, 118, 100, list},
    {IDC_STATIC, DlgClass::Static, "Floor Area", 14, 120, 66, 8},
    {IDC_FLOOR_AREA, DlgClass::Edit, "", 82, 118, 50, 12},
    {IDC_FLOOR_AREA_UNITS, DlgClass::Static, "ft2", 136, 120, 30, 8},
    {IDC_STATIC, DlgClass::Static, "Envelope Package", 14, 136, 66, 8},
    {IDC_ENVELOPE_PACKAGE, DlgClass::ComboBox, "", 82, 134, 118, 120, list | DlgStyle::Sorted},
    {IDC_STATIC, DlgClass::Static, "Foundation Type", 14, 152, 66, 8},
    {IDC_FOUNDATION, DlgClass::ComboBox, "", 82, 150, 118, 100, list},
    {IDC_SET_DEFAULTS, DlgClass::PushButton, "Set to Defaults", 82, 166, 70, 14},
    {IDC_STATIC, DlgClass::GroupBox, "Electric Cost", 14, 186, 186, 31},
    {IDC_ELECTRIC_RATE_LIST, DlgClass::ComboBox, "", 20, 198, 102, 100, list},
    {IDC_ELECTRIC_COST, DlgClass::Edit, "", 126, 199, 40, 12},
    {IDC_STATIC, DlgClass::Static, "$/kWh", 170, 201, 28, 8},
    {IDC_STATIC, DlgClass::GroupBox, "Gas Cost", 14, 221, 186, 31},
    {IDC_GAS_RATE_LIST, DlgClass::ComboBox, "", 20, 233, 102, 100, list},
    {IDC_GAS_COST, DlgClass::Edit, "", 126, 234, 40, 12},
    {IDC_STATIC, DlgClass::Static, "$/Therm", 170, 236, 28, 8},
    {IDC_STATIC, DlgClass::Static, "Description", 14, 258, 66, 8},
    {IDC_DESCRIPTION, DlgClass::Edit, "", 14, 268, 186, 56, DlgStyle::Multiline},

    {IDC_STATIC, DlgClass::GroupBox, "Window Data", 214, 7, 468, 128},
    {IDC_STATIC, DlgClass::Static, "Window Type", 258, 17, 130, 8, heading},
    {IDC_AREA_HEADING, DlgClass::Static, "Area", 409, 17, 40, 8, heading},
    {IDC_AREA_UNITS, DlgClass::Static, "ft2", 405, 26, 48, 8, heading},
    {IDC_STATIC, DlgClass::Static, "U-factor", 453, 17, 40, 8, heading},
    {IDC_UFACTOR_UNITS, DlgClass::Static, "Btu/h-ft2-F", 449, 26, 48, 8, heading},
    {IDC_STATIC, DlgClass::Static, "SHGC", 497, 17, 36, 8, heading},
    {IDC_STATIC, DlgClass::Static, "Air Leakage", 535, 17, 44, 8, heading},
    {IDC_AIR_LEAKAGE_UNITS, DlgClass::Static, "cfm/ft2", 533, 26, 48, 8, heading},
    {IDC_STATIC, DlgClass::Static, "Solar Gain Reduction", 581, 17, 95, 8, heading},
    DOMVIK_WINDOW_ROW(0, "North"),
    DOMVIK_WINDOW_ROW(1, "East"),
    DOMVIK_WINDOW_ROW(2, "South"),
    DOMVIK_WINDOW_ROW(3, "West"),
    DOMVIK_WINDOW_ROW(4, "Skylight"),
    {IDC_WINDOW_LOCK, DlgClass::CheckBox, "East, South and West windows are the same type as North",
     220, 118, 220, 10},
    {IDC_STATIC, DlgClass::Static, "Total Window Area", 444, 120, 66, 8,
     DlgStyle::AlignRight | DlgStyle::NoWrap},
    {IDC_TOTAL_WINDOW_AREA, DlgClass::Edit, "", 512, 118, 40, 12,
     DlgStyle::ReadOnly | DlgStyle::AlignRight},
    {IDC_TOTAL_AREA_UNITS, DlgClass::Static, "ft2", 555, 120, 20, 8, DlgStyle::NoWrap},
    {IDC_WINDOW_AREA_SHARE, DlgClass::Static, "(18% of floor area)", 577, 120, 100, 8,
     DlgStyle::NoWrap},

    {IDC_RESULTS_BOX, DlgClass::GroupBox, "Results", 214, 142, 375, 150},
    {IDC_TEMPLATE_NOTE, DlgClass::Static,
     "*Results are based on a non-standard DOE-2 template file", 214, 308, 468, 8,
     DlgStyle::NoWrap},

    {IDC_STATIC, DlgClass::GroupBox, "", 7, 340, 200, 40, DlgStyle::Hidden},
    {IDC_STATIC, DlgClass::Static, "Window Type", 14, 350, 60, 8, DlgStyle::Hidden},
    {IDC_SIDE_DATABASE_RADIO, DlgClass::RadioButton, "V5 Database", 14, 360, 60, 10,
     DlgStyle::Group | DlgStyle::Hidden},
    {IDC_USER_INPUT_RADIO, DlgClass::RadioButton, "User Input", 80, 360, 60, 10, DlgStyle::Hidden},
    {IDC_SIDE_DATABASE_PATH, DlgClass::Edit, "", 14, 372, 120, 12, DlgStyle::Hidden},
    {IDC_BROWSE, DlgClass::PushButton, "&Browse", 140, 371, 40, 14, DlgStyle::Hidden},
    {IDC_ON_ENTER, DlgClass::PushButton, "onEnter", 150, 350, 40, 14,
     DlgStyle::DefaultButton | DlgStyle::Hidden},
};

#undef DOMVIK_WINDOW_ROW

} // namespace input_view_layout

// The Window Data box ends at 214 + 468 = 682, which leaves 7 units of the width of 689. The
// hidden controls at the bottom end at 385, within the height of 441.
inline constexpr DlgTemplate inputViewForm{IDD_INPUT_VIEW, "", 689, 441, input_view_layout::items};
