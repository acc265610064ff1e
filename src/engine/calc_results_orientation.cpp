/*
 * Turns the window result slots of a run into display texts, orientation by orientation. Each
 * named member, and each member taking an orientation name, builds a temporary COrientationResults
 * over this object with an orientation number; that class picks the slots, decides when a result
 * is missing and prices or scales the value. Annual heating, peak heating and annual cooling per
 * area go on to the static Format members, which work on the texts passed to them and not on an
 * object. Nothing is cached or changed, so the slots must be filled before a call, and texts are
 * worked out anew each time.
 */
#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/units.h"
#include "engine/calc_results.h"
#include "engine/result_text.h"

#include <array>
#include <string_view>

// Window results per orientation: orientation o (1 North, 2 East, 3 South, 4 West, 5 Skylight)
// keeps its annual heating in slot 4o, annual cooling in 4o + 1, peak heating in 4o + 2 and peak
// cooling in 4o + 3. A whole-house run leaves these slots empty, so every member answers "N/A"
// for an empty value text. Per-area members also answer "N/A" unless the window area is
// positive: a negative area never yields a value.

namespace {

// These numbers are one higher than the indexes of orientationNames and of the per-orientation
// input arrays, because group 0 of the slots belongs to the whole house: North is 1 here but 0
// there.
constexpr int NORTH = 1;
constexpr int EAST = 2;
constexpr int SOUTH = 3;
constexpr int WEST = 4;
constexpr int SKYLIGHT = 5;

// East (2) with type 3 gives 4 x 2 + 3 = 11, and the last slot is Skylight with type 3, 4 x 5 + 3
// = 23. Nothing is range-checked: orientation 0 lands in the whole-house slots, and a type above 3
// in the next orientation's.
int Slot(int orientation, int type) {
    return 4 * orientation + type;
}

// A prefix test, so "kBtu" and "kBtu/h" both count as fuel while "kW" and an empty unit do not.
bool IsFuelPeakUnit(const std::string& unit) {
    return unit.starts_with("kBtu");
}

// The orientation of a name, 0 for a name that is none of them.
int OrientationOfName(const std::string& name) {
    // The array starts with North at 0, so the match position plus one is the orientation number:
    // "West" is found at i = 3 and gives 4.
    for (size_t i = 0; i < orientationNames.size(); ++i) {
        // The std::string on the left makes this a comparison of characters, not of pointers; it
        // is exact, so "north" does not match.
        if (name == orientationNames[i])
            return static_cast<int>(i) + 1;
    }
    // 0 is also the whole-house group of the slots, so a caller must test for it before it builds
    // a COrientationResults.
    return 0;
}

// The rules of the quantities for one orientation; the named members and the dispatchers both
// come here.
class COrientationResults {
public:
    // Keeps a reference to the calculation and does not check the orientation. The object must not
    // outlive the calculation; the members below use it as a temporary within one return
    // statement.
    COrientationResults(const CCalcResults& calc, int orientation)
        : calc(calc), orientation(orientation) {}

    // Passes no unit text, unlike the heating counterpart: cooling is electric energy in both unit
    // systems, so just the area depends on the display.
    std::string AnnualCoolingPerArea(double windowArea) const {
        return CCalcResults::FormatAnnualCoolingPerArea(Value(COOLING_SLOT), windowArea);
    }
    // The unit text goes along because it alone tells fuel heating, which is converted, from
    // electric heating, which is not.
    std::string AnnualHeatingPerArea(double windowArea) const {
        return CCalcResults::FormatAnnualHeatingPerArea(Value(HEATING_SLOT), Unit(HEATING_SLOT),
                                                        windowArea);
    }
    std::string AnnualCooling() const {
        // Tested before the number is read, because an empty text reads as 0 and a missing result
        // would pass for a real zero.
        if (Value(COOLING_SLOT).empty())
            return NotAvailableText();
        // North shows two decimals where the other orientations show none.
        return FormatFixed(Number(COOLING_SLOT), orientation == NORTH ? 2 : 0);
    }
    std::string AnnualHeating() const {
        return CCalcResults::FormatAnnualHeating(Value(HEATING_SLOT), Unit(HEATING_SLOT));
    }
    // Cost of the cooling per display area unit. The energy stays as stored, since the rate is per
    // kWh: 500 kWh over an area of 10 at a rate of 0.12 gives 500 / 10 x 0.12 = 6.00.
    std::string CoolingCostPerArea(double windowArea, double elecRate) const {
        const double area = DisplayArea(windowArea);
        // Written as a negated comparison so that a NaN area is refused along with zero and
        // negative ones; it also guards the division below.
        if (!(area > 0) || Value(COOLING_SLOT).empty())
            return NotAvailableText();
        return FormatShown(Number(COOLING_SLOT) / area * elecRate, 2);
    }
    // Prices the whole heating first and then divides by the area, so the choice between fuel and
    // electric rate stays in HeatingCostValue: a cost of 108 over an area of 20 gives 5.40.
    std::string HeatingCostPerArea(double windowArea, double elecRate, double gasRate) const {
        const double area = DisplayArea(windowArea);
        if (!(area > 0) || Value(HEATING_SLOT).empty())
            return NotAvailableText();
        return FormatShown(HeatingCostValue(elecRate, gasRate) / area, 2);
    }
    std::string CoolingCost(double elecRate) const {
        if (Value(COOLING_SLOT).empty())
            return NotAvailableText();
        return FormatShown(Number(COOLING_SLOT) * elecRate, 2);
    }
    // The electric rate comes first, the reverse of GetHouseHeatingCost. Both are doubles, so
    // swapped arguments compile and show up only as wrong amounts.
    std::string HeatingCost(double elecRate, double gasRate) const {
        if (Value(HEATING_SLOT).empty())
            return NotAvailableText();
        return FormatShown(HeatingCostValue(elecRate, gasRate), 2);
    }
    std::string TotalCost(double elecRate, double gasRate) const {
        // The heating text alone decides whether a total is shown; an empty cooling text would
        // enter the sum as 0. ReadResults fills the slots of a run together or leaves them all as
        // they were.
        if (Value(HEATING_SLOT).empty())
            return NotAvailableText();
        // The parts are added unrounded and the sum is formatted once, unlike the whole-house
        // total, which rounds each part first. The result can therefore differ by a cent from the
        // two costs shown: 1.004 + 1.004 is 2.008, while the parts read 1.00 each.
        return FormatShown(Number(COOLING_SLOT) * elecRate + HeatingCostValue(elecRate, gasRate),
                           2);
    }
    // A peak of 2.5 kW over an area of 20 gives 2.5 / 20 x 1000 = 125.00. The factor 1000 belongs
    // with the "k" that PeakPerAreaLabel removes from the unit; change one and the label no longer
    // fits the number.
    std::string PeakCoolingPerArea(double windowArea) const {
        const double area = DisplayArea(windowArea);
        if (!(area > 0) || Value(PEAK_COOLING_SLOT).empty())
            return NotAvailableText();
        // kW per area shown as W per area.
        return FormatFixed(Number(PEAK_COOLING_SLOT) / area * 1000, 2);
    }
    std::string PeakHeatingPerArea(double windowArea) const {
        return CCalcResults::FormatPeakHeatingPerArea(Value(PEAK_HEATING_SLOT),
                                                      Unit(PEAK_HEATING_SLOT), windowArea);
    }
    std::string PeakCooling() const {
        if (Value(PEAK_COOLING_SLOT).empty())
            return NotAvailableText();
        // The peak is shown as stored, in kW in either unit system; only the per-area member
        // scales it to W.
        return FormatFixed(Number(PEAK_COOLING_SLOT), 2);
    }
    std::string PeakHeating() const {
        return CCalcResults::FormatPeakHeating(Value(PEAK_HEATING_SLOT), Unit(PEAK_HEATING_SLOT));
    }

private:
    // Returns a reference into the calculation's array, without a copy. The array access is
    // unchecked, so type must be one of the four slot types.
    const std::string& Value(int type) const { return calc.resultValue[Slot(orientation, type)]; }
    const std::string& Unit(int type) const { return calc.resultUnits[Slot(orientation, type)]; }
    // An empty text becomes 0 here, so members that must show a missing result test Value first.
    double Number(int type) const { return ResultNumber(Value(type)); }

    // Fuel heating is priced at the gas rate per 100 000 Btu, ten of which make one MBtu;
    // electric heating at the electric rate.
    double HeatingCostValue(double elecRate, double gasRate) const {
        // Priced on the stored inch-pound value, before any display conversion, because the rates
        // refer to kWh and to 100 000 Btu. Costs per orientation are thus the same in both unit
        // systems.
        const double heating = Number(HEATING_SLOT);
        // The slot's unit text selects the rate, not hvacType. Fuel: 12 MBtu at a gas rate of 0.90
        // cost 12 x 0.90 x 10 = 108. Electric: 3000 kWh at 0.12 cost 360.
        return IsFuelHeatingUnit(Unit(HEATING_SLOT)) ? heating * gasRate * 10 : heating * elecRate;
    }

    const CCalcResults& calc;
    int orientation;
};

// The label of a peak per window area: the North unit of the slot type without its "k" (kW per
// area is shown as W per area), over the display area label.
std::string PeakPerAreaLabel(const std::string& unit) {
    // Removes one leading "k" at most: "kW" becomes "W" and "kBtu/h" becomes "Btu/h". An empty
    // unit passes through and leaves a label that starts with the slash.
    const std::string perArea = unit.starts_with('k') ? unit.substr(1) : unit;
    return perArea + "/" + GetDisplayUnitLabel(AREA_QUANTITY);
}

} // namespace

// Static and fed with texts, so a value and unit that are not held in an object can be formatted
// by the same rule.
std::string CCalcResults::FormatAnnualHeating(const std::string& value, const std::string& unit) {
    if (value.empty())
        return NotAvailableText();
    // The value is narrowed to float, about seven significant digits, before conversion and
    // formatting. Computing in double instead could change the last decimal shown.
    float heating = static_cast<float>(ResultNumber(value));
    // Only fuel heating changes with the display system; electric heating keeps its number in
    // both.
    if (IsFuelHeatingUnit(unit))
        heating = static_cast<float>(IPToDisplayUnits(heating, ANNUAL_ENERGY_QUANTITY));
    return FormatFixed(heating, 2);
}

std::string CCalcResults::FormatAnnualHeatingPerArea(const std::string& value,
                                                     const std::string& unit, double windowArea) {
    // The window area arrives in m2, and the display area is what the per-area label refers to, so
    // the division must use this one and not the parameter.
    const double area = DisplayArea(windowArea);
    if (!(area > 0) || value.empty())
        return NotAvailableText();
    // The factor 1000 applies to fuel alone: in the inch-pound display 30 MBtu over 200 ft2 give
    // 30 x 1000 / 200 = 150.00. Electric heating skips it and is shown as kWh per area, 3000 over
    // 200 giving 15.00.
    float heating = static_cast<float>(ResultNumber(value));
    // Fuel heating: MBtu per area shown as kBtu per ft2 (MJ per m2).
    if (IsFuelHeatingUnit(unit))
        heating = static_cast<float>(IPToDisplayUnits(heating * 1000.0, SMALL_ENERGY_QUANTITY));
    // The division runs in double, since area is one, and the quotient is narrowed to float again
    // before it is rounded to two decimals.
    return FormatFixed(static_cast<float>(heating / area), 2);
}

// Takes no unit text and stays in double throughout, unlike the heating formatters: 450 kWh over a
// display area of 12.5 give 36.00.
std::string CCalcResults::FormatAnnualCoolingPerArea(const std::string& value, double windowArea) {
    const double area = DisplayArea(windowArea);
    if (!(area > 0) || value.empty())
        return NotAvailableText();
    return FormatFixed(ResultNumber(value) / area, 2);
}

// Shows the peak itself in its k-unit; FormatPeakHeatingPerArea starts from the same conversion
// but goes on to the thousandfold smaller unit.
std::string CCalcResults::FormatPeakHeating(const std::string& value, const std::string& unit) {
    if (value.empty())
        return NotAvailableText();
    float peak = static_cast<float>(ResultNumber(value));
    // A fuel peak follows the display system, while an electric one is already in kW and must not
    // be converted.
    if (IsFuelPeakUnit(unit))
        peak = static_cast<float>(IPToDisplayUnits(peak, PEAK_POWER_QUANTITY));
    return FormatFixed(peak, 2);
}

std::string CCalcResults::FormatPeakHeatingPerArea(const std::string& value,
                                                   const std::string& unit, double windowArea) {
    // A window area that is zero, negative or NaN ends here with the missing text, even when the
    // peak itself is known.
    const double area = DisplayArea(windowArea);
    if (!(area > 0) || value.empty())
        return NotAvailableText();
    float peak = static_cast<float>(ResultNumber(value));
    // Conversion comes first and the scaling after it, and here the factor 1000 applies to fuel
    // and electric alike, unlike in the annual formatter. A fuel peak of 6 kBtu per hour over 150
    // ft2 gives 40.00 in the inch-pound display; an electric 3 kW over 15 m2 gives 200.00 in SI.
    if (IsFuelPeakUnit(unit))
        peak = static_cast<float>(IPToDisplayUnits(peak, PEAK_POWER_QUANTITY));
    // kW (kBtu per hour) per area shown as W (Btu per hour) per area.
    return FormatFixed(static_cast<float>(peak * 1000.0 / area), 2);
}

// North's unit stands for all five orientations, so one label can head the figures of the whole
// run.
std::string CCalcResults::GetPeakCoolingPerAreaUnits() const {
    return PeakPerAreaLabel(resultUnits[Slot(NORTH, PEAK_COOLING_SLOT)]);
}

std::string CCalcResults::GetPeakHeatingPerAreaUnits() const {
    // A fuel peak heating is a rate in kBtu per hour, whether or not its unit says so, and is
    // converted to kW in the SI display.
    const std::string& unit = resultUnits[Slot(NORTH, PEAK_HEATING_SLOT)];
    // The label must follow the same test as FormatPeakHeatingPerArea, which converts exactly
    // these units. Fuel thus reads "W" per area in SI and "Btu/h" per area otherwise, even if the
    // slot says just "kBtu".
    if (IsFuelPeakUnit(unit))
        return PeakPerAreaLabel(unitSystem == 1 ? "kW" : "kBtu/h");
    // An electric peak keeps its own unit in both systems; only the area part of the label
    // changes.
    return PeakPerAreaLabel(unit);
}

// North
std::string CCalcResults::GetNorthAnnualCoolingPerArea(double windowArea) const {
    // The temporary lives until the end of this statement and the text is returned by value, so
    // nothing refers to it afterwards.
    return COrientationResults(*this, NORTH).AnnualCoolingPerArea(windowArea);
}

std::string CCalcResults::GetNorthAnnualHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, NORTH).AnnualHeatingPerArea(windowArea);
}

std::string CCalcResults::GetNorthAnnualCooling() const {
    // The orientation number matters beyond the slot here: AnnualCooling gives North two decimals.
    return COrientationResults(*this, NORTH).AnnualCooling();
}

std::string CCalcResults::GetNorthAnnualHeating() const {
    return COrientationResults(*this, NORTH).AnnualHeating();
}

std::string CCalcResults::GetNorthCoolingCostPerArea(double windowArea, double elecRate) const {
    return COrientationResults(*this, NORTH).CoolingCostPerArea(windowArea, elecRate);
}

std::string CCalcResults::GetNorthHeatingCostPerArea(double windowArea, double elecRate,
                                                     double gasRate) const {
    return COrientationResults(*this, NORTH).HeatingCostPerArea(windowArea, elecRate, gasRate);
}

std::string CCalcResults::GetNorthCoolingCost(double elecRate) const {
    return COrientationResults(*this, NORTH).CoolingCost(elecRate);
}

std::string CCalcResults::GetNorthHeatingCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, NORTH).HeatingCost(elecRate, gasRate);
}

std::string CCalcResults::GetNorthTotalCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, NORTH).TotalCost(elecRate, gasRate);
}

// The matching label comes from GetPeakCoolingPerAreaUnits, which must be asked separately.
std::string CCalcResults::GetNorthPeakCoolingPerArea(double windowArea) const {
    return COrientationResults(*this, NORTH).PeakCoolingPerArea(windowArea);
}

// Its label comes from GetPeakHeatingPerAreaUnits and depends on whether the heating is fuel or
// electric.
std::string CCalcResults::GetNorthPeakHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, NORTH).PeakHeatingPerArea(windowArea);
}

std::string CCalcResults::GetNorthPeakCooling() const {
    return COrientationResults(*this, NORTH).PeakCooling();
}

std::string CCalcResults::GetNorthPeakHeating() const {
    return COrientationResults(*this, NORTH).PeakHeating();
}

// East
std::string CCalcResults::GetEastAnnualCoolingPerArea(double windowArea) const {
    return COrientationResults(*this, EAST).AnnualCoolingPerArea(windowArea);
}

std::string CCalcResults::GetEastAnnualHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, EAST).AnnualHeatingPerArea(windowArea);
}

std::string CCalcResults::GetEastAnnualCooling() const {
    // Shown without decimals, unlike the North figure.
    return COrientationResults(*this, EAST).AnnualCooling();
}

std::string CCalcResults::GetEastAnnualHeating() const {
    return COrientationResults(*this, EAST).AnnualHeating();
}

std::string CCalcResults::GetEastCoolingCostPerArea(double windowArea, double elecRate) const {
    return COrientationResults(*this, EAST).CoolingCostPerArea(windowArea, elecRate);
}

std::string CCalcResults::GetEastHeatingCostPerArea(double windowArea, double elecRate,
                                                    double gasRate) const {
    return COrientationResults(*this, EAST).HeatingCostPerArea(windowArea, elecRate, gasRate);
}

std::string CCalcResults::GetEastCoolingCost(double elecRate) const {
    return COrientationResults(*this, EAST).CoolingCost(elecRate);
}

std::string CCalcResults::GetEastHeatingCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, EAST).HeatingCost(elecRate, gasRate);
}

// Draws on slots 8 and 9, East's annual heating and cooling.
std::string CCalcResults::GetEastTotalCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, EAST).TotalCost(elecRate, gasRate);
}

std::string CCalcResults::GetEastPeakCoolingPerArea(double windowArea) const {
    return COrientationResults(*this, EAST).PeakCoolingPerArea(windowArea);
}

std::string CCalcResults::GetEastPeakHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, EAST).PeakHeatingPerArea(windowArea);
}

std::string CCalcResults::GetEastPeakCooling() const {
    return COrientationResults(*this, EAST).PeakCooling();
}

std::string CCalcResults::GetEastPeakHeating() const {
    return COrientationResults(*this, EAST).PeakHeating();
}

// South
std::string CCalcResults::GetSouthAnnualCoolingPerArea(double windowArea) const {
    return COrientationResults(*this, SOUTH).AnnualCoolingPerArea(windowArea);
}

std::string CCalcResults::GetSouthAnnualHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, SOUTH).AnnualHeatingPerArea(windowArea);
}

std::string CCalcResults::GetSouthAnnualCooling() const {
    return COrientationResults(*this, SOUTH).AnnualCooling();
}

std::string CCalcResults::GetSouthAnnualHeating() const {
    return COrientationResults(*this, SOUTH).AnnualHeating();
}

// Reads slot 13, South's annual cooling; the area is in m2 even when the display is in inch-pound
// units.
std::string CCalcResults::GetSouthCoolingCostPerArea(double windowArea, double elecRate) const {
    return COrientationResults(*this, SOUTH).CoolingCostPerArea(windowArea, elecRate);
}

std::string CCalcResults::GetSouthHeatingCostPerArea(double windowArea, double elecRate,
                                                     double gasRate) const {
    return COrientationResults(*this, SOUTH).HeatingCostPerArea(windowArea, elecRate, gasRate);
}

std::string CCalcResults::GetSouthCoolingCost(double elecRate) const {
    return COrientationResults(*this, SOUTH).CoolingCost(elecRate);
}

std::string CCalcResults::GetSouthHeatingCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, SOUTH).HeatingCost(elecRate, gasRate);
}

// Draws on slots 12 and 13, and is empty of a value whenever slot 12 is.
std::string CCalcResults::GetSouthTotalCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, SOUTH).TotalCost(elecRate, gasRate);
}

std::string CCalcResults::GetSouthPeakCoolingPerArea(double windowArea) const {
    return COrientationResults(*this, SOUTH).PeakCoolingPerArea(windowArea);
}

std::string CCalcResults::GetSouthPeakHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, SOUTH).PeakHeatingPerArea(windowArea);
}

std::string CCalcResults::GetSouthPeakCooling() const {
    return COrientationResults(*this, SOUTH).PeakCooling();
}

std::string CCalcResults::GetSouthPeakHeating() const {
    return COrientationResults(*this, SOUTH).PeakHeating();
}

// West
std::string CCalcResults::GetWestAnnualCoolingPerArea(double windowArea) const {
    return COrientationResults(*this, WEST).AnnualCoolingPerArea(windowArea);
}

std::string CCalcResults::GetWestAnnualHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, WEST).AnnualHeatingPerArea(windowArea);
}

std::string CCalcResults::GetWestAnnualCooling() const {
    return COrientationResults(*this, WEST).AnnualCooling();
}

std::string CCalcResults::GetWestAnnualHeating() const {
    return COrientationResults(*this, WEST).AnnualHeating();
}

std::string CCalcResults::GetWestCoolingCostPerArea(double windowArea, double elecRate) const {
    return COrientationResults(*this, WEST).CoolingCostPerArea(windowArea, elecRate);
}

std::string CCalcResults::GetWestHeatingCostPerArea(double windowArea, double elecRate,
                                                    double gasRate) const {
    return COrientationResults(*this, WEST).HeatingCostPerArea(windowArea, elecRate, gasRate);
}

std::string CCalcResults::GetWestCoolingCost(double elecRate) const {
    return COrientationResults(*this, WEST).CoolingCost(elecRate);
}

std::string CCalcResults::GetWestHeatingCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, WEST).HeatingCost(elecRate, gasRate);
}

std::string CCalcResults::GetWestTotalCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, WEST).TotalCost(elecRate, gasRate);
}

std::string CCalcResults::GetWestPeakCoolingPerArea(double windowArea) const {
    return COrientationResults(*this, WEST).PeakCoolingPerArea(windowArea);
}

std::string CCalcResults::GetWestPeakHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, WEST).PeakHeatingPerArea(windowArea);
}

std::string CCalcResults::GetWestPeakCooling() const {
    return COrientationResults(*this, WEST).PeakCooling();
}

// Reads the value and the unit of slot 18; both must come from the same slot, as the unit decides
// on conversion.
std::string CCalcResults::GetWestPeakHeating() const {
    return COrientationResults(*this, WEST).PeakHeating();
}

// Skylight
std::string CCalcResults::GetSkylightAnnualCoolingPerArea(double windowArea) const {
    // Reads slot 21, in the last group of the array.
    return COrientationResults(*this, SKYLIGHT).AnnualCoolingPerArea(windowArea);
}

std::string CCalcResults::GetSkylightAnnualHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, SKYLIGHT).AnnualHeatingPerArea(windowArea);
}

std::string CCalcResults::GetSkylightAnnualCooling() const {
    return COrientationResults(*this, SKYLIGHT).AnnualCooling();
}

std::string CCalcResults::GetSkylightAnnualHeating() const {
    return COrientationResults(*this, SKYLIGHT).AnnualHeating();
}

std::string CCalcResults::GetSkylightCoolingCostPerArea(double windowArea, double elecRate) const {
    return COrientationResults(*this, SKYLIGHT).CoolingCostPerArea(windowArea, elecRate);
}

std::string CCalcResults::GetSkylightHeatingCostPerArea(double windowArea, double elecRate,
                                                        double gasRate) const {
    return COrientationResults(*this, SKYLIGHT).HeatingCostPerArea(windowArea, elecRate, gasRate);
}

std::string CCalcResults::GetSkylightCoolingCost(double elecRate) const {
    return COrientationResults(*this, SKYLIGHT).CoolingCost(elecRate);
}

std::string CCalcResults::GetSkylightHeatingCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, SKYLIGHT).HeatingCost(elecRate, gasRate);
}

std::string CCalcResults::GetSkylightTotalCost(double elecRate, double gasRate) const {
    return COrientationResults(*this, SKYLIGHT).TotalCost(elecRate, gasRate);
}

std::string CCalcResults::GetSkylightPeakCoolingPerArea(double windowArea) const {
    return COrientationResults(*this, SKYLIGHT).PeakCoolingPerArea(windowArea);
}

std::string CCalcResults::GetSkylightPeakHeatingPerArea(double windowArea) const {
    return COrientationResults(*this, SKYLIGHT).PeakHeatingPerArea(windowArea);
}

std::string CCalcResults::GetSkylightPeakCooling() const {
    return COrientationResults(*this, SKYLIGHT).PeakCooling();
}

std::string CCalcResults::GetSkylightPeakHeating() const {
    return COrientationResults(*this, SKYLIGHT).PeakHeating();
}

// By orientation name
std::string CCalcResults::GetWindowAnnualCoolingPerArea(const std::string& name,
                                                        double windowArea) const {
    // The name is resolved before any slot is touched. Without the test below, an unknown name
    // would reach orientation 0 and return the whole house's figure as if it were a window's.
    const int orientation = OrientationOfName(name);
    // The empty text marks an unknown name and stays distinct from "N/A", which means a known
    // orientation without a result.
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).AnnualCoolingPerArea(windowArea);
}

std::string CCalcResults::GetWindowAnnualHeatingPerArea(const std::string& name,
                                                        double windowArea) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).AnnualHeatingPerArea(windowArea);
}

std::string CCalcResults::GetWindowAnnualCooling(const std::string& name) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    // A lookup of "North" still gets its two decimals, since the rule hangs on the number and not
    // on which member was called.
    return COrientationResults(*this, orientation).AnnualCooling();
}

std::string CCalcResults::GetWindowAnnualHeating(const std::string& name) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).AnnualHeating();
}

std::string CCalcResults::GetWindowCoolingCostPerArea(const std::string& name, double windowArea,
                                                      double elecRate) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).CoolingCostPerArea(windowArea, elecRate);
}

std::string CCalcResults::GetWindowHeatingCostPerArea(const std::string& name, double windowArea,
                                                      double elecRate, double gasRate) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    // The rates are passed on electric first, the order shared by all orientation members.
    return COrientationResults(*this, orientation)
        .HeatingCostPerArea(windowArea, elecRate, gasRate);
}

std::string CCalcResults::GetWindowCoolingCost(const std::string& name, double elecRate) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).CoolingCost(elecRate);
}

std::string CCalcResults::GetWindowHeatingCost(const std::string& name, double elecRate,
                                               double gasRate) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).HeatingCost(elecRate, gasRate);
}

std::string CCalcResults::GetWindowTotalCost(const std::string& name, double elecRate,
                                             double gasRate) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    // "Skylight" resolves to 5, so its total comes from slots 20 and 21.
    return COrientationResults(*this, orientation).TotalCost(elecRate, gasRate);
}

std::string CCalcResults::GetWindowPeakCoolingPerArea(const std::string& name,
                                                      double windowArea) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).PeakCoolingPerArea(windowArea);
}

std::string CCalcResults::GetWindowPeakHeatingPerArea(const std::string& name,
                                                      double windowArea) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).PeakHeatingPerArea(windowArea);
}

std::string CCalcResults::GetWindowPeakCooling(const std::string& name) const {
    const int orientation = OrientationOfName(name);
    if (orientation == 0)
        return {};
    // For "South" this is slot 4 x 3 + 3 = 15, the same answer as GetSouthPeakCooling gives.
    return COrientationResults(*this, orientation).PeakCooling();
}

std::string CCalcResults::GetWindowPeakHeating(const std::string& name) const {
    const int orientation = OrientationOfName(name);
    // Spelling and letter case must match orientationNames, so "west" ends here with an empty text
    // even when the West slots are filled.
    if (orientation == 0)
        return {};
    return COrientationResults(*this, orientation).PeakHeating();
}
