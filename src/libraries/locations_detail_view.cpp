#include "libraries/locations_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CLocationsDetailView::CLocationsDetailView()
    : CLibraryDetailView(locationsDetailViewForm, "LOOKUP_Location", "Location Library") {
}

void CLocationsDetailView::ShowCurrentRecord() {
    if (viewRecordset->IsBOF() || viewRecordset->IsEOF())
        return;
    nameText = viewRecordset->GetFieldValue("CityName").AsText();
    weatherFileText = viewRecordset->GetFieldValue("WeatherFile").AsText();
}

void CLocationsDetailView::ShowList() {
    theApp.mainFrame->ShowLocationLibrary(idText);
}
