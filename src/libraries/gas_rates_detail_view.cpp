/*
 * Takes the rate from the current LOOKUP_GasRates record for the form, and returns to the list
 * through the main frame with idText.
 */
#include "libraries/gas_rates_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CGasRatesDetailView::CGasRatesDetailView()
    : CLibraryDetailView(gasRatesDetailViewForm, "LOOKUP_GasRates", "Gas Rate Library") {
}

void CGasRatesDetailView::ShowCurrentRecord() {
    // Without a current record, rate is left unchanged.
    if (!viewRecordset->IsBOF() && !viewRecordset->IsEOF())
        rate = viewRecordset->GetFieldValue("Rate").AsDouble();
}

void CGasRatesDetailView::ShowList() {
    theApp.mainFrame->ShowGasRateLibrary(idText);
}
