/*
 * Lists the rows of LOOKUP_Location in a grid, with package and foundation IDs turned into names.
 * OnInitialUpdate opens the database, lays out the grid, fills it and then selects the start row,
 * in that order. Column numbers tie the methods together: InitGrid's headings, QueryTable's cells
 * and the columns OnButtonDetailedView reads must stay in step.
 */
#include "libraries/locations_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/sql_literals.h"
#include "database/id_text_map.h"
#include "resources/view_forms.h"
#include "views/list_grid.h"

#include <memory>

namespace {

constexpr const char* locationTable = "LOOKUP_Location";

// The name the column's ID refers to; empty for a null ID or one that names no row.
const char* NameOf(const CIdTextMap& names, const CDbValue& id) {
    return id.IsNull() ? "" : names.Text(id.AsInteger()).c_str();
}

} // namespace

void CLocationGrid::NotifyTopHeadingLeftClick(int col, long row, bool down, CRect* rect,
                                              QPoint* point, bool handled) {
    // The base class handles the click first, so onSorted sees the rows in their new order.
    MyCug::NotifyTopHeadingLeftClick(col, row, down, rect, point, handled);
    if (down && onSorted)
        onSorted();
}

// Members are constructed after the base, so grid is not yet a live object while the base
// constructor runs; calls that use it belong in this body.
CLocationsView::CLocationsView() : CLibraryListView(locationsViewForm, locationTable, grid) {
    ConnectGotoFind(grid, Controls());
    // A sort puts another location into the current row.
    grid.onSorted = [this] { UpdateRecordButtons(); };
}

void CLocationsView::OnInitialUpdate() {
    OpenViewDb();
    CloseRecordset();
    InitGrid();
    ResizeGrid(*this, IDC_LOCATIONS_GRID);
    QueryTable();
    // The row is found by its text in column 0, so the grid must be filled before this.
    if (!startIdText.empty())
        grid.SelectRowByText(startIdText, 0);
    // QueryTable has updated the buttons already, but the selection above may have changed the
    // current row since.
    UpdateRecordButtons();
    grid.RedrawGrid();
    theApp.mainFrame->SetLibraryTitle("Location Library");
}

void CLocationsView::InitGrid() {
    grid.SetDefaultColumnWidth(150);
    SetUpListGrid(grid, Controls(),
                  {.placeholderId = IDC_LOCATIONS_GRID,
                   .widths = {30, 150, 70, 100, 100, 80, 200},
                   .headings = {"ID", "City Name", "Climate Zone", "Existing Package",
                                "New Package", "Default Foundation", "Weather File"},
                   .notifyWindow = this});
    CUGCell cell;
    // Row -1 is the heading row; ID and city name keep the default heading style.
    for (int col = 2; col <= 6; ++col) {
        grid.GetCell(col, -1, &cell);
        cell.SetAlignment(4 | 16); // centred, at the bottom
        cell.SetTypeStyle(2);      // word-wrapped
        grid.SetCell(col, -1, &cell);
    }
    grid.GetColumnDefaultCell(2, &cell);
    cell.SetTypeStyle(1);
    grid.SetColumnDefaultCell(2, &cell);
}

void CLocationsView::QueryTable() {
    // Built once ahead of the loop; both package columns look up in the same map.
    const CIdTextMap packages(viewDb, "DOMVIK_Package", "Name");
    const CIdTextMap foundations(viewDb, "LOOKUP_Foundation", "Name");
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(&viewDb),
                      std::string("SELECT * FROM ") + locationTable);
    CDbRecordset& rs = *viewRecordset;
    long row = 0;
    // After the last record row equals the number of rows: three locations fill rows 0 to 2 and
    // leave 3 for SetRowCount.
    for (; !rs.IsBOF() && !rs.IsEOF(); rs.MoveNext(), ++row) {
        // ID and climate zone are number cells, so that a heading click sorts them by value.
        grid.SetCellNumberFromText(0, row, rs.GetFieldValue("ID").AsText());
        grid.SetCellText(1, row, rs.GetFieldValue("CityName").AsText().c_str());
        const CDbValue zone = rs.GetFieldValue("ClimateZone");
        if (zone.IsNull())
            grid.SetCellText(2, row, "");
        else
            grid.SetCellNumberFromText(2, row, zone.AsText());
        grid.SetCellText(3, row, NameOf(packages, rs.GetFieldValue("ExistingPackage")));
        grid.SetCellText(4, row, NameOf(packages, rs.GetFieldValue("NewPackage")));
        grid.SetCellText(5, row, NameOf(foundations, rs.GetFieldValue("DefaultFoundation")));
        grid.SetCellText(6, row, rs.GetFieldValue("WeatherFile").AsText().c_str());
    }
    grid.SetRowCount(row, true);
    UpdateRecordButtons();
}

void CLocationsView::CopyRecord(long oldId, long newId) {
    // The column list and the SELECT list pair up by position, so a column added to one belongs at
    // the same place in the other. The flag true adds the separating comma: copying 5 to 12
    // selects 12, then CityName and the rest, where ID is 5.
    OpenCopySource(locationTable, oldId, newId);
    // Everything but the ID is copied; a copy is never protected.
    viewDb.Execute("INSERT INTO LOOKUP_Location (ID, CityName, WeatherFile, ClimateZone, "
                   "ExistingPackage, NewPackage, DefaultFoundation, Protected) SELECT " +
                   SqlLong(static_cast<std::int32_t>(newId), true) +
                   "CityName, WeatherFile, ClimateZone, ExistingPackage, NewPackage, "
                   "DefaultFoundation, " +
                   SqlYesNo(false, false) + " FROM LOOKUP_Location WHERE ID = " +
                   SqlLong(static_cast<std::int32_t>(oldId), false));
}

void CLocationsView::OnButtonDetailedView() {
    // Columns 0, 1 and 6 are ID, city name and weather file, in the order ShowLocationDetail is
    // given them.
    const auto texts = CurrentRowTexts(grid, {0, 1, 6});
    theApp.mainFrame->ShowLocationDetail(texts[0], texts[1], texts[2]);
}
