#include "libraries/packages_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/sql_literals.h"
#include "database/id_text_map.h"
#include "resources/view_forms.h"
#include "views/list_grid.h"

#include <memory>

namespace {

constexpr const char* packageTable = "DOMVIK_Package";
constexpr int packageColumns = 9;
// Wide enough for the names of the sample packages ("Mixed Climate, Existing").
constexpr int nameWidth = 150;

} // namespace

CPackagesView::CPackagesView() : CLibraryListView(packagesViewForm, packageTable, grid) {
    ConnectGotoFind(grid, Controls());
}

void CPackagesView::OnInitialUpdate() {
    OpenViewDb();
    CloseRecordset();
    InitGrid();
    ResizeGrid(*this, IDC_PACKAGES_GRID);
    QueryTable();
    if (!startIdText.empty())
        grid.SelectRowByText(startIdText, 0);
    UpdateRecordButtons();
    grid.RedrawGrid();
    theApp.mainFrame->SetLibraryTitle("Package Library");
}

void CPackagesView::InitGrid() {
    SetUpListGrid(grid, Controls(),
                  {.placeholderId = IDC_PACKAGES_GRID,
                   .widths = {30, nameWidth, 100, 100, 100, 100, 100, 100, 150},
                   .headings = {"ID", "Name", "Ceiling", "Wall", "Slab", "Basement Wall",
                                "Basement Floor", "Floor", "Window"},
                   .notifyWindow = this});
    CUGCell cell;
    grid.GetColumnDefaultCell(2, &cell);
    cell.SetTypeStyle(1); // the text does not spill into the next column
    grid.SetColumnDefaultCell(2, &cell);
}

void CPackagesView::QueryTable() {
    const CIdTextMap windowNames(viewDb, "LOOKUP_BaseWindow", "Name");
    OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(),
                      std::string("SELECT * FROM ") + packageTable);
    CDbRecordset& rs = *viewRecordset;
    long row = 0;
    for (; !rs.IsBOF() && !rs.IsEOF(); rs.MoveNext(), ++row) {
        // A number cell, so that a heading click sorts the IDs by value.
        grid.SetCellNumberFromText(0, row, rs.GetFieldValue("ID").AsText());
        int col = 1;
        for (const char* column : {"Name", "Ceil", "Wall", "Cslab", "Bwall", "Bflr", "Flr"})
            grid.SetCellText(col++, row, rs.GetFieldValue(column).AsText().c_str());
        // A package without a sizing window (below 1, as new-house packages have) or with one
        // that no longer exists shows an empty cell.
        const CDbValue window = rs.GetFieldValue("Window");
        grid.SetCellText(packageColumns - 1, row,
                         window.IsNull() ? "" : windowNames.Text(window.AsInteger()).c_str());
    }
    grid.SetRowCount(row, true);
    UpdateRecordButtons();
}

void CPackagesView::CopyRecord(long oldId, long newId) {
    OpenCopySource(packageTable, oldId, newId);
    // Everything but the ID is copied; a copy is never protected.
    viewDb.Execute("INSERT INTO DOMVIK_Package (ID, Name, Ceil, Wall, Cslab, Cwall, Bwall, Bflr, "
                   "Flr, [Window], Description, Protected) SELECT " +
                   SqlLong(static_cast<std::int32_t>(newId), true) +
                   "Name, Ceil, Wall, Cslab, Cwall, Bwall, Bflr, Flr, [Window], Description, " +
                   SqlYesNo(false, false) + " FROM DOMVIK_Package WHERE ID = " +
                   SqlLong(static_cast<std::int32_t>(oldId), false));
}

void CPackagesView::OnButtonDetailedView() {
    auto texts = CurrentRowTexts(grid, {0, 1, 2, 3, 4, 5, 6, 7});
    if (grid.GetCurrentRow() < 0)
        texts[0] = "0"; // no package: the detail view makes a new one
    theApp.mainFrame->ShowPackageDetail(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
                                        texts[6], texts[7]);
}
