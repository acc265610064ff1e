/*
 * Fills a grid from LOOKUP_Window and copies the chosen row's cell texts into the picked strings.
 * OnInitDialog opens the database first, then sets up the grid, fills it and selects the row of
 * startId, each step relying on the one before. OnOK reads from the grid and not from the
 * recordset, so the caller receives rounded texts in display units.
 */
#include "house/windows_list.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/stored_number_text.h"
#include "app/unit_quantities.h"
#include "engine/result_text.h"
#include "resources/window_import_templates.h"
#include "views/list_grid.h"

namespace {

// These numbers index the fields of the SELECT in FillGrid, the grid's columns and the picked
// array in OnOK, so all of them must change together.
enum WindowColumn { idCol, nameCol, ufactorCol, shgcCol, areaCol, widthCol, heightCol };

// Wide enough for the library's names; a longer one ends in "..." and shows whole as the tool tip.
constexpr int nameWidth = 380;

} // namespace

CWindowsList::CWindowsList(QWidget* parent) : CWindowGridDialog(parent) {
    // The companion database is chosen elsewhere: the picker lists the library only, and its
    // grid takes the place of the Browse button too.
    QWidget* browse = Control(IDC_BROWSE_WINDOW_DB);
    browse->hide();
    QWidget* placeholder = Control(IDC_WINDOW_DB_GRID);
    const QRect place = placeholder->geometry();
    // The top moves up to the button's while the bottom edge stays: with the button at y 10 and a
    // placeholder at y 40 of height 200, the height becomes 40 + 200 - 10 = 230, ending at 240 as
    // before.
    placeholder->setGeometry(place.x(), browse->y(), place.width(),
                             place.y() + place.height() - browse->y());
}

CWindowsList::~CWindowsList() = default;

bool CWindowsList::OnInitDialog() {
    CWindowGridDialog::OnInitDialog();
    database.Open(theApp.mainFrame ? theApp.mainFrame->currentDb : std::string());
    recordset = std::make_unique<CDbRecordset>(&database);
    setWindowTitle("Window List");
    InitGrid();
    FillGrid();
    // The search runs over the grid's rows, so it has to follow FillGrid.
    if (!startId.empty())
        grid.SelectRowByText(startId, idCol);
    return true;
}

void CWindowsList::InitGrid() {
    SetUpListGrid(grid, Controls(),
                  {.placeholderId = IDC_WINDOW_DB_GRID,
                   .widths = {30, nameWidth, 70, 70, 70, 70, 70},
                   .headings = {"ID", "Name", "Ufactor", "SHGC", "Area", "Width", "Height"},
                   .headingRows = 2,
                   .headingHeight = 40,
                   .frozenColumns = 2,
                   .multipleSelection = false,
                   .notifyWindow = this});
    CUGCell cell;
    // The column's default cell is fetched, changed and set back, so its other settings are kept.
    grid.GetColumnDefaultCell(nameCol, &cell);
    cell.SetTypeStyle(4); // one line, cut short with "..."
    grid.SetColumnDefaultCell(nameCol, &cell);
    SetUnitHeadings({{ufactorCol, UFACTOR_QUANTITY},
                     {areaCol, AREA_QUANTITY},
                     {widthCol, LENGTH_QUANTITY},
                     {heightCol, LENGTH_QUANTITY}});
}

void CWindowsList::FillGrid() {
    // Closing first lets the list be filled again with the same recordset.
    if (recordset->IsOpen())
        recordset->Close();
    recordset->Open("select ID, Name, Ufactor, SHGC, Area, Width, Height  from LOOKUP_Window ");
    long row = 0;
    for (; !recordset->IsEOF() && !recordset->IsBOF(); recordset->MoveNext()) {
        const CDbValue id = recordset->GetFieldValue(idCol);
        // The null test comes first, so a row without an ID is listed and not compared with -1.
        // The loop header moves the recordset on, so skipping a row cannot stall the loop.
        if (!id.IsNull() && id.AsInteger() == -1)
            continue;
        grid.SetCellNumberFromText(idCol, row, id.AsText());
        grid.SetCellText(nameCol, row, recordset->GetFieldValue(nameCol).AsText().c_str());
        const std::tuple<int, int, int> numbers[] = {{ufactorCol, UFACTOR_QUANTITY, 3},
                                                     {shgcCol, 0, 3},
                                                     {areaCol, AREA_QUANTITY, 1},
                                                     {widthCol, LENGTH_QUANTITY, 2},
                                                     {heightCol, LENGTH_QUANTITY, 2}};
        for (const auto& [col, quantity, decimals] : numbers)
            grid.SetCellText(
                col, row,
                StoredNumberText(recordset->GetFieldValue(col), quantity, decimals).c_str());
        // Counts only rows written to the grid, so the skipped record leaves no blank line.
        ++row;
    }
    grid.SetRowCount(row, true);
    grid.RedrawGrid();
}

void CWindowsList::OnOK() {
    const long row = grid.GetCurrentRow();
    if (row >= 0) {
        // In the order of WindowColumn, which differs from the order of the members in the class.
        std::string* const picked[] = {&pickedId,   &pickedName,  &pickedUFactor, &pickedShgc,
                                       &pickedArea, &pickedWidth, &pickedHeight};
        for (int col = idCol; col <= heightCol; ++col) {
            const char* text = grid.GetCellText(col, row);
            *picked[col] = text ? text : "";
        }
    }
    // Runs without a current row too: the picked texts then keep what they held, and the dialog
    // still ends with IDOK. ID 12 and name "Clear" give "12 : Clear".
    pickedIdAndName = pickedId + " : " + pickedName;
    EndDialog(IDOK);
}
