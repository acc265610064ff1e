#pragma once

#include "app/unit_quantities.h"

#include <string>

// Small readers shared by the result accessors.

// Result types within the four slots of an orientation.
constexpr int HEATING_SLOT = 0;
constexpr int COOLING_SLOT = 1;
constexpr int PEAK_HEATING_SLOT = 2;
constexpr int PEAK_COOLING_SLOT = 3;

// An area given in SI, in display units and not cut.
double DisplayArea(double area);

// The leading decimal number of a result text; 0 for an empty text or one that holds no number.
double ResultNumber(const std::string& text);

// True for the unit of fuel heating, "MBtu" in any letter case.
bool IsFuelHeatingUnit(const std::string& unit);

// The text that stands for a result a run did not produce.
std::string NotAvailableText();
