/*
 * Builds the control tables of four equally large pages. The three window pages are put together
 * from macros that take their positions from RowY and their IDs from windowPageValueIds, so a
 * cell's place and its ID both follow from its row and column. The whole-house page is written out
 * item by item on column constants of its own. Value controls start with empty text and are
 * reached by ID when results are shown. The macros are undefined again after their last use, so
 * they do not leak into including files.
 */
#pragma once

// Dialogs 136 to 139: the four result pages of the house form. The whole-house page has a
// column each for heating, cooling and their total; the three window pages share one grid of
// values, a column per orientation and a row per quantity.

#include "platform/dialog_template.h"

#include <array>

inline constexpr int IDD_WHOLE_HOUSE_PAGE = 136;
inline constexpr int IDD_WINDOW_ENERGY_COST_PAGE = 137;
inline constexpr int IDD_WINDOW_PEAK_ENERGY_PAGE = 138;
inline constexpr int IDD_WINDOW_ANNUAL_ENERGY_PAGE = 139;

// Whole-house values.
inline constexpr int IDC_HOUSE_ANNUAL_COOLING = 1075;
// The IDs follow no pattern: annual cooling is one below annual heating, but the cooling cost is
// one below the heating cost while peak cooling is two above peak heating. Address the controls by
// name and not by arithmetic on a neighbour.
inline constexpr int IDC_HOUSE_ANNUAL_HEATING = 1076;
inline constexpr int IDC_HOUSE_TOTAL_ENERGY = 1081;
inline constexpr int IDC_HOUSE_HEATING_PER_AREA = 1054;
inline constexpr int IDC_HOUSE_COOLING_PER_AREA = 1050;
inline constexpr int IDC_HOUSE_TOTAL_PER_AREA = 1083;
inline constexpr int IDC_HOUSE_COOLING_COST = 1077;
inline constexpr int IDC_HOUSE_HEATING_COST = 1078;
inline constexpr int IDC_HOUSE_TOTAL_COST = 1079;
inline constexpr int IDC_HOUSE_PEAK_COOLING = 1189;
inline constexpr int IDC_HOUSE_PEAK_HEATING = 1187;
// This unit is part of the row caption "Annual Energy per ft2"; it is a separate control with an
// ID so that its text can be replaced without touching the caption.
inline constexpr int IDC_HOUSE_FLOOR_AREA_UNITS = 1243;
// Whole-house unit labels and the total column's caption.
inline constexpr int IDC_HOUSE_COOLING_UNITS = 1102;
inline constexpr int IDC_HOUSE_HEATING_UNITS = 1103;
inline constexpr int IDC_HOUSE_TOTAL_UNITS = 1105;
inline constexpr int IDC_HOUSE_COOLING_PER_AREA_UNITS = 1057;
inline constexpr int IDC_HOUSE_HEATING_PER_AREA_UNITS = 1060;
inline constexpr int IDC_HOUSE_TOTAL_PER_AREA_UNITS = 1062;
inline constexpr int IDC_HOUSE_PEAK_COOLING_UNITS = 1192;
inline constexpr int IDC_HOUSE_PEAK_HEATING_UNITS = 1191;
inline constexpr int IDC_HOUSE_TOTAL_CAPTION = 1235;

// The value controls of the window pages by row and orientation index (0 North ... 4 Skylight).
// Rows 1 to 4 are on every window page, row 5 (the total cost) on the cost page only.
inline constexpr std::array<std::array<int, 5>, 5> windowPageValueIds = {{
    {1080, 1082, 1084, 1085, 1086},
    {1087, 1088, 1089, 1090, 1091},
    {1092, 1093, 1094, 1095, 1096},
    {1097, 1098, 1099, 1100, 1101},
    {1109, 1104, 1106, 1107, 1108},
}};

// The unit labels of rows 1 to 4 of the annual energy and peak pages, and of rows 1 and 2 of
// the cost page.
inline constexpr std::array<int, 4> windowPageUnitIds = {1213, 1214, 1216, 1215};
// Two entries suffice, since the remaining cost rows name the dollar in their captions and have no
// unit label.
inline constexpr std::array<int, 2> costPageUnitIds = {1217, 1218};

namespace result_pages_layout {

// These boxes are static texts, so the border is what makes them look like fields; right alignment
// lines up the digits of a column.
inline constexpr unsigned value = DlgStyle::AlignRight | DlgStyle::Border | DlgStyle::NoWrap;
inline constexpr unsigned heading = DlgStyle::AlignCenter | DlgStyle::NoWrap;
// For edit controls, which have to be made read-only because the user could otherwise type over a
// result.
inline constexpr unsigned houseValue = DlgStyle::ReadOnly | DlgStyle::AlignRight;

// Rows count from 0 here and in the ID arrays, though the comments on those arrays count from 1.
// RowY(0) is 24 and RowY(4) is 88, so a value 11 high in the last row ends at 99, above the
// footnote at 120. It has to stay constexpr because the item tables are.
inline constexpr int RowY(int row) {
    return 24 + 16 * row;
}

// Expands to five items without a trailing comma, which the table supplies. The columns are 32
// wide and start 34 apart, from 120 to 256. DOMVIK_VALUE_ROW repeats these positions, so a moved
// column has to be changed in both macros.
#define DOMVIK_HEADINGS                                                                            \
    {IDC_STATIC, DlgClass::Static, "North", 120, 8, 32, 8, heading},                               \
        {IDC_STATIC, DlgClass::Static, "East", 154, 8, 32, 8, heading},                            \
        {IDC_STATIC, DlgClass::Static, "South", 188, 8, 32, 8, heading},                           \
        {IDC_STATIC, DlgClass::Static, "West", 222, 8, 32, 8, heading}, {                          \
        IDC_STATIC, DlgClass::Static, "Skylight", 256, 8, 32, 8, heading                           \
    }

// Expands to six items, the caption and one value per orientation. Row 2 under South, for example,
// takes windowPageValueIds[2][2], which is 1094, and stands at (188, 56). The caption sits one
// unit lower than the boxes to bring its text level with theirs. Since the tables are constexpr, a
// row past the end of the ID array fails to compile.
#define DOMVIK_VALUE_ROW(row, caption)                                                             \
    {IDC_STATIC, DlgClass::Static, caption, 8, RowY(row) + 1, 108, 8, DlgStyle::NoWrap},           \
        {windowPageValueIds[row][0], DlgClass::Static, "", 120, RowY(row), 32, 11, value},         \
        {windowPageValueIds[row][1], DlgClass::Static, "", 154, RowY(row), 32, 11, value},         \
        {windowPageValueIds[row][2], DlgClass::Static, "", 188, RowY(row), 32, 11, value},         \
        {windowPageValueIds[row][3], DlgClass::Static, "", 222, RowY(row), 32, 11, value}, {       \
        windowPageValueIds[row][4], DlgClass::Static, "", 256, RowY(row), 32, 11, value            \
    }

// The label starts 4 units right of the Skylight column, which ends at 288, and reaches 367 on a
// page 371 wide. The ID is passed as a number and has to agree with the unit ID arrays above.
#define DOMVIK_UNIT(id, row, text)                                                                 \
    { id, DlgClass::Static, text, 292, RowY(row) + 1, 75, 8, DlgStyle::NoWrap }

// Explains the asterisk in the captions of the rows given per area.
#define DOMVIK_FOOTNOTE                                                                            \
    { IDC_STATIC, DlgClass::Static, "*Per unit area of window", 8, 120, 150, 8 }

// Row 2 has unit label 1216 and row 3 has 1215; windowPageUnitIds lists them in that same order,
// by row and not by number.
inline constexpr DlgItem annualEnergyItems[] = {
    DOMVIK_HEADINGS,
    DOMVIK_VALUE_ROW(0, "Cooling intensity*"),
    DOMVIK_UNIT(1213, 0, "units"),
    DOMVIK_VALUE_ROW(1, "Heating intensity*"),
    DOMVIK_UNIT(1214, 1, "(kBtu/ft2)"),
    DOMVIK_VALUE_ROW(2, "Cooling"),
    DOMVIK_UNIT(1216, 2, "(kWh)"),
    DOMVIK_VALUE_ROW(3, "Heating"),
    DOMVIK_UNIT(1215, 3, "(MBtu)"),
    DOMVIK_FOOTNOTE,
};

// The one page that uses the fifth ID row. The IDs of that row do not run in sequence, as North is
// 1109 and East 1104, so they have to be looked up in the array.
inline constexpr DlgItem energyCostItems[] = {
    DOMVIK_HEADINGS,
    DOMVIK_VALUE_ROW(0, "Cooling*"),
    DOMVIK_UNIT(1217, 0, "($/ft2)"),
    DOMVIK_VALUE_ROW(1, "Heating*"),
    DOMVIK_UNIT(1218, 1, "($/ft2)"),
    DOMVIK_VALUE_ROW(2, "Cooling ($)"),
    DOMVIK_VALUE_ROW(3, "Heating ($)"),
    DOMVIK_VALUE_ROW(4, "Total ($)"),
    DOMVIK_FOOTNOTE,
};

// Has the same value and unit IDs as the annual energy page, with other unit texts. This works
// because each page is a dialog of its own, and it lets code that fills one page by ID fill the
// other too.
inline constexpr DlgItem peakEnergyItems[] = {
    DOMVIK_HEADINGS,
    DOMVIK_VALUE_ROW(0, "Cooling intensity*"),
    DOMVIK_UNIT(1213, 0, "units"),
    DOMVIK_VALUE_ROW(1, "Heating intensity*"),
    DOMVIK_UNIT(1214, 1, "units"),
    DOMVIK_VALUE_ROW(2, "Cooling"),
    DOMVIK_UNIT(1216, 2, "(kW)"),
    DOMVIK_VALUE_ROW(3, "Heating"),
    DOMVIK_UNIT(1215, 3, "(kBtu/hr)"),
    DOMVIK_FOOTNOTE,
};

#undef DOMVIK_HEADINGS
#undef DOMVIK_VALUE_ROW
#undef DOMVIK_UNIT
#undef DOMVIK_FOOTNOTE

// Whole-house columns: value and unit label of heating, cooling and the total.
inline constexpr int heatingX = 100;
// Columns start 90 apart. A value of 45, a gap of 3 and a label of 40 take 88 of that, so a wider
// label or value would run into the next column. The total column ends at 368, just inside the
// page.
inline constexpr int coolingX = 190;
inline constexpr int totalX = 280;
inline constexpr int valueWidth = 45;
// An offset from the start of a column, not a position: the cooling labels stand at 190 + 48 =
// 238.
inline constexpr int unitX = valueWidth + 3;
inline constexpr int unitWidth = 40;

// Labels sit 2 units below their row so that they line up with edit boxes 12 high. The total
// caption starts 10 units early and is 20 wider than its values, which keeps it centred over them
// and leaves room for a longer text. The dollar signs stand 7 units left of their boxes, in space
// that is free because the cost row has no unit labels. The peak row has no total.
inline constexpr DlgItem wholeHouseItems[] = {
    {IDC_STATIC, DlgClass::Static, "Heating ", heatingX, 8, valueWidth, 8, heading},
    {IDC_STATIC, DlgClass::Static, "Cooling ", coolingX, 8, valueWidth, 8, heading},
    {IDC_HOUSE_TOTAL_CAPTION, DlgClass::Static, "Total", totalX - 10, 8, valueWidth + 20, 8,
     heading},

    {IDC_STATIC, DlgClass::Static, "Annual Energy Totals", 8, RowY(0) + 2, 90, 8},
    {IDC_HOUSE_ANNUAL_HEATING, DlgClass::Edit, "", heatingX, RowY(0), valueWidth, 12, houseValue},
    {IDC_HOUSE_HEATING_UNITS, DlgClass::Static, "MBtu", heatingX + unitX, RowY(0) + 2, unitWidth, 8,
     DlgStyle::NoWrap},
    {IDC_HOUSE_ANNUAL_COOLING, DlgClass::Edit, "", coolingX, RowY(0), valueWidth, 12, houseValue},
    {IDC_HOUSE_COOLING_UNITS, DlgClass::Static, "MBtu", coolingX + unitX, RowY(0) + 2, unitWidth, 8,
     DlgStyle::NoWrap},
    {IDC_HOUSE_TOTAL_ENERGY, DlgClass::Edit, "", totalX, RowY(0), valueWidth, 12, houseValue},
    {IDC_HOUSE_TOTAL_UNITS, DlgClass::Static, "MBtu", totalX + unitX, RowY(0) + 2, unitWidth, 8,
     DlgStyle::NoWrap},

    {IDC_STATIC, DlgClass::Static, "Annual Energy per ", 8, RowY(1) + 2, 64, 8, DlgStyle::NoWrap},
    {IDC_HOUSE_FLOOR_AREA_UNITS, DlgClass::Static, "ft2", 72, RowY(1) + 2, 24, 8, DlgStyle::NoWrap},
    {IDC_HOUSE_HEATING_PER_AREA, DlgClass::Edit, "", heatingX, RowY(1), valueWidth, 12, houseValue},
    {IDC_HOUSE_HEATING_PER_AREA_UNITS, DlgClass::Static, "kBtu/ft2", heatingX + unitX, RowY(1) + 2,
     unitWidth, 8, DlgStyle::NoWrap},
    {IDC_HOUSE_COOLING_PER_AREA, DlgClass::Edit, "", coolingX, RowY(1), valueWidth, 12, houseValue},
    {IDC_HOUSE_COOLING_PER_AREA_UNITS, DlgClass::Static, "kBtu/ft2", coolingX + unitX, RowY(1) + 2,
     unitWidth, 8, DlgStyle::NoWrap},
    {IDC_HOUSE_TOTAL_PER_AREA, DlgClass::Edit, "", totalX, RowY(1), valueWidth, 12, houseValue},
    {IDC_HOUSE_TOTAL_PER_AREA_UNITS, DlgClass::Static, "kBtu/ft2", totalX + unitX, RowY(1) + 2,
     unitWidth, 8, DlgStyle::NoWrap},

    {IDC_STATIC, DlgClass::Static, "Peak", 8, RowY(2) + 2, 90, 8},
    {IDC_HOUSE_PEAK_HEATING, DlgClass::Edit, "", heatingX, RowY(2), valueWidth, 12,
     DlgStyle::ReadOnly},
    {IDC_HOUSE_PEAK_HEATING_UNITS, DlgClass::Static, "kBtu/hr", heatingX + unitX, RowY(2) + 2,
     unitWidth, 8, DlgStyle::NoWrap},
    {IDC_HOUSE_PEAK_COOLING, DlgClass::Edit, "", coolingX, RowY(2), valueWidth, 12,
     DlgStyle::ReadOnly},
    {IDC_HOUSE_PEAK_COOLING_UNITS, DlgClass::Static, "kBtu/hr", coolingX + unitX, RowY(2) + 2,
     unitWidth, 8, DlgStyle::NoWrap},

    {IDC_STATIC, DlgClass::Static, "Cost", 8, RowY(3) + 2, 90, 8},
    {IDC_STATIC, DlgClass::Static, "$", heatingX - 7, RowY(3) + 2, 6, 8},
    {IDC_HOUSE_HEATING_COST, DlgClass::Edit, "", heatingX, RowY(3), valueWidth, 12, houseValue},
    {IDC_STATIC, DlgClass::Static, "$", coolingX - 7, RowY(3) + 2, 6, 8},
    {IDC_HOUSE_COOLING_COST, DlgClass::Edit, "", coolingX, RowY(3), valueWidth, 12, houseValue},
    {IDC_STATIC, DlgClass::Static, "$", totalX - 7, RowY(3) + 2, 6, 8},
    {IDC_HOUSE_TOTAL_COST, DlgClass::Edit, "", totalX, RowY(3), valueWidth, 12, houseValue},
};

} // namespace result_pages_layout

// The four templates share the size 371 by 139, so one page can take the place of another without
// a new layout.
inline constexpr DlgTemplate wholeHousePageTemplate{IDD_WHOLE_HOUSE_PAGE, "Whole House", 371, 139,
                                                    result_pages_layout::wholeHouseItems};
inline constexpr DlgTemplate windowAnnualEnergyPageTemplate{IDD_WINDOW_ANNUAL_ENERGY_PAGE,
                                                            "Window Annual Energy", 371, 139,
                                                            result_pages_layout::annualEnergyItems};
inline constexpr DlgTemplate windowEnergyCostPageTemplate{IDD_WINDOW_ENERGY_COST_PAGE,
                                                          "Window Energy Cost", 371, 139,
                                                          result_pages_layout::energyCostItems};
inline constexpr DlgTemplate windowPeakEnergyPageTemplate{IDD_WINDOW_PEAK_ENERGY_PAGE,
                                                          "Window Peak Energy", 371, 139,
                                                          result_pages_layout::peakEnergyItems};
