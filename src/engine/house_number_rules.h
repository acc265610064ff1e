#pragma once

// The rule of each number of a house, named as the house form labels the field with its window
// group ("North SHGC"): the form judges by it what it would store, and the calculation what it
// hands the simulator, so that both refuse a number with one text.
//     HouseNumberRules::Shgc(0).Refusal(1.5) // "North SHGC must be from 0 to 1."

#include "app/value_rule.h"

#include <cstddef>

struct HouseNumberRules {
    static CValueRule FloorArea();
    // A window group's area, in square metres (not as a share of the floor area).
    static CValueRule WindowArea(size_t orientation);
    // The same typed as a percentage of a floor area (m2, above 0).
    static CValueRule WindowAreaShare(size_t orientation, double floorArea);
    // Above 0 only where the group has a window: a group without one shows 0.
    static CValueRule UFactor(size_t orientation, bool hasWindow);
    static CValueRule Shgc(size_t orientation);
    static CValueRule AirLeakage(size_t orientation);
    static CValueRule ElectricCost();
    static CValueRule GasCost();
};
