/*
 * Shows one record of a table that is given by name. The first update takes idText as it stands,
 * so the owner sets it beforehand; a click on the list button goes to the derived view's ShowList
 * only once SaveIfModified agrees.
 */
#include "views/library_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "resources/view_forms.h"

CLibraryDetailView::CLibraryDetailView(const DlgTemplate& form, std::string table,
                                       std::string caption)
    : CBaseView(form), table(std::move(table)), caption(std::move(caption)) {
    ConnectClicked(IDC_LIST_VIEW, [this] { OnButtonListView(); });
}

void CLibraryDetailView::OnInitialUpdate() {
    OpenViewDb();
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(), "[" + table + "]");
    int failed = 0;
    // A text that fails to parse skips the search, so this id is never looked up.
    const double id = ParseNumber(idText, &failed);
    // Without the record the view stands after the last row and shows none.
    if ((failed || !viewRecordset->FindID(static_cast<int32_t>(id))) && !viewRecordset->IsEOF()) {
        // An empty table is already at its end and skips these moves.
        viewRecordset->MoveLast();
        viewRecordset->MoveNext();
    }
    ShowCurrentRecord();
    UpdateNavigationState();
    recordModified = false;
    theApp.mainFrame->SetLibraryTitle(caption);
}

void CLibraryDetailView::OnButtonListView() {
    if (SaveIfModified())
        ShowList();
}
