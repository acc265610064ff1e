/*
 * Turns an inch-pound range into a library value rule, in display units or as a percentage of a
 * floor area. Takes asks Rule itself, so both judge by the same rounded bounds.
 */
#include "house/simulator_range.h"

#include "app/units.h"

#include <cmath>

namespace {

// Hundredths inward of a bound; the slack absorbs the unit conversion's last bits, and adding 0
// turns a -0 into 0.
double RoundedUp(double bound) {
    // A low bound of 9.2903 gives 929.03, raised to 930, so 9.3.
    return std::ceil(bound * 100 - 1e-6) / 100 + 0.0;
}

double RoundedDown(double bound) {
    return std::floor(bound * 100 + 1e-6) / 100;
}

} // namespace

CLibraryValueRule SimulatorRange::Rule(const std::string& field) const {
    return CLibraryValueRule::Within(field, RoundedUp(IPToDisplayUnits(low, quantity)),
                                     RoundedDown(IPToDisplayUnits(high, quantity)),
                                     GetDisplayUnitLabel(quantity));
}

bool SimulatorRange::Takes(double value) const {
    return Rule({}).Refusal(value).empty();
}

CLibraryValueRule SimulatorRange::ShareRule(const std::string& field, double floorArea) const {
    // FromIPUnits, not the display units, because floorArea is in m2: 929.03 m2 on a floor of 200
    // m2 is 464.515, rounded down to 464.51 %.
    const auto share = [&](double bound) { return FromIPUnits(bound, quantity) / floorArea * 100; };
    return CLibraryValueRule::Within(field, RoundedUp(share(low)), RoundedDown(share(high)), "%");
}
