#include "results/input_results_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CInputResultsView::CInputResultsView()
    : CLibraryListView(inputResultsViewForm, IDC_HOUSE_DETAILED_VIEW,
                       "SELECT DISTINCT HouseID AS ID FROM DOMVIK_Results", "Result Library") {
}

void CInputResultsView::OnButtonDetailedView() {
    theApp.mainFrame->ShowHouseForm(RowTexts(1)[0], viewType != 0 ? 1 : 0, viewType, "All");
}
