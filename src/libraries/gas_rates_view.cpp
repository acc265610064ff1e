/*
 * Lists the ID and rate of the LOOKUP_GasRates rows and passes two texts of a row to the main
 * frame to open the detail form.
 */
#include "libraries/gas_rates_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CGasRatesView::CGasRatesView()
    : CLibraryListView(gasRatesViewForm, IDC_LIBRARY_DETAILED_VIEW,
                       "SELECT ID, Rate FROM LOOKUP_GasRates", "Gas Rate Library") {
}

void CGasRatesView::OnButtonDetailedView() {
    const auto row = RowTexts(2);
    theApp.mainFrame->ShowGasRateDetail(row[0], row[1]);
}
