#pragma once

// The range within which the DOE-2 simulator takes a number of a house, as its keyword file
// gives it in the inch-pound units of the input deck. The house form refuses a number outside it
// where it is typed, so that no calculation refuses what the form took.
//     floorAreaRange.Rule("Floor Area").Check(dx, IDC_FLOOR_AREA, floorArea); // display units

#include "app/unit_quantities.h"
#include "libraries/library_value_rule.h"

#include <string>

struct SimulatorRange {
    int quantity; // unit quantity of the number
    double low;   // inch-pound units
    double high;

    // The range in the display units in force, its bounds rounded inward to two decimals, so
    // that the refusal names the very bounds it checks.
    CLibraryValueRule Rule(const std::string& field) const;
    // Whether a number in the display units in force is within Rule's bounds.
    bool Takes(double value) const;
    // An area's range as a percentage of a floor area (m2, above 0).
    CLibraryValueRule ShareRule(const std::string& field, double floorArea) const;
};

constexpr SimulatorRange floorAreaRange{AREA_QUANTITY, 100, 20000};    // FLOOR-AREA
constexpr SimulatorRange windowAreaRange{AREA_QUANTITY, 0, 10000};     // WIN-AREA-*
constexpr SimulatorRange uFactorRange{UFACTOR_QUANTITY, 0, 5};         // WIN-U-*
constexpr SimulatorRange airLeakageRange{AIR_LEAKAGE_QUANTITY, 0, 20}; // WIN-CFM-*
