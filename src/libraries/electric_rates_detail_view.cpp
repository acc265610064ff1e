/*
 * Takes the rate from the current LOOKUP_ElectricRates record for the form, and returns to the
 * list through the main frame with idText.
 */
#include "libraries/electric_rates_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CElectricRatesDetailView::CElectricRatesDetailView()
    : CLibraryDetailView(electricRatesDetailViewForm, "LOOKUP_ElectricRates",
                         "Electric Rate Library") {
}

void CElectricRatesDetailView::ShowCurrentRecord() {
    // Off either end of the recordset there is no field to read, so rate keeps its value.
    if (!viewRecordset->IsBOF() && !viewRecordset->IsEOF())
        rate = viewRecordset->GetFieldValue("Rate").AsDouble();
}

void CElectricRatesDetailView::ShowList() {
    theApp.mainFrame->ShowElectricRateLibrary(idText);
}
