/*
 * Passes the whole-house result texts between the page's strings and its controls. The strings
 * arrive ready to show, so nothing is calculated or formatted here.
 */
#include "house/whole_house_page.h"

#include "platform/data_exchange.h"
#include "resources/result_pages_template.h"

CWholeHousePage::CWholeHousePage() : CTemplateForm(wholeHousePageTemplate) {
}

void CWholeHousePage::OnSetActive() {
    repaint();
}

// Pairs each string with its control. A result added to the page needs a line here as well as its
// member, or the two stay unconnected.
void CWholeHousePage::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_HOUSE_ANNUAL_COOLING, annualCooling);
    dx.Text(IDC_HOUSE_ANNUAL_HEATING, annualHeating);
    dx.Text(IDC_HOUSE_TOTAL_ENERGY, totalEnergy);
    dx.Text(IDC_HOUSE_HEATING_PER_AREA, heatingPerArea);
    dx.Text(IDC_HOUSE_COOLING_PER_AREA, coolingPerArea);
    dx.Text(IDC_HOUSE_TOTAL_PER_AREA, totalPerArea);
    dx.Text(IDC_HOUSE_COOLING_COST, coolingCost);
    dx.Text(IDC_HOUSE_HEATING_COST, heatingCost);
    dx.Text(IDC_HOUSE_TOTAL_COST, totalCost);
    dx.Text(IDC_HOUSE_PEAK_COOLING, peakCooling);
    dx.Text(IDC_HOUSE_PEAK_HEATING, peakHeating);
    dx.Text(IDC_HOUSE_FLOOR_AREA_UNITS, floorAreaUnits);
}
