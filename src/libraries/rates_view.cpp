/*
 * Lists the rates of one table in a grid and starts copies and the detail view from there. The
 * table, form, captions and detail opener all come from the RateLibrary, so nothing here depends
 * on which library is shown. The first update opens the database and sets up the grid before it
 * queries, because the query writes straight into the grid's cells.
 */
#include "libraries/rates_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/sql_literals.h"
#include "app/stored_number_text.h"
#include "resources/view_forms.h"
#include "views/list_grid.h"

#include <memory>

CRatesView::CRatesView(const RateLibrary& library)
    : CLibraryListView(library.listForm, library.table, grid), library(library) {
    ConnectGotoFind(grid, Controls());
}

void CRatesView::OnInitialUpdate() {
    OpenViewDb();
    CloseRecordset();
    InitGrid();
    ResizeGrid(*this, library.gridId);
    QueryTable();
    // The start ID is looked up in column 0, so this can only follow the fill.
    if (!startIdText.empty())
        grid.SelectRowByText(startIdText, 0);
    grid.RedrawGrid();
    theApp.mainFrame->SetLibraryTitle(library.caption);
}

void CRatesView::InitGrid() {
    SetUpListGrid(grid, Controls(),
                  {.placeholderId = library.gridId,
                   .widths = {50, 250, 150},
                   .headings = {"ID", "Name", library.costHeading},
                   .notifyWindow = this});
    // A long name is cut at its cell rather than spilling into the cost.
    CUGCell cell;
    grid.GetColumnDefaultCell(1, &cell);
    cell.SetTypeStyle(1);
    grid.SetColumnDefaultCell(1, &cell);
}

void CRatesView::QueryTable() {
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(&viewDb),
                      std::string("SELECT * FROM ") + library.table);
    CDbRecordset& rs = *viewRecordset;
    // Counts the rows written and then becomes the grid's row count, so an empty table gives a
    // grid of 0 rows.
    long row = 0;
    for (; !rs.IsBOF() && !rs.IsEOF(); rs.MoveNext(), ++row) {
        // ID and cost are number cells, so that a heading click sorts them by value.
        grid.SetCellNumberFromText(0, row, rs.GetFieldValue("ID").AsText());
        grid.SetCellText(1, row, rs.GetFieldValue("Name").AsText().c_str());
        // Shown as the detail view shows it, with fewer decimals.
        SetShownNumberCell(grid, 2, row, StoredNumberText(rs.GetFieldValue("Rate"), 0, 3));
    }
    grid.SetRowCount(row, true);
    UpdateRecordButtons();
}

// The database copies the row itself, so name and cost go over as stored and not as the rounded
// texts of the grid. An oldId that no row has inserts nothing.
void CRatesView::CopyRecord(long oldId, long newId) {
    OpenCopySource(library.table, oldId, newId);
    const std::string table = library.table;
    viewDb.Execute("INSERT INTO " + table + " (ID, Name, Rate) SELECT " +
                   SqlLong(static_cast<std::int32_t>(newId), false) + ", Name, Rate FROM " + table +
                   " WHERE ID = " + SqlLong(static_cast<std::int32_t>(oldId), false));
}

void CRatesView::OnButtonDetailedView() {
    const auto texts = CurrentRowTexts(grid, {0, 2});
    (theApp.mainFrame->*library.showDetail)(texts[0], texts[1]);
}
