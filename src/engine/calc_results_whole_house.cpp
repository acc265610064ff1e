#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/units.h"
#include "engine/calc_results.h"
#include "engine/result_text.h"

// Whole-house results: slots 0 (annual heating), 1 (annual cooling), 2 (peak heating) and
// 3 (peak cooling).

namespace {

// kBtu of one kWh.
constexpr double KBTU_PER_KWH = 3.413;

bool StartsWith(const std::string& text, char letter) {
    return !text.empty() && text.front() == letter;
}

} // namespace

std::string CCalcResults::GetHouseAnnualCooling() const {
    return FormatFixed(ResultNumber(resultValue[COOLING_SLOT]), 0);
}

std::string CCalcResults::GetHouseCoolingUnits() const {
    return resultUnits[COOLING_SLOT];
}

std::string CCalcResults::GetHouseAnnualHeating() const {
    // Electric heating shares the cooling unit and stays in kWh; fuel heating is annual energy.
    if (resultUnits[HEATING_SLOT] == resultUnits[COOLING_SLOT])
        return FormatFixed(ResultNumber(resultValue[HEATING_SLOT]), 1);
    return IPTextToDisplayText(resultValue[HEATING_SLOT], ANNUAL_ENERGY_QUANTITY, 1);
}

std::string CCalcResults::GetHouseHeatingUnits() const {
    if (IsFuelHeatingUnit(resultUnits[HEATING_SLOT]))
        return GetDisplayUnitLabel(ANNUAL_ENERGY_QUANTITY);
    return resultUnits[HEATING_SLOT];
}

std::string CCalcResults::GetHouseTotalEnergy() const {
    // The source factor applies to electricity only.
    const double source = theSettings.showSourceEnergy ? theSettings.siteToSource : 1.0;
    const double heating = ResultNumber(resultValue[HEATING_SLOT]);
    const double cooling = ResultNumber(resultValue[COOLING_SLOT]);
    if (resultUnits[HEATING_SLOT] == resultUnits[COOLING_SLOT])
        return FormatFixed(source * (heating + cooling), 1);
    const double total = heating + cooling * source * KBTU_PER_KWH / 1000;
    return FormatFixed(IPToDisplayUnits(total, ANNUAL_ENERGY_QUANTITY), 1);
}

std::string CCalcResults::GetHouseCoolingPerFloorArea(float floorArea) const {
    const double area = DisplayArea(floorArea);
    const float perArea =
        area > 0 ? static_cast<float>(ResultNumber(resultValue[COOLING_SLOT]) / area) : 0.0f;
    return FormatFixed(perArea, 2);
}

std::string CCalcResults::GetHouseCoolingPerAreaUnits() const {
    return resultUnits[COOLING_SLOT] + "/" + GetDisplayUnitLabel(AREA_QUANTITY);
}

std::string CCalcResults::GetHouseHeatingPerFloorArea(float floorArea) const {
    const double area = DisplayArea(floorArea);
    float perArea =
        area > 0 ? static_cast<float>(ResultNumber(resultValue[HEATING_SLOT]) / area) : 0.0f;
    // Fuel heating: MBtu per ft2 shown as kBtu per ft2 (MJ per m2).
    if (StartsWith(resultUnits[HEATING_SLOT], 'M'))
        perArea = static_cast<float>(IPToDisplayUnits(perArea * 1000.0, ANNUAL_ENERGY_QUANTITY));
    return FormatFixed(perArea, 1);
}

std::string CCalcResults::GetHouseHeatingPerAreaUnits() const {
    // One prefix step down: MBtu to kBtu, GJ to MJ.
    std::string label = GetHouseHeatingUnits();
    if (StartsWith(label, 'M'))
        label.front() = 'k';
    else if (StartsWith(label, 'G'))
        label.front() = 'M';
    return label + "/" + GetDisplayUnitLabel(AREA_QUANTITY);
}

std::string CCalcResults::GetHouseTotalEnergyPerFloorArea(float floorArea) const {
    // The total as shown, already in display units.
    const double total = ResultNumber(GetHouseTotalEnergy());
    const double area = DisplayArea(floorArea);
    float perArea = area > 0 ? static_cast<float>(total / area) : 0.0f;
    if (StartsWith(resultUnits[HEATING_SLOT], 'M'))
        perArea *= 1000;
    return FormatFixed(perArea, 1);
}

std::string CCalcResults::GetHousePeakCooling() const {
    if (resultValue[PEAK_COOLING_SLOT].empty())
        return NotAvailableText();
    return GetHousePeakCoolingForReport();
}

std::string CCalcResults::GetHousePeakCoolingForReport() const {
    return FormatFixed(ResultNumber(resultValue[PEAK_COOLING_SLOT]), 2);
}

std::string CCalcResults::GetHousePeakCoolingUnits() const {
    return resultUnits[PEAK_COOLING_SLOT];
}

std::string CCalcResults::GetHousePeakHeating() const {
    // Electric peak heating is in kW already; fuel peak heating is a rate in kBtu per hour.
    const int quantity = resultUnits[PEAK_HEATING_SLOT] == "kW" ? 0 : PEAK_POWER_QUANTITY;
    return IPTextToDisplayText(resultValue[PEAK_HEATING_SLOT], quantity, 1);
}

std::string CCalcResults::GetHousePeakHeatingForReport() const {
    return GetHousePeakHeating();
}

std::string CCalcResults::GetHousePeakHeatingUnits() const {
    if (resultUnits[PEAK_HEATING_SLOT] == "kW")
        return resultUnits[PEAK_HEATING_SLOT];
    return GetDisplayUnitLabel(PEAK_POWER_QUANTITY);
}

std::string CCalcResults::GetHouseCoolingCost(double elecRate) const {
    return FormatShown(ResultNumber(resultValue[COOLING_SLOT]) * elecRate, 2);
}

std::string CCalcResults::GetHouseHeatingCost(double gasRate, double elecRate) const {
    const double heating = ResultNumber(resultValue[HEATING_SLOT]);
    // The gas rate prices 100 000 Btu: ten of them make one MBtu.
    const double cost =
        resultUnits[HEATING_SLOT] == "kWh" ? heating * elecRate : heating * gasRate * 10;
    return FormatShown(cost, 2);
}

std::string CCalcResults::GetHouseTotalCost(double gasRate, double elecRate) const {
    // The sum of the costs as shown, so that the three texts always add up; a cost that cannot
    // be shown leaves no sum.
    const std::string cooling = GetHouseCoolingCost(elecRate);
    const std::string heating = GetHouseHeatingCost(gasRate, elecRate);
    if (cooling == unshownNumberMark || heating == unshownNumberMark)
        return std::string(unshownNumberMark);
    return FormatShown(ResultNumber(cooling) + ResultNumber(heating), 2);
}
