#pragma once

#include <string>

// Units of measure. Quantities are held in SI units; each converted value carries a quantity
// code (0 to 36) that selects its single-precision IP-per-SI factor and its IP and SI labels.
// Code 0, and any code with NO_UNIT_FLAG set, is never converted and has an empty label.

constexpr int NO_UNIT_FLAG = 0x1000;
constexpr int QUANTITY_COUNT = 37;

extern const char unitSystemNames[2][5];
extern const float unitFactors[QUANTITY_COUNT];
extern const char unitLabels[2][QUANTITY_COUNT][15];
extern const float powersOfTen[11];

// Internal value to the units of a system (0 IP, anything else SI). Decimals of 0 or more cut the
// result with TruncateToDecimals; below 0 they leave it as it is.
double ConvertFromSI(int system, double value, int quantity, int decimals);
// A value shown in the units of a system back to internal units.
double ConvertToSI(int system, double value, int quantity);
double ToDisplayUnits(double value, int quantity, int decimals);
double FromDisplayUnits(double value, int quantity);
double ToIPUnits(double value, int quantity);
double FromIPUnits(double value, int quantity);
double IPToDisplayUnits(double value, int quantity);

// Cuts a value toward zero to a number of decimals (0 to 10), computing in single precision.
float TruncateToDecimals(float value, int decimals);

// The text forms: each reads the leading number of its text, converts it in single precision and
// writes it with six (or the given) decimals, or hands the text back when it need not convert.
std::string DisplayTextToIPText(std::string text, int quantity);
std::string IPTextToDisplayText(std::string text, int quantity, int decimals);
std::string ConvertIPTextToSI(std::string text, int quantity);
std::string DisplayTextToSI(std::string text, int quantity);

// Labels live in a constant table for the whole run.
const char* GetUnitLabel(int quantity, int system);
const char* GetDisplayUnitLabel(int quantity);
std::string GetUnitLabelInParens(int quantity);
