/*
 * Converts numbers and their texts between SI and inch-pound units with one factor per quantity
 * code, plus offsets for two temperature codes. The numeric conversions all end in ConvertFromSI,
 * which multiplies by the factor for IP, or ConvertToSI, which divides by it. The display forms
 * pass the current unitSystem (0 IP, 1 SI), so their results change with that setting, while the
 * IP forms pass a fixed 0. The text forms parse, convert and format again, and first test
 * unitSystem to see whether there is anything to convert.
 */
#include "app/units.h"

#include "app/app_settings.h"
#include "app/number_format.h"

#include <cmath>
#include <cstdint>

const char unitSystemNames[2][5] = {"IP", "SI"};

// Indexed by quantity code, in the same order as unitLabels. An SI value times its factor is the
// IP value: 100 mm under code 6 is 3.93701 inches. The 0 of code 0 must never be used as a
// divisor, which Converts prevents.
const float unitFactors[QUANTITY_COUNT] = {
    0.0f,        1.8f,      1.8f,      0.1761f,    2.237f,    1.0f,     0.0393701f,  0.0393701f,
    100.0f,      0.31699f,  0.06243f,  0.03468f,   0.5778f,   6.9336f,  0.32099f,    0.17833f,
    20.89f,      11.61f,    6.4475f,   0.5555556f, 10.7643f,  0.00155f, 1.8f,        5.67859f,
    0.1761f,     0.23901f,  0.13278f,  0.073769f,  0.145038f, 0.03937f, 0.19685523f, 3.41443f,
    0.09289968f, 88.09983f, 0.948333f, 0.948333f,  0.03937f,
};

// Row 0 holds the IP labels, row 1 the SI ones. A label has room for 14 characters and its
// terminator, which "Btu-in/h-ft2-F" fills completely.
const char unitLabels[2][QUANTITY_COUNT][15] = {
    {"",
     "F",
     "R",
     "Btu/h-ft2-F",
     "mph",
     " ",
     "inches",
     "\"",
     "%",
     "Btu/h-ft2",
     "lb/ft3",
     "lb/ft3-F",
     "Btu/h-ft-F",
     "Btu-in/h-ft2-F",
     "Btu/h-ft-F2",
     "Btu/h-ft-F3",
     "lb-s/ft2",
     "lb-s/ft2-F",
     "lb-s/ft2-F2",
     "1/F",
     "ft2",
     "in2",
     "F",
     "h-ft2-F/Btu",
     "Btu/h-ft2-F",
     "Btu/lb-F",
     "Btu/lb-F2",
     "Btu/lb-F3",
     "psi",
     "in.",
     "cfm/ft2",
     "kBtu/hr",
     "kWh/ft2",
     "kBtu/ft2",
     "kBtu",
     "MBtu",
     ""},
    {"",       "C",       "K",        "W/m2-C",   "m/s",   " ",     "mm",     "mm",
     "%",      "W/m2",    "kg/m3",    "kg/m3-C",  "W/m-K", "W/m-K", "W/m-K2", "W/m-K3",
     "g/m-s",  "g/m-s-K", "g/m-s-K2", "1/K",      "m2",    "mm2",   "C",      "m2-C/W",
     "W/m2-C", "kJ/kg-K", "kJ/kg-K2", "kJ/kg-K3", "kPa",   "mm",    "l/s-m2", "kW",
     "kWh/m2", "GJ/m2",   "MJ",       "GJ",       ""},
};

const float powersOfTen[11] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

namespace {

// Codes that need more than a factor in at least one system. Code 22 is also labelled F and C but
// gets no offset: 10 C becomes 18 F there and 50 F under code 1.
constexpr int TEMPERATURE = 1;
constexpr int ABSOLUTE_TEMPERATURE = 2;
constexpr int PERCENT = 8;

// Codes outside the table are treated like code 0: no conversion and no label.
bool Converts(int quantity) {
    return quantity > 0 && quantity < QUANTITY_COUNT;
}

double Factor(int quantity) {
    return static_cast<double>(unitFactors[quantity]);
}

} // namespace

double ConvertToSI(int system, double value, int quantity) {
    if (!Converts(quantity))
        return value;
    if (system == 0) {
        // The offset goes before the division, the reverse of ConvertFromSI: 212 F gives 180, then
        // 100 C.
        if (quantity == TEMPERATURE)
            value -= 32;
        else if (quantity == ABSOLUTE_TEMPERATURE)
            value += 459.67;
        return value / Factor(quantity);
    }
    if (quantity == ABSOLUTE_TEMPERATURE)
        return value + 273.15;
    // The IP branch needs no such case, because the factor of code 8 is already 100.
    if (quantity == PERCENT)
        return value / 100;
    return value;
}

namespace {

// The single-precision text conversion shared by the text operations.
double ConvertText(const std::string& text, int quantity, double (*convert)(double, int)) {
    int failed = 0;
    // Narrowed to float both before and after the conversion, although convert itself computes in
    // double.
    const float value = static_cast<float>(ParseNumber(text, &failed));
    return static_cast<float>(convert(value, quantity));
}

} // namespace

double ConvertFromSI(int system, double value, int quantity, int decimals) {
    if (Converts(quantity)) {
        if (system == 0) {
            value *= Factor(quantity);
            if (quantity == TEMPERATURE)
                value += 32;
            else if (quantity == ABSOLUTE_TEMPERATURE)
                value -= 459.6699999999;
        } else if (quantity == ABSOLUTE_TEMPERATURE) {
            // Slightly less than 273.15, so that the cut below does not lose a whole unit: 293.15
            // held as a float is about 293.149994, which gives 20.000004 and cuts to 20, where
            // 273.15 would give 19.
            value -= 273.14999;
        } else if (quantity == PERCENT) {
            value *= 100;
        }
    }
    // Even a large count of decimals narrows the result to float; only a negative one keeps the
    // full double.
    if (decimals >= 0)
        return TruncateToDecimals(static_cast<float>(value), decimals);
    return value;
}

double ToDisplayUnits(double value, int quantity, int decimals) {
    return ConvertFromSI(unitSystem, value, quantity, decimals);
}

double FromDisplayUnits(double value, int quantity) {
    return ConvertToSI(unitSystem, value, quantity);
}

double ToIPUnits(double value, int quantity) {
    return ConvertFromSI(0, value, quantity, -1);
}

double FromIPUnits(double value, int quantity) {
    return ConvertToSI(0, value, quantity);
}

double IPToDisplayUnits(double value, int quantity) {
    return unitSystem == 1 ? FromIPUnits(value, quantity) : value;
}

// Shifts the wanted decimals before the point, drops the rest through an integer and shifts back:
// 2.678 with 2 decimals goes 267.8, 267, 2.67, and -2.678 gives -2.67.
float TruncateToDecimals(float value, int decimals) {
    // A float holds fewer than ten significant digits, so more decimals than the table holds
    // cut nothing further.
    const float power = powersOfTen[decimals > 10 ? 10 : decimals > 0 ? decimals : 0];
    if (decimals > 0)
        value = value * power;
    // Values beyond the 32-bit range are integral already (and NaN stays NaN).
    if (std::fabs(value) < 2147483648.0f)
        value = static_cast<float>(static_cast<std::int32_t>(value));
    if (decimals > 0)
        value = value / power;
    return value;
}

std::string DisplayTextToIPText(std::string text, int quantity) {
    // Only code 0 skips the rewriting. With an SI display, a code outside the table keeps its
    // number but is still written with six decimals.
    if (unitSystem != 1 || quantity == 0)
        return text;
    return FormatFixed(ConvertText(text, quantity, ToIPUnits), 6);
}

std::string IPTextToDisplayText(std::string text, int quantity, int decimals) {
    // A negative precision prints as if none were given: six decimals.
    if (decimals < 0)
        decimals = 6;
    // Unlike the other text forms, this one formats even when nothing is converted: "12.5" with 2
    // decimals becomes "12.50".
    if (unitSystem != 1 || quantity == 0) {
        int failed = 0;
        return FormatFixed(static_cast<float>(ParseNumber(text, &failed)), decimals);
    }
    return FormatFixed(ConvertText(text, quantity, FromIPUnits), decimals);
}

std::string ConvertIPTextToSI(std::string text, int quantity) {
    if (unitSystem != 0 || quantity == 0)
        return text;
    return FormatFixed(ConvertText(text, quantity, FromIPUnits), 6);
}

std::string DisplayTextToSI(std::string text, int quantity) {
    if (unitSystem != 0 || quantity == 0)
        return text;
    // Past the test unitSystem is 0, so FromDisplayUnits converts from IP, just as
    // ConvertIPTextToSI does.
    return FormatFixed(ConvertText(text, quantity, FromDisplayUnits), 6);
}

const char* GetUnitLabel(int quantity, int system) {
    // Also guards the index: a flagged code such as 0x1006 would otherwise read far past the
    // table.
    if (!Converts(quantity))
        return "";
    return unitLabels[system == 0 ? 0 : 1][quantity];
}

const char* GetDisplayUnitLabel(int quantity) {
    return GetUnitLabel(quantity, unitSystem);
}

std::string GetUnitLabelInParens(int quantity) {
    return std::string("(") + GetDisplayUnitLabel(quantity) + ")";
}
