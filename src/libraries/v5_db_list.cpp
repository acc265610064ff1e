/*
 * Reads a window database into memory, lists it in a grid and turns the user's selection into
 * records of texts. Initialising the dialog puts up an empty list, and the read follows once the
 * dialog is shown; browsing to another file goes through the same read. The rows in memory stay
 * the source of the values handed back, while the grid holds display texts and, for each listed
 * window, an index into those rows.
 */
#include "libraries/v5_db_list.h"

#include "app/stored_number_text.h"
#include "app/unit_quantities.h"
#include "platform/access_database.h"
#include "platform/db_exception.h"
#include "platform/prompt.h"
#include "platform/wait_cursor.h"
#include "resources/window_import_templates.h"
#include "views/list_grid.h"

namespace {

// The columns the import reads, and the kind of value each must hold.
const std::vector<WantedColumn> windowColumns = {
    {"ID", ValueKind::Number},         {"Name", ValueKind::Text},
    {"UvalWinter", ValueKind::Number}, {"Tvis", ValueKind::Number},
    {"SHGC", ValueKind::Number},       {"ProjectedArea", ValueKind::Number},
    {"Width", ValueKind::Number},      {"Height", ValueKind::Number}};
// These numbers index both the values of a row read from the file and the grid's columns. The
// enum, windowColumns and the widths and headings in InitGrid must therefore keep one order.
enum WindowColumn { idCol, nameCol, ufactorCol, tvisCol, shgcCol, areaCol, widthCol, heightCol };

// The caption's end while the file is read.
std::string ReadingSuffix(const std::string& path) {
    return " (reading " + path + ")";
}

} // namespace

CV5DBList::CV5DBList(QWidget* parent) : CWindowGridDialog(parent) {
    ConnectClicked(IDC_BROWSE_WINDOW_DB, [this] { OnBrowse(); });
}

CV5DBList::~CV5DBList() = default;

bool CV5DBList::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    // The rows of an earlier read are dropped, but databasePath is kept, so that OnShown reads the
    // file again.
    database.reset();
    rows.clear();
    ShowRows(databasePath.empty() ? " (No database selected)" : ReadingSuffix(databasePath));
    return true;
}

void CV5DBList::OnShown() {
    if (!databasePath.empty())
        ReadDatabase();
}

void CV5DBList::ReadDatabase() {
    database.reset();
    rows.clear();
    ShowRows(ReadingSuffix(databasePath));
    try {
        const CWaitCursor waitCursor;
        database = std::make_unique<CAccessDatabase>(databasePath);
        rows = database->ReadTable("window", windowColumns);
    } catch (const CDbException& error) {
        // A set database is the sign that the listed file was read whole. OnBrowse relies on it:
        // with the pointer cleared, choosing the same path again starts a new read although
        // databasePath still names it.
        database.reset();
        rows.clear();
        ShowRows("");
        CPrompt::AppMessageBox("Unable to read the window database " + error.Message() + ".");
        return;
    }
    ShowRows(" (" + databasePath + ")");
}

void CV5DBList::ShowRows(const std::string& captionSuffix) {
    InitGrid();
    FillGrid();
    setWindowTitle(QString::fromStdString("Windows List" + captionSuffix));
}

void CV5DBList::InitGrid() {
    SetUpListGrid(grid, Controls(),
                  {.placeholderId = IDC_WINDOW_DB_GRID,
                   .widths = {30, 200, 70, 70, 70, 70, 70, 70},
                   .headings = {"ID", "Name", "Ufactor", "Tvis", "SHGC", "Area", "Width", "Height"},
                   .headingRows = 2,
                   .headingHeight = 40,
                   .frozenColumns = 0,
                   .notifyWindow = this});
    CUGCell cell;
    grid.GetColumnDefaultCell(nameCol, &cell);
    cell.SetTypeStyle(1);
    grid.SetColumnDefaultCell(nameCol, &cell);
    SetUnitHeadings({{ufactorCol, UFACTOR_QUANTITY},
                     {areaCol, AREA_QUANTITY},
                     {widthCol, LENGTH_QUANTITY},
                     {heightCol, LENGTH_QUANTITY}});
}

// Leaving out a window makes grid rows and indexes differ: with the IDs 4, -1 and 7, the indexes 0
// and 2 land in grid rows 0 and 1. That is why each row carries its index.
void CV5DBList::FillGrid() {
    long row = 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        const std::vector<CDbValue>& window = rows[index];
        if (!window[idCol].IsNull() && window[idCol].AsInteger() == -1)
            continue;
        // A window without an ID shows an empty cell, not the 0 of a real ID 0.
        if (window[idCol].IsNull())
            grid.SetCellText(idCol, row, "");
        else
            grid.SetCellNumberFromText(idCol, row, window[idCol].AsText());
        // The cell is fetched after its text was set, so that writing it back adds the index and
        // keeps the text.
        CUGCell cell;
        grid.GetCell(idCol, row, &cell);
        cell.SetParam(static_cast<int>(index));
        grid.SetCell(idCol, row, &cell);
        grid.SetCellText(nameCol, row, window[nameCol].AsText().c_str());
        // Column, quantity and decimals: the U-factor is shown with up to six decimals, the area
        // with two and the sizes with none. The rounding stays in the list, as OnOK goes back to
        // rows.
        const std::tuple<int, int, int> numbers[] = {{ufactorCol, UFACTOR_QUANTITY, 6},
                                                     {tvisCol, 0, 6},
                                                     {shgcCol, 0, 6},
                                                     {areaCol, AREA_QUANTITY, 2},
                                                     {widthCol, LENGTH_QUANTITY, 0},
                                                     {heightCol, LENGTH_QUANTITY, 0}};
        for (const auto& [col, quantity, decimals] : numbers)
            grid.SetCellText(col, row, StoredNumberText(window[col], quantity, decimals).c_str());
        ++row;
    }
    // The count of listed windows, which is below rows.size() when one was left out.
    grid.SetRowCount(row, true);
    grid.RedrawGrid();
}

// Closes with IDOK even when no row is selected; selectedWindows is then empty. It is cleared
// first, so a second use does not add to an earlier selection.
void CV5DBList::OnOK() {
    selectedWindows.clear();
    for (long row = 0; row < grid.GetRowCount(); ++row) {
        // The ID cell alone decides whether a row counts as selected.
        if (!grid.IsCellSelected(idCol, row, nullptr))
            continue;
        CUGCell cell;
        grid.GetCell(idCol, row, &cell);
        // The index fits only the rows the grid was filled from, so a change to rows must be
        // followed by FillGrid.
        const std::vector<CDbValue>& window = rows.at(static_cast<size_t>(cell.GetParam()));
        // The values as the file holds them (SI), not the rounded texts of the list.
        selectedWindows.push_back({.ufactor = window[ufactorCol].AsText(),
                                   .shgc = window[shgcCol].AsText(),
                                   .name = window[nameCol].AsText(),
                                   .id = window[idCol].AsText(),
                                   .area = window[areaCol].AsText(),
                                   .width = window[widthCol].AsText(),
                                   .height = window[heightCol].AsText()});
    }
    EndDialog(IDOK);
}

void CV5DBList::OnBrowse() {
    const auto file = AskWindowDatabase(databasePath);
    // The file already shown needs no second read; one that could not be read is tried again.
    if (!file || (file->string() == databasePath && database))
        return;
    databasePath = file->string();
    ReadDatabase();
}
