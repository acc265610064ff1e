// The house form's result pages, filled from a calculation object.

#include "house/input_view.h"

#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/units.h"
#include "database/rs_house.h"
#include "engine/result_text.h"
#include "resources/input_view_template.h"
#include "resources/result_pages_template.h"

#include <QLabel>

namespace {

void SetLabel(const CTemplateForm& page, int id, const std::string& text) {
    page.Control<QLabel>(id)->setText(QString::fromStdString(text));
}

std::string InParens(const std::string& text) {
    return "(" + text + ")";
}

// The window page rows, as the result accessors name them.
enum WindowPageRow { perAreaCooling, perAreaHeating, cooling, heating, total };

} // namespace

// Without a house on record this and the two rates below are 0, so the pages can still be filled.
float CInputView::HouseFloorArea() const {
    return OnRecord() ? houseRecordset->TotalFloorArea : 0;
}

// This is the cost held in the record, which PickRate has already updated by the time it
// redisplays the results.
float CInputView::HouseElectricRate() const {
    return OnRecord() ? houseRecordset->ElectCost : 0;
}

float CInputView::HouseGasRate() const {
    return OnRecord() ? houseRecordset->GasCost : 0;
}

// The area comes from lastAreaText rather than from the edit itself, and is converted from display
// units to SI. An orientation outside the array throws.
double CInputView::WindowAreaSI(int orientation) const {
    return ResultNumber(
        DisplayTextToSI(lastAreaText.at(static_cast<size_t>(orientation)), AREA_QUANTITY));
}

// Values go into the page's string members and reach the controls at UpdateData(false), while most
// unit labels are set directly. The page also comes to the front, so a caller that wants to stay
// on another page must restore it, as RedisplayResults does. Null results leave everything as it
// was.
void CInputView::FillWholeHousePage(const CCalcResults* results) {
    if (!results)
        return;
    const CCalcResults& r = *results;
    CWholeHousePage& page = wholeHousePage;

    auto* note = Control<QLabel>(IDC_TEMPLATE_NOTE);
    if (OnRecord() && houseRecordset->IsNonStandardTemplate()) {
        note->setText(
            QString::fromStdString("*Results are based on a non-standard DOE-2 template file: " +
                                   houseRecordset->Template));
        note->show();
    } else {
        note->hide();
    }
    if (resultsSheet && resultsSheet->currentWidget() != &page)
        resultsSheet->setCurrentWidget(&page);

    const float floorArea = HouseFloorArea();
    page.annualCooling = r.GetHouseAnnualCooling();
    SetLabel(page, IDC_HOUSE_COOLING_UNITS, r.GetHouseCoolingUnits());
    page.annualHeating = r.GetHouseAnnualHeating();
    SetLabel(page, IDC_HOUSE_HEATING_UNITS, r.GetHouseHeatingUnits());
    page.totalEnergy = r.GetHouseTotalEnergy();
    // The total is labelled in the heating units, and the total per area likewise in the per-area
    // heating units.
    SetLabel(page, IDC_HOUSE_TOTAL_UNITS, r.GetHouseHeatingUnits());
    page.coolingPerArea = r.GetHouseCoolingPerFloorArea(floorArea);
    SetLabel(page, IDC_HOUSE_COOLING_PER_AREA_UNITS, r.GetHouseCoolingPerAreaUnits());
    page.heatingPerArea = r.GetHouseHeatingPerFloorArea(floorArea);
    SetLabel(page, IDC_HOUSE_HEATING_PER_AREA_UNITS, r.GetHouseHeatingPerAreaUnits());
    page.totalPerArea = r.GetHouseTotalEnergyPerFloorArea(floorArea);
    SetLabel(page, IDC_HOUSE_TOTAL_PER_AREA_UNITS, r.GetHouseHeatingPerAreaUnits());
    page.peakCooling = r.GetHousePeakCooling();
    SetLabel(page, IDC_HOUSE_PEAK_COOLING_UNITS, r.GetHousePeakCoolingUnits());
    page.peakHeating = r.GetHousePeakHeating();
    SetLabel(page, IDC_HOUSE_PEAK_HEATING_UNITS, r.GetHousePeakHeatingUnits());
    page.floorAreaUnits = GetDisplayUnitLabel(AREA_QUANTITY);

    // Costs are computed from the house's rates at each fill. When the results are not current all
    // eleven values become "?", so a result value added to the page has to join that list too.
    if (r.resultsCurrent) {
        const double elecRate = HouseElectricRate();
        const double gasRate = HouseGasRate();
        page.coolingCost = r.GetHouseCoolingCost(elecRate);
        // The house accessors take the gas rate before the electric rate, the window accessors the
        // other way round. Both arguments are doubles, so a swap would compile without complaint.
        page.heatingCost = r.GetHouseHeatingCost(gasRate, elecRate);
        page.totalCost = r.GetHouseTotalCost(gasRate, elecRate);
    } else {
        for (std::string* value :
             {&page.annualCooling, &page.annualHeating, &page.totalEnergy, &page.coolingPerArea,
              &page.heatingPerArea, &page.totalPerArea, &page.coolingCost, &page.heatingCost,
              &page.totalCost, &page.peakCooling, &page.peakHeating})
            *value = "?";
    }
    // This has to follow the last assignment to the members, or the controls would miss it.
    page.UpdateData(false);
    SetLabel(page, IDC_HOUSE_TOTAL_CAPTION,
             theSettings.showSourceEnergy ? "Total (source)" : "Total (site)");
}

void CInputView::FillWindowAnnualEnergyPage(const CCalcResults* results) {
    if (!results)
        return;
    CWindowAnnualEnergyPage& page = annualEnergyPage;
    // The units follow the WindowPageRow order: cooling per area, heating per area, cooling,
    // heating. Cooling is fixed to kWh, while heating takes the same units as the whole-house
    // page.
    page.units = {GetUnitLabelInParens(ENERGY_INTENSITY_QUANTITY),
                  InParens(results->GetHouseHeatingPerAreaUnits()), "(kWh)",
                  InParens(results->GetHouseHeatingUnits())};
    // The name picks the results and the index picks the area, so orientationNames and
    // lastAreaText must keep the same order.
    for (int o = 0; o < 5; ++o) {
        const std::string name = orientationNames[static_cast<size_t>(o)];
        const double area = WindowAreaSI(o);
        page.values[perAreaCooling][o] = results->GetWindowAnnualCoolingPerArea(name, area);
        page.values[perAreaHeating][o] = results->GetWindowAnnualHeatingPerArea(name, area);
        page.values[cooling][o] = results->GetWindowAnnualCooling(name);
        page.values[heating][o] = results->GetWindowAnnualHeating(name);
    }
    page.UpdateData(false);
}

void CInputView::FillWindowEnergyCostPage(const CCalcResults* results) {
    if (!results)
        return;
    CWindowEnergyCostPage& page = energyCostPage;
    // An area label of m2 gives "($/m2)". The three plain cost rows are given no unit text.
    const std::string perArea = std::string("($/") + GetDisplayUnitLabel(AREA_QUANTITY) + ")";
    page.units = {perArea, perArea};
    const double elecRate = HouseElectricRate();
    const double gasRate = HouseGasRate();
    for (int o = 0; o < 5; ++o) {
        const std::string name = orientationNames[static_cast<size_t>(o)];
        const double area = WindowAreaSI(o);
        page.values[perAreaCooling][o] = results->GetWindowCoolingCostPerArea(name, area, elecRate);
        page.values[perAreaHeating][o] =
            results->GetWindowHeatingCostPerArea(name, area, elecRate, gasRate);
        page.values[cooling][o] = results->GetWindowCoolingCost(name, elecRate);
        page.values[heating][o] = results->GetWindowHeatingCost(name, elecRate, gasRate);
        // Of the three window pages this is the one that fills the total row.
        page.values[total][o] = results->GetWindowTotalCost(name, elecRate, gasRate);
    }
    page.UpdateData(false);
}

void CInputView::FillWindowPeakEnergyPage(const CCalcResults* results) {
    if (!results)
        return;
    CWindowPeakEnergyPage& page = peakEnergyPage;
    // Same row order as on the annual page, but peaks are power rather than energy: kW for
    // cooling, and the whole-house peak heating units for heating.
    page.units = {InParens(results->GetPeakCoolingPerAreaUnits()),
                  InParens(results->GetPeakHeatingPerAreaUnits()), "(kW)",
                  InParens(results->GetHousePeakHeatingUnits())};
    for (int o = 0; o < 5; ++o) {
        const std::string name = orientationNames[static_cast<size_t>(o)];
        const double area = WindowAreaSI(o);
        page.values[perAreaCooling][o] = results->GetWindowPeakCoolingPerArea(name, area);
        page.values[perAreaHeating][o] = results->GetWindowPeakHeatingPerArea(name, area);
        page.values[cooling][o] = results->GetWindowPeakCooling(name);
        page.values[heating][o] = results->GetWindowPeakHeating(name);
    }
    page.UpdateData(false);
}

void CInputView::RedisplayResults(const CCalcResults* results) {
    // Remembered before FillWholeHousePage switches the sheet to its own page; read afterwards it
    // would name that page.
    QWidget* current = resultsSheet ? resultsSheet->currentWidget() : nullptr;
    FillWholeHousePage(results);
    // Without window pages the whole-house page is the one to leave in front.
    if (resultsPageMode != 1)
        return;
    FillWindowPeakEnergyPage(results);
    FillWindowEnergyCostPage(results);
    FillWindowAnnualEnergyPage(results);
    // A current page implies a sheet, since current stays null without one.
    if (current)
        resultsSheet->setCurrentWidget(current);
}
