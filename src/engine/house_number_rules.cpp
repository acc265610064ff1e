/*
 * Pairs each number of a house with the value rule that judges it, and gives the rule the field
 * name it goes by. Names of a window group's numbers are put together in Field from the
 * orientation's name and the field, so orientation 0 with "Area" gives "North Area".
 */
#include "engine/house_number_rules.h"

#include "app/simulator_range.h"
#include "engine/calc_results.h"

#include <string>

namespace {

// An orientation past the end of the names throws std::out_of_range from at() instead of reading
// beyond them.
std::string Field(size_t orientation, const char* field) {
    return std::string(orientationNames.at(orientation)) + " " + field;
}

} // namespace

CValueRule HouseNumberRules::FloorArea() {
    return CValueRule::Simulated("Floor Area", floorAreaRange);
}

CValueRule HouseNumberRules::WindowArea(size_t orientation) {
    return CValueRule::Simulated(Field(orientation, "Area"), windowAreaRange);
}

CValueRule HouseNumberRules::WindowAreaShare(size_t orientation, double floorArea) {
    return CValueRule::Share(Field(orientation, "Area"), windowAreaRange, floorArea);
}

CValueRule HouseNumberRules::UFactor(size_t orientation, bool hasWindow) {
    const std::string field = Field(orientation, "U-factor");
    return hasWindow ? CValueRule::UFactor(field) : CValueRule::Simulated(field, uFactorRange);
}

CValueRule HouseNumberRules::Shgc(size_t orientation) {
    return CValueRule::Shgc(Field(orientation, "SHGC"));
}

CValueRule HouseNumberRules::AirLeakage(size_t orientation) {
    return CValueRule::Simulated(Field(orientation, "Air Leakage"), airLeakageRange);
}

CValueRule HouseNumberRules::ElectricCost() {
    return CValueRule::Rate("Electric Cost", "$/kWh");
}

CValueRule HouseNumberRules::GasCost() {
    return CValueRule::Rate("Gas Cost", "$/Therm");
}
