#include "results/input_list_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "resources/view_forms.h"

CInputListView::CInputListView()
    : CLibraryListView(inputListViewForm, IDC_HOUSE_DETAILED_VIEW, "[DOMVIK_House]",
                       "House Library") {
}

void CInputListView::OnButtonDetailedView() {
    theApp.mainFrame->ShowHouseForm(RowTexts(1)[0], viewType != 0 ? 1 : 0, viewType, "");
}

void CInputListView::OnDeleteRecord(const std::string& idText) {
    for (const char* table : {"DOMVIK_ResultsList", "DOMVIK_WindowList", "DOMVIK_Results"})
        viewDb.Execute(std::string("DELETE FROM ") + table + " WHERE HouseID = " + idText);
}
