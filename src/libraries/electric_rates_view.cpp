/*
 * Lists the ID and rate of the LOOKUP_ElectricRates rows and passes two texts of a row to the main
 * frame to open the detail form.
 */
#include "libraries/electric_rates_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CElectricRatesView::CElectricRatesView()
    : CLibraryListView(electricRatesViewForm, IDC_LIBRARY_DETAILED_VIEW,
                       "SELECT ID, Rate FROM LOOKUP_ElectricRates", "Electric Rate Library") {
}

void CElectricRatesView::OnButtonDetailedView() {
    const auto row = RowTexts(2);
    theApp.mainFrame->ShowElectricRateDetail(row[0], row[1]);
}
