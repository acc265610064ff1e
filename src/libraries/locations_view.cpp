#include "libraries/locations_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CLocationsView::CLocationsView()
    : CLibraryListView(locationsViewForm, IDC_LIBRARY_DETAILED_VIEW,
                       "SELECT ID, CityName, ClimateZone FROM LOOKUP_Location",
                       "Location Library") {
}

void CLocationsView::OnButtonDetailedView() {
    const auto row = RowTexts(3);
    theApp.mainFrame->ShowLocationDetail(row[0], row[1], row[2]);
}
