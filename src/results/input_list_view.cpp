/*
 * Lists the stored houses in a grid, one row each, and lets the user open, copy or delete them.
 * OnInitialUpdate opens the database, sets up the grid and then fills it. The fill loads the
 * lookup texts first, then lends the connection to a second thread that reads the houses while
 * this one writes their cells, so nothing else may use the connection until the last house. Houses
 * and windows come from two sorted queries that are merged by house ID. Copying and deleting a
 * house also deal with its rows in the child tables.
 */
#include "results/input_list_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "app/sql_literals.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/house_window_rows.h"
#include "database/id_text_map.h"
#include "database/rs_house.h"
#include "engine/calc_results.h"
#include "platform/db_read_transaction.h"
#include "platform/db_recordset.h"
#include "platform/db_row_statement.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"
#include "platform/wait_cursor.h"
#include "resources/command_ids.h"
#include "resources/input_list_view_template.h"
#include "results/prefetch_queue.h"
#include "results/window_group_texts.h"
#include "views/list_grid.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The headings array has this size: one entry too many does not compile, but one too few leaves a
// null text that InitHouseGrid would then join to a string.
constexpr int columnCount = 41;

// First columns of the five-column window groups, each in the order North to Skylight.
constexpr int windowNameColumn = 10;
// A cell's column is the first column of its group plus the orientation's index: the South area is
// in 15 + 2 = 17.
constexpr int windowAreaColumn = 15;
constexpr int uFactorColumn = 20;
constexpr int shgcColumn = 25;
constexpr int airLeakageColumn = 30;
constexpr int solarGainColumn = 35;
constexpr int templateColumn = 40;

// The headings of the 41 columns; a unit quantity adds its display label in parentheses.
struct Heading {
    const char* text;
    // 0 stands for no unit, and the text is then the whole heading. Texts with a unit end in a
    // space, which separates them from the label.
    int quantity;
};
constexpr std::array<Heading, columnCount> headings = {{
    {"ID", 0},
    {"Name", 0},
    {"Location", 0},
    {"House Type", 0},
    {"Envelope Package", 0},
    {"Foundation Type", 0},
    {"HVAC System Type", 0},
    {"Total Floor Area ", AREA_QUANTITY},
    {"Total Window Area ", AREA_QUANTITY},
    {"Total Window Area (% of floor area)", 0},
    {"North Window Type", 0},
    {"East Window Type", 0},
    {"South Window Type", 0},
    {"West Window Type", 0},
    {"Skylight Type", 0},
    {"North Window Area ", AREA_QUANTITY},
    {"East Window Area ", AREA_QUANTITY},
    {"South Window Area ", AREA_QUANTITY},
    {"West Window Area ", AREA_QUANTITY},
    {"Skylight Window Area ", AREA_QUANTITY},
    {"North U-factor ", UFACTOR_QUANTITY},
    {"East U-factor ", UFACTOR_QUANTITY},
    {"South U-factor ", UFACTOR_QUANTITY},
    {"West U-factor ", UFACTOR_QUANTITY},
    {"Skylight U-factor ", UFACTOR_QUANTITY},
    {"North SHGC", 0},
    {"East SHGC", 0},
    {"South SHGC", 0},
    {"West SHGC", 0},
    {"Skylight SHGC", 0},
    {"North Air Leakage ", AIR_LEAKAGE_QUANTITY},
    {"East Air Leakage ", AIR_LEAKAGE_QUANTITY},
    {"South Air Leakage ", AIR_LEAKAGE_QUANTITY},
    {"West Air Leakage ", AIR_LEAKAGE_QUANTITY},
    {"Skylight Air Leakage ", AIR_LEAKAGE_QUANTITY},
    {"North Solar Gain Reduction", 0},
    {"East Solar Gain Reduction", 0},
    {"South Solar Gain Reduction", 0},
    {"West Solar Gain Reduction", 0},
    {"Skylight Solar Gain Reduction", 0},
    {"DOE-2 Template file", 0},
}};

// Type style bits of the grid's cells.
constexpr int styleNoSpill = 1;
constexpr int styleWrap = 2;

// Columns 3 to 40 whose data cells are left-aligned; the others of them are right-aligned.
bool IsLeftAligned(int col) {
    return col <= 6 || (col >= 10 && col <= 12) || col >= 35;
}

// Reads the cell, changes it and writes it back, so that its other settings stay. A typeStyle of 0
// leaves the style as it is.
void SetCellAlignment(CUGCtrl& grid, int col, long row, short alignment, int typeStyle) {
    CUGCell cell;
    grid.GetCell(col, row, &cell);
    cell.SetAlignment(alignment);
    if (typeStyle)
        cell.SetTypeStyle(typeStyle);
    grid.SetCell(col, row, &cell);
}

// A window row as the fill reads it.
struct WindowRow {
    // CHouseRowReader::Next fills these fields by position, so a change of their order must be
    // made there too.
    int32_t windowId;
    float area, uFactor, shgc, infiltration;
    long long solarGainControl;
};

// A house row as the fill reads it, with the first window row of each orientation (as
// OrientationIndexOf reads the stored name) in the order the rows were written.
struct HouseRow {
    long long id = 0;
    std::string name;
    long long locationId = 0, houseTypeId = 0, packageId = 0, foundationId = 0, hvacId = 0;
    double floorArea = 0, windowArea = 0;
    std::string templatePath;
    // Indexed by orientation; an entry stays empty when the house has no window facing that way.
    std::array<std::optional<WindowRow>, orientationNames.size()> windows;
};

// Reads the houses in ID order, each with its window rows, by walking two queries side by side.
class CHouseRowReader {
public:
    // Next depends on both queries being sorted by house ID, and on the rowid order to meet the
    // first written window of an orientation first. The constructor already steps to the first
    // window row, so it has to run on the thread that holds the connection.
    explicit CHouseRowReader(CDbConnection& db)
        : houses(db.Prepare("SELECT ID, Name, LocationID, HouseTypeID, EnvelopePackage, "
                            "FoundationType, HVACSystemType, TotalFloorArea, TotalWindowArea, "
                            "Template FROM DOMVIK_House ORDER BY ID")),
          windows(db.Prepare("SELECT HouseID, WindowID, Orientation, Area, Ufactor, SHGC, "
                             "Infiltration, SolarGainControl FROM DOMVIK_WindowList "
                             "ORDER BY HouseID, rowid")),
          onWindow(windows.Step()) {}

    // The next house; false after the last one.
    bool Next(HouseRow& house) {
        if (!houses.Step())
            return false;
        house.id = houses.ColumnInteger(0);
        house.name = houses.Column(1).AsText();
        house.locationId = houses.ColumnInteger(2);
        house.houseTypeId = houses.ColumnInteger(3);
        house.packageId = houses.ColumnInteger(4);
        house.foundationId = houses.ColumnInteger(5);
        house.hvacId = houses.ColumnInteger(6);
        house.floorArea = houses.ColumnDouble(7);
        house.windowArea = houses.ColumnDouble(8);
        house.templatePath = houses.Column(9).AsText();
        // Clears what an earlier house left, in case the caller passes the same object again.
        house.windows.fill(std::nullopt);
        // Passes over windows whose house is not in the table. With houses 2 and 5 and windows of
        // houses 1, 2, 2, 4 and 5, house 2 skips the first row and takes the next two; house 5
        // skips the row of 4 and takes the last.
        while (onWindow && windows.ColumnInteger(0) < house.id)
            onWindow = windows.Step();
        // The loop stops on the first window of a later house, which stays the current row for the
        // next call.
        for (; onWindow && windows.ColumnInteger(0) == house.id; onWindow = windows.Step()) {
            const int orientation = OrientationIndexOf(windows.Column(2).AsText());
            // An orientation that is not known, or one that already has its window, is ignored;
            // the continue still steps to the next row.
            if (orientation < 0 || orientation >= static_cast<int>(house.windows.size()) ||
                house.windows[static_cast<size_t>(orientation)])
                continue;
            house.windows[static_cast<size_t>(orientation)] =
                WindowRow{static_cast<int32_t>(windows.ColumnInteger(1)),
                          static_cast<float>(windows.ColumnDouble(3)),
                          static_cast<float>(windows.ColumnDouble(4)),
                          static_cast<float>(windows.ColumnDouble(5)),
                          static_cast<float>(windows.ColumnDouble(6)),
                          windows.ColumnInteger(7)};
        }
        return true;
    }

private:
    CDbStatement houses;
    CDbStatement windows;
    // Whether windows stands on a row. It must be declared after windows, because members are
    // initialised in the order of declaration and its initial value comes from stepping that
    // statement.
    bool onWindow;
};

// A stored field of the current row as a copy writes it: a whole number as the 32-bit integer
// that the house and its child rows store, a text with the empty text as NULL. A number column
// is copied as the file holds it, a text that is no number included.
CDbValue LongField(const CDbRecordset& rs, const char* column) {
    return static_cast<int32_t>(rs.GetFieldValue(column).AsInteger());
}
CDbValue TextField(const CDbRecordset& rs, const char* column) {
    return CDbValue::TextOrNull(rs.GetFieldValue(column).AsText());
}

} // namespace

CInputListView::CInputListView() : CBaseView(inputListViewForm) {
    ConnectClicked(IDC_HOUSE_DETAILED_VIEW, [this] { OnButtonDetailedView(); });
    ConnectClicked(IDC_HOUSE_COPY, [this] { OnButtonCopy(); });
    ConnectClicked(IDC_HOUSE_DELETE, [this] { OnButtonDelete(); });
    ConnectGotoFind(houseGrid, Controls());
    commands.On(ID_CALCULATE_RESULTS, [this] { OnCalculateResults(); });
    commands.On(ID_CALCULATE_BY_ORIENTATION, [this] { OnCalculateByOrientation(); });
}

CInputListView::~CInputListView() = default;

void CInputListView::OnInitialUpdate() {
    OpenViewDb();
    OpenViewRecordset(std::make_unique<CrsHouse>(), "[DOMVIK_House]");
    InitHouseGrid();
    ResizeGrid(*this, IDC_HOUSE_GRID);
    FillHouseGrid();
    // Done after the fill, since the row is found by the text in its ID column.
    if (!startIdText.empty())
        houseGrid.SelectRowByText(startIdText, 0);
    houseGrid.RedrawGrid();
    if (theApp.mainFrame)
        theApp.mainFrame->SetLibraryTitle("House Library");
    update();
}

// Goes through the whole set-up again and not just the rows, because the headings contain unit
// labels that only InitHouseGrid asks for.
void CInputListView::RefreshView() {
    OnInitialUpdate();
}

// Fills the rows only; headings, widths and alignments stay as they are.
void CInputListView::QueryTable() {
    FillHouseGrid();
}

void CInputListView::InitHouseGrid() {
    ListGridLayout layout;
    layout.placeholderId = IDC_HOUSE_GRID;
    layout.headingHeight = 80;
    layout.lowestHeadingHeight = 70;
    layout.notifyWindow = this;
    // Widths in the order the list has always set them: the later ranges overlap the earlier
    // ones (column 30 ends at 60).
    layout.widths.assign(columnCount, 150);
    layout.widths[0] = 30;
    layout.widths[6] = 100;
    layout.widths[7] = layout.widths[8] = 65;
    layout.widths[9] = 100;
    // The end of each range is exclusive: this sets columns 15 to 24, and the next line columns 25
    // to 30.
    std::fill(&layout.widths[15], &layout.widths[25], 75);
    std::fill(&layout.widths[25], &layout.widths[31], 40);
    std::fill(&layout.widths[30], &layout.widths[35], 60);
    std::fill(&layout.widths[35], &layout.widths[41], 120);
    for (const Heading& heading : headings)
        layout.headings.push_back(heading.text + (heading.quantity
                                                      ? GetUnitLabelInParens(heading.quantity)
                                                      : std::string()));
    SetUpListGrid(houseGrid, Controls(), layout);

    for (int col = 0; col < columnCount; ++col) {
        if (col <= 2) {
            // Row -1 is the heading row. The first three columns keep their default data
            // alignment, so the rest of the loop is skipped for them.
            SetCellAlignment(houseGrid, col, -1, UGAlign::Top, 0);
            continue;
        }
        SetCellAlignment(houseGrid, col, -1, UGAlign::Center | UGAlign::Bottom, styleWrap);
        CUGCell cell;
        // The alignment goes into the column's default cell, so the fill need not set it for each
        // row.
        houseGrid.GetColumnDefaultCell(col, &cell);
        cell.SetAlignment(IsLeftAligned(col) ? UGAlign::Left : UGAlign::Right);
        houseGrid.SetColumnDefaultCell(col, &cell);
    }
    // The loop left the default cell of column 2 alone; it gets only a style here.
    CUGCell location;
    houseGrid.GetColumnDefaultCell(2, &location);
    location.SetTypeStyle(styleNoSpill);
    houseGrid.SetColumnDefaultCell(2, &location);
}

void CInputListView::FillHouseGrid() {
    const CWaitCursor waitCursor;
    // One read transaction spans the lookup tables and both house queries, so they show the same
    // state of the file even if another program writes in between.
    const CDbReadTransaction snapshot(viewDb);
    // The maps are built before the loan below, because they are given viewDb, which this thread
    // must leave alone while the houses are being read.
    const CIdTextMap locations(viewDb, "LOOKUP_Location", "CityName");
    const CIdTextMap houseTypes(viewDb, "LOOKUP_HouseType", "Description");
    const CIdTextMap packages(viewDb, "DOMVIK_Package", "Name");
    const CIdTextMap foundations(viewDb, "LOOKUP_Foundation", "Name");
    const CIdTextMap hvacTypes(viewDb, "LOOKUP_HVACSystemType", "Description");
    const CIdTextMap solarGainControls(viewDb, "LOOKUP_SolarGainControl", "Description");
    const CIdTextMap windowTypes(viewDb, "LOOKUP_Window", "Name");

    // The houses are read on a second thread while this one writes their rows; the connection
    // is that thread's until the last house. The file's read lock, taken above where a wait for
    // another program serves the window, lasts until then: the reading thread never waits for it.
    const CDbConnection::Loan loan(viewDb);
    // The reader and the loan are declared before the queue, whose function refers to both. Locals
    // are destroyed in reverse order, so the queue goes first.
    std::optional<CHouseRowReader> reader;
    CPrefetchQueue<HouseRow> houses([&](HouseRow& house) {
        // Made on the first call and not outside, so that the queries are prepared and first
        // stepped on the reading thread, after it has taken the connection.
        if (!reader) {
            loan.Take();
            reader.emplace(viewDb);
        }
        return reader->Next(house);
    });
    long row = 0;
    CUGCell idCell;
    // A null pointer ends the loop. By then row equals the number of houses, which becomes the row
    // count below.
    for (; const HouseRow* house = houses.Next(); ++row) {
        const auto text = [&](int col, const std::string& value) {
            houseGrid.SetCellText(col, row, value.c_str());
        };
        // The ID goes in through a cell object because it needs a data type besides its text; the
        // other columns need the text alone.
        houseGrid.GetCell(0, row, &idCell);
        idCell.SetText(std::to_string(house->id).c_str());
        idCell.SetDataType(2);
        houseGrid.SetCell(0, row, &idCell);
        text(1, house->name);
        text(2, locations.Text(house->locationId));
        text(3, houseTypes.Text(house->houseTypeId));
        text(4, packages.Text(house->packageId));
        text(5, foundations.Text(house->foundationId));
        text(6, hvacTypes.Text(house->hvacId));
        const auto floorArea =
            static_cast<float>(ToDisplayUnits(house->floorArea, AREA_QUANTITY, -1));
        const auto windowArea =
            static_cast<float>(ToDisplayUnits(house->windowArea, AREA_QUANTITY, -1));
        // Both areas are in the same unit, so the share does not depend on which one is shown: 150
        // of 1000 gives 0.15. A floor area of zero gives a share of 0 instead of a division by
        // zero.
        const float share = floorArea > 0 ? windowArea / floorArea : 0;
        // These columns are right-aligned, and the trailing space keeps the figures off the cell's
        // edge.
        text(7, FormatShown(floorArea, 0) + " ");
        text(8, FormatShown(windowArea, 0) + " ");
        text(9, FormatShown(ToDisplayUnits(share, PERCENT_QUANTITY, -1), 0) + "% ");

        for (size_t i = 0; i < orientationNames.size(); ++i) {
            const int offset = static_cast<int>(i);
            // New for each orientation and written even when the house has no such window, so that
            // no text of an earlier fill stays in the cells.
            WindowGroupTexts group;
            std::string area;
            if (const std::optional<WindowRow>& found = house->windows[i]) {
                // The numbers come back as texts in IP units. Area, U-factor and air leakage are
                // converted for display below; SHGC has no unit and is shown as it comes.
                group = WindowGroupTexts::FromRow(found->windowId, found->area, found->uFactor,
                                                  found->shgc, found->infiltration,
                                                  solarGainControls.Find(found->solarGainControl),
                                                  windowTypes.Find(found->windowId));
                area = IPTextToDisplayText(group.area, AREA_QUANTITY, 3) + " " + group.areaUnits;
                group.uFactor = IPTextToDisplayText(group.uFactor, UFACTOR_QUANTITY, 5);
                group.infiltration =
                    IPTextToDisplayText(group.infiltration, AIR_LEAKAGE_QUANTITY, 5);
            }
            text(windowNameColumn + offset, group.windowName);
            text(windowAreaColumn + offset, area);
            text(uFactorColumn + offset, group.uFactor);
            text(shgcColumn + offset, group.shgc);
            text(airLeakageColumn + offset, group.infiltration);
            text(solarGainColumn + offset, group.solarGainControl);
        }
        text(templateColumn, house->templatePath);
    }
    // The number of houses is known only now. Setting it also drops the rows left over from a
    // longer earlier list.
    houseGrid.SetRowCount(row, true);
    houseGrid.LayoutComponents();
}

void CInputListView::OnButtonDetailedView() {
    const long row = houseGrid.GetCurrentRow();
    // Without a current row, or without text in its ID cell, the form is asked for with an empty
    // ID.
    const char* id = row >= 0 ? houseGrid.GetCellText(0, row) : nullptr;
    if (theApp.mainFrame)
        theApp.mainFrame->ShowHouseForm(id ? id : "", originViewType != 0, originViewType, "");
}

// Opens the grid's current row; the row and column passed in are not used.
void CInputListView::OnGridDblClk(long /*row*/, int /*col*/) {
    OnButtonDetailedView();
}

void CInputListView::OnButtonCopy() {
    CopySelectedRecords(houseGrid, "DOMVIK_House");
}

void CInputListView::OnButtonDelete() {
    DeleteSelectedRecords(houseGrid, "DOMVIK_House");
}

void CInputListView::CopyRecord(long oldId, long newId) {
    // Its own transaction too, so that a copy that fails part-way leaves nothing, also when it
    // is not called by the record services.
    CDbTransaction transaction(viewDb);
    const std::unique_ptr<CDbRecordset> source = OpenCopySource("DOMVIK_House", oldId, newId);
    const CDbRecordset& house = *source;
    // All values are taken before the source is closed. Only the ID differs from the source row,
    // apart from WindowLock, which is reduced to 1 or 0. Columns not named here are not copied, so
    // a new column of the table has to be added to this list.
    const ColumnValues row = {{"ID", CDbValue(static_cast<long long>(newId))},
                              {"Name", TextField(house, "Name")},
                              {"HouseTypeID", LongField(house, "HouseTypeID")},
                              {"LocationID", LongField(house, "LocationID")},
                              {"EnvelopePackage", LongField(house, "EnvelopePackage")},
                              {"FoundationType", LongField(house, "FoundationType")},
                              {"HVACSystemType", LongField(house, "HVACSystemType")},
                              {"TotalFloorArea", house.GetFieldValue("TotalFloorArea")},
                              {"TotalWindowArea", house.GetFieldValue("TotalWindowArea")},
                              {"ElecCostID", LongField(house, "ElecCostID")},
                              {"ElectCost", house.GetFieldValue("ElectCost")},
                              {"GasCostID", LongField(house, "GasCostID")},
                              {"GasCost", house.GetFieldValue("GasCost")},
                              {"Description", TextField(house, "Description")},
                              {"Template", TextField(house, "Template")},
                              {"WindowLock", house.GetFieldValue("WindowLock").AsBool() ? 1 : 0},
                              {"Status", LongField(house, "Status")}};
    source->Close();
    PrepareInsert(viewDb, "DOMVIK_House", row).Run();
    CopyHouseChildRows(SqlLong(oldId, false), SqlLong(newId, false));
    // Comes last, so that the house and its child rows are kept together or not at all.
    transaction.Commit();
}

void CInputListView::CopyHouseChildRows(const std::string& oldIdText,
                                        const std::string& newIdText) {
    // Converted before the first DELETE: a text that does not start with a number throws here,
    // while nothing has been changed yet.
    const CDbValue newId(static_cast<long long>(std::stol(newIdText)));
    // Removes rows already stored under the new ID, so that the copy has exactly the windows of
    // its source. The two IDs must differ, or this would delete the rows that are about to be
    // read.
    viewDb.Execute("DELETE FROM DOMVIK_WindowList WHERE HouseID = " + newIdText);
    CDbRecordset windows(&viewDb);
    // Inserting in rowid order keeps the windows in their written order, and with it which one the
    // list shows when two share an orientation.
    windows.Open("SELECT * FROM DOMVIK_WindowList WHERE HouseID = " + oldIdText +
                 " ORDER BY rowid");
    for (; !windows.IsEOF(); windows.MoveNext())
        PrepareInsert(viewDb, "DOMVIK_WindowList",
                      {{"HouseID", newId},
                       {"iWindow", LongField(windows, "iWindow")},
                       {"WindowID", LongField(windows, "WindowID")},
                       {"Orientation", TextField(windows, "Orientation")},
                       {"Area", windows.GetFieldValue("Area")},
                       {"Ufactor", windows.GetFieldValue("Ufactor")},
                       {"SHGC", windows.GetFieldValue("SHGC")},
                       {"Infiltration", windows.GetFieldValue("Infiltration")},
                       {"SolarGainControl", LongField(windows, "SolarGainControl")}})
            .Run();
    windows.Close();

    // The copied house row keeps the Status of its source, so the stored results go with it, by
    // the same steps as the windows.
    viewDb.Execute("DELETE FROM DOMVIK_Results WHERE HouseID = " + newIdText);
    CDbRecordset results(&viewDb);
    results.Open("SELECT * FROM DOMVIK_Results WHERE HouseID = " + oldIdText + " ORDER BY rowid");
    for (; !results.IsEOF(); results.MoveNext())
        PrepareInsert(viewDb, "DOMVIK_Results",
                      {{"HouseID", newId},
                       {"Results_ID", LongField(results, "Results_ID")},
                       {"Results_Orientation", LongField(results, "Results_Orientation")},
                       {"Results_Type", LongField(results, "Results_Type")},
                       {"Results_Units", TextField(results, "Results_Units")},
                       {"Results", results.GetFieldValue("Results")}})
            .Run();
    results.Close();
}

// Removes the rows that refer to the house from the three child tables; the house row itself is
// not deleted here. The ID goes into the SQL as it stands, so it has to be a plain number.
void CInputListView::OnDeleteRecord(const std::string& idText) {
    for (const char* table : {"DOMVIK_ResultsList", "DOMVIK_WindowList", "DOMVIK_Results"})
        viewDb.Execute(std::string("DELETE FROM ") + table + " WHERE HouseID = " + idText);
}
