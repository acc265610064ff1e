/*
 * Fills a grid with the rows of LOOKUP_Window, measured values shown in the display units, and
 * copies rows inside the database. OnInitialUpdate loads in a fixed order: connection, grid
 * layout, rows, and last the selection, which needs the filled grid. RefreshView repeats all of
 * it, so unit labels and values change together. The ID text in column 0 links the grid to the
 * table: the selection and the detail view both go by it.
 */
#include "libraries/windows_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "app/sql_literals.h"
#include "app/stored_number_text.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "resources/view_forms.h"
#include "views/list_grid.h"

namespace {

constexpr const char* windowTable = "LOOKUP_Window";
// Wide enough for the library's names on one line, so that windows whose names differ only
// at the end can be told apart.
constexpr int nameWidth = 380;

} // namespace

CWindowsView::CWindowsView() : CLibraryListView(windowsViewForm, windowTable, grid) {
    ConnectClicked(IDC_IMPORT_WINDOWS, [this] { OnButtonImport(); });
    ConnectGotoFind(grid, Controls());
}

void CWindowsView::OnInitialUpdate() {
    if (!viewDb.IsOpen())
        OpenViewDb();
    InitGrid();
    ResizeGrid(*this, IDC_WINDOWS_GRID);
    QueryTable();
    if (!selectedId.empty())
        grid.SelectRowByText(selectedId, 0);
    grid.RedrawGrid();
    if (theApp.mainFrame)
        theApp.mainFrame->SetLibraryTitle("Window Library");
}

void CWindowsView::RefreshView() {
    OnInitialUpdate();
}

void CWindowsView::InitGrid() {
    SetUpListGrid(
        grid, Controls(),
        {.placeholderId = IDC_WINDOWS_GRID,
         .widths = {30, nameWidth, 70, 60, 60, 60, 60, 200},
         .headings = {"ID", "Name", "Ufactor", "SHGC", "Area", "Width", "Height", "Source"},
         .headingRows = 2,
         .headingHeight = 40,
         .notifyWindow = this});
    CUGCell cell;
    grid.GetColumnDefaultCell(2, &cell);
    cell.SetTypeStyle(1);
    grid.SetColumnDefaultCell(2, &cell);
    // SHGC, column 3, has no unit and so no label here. The quantities must match those QueryTable
    // passes for the same columns, or a label would name another unit than its values.
    const std::pair<int, int> unitColumns[] = {
        {2, UFACTOR_QUANTITY}, {4, AREA_QUANTITY}, {5, LENGTH_QUANTITY}, {6, LENGTH_QUANTITY}};
    for (const auto& [col, quantity] : unitColumns)
        grid.SetCellText(col, -1, GetDisplayUnitLabel(quantity));
}

void CWindowsView::QueryTable() {
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(),
                      std::string("SELECT * FROM ") + windowTable);
    CDbRecordset& rs = *viewRecordset;
    long row = 0;
    // After the loop, row equals the number of records, which sets the grid's row count: 0 for an
    // empty table, 3 after rows 0 to 2.
    for (; !rs.IsEOF(); rs.MoveNext(), ++row) {
        grid.SetCellNumberFromText(0, row, std::to_string(rs.GetFieldValue("ID").AsInteger()));
        grid.SetCellText(1, row, rs.GetFieldValue("Name").AsText().c_str());
        // Numbers sort by value, not as text; a missing one shows as nothing.
        const auto number = [&](int col, const char* field, int quantity, int decimals) {
            SetShownNumberCell(grid, col, row,
                               StoredNumberText(rs.GetFieldValue(field), quantity, decimals));
        };
        number(2, "Ufactor", UFACTOR_QUANTITY, 3);
        number(3, "SHGC", 0, 3);
        number(4, "Area", AREA_QUANTITY, 2);
        number(5, "Width", LENGTH_QUANTITY, 2);
        number(6, "Height", LENGTH_QUANTITY, 2);
        const CDbValue source = rs.GetFieldValue("Source");
        // Only a Null source shows as "User"; an empty text stays empty.
        grid.SetCellText(7, row, source.IsNull() ? "User" : source.AsText().c_str());
    }
    grid.SetRowCount(row, true);
    UpdateRecordButtons();
}

// The selected values must keep the order of the column list: the new ID stands first and the
// cleared Protected flag between Height and Infiltration. When no row has oldId, the SELECT yields
// nothing and no row is added.
void CWindowsView::CopyRecord(long oldId, long newId) {
    OpenCopySource(windowTable, oldId, newId);
    // The database copies the stored row, so every value (a Null one too) stays as it is.
    viewDb.Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, "
                   "Protected, Infiltration, Source) SELECT " +
                   SqlLong(static_cast<std::int32_t>(newId), true) +
                   "Name, Ufactor, SHGC, Area, Width, Height, " + SqlYesNo(false, true) +
                   "Infiltration, Source FROM LOOKUP_Window WHERE ID = " +
                   SqlLong(static_cast<std::int32_t>(oldId), false));
}

void CWindowsView::OnButtonDetailedView() {
    // Rows count from 0, so a negative current row means none, and the detail view is then given
    // the ID "0".
    const std::string id = grid.GetCurrentRow() < 0 ? "0" : CurrentRowTexts(grid, {0})[0];
    theApp.mainFrame->ShowWindowDetail(id);
}
