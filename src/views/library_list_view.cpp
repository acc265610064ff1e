/*
 * Ties the three buttons and the grid's events to the record services of CBaseView, with the one
 * grid and table given at construction. Opening a row is left to the derived view, and the
 * buttons' state is worked out afresh from the grid at each row change and clearing.
 */
#include "views/library_list_view.h"

#include "resources/view_forms.h"

#include <QAbstractButton>
#include <utility>

CLibraryListView::CLibraryListView(const DlgTemplate& form, std::string table, MyCug& grid)
    : CBaseView(form), detailedViewButton(Control<QAbstractButton>(IDC_LIBRARY_DETAILED_VIEW)),
      copyButton(Control<QAbstractButton>(IDC_LIBRARY_COPY)),
      deleteButton(Control<QAbstractButton>(IDC_LIBRARY_DELETE)), table(std::move(table)),
      listGrid(grid) {
    ConnectClicked(IDC_LIBRARY_DETAILED_VIEW, [this] { OnButtonDetailedView(); });
    ConnectClicked(IDC_LIBRARY_COPY, [this] { OnButtonCopy(); });
    ConnectClicked(IDC_LIBRARY_DELETE, [this] { OnButtonDelete(); });
}

void CLibraryListView::OnButtonCopy() {
    CopySelectedRecords(listGrid, table);
}

void CLibraryListView::OnButtonDelete() {
    DeleteSelectedRecords(listGrid, table);
}

void CLibraryListView::OnGridDblClk(long, int) {
    OnButtonDetailedView();
}

void CLibraryListView::OnGridRowChange(long, long) {
    UpdateRecordButtons();
}

void CLibraryListView::ClearList(CUGCtrl& grid) {
    // The rows must go first: the update below counts them.
    CBaseView::ClearList(grid);
    UpdateRecordButtons();
}

void CLibraryListView::UpdateRecordButtons() {
    const bool hasRows = listGrid.GetRowCount() > 0;
    detailedViewButton->setEnabled(hasRows || OpensNewRecordWithoutRow());
    copyButton->setEnabled(hasRows);
    // An empty grid stops at hasRows, so protection is looked up only when there is a row.
    deleteButton->setEnabled(hasRows && MayDeleteCurrentRow(listGrid, table));
}
