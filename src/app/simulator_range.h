#pragma once

// The range within which the DOE-2 simulator takes a number of a house, as its keyword file
// gives it in the inch-pound units of the input deck. Every road to the simulator judges by it:
// the house form where a number is typed or taken from the library, the calculation of the form
// and of the batch before any deck is written, the library views and the window import.
//
// A number is judged in one unit, the deck's, as the deck would carry it. Each bound is shown in
// the display units rounded to the decimals the number is shown with, and every number up to
// the bound as shown in either unit system is taken: whatever the program shows can be typed
// back in IP and in SI alike. A number taken beyond a bound goes into the deck as the bound.
//     if (!uFactorRange.Takes(uFactorSI))                       // W/m2-C, as stored
//         return uFactorRange.Refusal("North U-factor");        // "... from 0 to 5 Btu/h-ft2-F."

#include "app/unit_quantities.h"

#include <string>

struct SimulatorRange {
    int quantity; // unit quantity of the number; 0 for none
    double low;   // inch-pound units
    double high;
    int decimals; // the decimals the number is shown with, at most

    // Whether a number in internal (SI) units, stored in single precision, is taken.
    bool Takes(double stored) const;
    // A taken deck number as the simulator gets it: within the bounds.
    double Bounded(double deckNumber) const;
    // "<field> must be from <low> to <high> <unit>." in the display units in force.
    std::string Refusal(const std::string& field) const;
    // A bound (inch-pound units) as the refusal names it in the units of a system (0 IP, 1 SI).
    double ShownBound(double bound, int system) const;
};

// "<field> must be from <low> to <high> <unit>.", each bound with up to `decimals` decimals: the
// one text of a number refused for its range.
std::string RangeRefusal(const std::string& field, double low, double high, int decimals,
                         const std::string& unit);

constexpr SimulatorRange floorAreaRange{AREA_QUANTITY, 100, 20000, 3};    // FLOOR-AREA
constexpr SimulatorRange windowAreaRange{AREA_QUANTITY, 0, 10000, 3};     // WIN-AREA-*
constexpr SimulatorRange uFactorRange{UFACTOR_QUANTITY, 0, 5, 3};         // WIN-U-*
constexpr SimulatorRange shgcRange{0, 0, 1, 3};                           // WIN-SHGC-*
constexpr SimulatorRange airLeakageRange{AIR_LEAKAGE_QUANTITY, 0, 20, 2}; // WIN-CFM-*
