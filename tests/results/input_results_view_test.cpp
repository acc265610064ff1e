/*
 * Drives CInputResultsView through the fixture and compares the texts in its grid with values
 * worked out by hand. A test prepares the database and settings, calls ShowResults, and uses
 * RefreshView when it changes something while the view is up. Houses are found by ID through
 * RowOf, but columns by fixed number: 0 to 2 identify the house, 3 to 12 hold whole-house figures,
 * 13 to 77 window figures and 78 the template file. The navigation tests then follow the chosen
 * list and row into the CInputView that takes the place of the results view.
 */
#include "results_view_fixture.h"

#include "engine/calc_results.h"
#include "house/input_view.h"
#include "platform/prompt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using ResultsView = ResultsViewFixture;

// Keeps the display order, so comparing the result checks the sorting as well as the names.
QStringList ComboItems(CInputResultsView& view) {
    auto* combo = view.Control<QComboBox>(1156);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The name must match an item exactly, including case: findText gives -1 for an unknown one, which
// would clear the combo. The handler is called directly, so the grid already shows the chosen list
// when this returns.
void ChooseList(CInputResultsView& view, const QString& name) {
    auto* combo = view.Control<QComboBox>(1156);
    combo->setCurrentIndex(combo->findText(name));
    view.OnSelchangeListName();
}

// Row -1 addresses the headings; data rows start at 0.
std::vector<std::string> Headings(CInputResultsView& view) {
    std::vector<std::string> headings;
    for (int col = 0; col < view.grid.GetColumnCount(); ++col)
        headings.push_back(ResultsViewFixture::Cell(view, col, -1));
    return headings;
}

// The headings as the column table and the window rule give them.
std::vector<std::string> ExpectedHeadings(const char* energyKind) {
    std::vector<std::string> headings = {"ID",
                                         "Name",
                                         "Location",
                                         "Whole House Cooling",
                                         "Whole House Heating",
                                         std::string("Whole House Energy ") + energyKind,
                                         "Whole House Cooling Cost ($)",
                                         "Whole House Heating Cost ($)",
                                         "Whole House Total Cost ($)",
                                         "Whole House Cooling per Unit",
                                         "Whole House Heating per Unit",
                                         "Whole House Peak Cool",
                                         "Whole House Peak Heat"};
    const char* energy[] = {"Cooling per Unit Area", "Heating per Unit Area", "Cooling", "Heating"};
    const char* cost[] = {"Cooling per Unit Area", "Heating per Unit Area", "Cooling Cost",
                          "Heating Cost", "Total Cost"};
    // Orientation is the outer loop and item the inner one, so a column is the block's first
    // column + items x orientation + item. For example, the annual heating of South is 13 + 4 x 2
    // + 3 = 24.
    const auto group = [&](const std::string& title, const auto& items) {
        for (const char* o : {"North", "East", "South", "West", "Skylight"})
            for (const char* item : items)
                headings.push_back("Window " + title + " " + o + " " + item);
    };
    // The order of the calls fixes the blocks that the other tests index by number: annual energy
    // 13 to 32, cost 33 to 57, peak 58 to 77.
    group("Annual Energy", energy);
    group("Energy Cost", cost);
    group("Peak Energy", energy);
    headings.push_back("DOE-2 Template File");
    // Column 27 is 13 + 4 x 3 + 2, the annual cooling of West. Its expected text is given
    // literally, and only after the groups are built, because it replaces an existing entry.
    headings[27] = "Window Annual Energy West Cooingl";
    return headings;
}

TEST_F(ResultsView, HeadingsFollowTheColumnRuleAndTheEnergyKindOfEachRefresh) {
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    // 13 general columns, 20 for annual energy, 25 for cost, 20 for peaks and the template file
    // make 79. An assertion stops the test here, before a different count shifts the headings.
    ASSERT_EQ(view->grid.GetColumnCount(), 79);
    EXPECT_EQ(Headings(*view), ExpectedHeadings("(Source)"));
    // Preferences switched to site energy: the values and the heading change together.
    theSettings.showSourceEnergy = false;
    view->RefreshView();
    EXPECT_EQ(Headings(*view), ExpectedHeadings("(Site)"));
    // Site energy counts the electricity once, not three times: 50 MBtu + 2000 x 3.413 / 1000 =
    // 56.8 MBtu, against 70.5 MBtu as source energy.
    EXPECT_EQ(Cell(*view, 5, RowOf(*view, "1")), "56.8 MBtu");
}

TEST_F(ResultsView, WholeHouseColumnsShowTheStoredResultsInEitherUnitSystem) {
    struct Case {
        int system;
        std::vector<std::string> expected; // columns 3 to 12
    };
    // House 1: 167.2 m2 (1799.8 ft2), electricity 0.15 per kWh, gas 1.25 per 100 000 Btu.
    // Source energy 50 MBtu + 2000 kWh x 3 x 3.413; gas heating 50 x 10 x 1.25.
    const Case cases[] = {
        {0,
         {"2000 kWh", "50.0 MBtu", "70.5 MBtu", "300.00", "625.00", "925.00", "1.11 kWh/ft2",
          "27.8 kBtu/ft2", "3.25 kW", "40.5 kBtu/hr"}},
        {1,
         {"2000 kWh", "52.7 GJ", "74.3 GJ", "300.00", "625.00", "925.00", "11.96 kWh/m2",
          "315.3 MJ/m2", "3.25 kW", "11.9 kW"}},
    };
    for (const Case& c : cases) {
        // Set before the view is shown, so that the first fill of the grid already uses it.
        unitSystem = c.system;
        CInputResultsView* view = ShowResults();
        ASSERT_TRUE(view);
        const long row = RowOf(*view, "1");
        ASSERT_GE(row, 0);
        const std::vector<std::string> cells = Row(*view, row);
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 3, cells.begin() + 13), c.expected)
            << "unit system " << c.system;
        // Leaves the results view, so the next pass shows it afresh under the other unit system.
        frame->ShowHouseLibrary({}, 0);
    }
}

TEST_F(ResultsView, WindowCellsUseTheWindowAreaAndRatesAndCollapseNA) {
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    const std::vector<std::string> house1 = Row(*view, RowOf(*view, "1"));
    // North: 5 m2 (53.82 ft2); 300 kWh and 5 MBtu, peaks 0.5 kW and 4 kBtu.
    const std::vector<std::pair<int, std::string>> north = {
        {13, "5.57 kWh/ft2"}, {14, "92.90 kBtu/ft2"}, {15, "300.00 kWh"},      {16, "5.00 MBtu"},
        {33, "0.84 $/ft2"},   {34, "1.16 $/ft2"},     {35, "45.00"},           {36, "62.50"},
        {37, "107.50"},       {58, "9.29 W/ft2"},     {59, "74.32 Btu/h/ft2"}, {60, "0.50 kW"},
        {61, "4.00 kBtu/hr"}};
    // Energy and cost per area divide by 53.82 ft2: 300 / 53.82 = 5.57, 5000 / 53.82 = 92.90 and
    // 300 x 0.15 / 53.82 = 0.84. Peaks per area drop to the smaller unit first: 0.5 kW is 500 W,
    // and 500 / 53.82 = 9.29 W/ft2.
    for (const auto& [col, text] : north)
        EXPECT_EQ(house1[col], text) << "column " << col;
    // The skylight has no area: its per-area cells say only "N/A", the others hold values.
    for (int col : {29, 30, 53, 54, 74, 75})
        EXPECT_EQ(house1[col], "N/A") << "column " << col;
    // The skylight is orientation 4, so its annual block starts at 13 + 4 x 4 = 29 and its cost
    // block at 33 + 5 x 4 = 53. Its 100 kWh cost 100 x 0.15 = 15.00 even without an area.
    EXPECT_EQ(house1[31], "100 kWh");
    EXPECT_EQ(house1[55], "15.00");
    EXPECT_EQ(house1[77], "2.00 kBtu/hr");
}

TEST_F(ResultsView, HousesWithoutWindowResultsOrWithoutAnyResults) {
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    // House 2 was calculated for the whole house only.
    const std::vector<std::string> house2 = Row(*view, RowOf(*view, "2"));
    // Missing window results must not spread to the whole-house columns, which still need a real
    // value each.
    for (int col = 3; col <= 12; ++col)
        EXPECT_TRUE(!house2[col].empty() && house2[col].find("N/A") == std::string::npos)
            << "column " << col << ": " << house2[col];
    for (int col = 13; col <= 77; ++col)
        EXPECT_EQ(house2[col], "N/A") << "column " << col;
}

TEST_F(ResultsView, AResultTheHouseDoesNotHaveReadsNotAvailable) {
    // House 4 was saved after an edit dropped its results: 0 without unit in every row.
    for (int i = 0; i < 24; ++i)
        data.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                     "Results_Units, Results) VALUES (4, " +
                     std::to_string(i / 4 + 1) + ", " + std::to_string(i % 4 + 1) + ", NULL, 0)");
    // The 24 rows cover six orientations with four types each; i = 23, for instance, writes
    // orientation 6, type 4. They are stored before the view is shown.
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    // House 3 has no stored results at all.
    for (const char* id : {"3", "4"}) {
        // Absent rows and rows holding 0 without a unit must look the same to the user, instead of
        // the second kind reading as a calculated zero.
        const std::vector<std::string> row = Row(*view, RowOf(*view, id));
        for (int col = 3; col <= 77; ++col)
            EXPECT_EQ(row[col], "N/A") << "house " << id << " column " << col;
    }
}

TEST_F(ResultsView, ListsAreChosenByNameWithoutRegardToCase) {
    // 'cold climates' repeats the sample list's name in other letters and repeats its house 1,
    // which tests both the combo and the grid for duplicates.
    data.Execute("INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID, Description) VALUES"
                 " (3, 'cold climates', 1, NULL), (4, 'Zone 3', 2, NULL),"
                 " (5, 'Alaska', 5, NULL)");
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    // The two spellings share one entry, and \"All\" is sorted among the names: \"Alaska\" comes
    // before it, so code must not assume that it is at index 0.
    EXPECT_EQ(ComboItems(*view), (QStringList{"Alaska", "All", "Cold Climates", "Zone 3"}));
    EXPECT_EQ(view->Control<QComboBox>(1156)->currentText(), "All");
    EXPECT_EQ(Ids(*view), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    ChooseList(*view, "Cold Climates");
    // House 1 is stored under both spellings but gets a single row.
    EXPECT_EQ(Ids(*view), (std::vector<std::string>{"1", "4"}));
    ChooseList(*view, "All");
    EXPECT_EQ(Ids(*view).size(), 5u);
}

TEST_F(ResultsView, StartIdSelectsItsRowAndAnUnknownOneNothing) {
    CInputResultsView* view = ShowResults("4");
    ASSERT_TRUE(view);
    EXPECT_EQ(Cell(*view, 0, view->grid.GetCurrentRow()), "4");
    frame->ShowHouseLibrary({}, 0);
    view = ShowResults("99");
    ASSERT_TRUE(view);
    // An ID that is not in the grid leaves the current row at 0.
    EXPECT_EQ(view->grid.GetCurrentRow(), 0);
}

TEST_F(ResultsView, AHouseWithoutALocationRowIsListedWithAnEmptyLocation) {
    // No location has ID 999. The house must survive the lookup of its location, both under
    // \"All\" and in a named list, which is why the IDs are checked again at the end.
    data.Execute("UPDATE DOMVIK_House SET LocationID = 999 WHERE ID = 1");
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    const long row = RowOf(*view, "1");
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(*view, 2, row), "");
    EXPECT_EQ(Cell(*view, 3, row), "2000 kWh");
    ChooseList(*view, "Cold Climates");
    EXPECT_EQ(Ids(*view), (std::vector<std::string>{"1", "4"}));
}

// Window rows the house form never writes touch only their own house's cells, and only those of
// the orientation they name.
TEST_F(ResultsView, OddWindowRowsChangeNoOtherHouseOrOrientation) {
    struct Case {
        const char* name;
        const char* change;
        // Counted from 0 in heading order: North, East, South, West, Skylight.
        int emptyOrientation; // whose 13 cells end empty
    };
    // Deleting or renaming a window row empties the orientation it stood for. In the last case the
    // East row becomes a second North row with area 1: East ends empty, while North keeps the
    // values of its first row.
    const Case cases[] = {
        {"four window rows", "DELETE FROM DOMVIK_WindowList WHERE HouseID = 1 AND iWindow = 4", 4},
        {"unknown orientation",
         "UPDATE DOMVIK_WindowList SET Orientation = 'Western' WHERE HouseID = 1 AND iWindow = 3",
         3},
        {"repeated orientation",
         "UPDATE DOMVIK_WindowList SET Orientation = 'North', Area = 1 WHERE HouseID = 1"
         " AND iWindow = 1",
         1},
    };
    // Each case starts from the unchanged rows, so they are copied aside before the first change.
    data.Execute("CREATE TABLE SavedWindows AS SELECT * FROM DOMVIK_WindowList");
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    // Rows are later compared by index, which relies on a refresh keeping the order of the houses.
    std::vector<std::vector<std::string>> before;
    for (long row = 0; row < view->grid.GetRowCount(); ++row)
        before.push_back(Row(*view, row));
    for (const Case& c : cases) {
        data.Execute(c.change);
        view->RefreshView();
        const long row1 = RowOf(*view, "1");
        for (long row = 0; row < view->grid.GetRowCount(); ++row) {
            if (row != row1) {
                EXPECT_EQ(Row(*view, row), before[row]) << c.name << ", row " << row;
                continue;
            }
            const std::vector<std::string> cells = Row(*view, row);
            for (int k = 0; k < 5; ++k) {
                // First columns of the orientation's annual, cost and peak blocks. West, k = 3,
                // gives 25, 48 and 70, and so the cells 25 to 28, 48 to 52 and 70 to 73.
                const int firsts[] = {13 + 4 * k, 33 + 5 * k, 58 + 4 * k};
                const int counts[] = {4, 5, 4};
                for (int group = 0; group < 3; ++group)
                    for (int i = 0; i < counts[group]; ++i) {
                        const int col = firsts[group] + i;
                        // An orientation without a window row reads as empty text, unlike \"N/A\",
                        // which marks a result or area that is not available.
                        if (k == c.emptyOrientation)
                            EXPECT_EQ(cells[col], "") << c.name << ", column " << col;
                        else
                            EXPECT_EQ(cells[col], before[row][col]) << c.name << ", column " << col;
                    }
            }
        }
        // Restores the table for the next case; the grid catches up at that case's refresh.
        data.Execute("DELETE FROM DOMVIK_WindowList");
        data.Execute("INSERT INTO DOMVIK_WindowList SELECT * FROM SavedWindows");
    }
}

// A house's results saved again come after another house's in the table, and rows of two
// houses may alternate; each house still gets its own rows in the order they were written.
TEST_F(ResultsView, ResultRowsOutOfHouseOrderReachTheirHouseInWrittenOrder) {
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    // Looks the rows up anew on each call, as the refresh in between refills the grid.
    const auto rows = [&] {
        return std::vector{Row(*view, RowOf(*view, "1")), Row(*view, RowOf(*view, "2"))};
    };
    const auto before = rows();
    std::vector<StoredResult> house1 = wholeHouseResults;
    house1.insert(house1.end(), northResults.begin(), northResults.end());
    // The four orientations after North share one set of results.
    for (int k = 1; k < 5; ++k)
        house1.insert(house1.end(), otherWindowResults.begin(), otherWindowResults.end());
    data.Execute("DELETE FROM DOMVIK_Results");
    // House 2 has whole-house results only, so its rows alternate with house 1's, starting with
    // house 2, until they run out; the window rows of house 1 then follow alone.
    for (size_t i = 0; i < house1.size(); ++i) {
        if (i < wholeHouseResults.size())
            InsertResults(2, {wholeHouseResults[i]});
        InsertResults(1, {house1[i]});
    }
    view->RefreshView();
    EXPECT_EQ(rows(), before);
}

TEST_F(ResultsView, DetailedViewAndDoubleClickOpenTheHouseWithTheListName) {
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    ChooseList(*view, "Cold Climates");
    // The list holds houses 1 and 4, so row 1 is house 4. Under \"All\" the same row would be
    // house 2, which shows that the ID comes from the filtered grid.
    view->grid.MoveToRow(1);
    view->OnButtonDetailedView();
    RunDeferredDeletes();
    auto* house = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(house);
    EXPECT_EQ(house->startHouseId, "4");
    EXPECT_EQ(house->resultsListFlag, 1);
    EXPECT_EQ(house->origin, 7);
    EXPECT_EQ(house->resultsListName, "Cold Climates");

    // The earlier pointer belongs to the view that was replaced, so a new one is fetched. The new
    // view starts at \"All\" again, where row 2 is house 3.
    view = ShowResults();
    ASSERT_TRUE(view);
    view->grid.MoveToRow(2);
    // The event goes through Qt's queue, which takes ownership of it, so it must be on the heap;
    // sendPostedEvents delivers it at once.
    QCoreApplication::postEvent(view, new CGridMessageEvent(WM_GRID_DBLCLK, 2, 5));
    QCoreApplication::sendPostedEvents(view);
    RunDeferredDeletes();
    house = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(house);
    EXPECT_EQ(house->startHouseId, "3");
    EXPECT_EQ(house->resultsListName, "All");
}

TEST_F(ResultsView, DetailedViewOnAnEmptyGridPassesNoId) {
    // The list's only house, 99, does not exist, so the list can be chosen but shows no rows.
    data.Execute("INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID) VALUES (3, 'Gone', 99)");
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    ChooseList(*view, "Gone");
    ASSERT_EQ(view->grid.GetRowCount(), 0);
    view->OnButtonDetailedView();
    auto* house = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(house);
    EXPECT_EQ(house->startHouseId, "");
    EXPECT_EQ(house->resultsListName, "Gone");
}

// A text that starts with the marker loses its unit; a real value and an empty text pass through
// unchanged.
TEST_F(ResultsView, CollapseNAKeepsOnlyTheMarker) {
    EXPECT_EQ(CInputResultsView::CollapseNA("N/A kWh/ft2"), "N/A");
    EXPECT_EQ(CInputResultsView::CollapseNA("1.5 kWh"), "1.5 kWh");
    EXPECT_EQ(CInputResultsView::CollapseNA(""), "");
}

} // namespace
