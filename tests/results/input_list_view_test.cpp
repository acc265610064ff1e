/*
 * Drives the house list view through its grid and buttons against the fixture's database, then
 * compares cell texts, the form that opens or the stored rows with expected values. A test usually
 * prepares rows with Execute, opens the list with Show and finds a house with RowOf, since a row's
 * position depends on the sort order. SQL run before Show is what the list reads; SQL run after it
 * makes the open list stale, which several tests do on purpose. Delete tests queue the answers to
 * message boxes before pressing the button and read the recorded messages afterwards.
 */
#include "house_list_fixture.h"

#include "app/units.h"
#include "platform/db_exception.h"

#include <string>
#include <vector>

namespace {

// Checks both unit systems in one test, since the unit labels are part of the heading texts. Row
// -1 addresses the heading row. Headings without a unit, such as columns 14 and 40, must read the
// same in both systems.
TEST_F(HouseList, HeadingsWidthsAndAlignmentsFollowTheUnitSystem) {
    struct Case {
        int system;
        const char* floorArea;
        const char* northU;
        const char* skylightLeakage;
    };
    const Case cases[] = {
        {0, "Total Floor Area (ft2)", "North U-factor (Btu/h-ft2-F)",
         "Skylight Air Leakage (cfm/ft2)"},
        {1, "Total Floor Area (m2)", "North U-factor (W/m2-C)", "Skylight Air Leakage (l/s-m2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // Set before Show, because the headings are built with the unit system in force when the
        // list is made.
        unitSystem = c.system;
        CInputListView* list = Show();
        frame->ShowWindowLibrary({}); // the next Show makes a new list
        ASSERT_TRUE(list);
        MyCug& grid = list->houseGrid;
        EXPECT_EQ(grid.GetColumnCount(), 41);
        EXPECT_EQ(Cell(*list, 7, -1), c.floorArea);
        EXPECT_EQ(Cell(*list, 20, -1), c.northU);
        EXPECT_EQ(Cell(*list, 34, -1), c.skylightLeakage);
        EXPECT_EQ(Cell(*list, 14, -1), "Skylight Type");
        EXPECT_EQ(Cell(*list, 40, -1), "DOE-2 Template file");

        const std::pair<int, int> widths[] = {{6, 100}, {7, 65},  {9, 100}, {24, 75},
                                              {29, 40}, {30, 60}, {39, 120}};
        for (const auto& [col, width] : widths)
            EXPECT_EQ(grid.GetColumnWidth(col), width) << "column " << col;
        EXPECT_GT(grid.GetColumnWidth(0), 30) << "the ID column is widened for long IDs";
        const std::pair<int, short> alignments[] = {{12, 1}, {13, 2}, {14, 2}};
        for (const auto& [col, alignment] : alignments) {
            // Alignment is read from the column's default cell, not from a data cell, so the check
            // does not depend on the rows.
            CUGCell cell;
            grid.GetColumnDefaultCell(col, &cell);
            EXPECT_EQ(cell.GetAlignment(), alignment) << "column " << col;
        }
    }
}

TEST_F(HouseList, RowsShowAreasShareAndWindowGroupsInTheDisplayUnits) {
    struct Case {
        int system;
        const char* northArea;
        const char* northU;
        const char* northLeakage;
    };
    // The window values go through IP texts, as the batch reads them.
    const Case cases[] = {{0, "53.822 ", "0.29937", "0.20079"},
                          {1, "5.000 ", "1.70000", "1.01999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        unitSystem = c.system;
        // The areas are converted from display units under the system just chosen, so both passes
        // must show the same 2000 and 300 although the stored numbers differ. The share follows
        // from them: 300 / 2000 = 15%. The window group values below stay as the fixture stored
        // them, so their texts differ by system.
        Execute("UPDATE DOMVIK_House SET TotalFloorArea = " +
                std::to_string(FromDisplayUnits(2000, 20)) + ", TotalWindowArea = " +
                std::to_string(FromDisplayUnits(300, 20)) + " WHERE ID = 1");
        // A floor area of zero would make the share a division by zero; the list has to show "0% "
        // instead.
        Execute("UPDATE DOMVIK_House SET TotalFloorArea = 0 WHERE ID = 2");
        CInputListView* list = Show();
        frame->ShowWindowLibrary({});
        ASSERT_TRUE(list);
        ASSERT_EQ(list->houseGrid.GetRowCount(), 5);
        const long row = RowOf(*list, 1);
        EXPECT_EQ(Cell(*list, 1, row), "Chicago Ranch");
        EXPECT_EQ(Cell(*list, 2, row), "Chicago, IL");
        EXPECT_EQ(Cell(*list, 3, row), "1 Story Frame, New Construction");
        EXPECT_EQ(Cell(*list, 5, row), "Basement");
        EXPECT_EQ(Cell(*list, 6, row), "Gas Furnace / AC");
        EXPECT_EQ(Cell(*list, 7, row), "2000 ");
        EXPECT_EQ(Cell(*list, 8, row), "300 ");
        // Area and share texts end in a space, which is part of the expected text; a comparison
        // without it fails.
        EXPECT_EQ(Cell(*list, 9, row), "15% ");
        EXPECT_EQ(Cell(*list, 9, RowOf(*list, 2)), "0% ");
        EXPECT_EQ(Cell(*list, 10, row), "Double Low-E Moderate Solar Gain, Wood/Vinyl, Argon");
        EXPECT_EQ(Cell(*list, 15, row), c.northArea);
        EXPECT_EQ(Cell(*list, 20, row), c.northU);
        EXPECT_EQ(Cell(*list, 25, row), "0.40");
        EXPECT_EQ(Cell(*list, 30, row), c.northLeakage);
        EXPECT_EQ(Cell(*list, 35, row), "None");
        EXPECT_EQ(Cell(*list, 40, row), "");
    }
}

TEST_F(HouseList, MissingRowsLeaveTheirCellsEmpty) {
    // Breaks three window rows in different ways: -1 stands for a user defined window, 99 matches
    // no window or solar gain control, and the row with iWindow 2 is gone altogether. The first
    // two still give a text in the type column, while the unmatched solar gain control gives an
    // empty cell.
    Execute("UPDATE DOMVIK_WindowList SET WindowID = -1 WHERE HouseID = 1 AND iWindow = 1");
    Execute("UPDATE DOMVIK_WindowList SET WindowID = 99, SolarGainControl = 99 "
            "WHERE HouseID = 1 AND iWindow = 3");
    Execute("DELETE FROM DOMVIK_WindowList WHERE HouseID = 1 AND iWindow = 2");
    // Neither 999 has a matching row. Only the location and HVAC cells may become empty; the house
    // itself must stay in the list with its other texts, as column 3 shows.
    Execute("UPDATE DOMVIK_House SET LocationID = 999, HVACSystemType = 999 WHERE ID = 1");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    const long row = RowOf(*list, 1);
    EXPECT_EQ(Cell(*list, 11, row), "User defined");
    EXPECT_EQ(Cell(*list, 13, row), "Unknown");
    EXPECT_EQ(Cell(*list, 38, row), "");
    EXPECT_EQ(Cell(*list, 2, row), "");
    EXPECT_EQ(Cell(*list, 6, row), "");
    EXPECT_EQ(Cell(*list, 3, row), "1 Story Frame, New Construction");
    // Window columns come in blocks of five, one column for each orientation, so a step of 5 stays
    // with South: 12, 17, 22, 27, 32, 37. Two columns to the left is North in the same block,
    // which must still be filled; this shows that a missing row does not shift or blank its
    // neighbours.
    for (int col = 12; col <= 37; col += 5) {
        EXPECT_EQ(Cell(*list, col, row), "") << "South column " << col;
        EXPECT_NE(Cell(*list, col - 2, row), "") << "North column " << col - 2;
    }
}

// A window row's orientation is matched without regard to case; of two rows for one orientation
// the first in the table shows, and a row of another orientation shows nowhere.
TEST_F(HouseList, WindowRowsMatchTheirOrientationWithoutCase) {
    // The existing South row gets odd letter case and area 7, which tells it apart from the
    // duplicate with area 9 added next.
    Execute("UPDATE DOMVIK_WindowList SET Orientation = 'sOUTH', Area = 7 "
            "WHERE HouseID = 1 AND iWindow = 2");
    // These rows come later in the table than the house's own. Area 11 belongs to an orientation
    // the grid has no column for, so the loop below looks for it in all five area columns.
    Execute("INSERT INTO DOMVIK_WindowList (HouseID, iWindow, Orientation, WindowID, Area) "
            "VALUES (1, 7, 'SOUTH', 22, 9), (1, 8, 'Up', 22, 11)");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    const long row = RowOf(*list, 1);
    EXPECT_EQ(Cell(*list, 17, row), "7.000 "); // South Window Area, of the first South row
    for (int col = 15; col <= 19; ++col)
        EXPECT_NE(Cell(*list, col, row), "11.000 ") << col;
}

// A saved house's window rows are written anew after every other house's; the list still shows
// each house its own window groups.
TEST_F(HouseList, WindowRowsWrittenAfterLaterHousesStayWithTheirHouse) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    // Takes a snapshot of every data cell, row by row, so that a window group that moved to
    // another house shows up as a difference.
    const auto cells = [&] {
        std::vector<std::string> texts;
        for (long row = 0; row < list->houseGrid.GetRowCount(); ++row)
            for (int col = 0; col < list->houseGrid.GetColumnCount(); ++col)
                texts.push_back(Cell(*list, col, row));
        return texts;
    };
    const std::vector<std::string> before = cells();
    // Deleting the rows and inserting them again gives them new rowids behind those of the other
    // houses, while their contents stay equal.
    Execute("CREATE TEMP TABLE Saved AS SELECT * FROM DOMVIK_WindowList WHERE HouseID = 1");
    Execute("DELETE FROM DOMVIK_WindowList WHERE HouseID = 1");
    Execute("INSERT INTO DOMVIK_WindowList SELECT * FROM Saved");
    // Proves that the last row in table order now belongs to house 1. Without this the comparison
    // below could pass on an unchanged order and test nothing.
    ASSERT_EQ(Count("SELECT HouseID FROM DOMVIK_WindowList ORDER BY rowid DESC LIMIT 1"), 1);
    list->RefreshView();
    EXPECT_EQ(cells(), before);
}

// The window share is a number with a percent sign: 9% comes before 10%, and houses of equal
// share keep their order in either direction.
TEST_F(HouseList, TheWindowShareSortsByItsNumberWithTiesInTheirOrder) {
    // Brings house 5 to 10% beside the 9% of house 2. Compared as text, "10% " would come before
    // "9% ", so this pair shows whether the sort uses the number.
    Execute("UPDATE DOMVIK_House SET TotalWindowArea = 15.8 WHERE ID = 5");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    const auto press = [list](int col) {
        list->houseGrid.NotifyTopHeadingLeftClick(col, -1, true, nullptr, nullptr, false);
    };
    ASSERT_EQ(Cell(*list, 9, RowOf(*list, 2)), "9% ");
    ASSERT_EQ(Cell(*list, 9, RowOf(*list, 5)), "10% ");
    // Sorting by ID first gives the tied houses a known order before the share column is pressed.
    press(0);
    press(9);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"2", "5", "3", "4", "1"}));
    // The second press reverses the direction. Houses 3 and 4 have equal shares and stay in the
    // order 3, 4; merely reversing the rows would give 1, 4, 3, 5, 2.
    press(9);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"1", "3", "4", "5", "2"}));
}

TEST_F(HouseList, AnEmptyTableShowsHeadingsAndOpensTheFormWithoutAnID) {
    Execute("DELETE FROM DOMVIK_House");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->houseGrid.GetRowCount(), 0);
    EXPECT_EQ(Cell(*list, 1, -1), "Name");
    // With no row to take an ID from, the form must still open, with an empty start ID.
    list->OnButtonDetailedView();
    auto* form = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->startHouseId, "");
    EXPECT_EQ(form->origin, 0);
}

TEST_F(HouseList, TheStartIDSelectsItsRow) {
    CInputListView* list = Show("3");
    ASSERT_TRUE(list);
    EXPECT_EQ(Cell(*list, 0, list->houseGrid.GetCurrentRow()), "3");
    frame->ShowWindowLibrary({});
    // No house has the ID 99, so the selection falls back to the first row.
    list = Show("99");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->houseGrid.GetCurrentRow(), 0);
}

TEST_F(HouseList, DoubleClickOnADataCellOpensItsHouseWithTheOriginType) {
    // The 7 is an arbitrary origin value; it has to arrive unchanged in the form.
    CInputListView* list = Show({}, 7);
    ASSERT_TRUE(list);
    const long row = RowOf(*list, 4);
    // Makes a valid row current before the heading is clicked, so a handler that used the current
    // row instead of the clicked one would open house 4 and fail the check.
    list->houseGrid.MoveToRow(row);
    list->houseGrid.NotifyCellDoubleClick(5, -1, nullptr, nullptr, false); // a heading
    // Opening the form is posted to the list, not done inside the click. Delivering the posted
    // events here makes the check meaningful: otherwise the list would still be active simply
    // because nothing had run yet.
    QCoreApplication::sendPostedEvents(list);
    EXPECT_EQ(Active(), list);

    list->houseGrid.NotifyCellDoubleClick(5, row, nullptr, nullptr, false);
    QCoreApplication::sendPostedEvents(list);
    auto* form = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->startHouseId, "4");
    EXPECT_EQ(form->origin, 7);
    EXPECT_EQ(form->resultsListFlag, 1);
}

// Every column of a house but its ID, as stored.
std::string HouseColumns(long id) {
    return "SELECT Name, HouseTypeID, LocationID, EnvelopePackage, FoundationType, "
           "HVACSystemType, TotalFloorArea, TotalWindowArea, ElecCostID, ElectCost, GasCostID, "
           "GasCost, Description, Template, WindowLock, Status FROM DOMVIK_House WHERE ID = " +
           std::to_string(id);
}
// Leaves out HouseID, which must differ between a house and its copy, and orders by iWindow so
// that two houses compare equal whatever order their rows were stored in.
std::string WindowColumns(long id) {
    return "SELECT iWindow, WindowID, Orientation, Area, Ufactor, SHGC, Infiltration, "
           "SolarGainControl FROM DOMVIK_WindowList WHERE HouseID = " +
           std::to_string(id) + " ORDER BY iWindow";
}
std::string ResultColumns(long id) {
    return "SELECT Results_ID, Results_Orientation, Results_Type, Results_Units, Results FROM "
           "DOMVIK_Results WHERE HouseID = " +
           std::to_string(id) + " ORDER BY Results_ID";
}

TEST_F(HouseList, CopyTakesTheHouseWithItsWindowsAndResults) {
    // The quotes of both kinds, here and in the house name, would break or change a copy that
    // pasted the texts into SQL without escaping them.
    Execute("INSERT INTO DOMVIK_Results VALUES (1, 501, 0, 1, 'kWh', 1234.5), "
            "(1, 502, 0, 2, 'it''s \"MBtu\"', 6.25)");
    Execute("UPDATE DOMVIK_House SET Name = 'Bob''s \"best\" house', Template = 'a/b.inp', "
            "Status = 1 WHERE ID = 1");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    // Taken before the copy, so the same values can check both that the target equals the source
    // and that the source was left alone.
    const auto before = Texts(HouseColumns(1));

    list->CopyRecord(1, 20);
    EXPECT_EQ(Texts(HouseColumns(20)), before);
    EXPECT_EQ(Texts(HouseColumns(1)), before);
    EXPECT_EQ(Texts(WindowColumns(20)), Texts(WindowColumns(1)));
    // Five windows of eight columns each; the count rules out two empty results comparing equal.
    EXPECT_EQ(Texts(WindowColumns(20)).size(), 40u);
    EXPECT_EQ(Texts(ResultColumns(20)),
              (std::vector<std::string>{"501", "0", "1", "kWh", "1234.500000", "502", "0", "2",
                                        "it's \"MBtu\"", "6.250000"}));
    EXPECT_EQ(Texts(ResultColumns(1)).size(), 10u);

    // NULL has to stay NULL in the copy and not turn into an empty text, which a comparison of
    // texts might not tell apart.
    Execute("UPDATE DOMVIK_House SET Description = NULL WHERE ID = 2");
    list->CopyRecord(2, 21);
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_House WHERE ID = 21 AND Description IS NULL "
                    "AND Template IS NULL"),
              1);
}

// A house whose stored numbers are no numbers, beyond a float or finer than one is copied with
// them as the file holds them, each of its own kind.
TEST_F(HouseList, ACopyKeepsTheStoredNumbersAsTheyAre) {
    // Each value is lost by a different shortcut: 'nan' is text in a numeric column, 1e999
    // overflows to infinity, and 167.123456789 has more digits than a float or a six-decimal text
    // can hold.
    Execute("UPDATE DOMVIK_House SET ElectCost = 'nan', GasCost = 1e999, TotalFloorArea = "
            "167.123456789, ElecCostID = -1, GasCostID = -1 WHERE ID = 1");
    Execute("UPDATE DOMVIK_WindowList SET Ufactor = 'nan', Area = NULL, SHGC = -1e999 WHERE "
            "HouseID = 1 AND iWindow = 4");
    Execute("INSERT INTO DOMVIK_Results VALUES (1, 501, 0, 1, 'kWh', 'nan')");
    const auto exactly = [this](const std::string& sql) {
        std::vector<std::string> values;
        CDbRecordset rs(&direct);
        rs.Open(sql);
        for (; !rs.IsEOF(); rs.MoveNext())
            for (int i = 0; i < rs.GetFieldCount(); ++i) {
                const CDbValue value = rs.GetFieldValue(i);
                // The index tells which kind of value the field holds, so a number and a text that
                // read alike still count as different.
                values.push_back(std::to_string(value.Get().index()) + " " + value.AsText());
            }
        return values;
    };
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    list->CopyRecord(1, 20);
    EXPECT_EQ(exactly(HouseColumns(20)), exactly(HouseColumns(1)));
    EXPECT_EQ(exactly(WindowColumns(20)), exactly(WindowColumns(1)));
    EXPECT_EQ(exactly(ResultColumns(20)), exactly(ResultColumns(1)));
    // Checks the value itself as well, since the comparisons above only show that source and copy
    // agree.
    EXPECT_EQ(Texts("SELECT ElectCost FROM DOMVIK_House WHERE ID = 20"),
              std::vector<std::string>{"nan"});
}

TEST_F(HouseList, CopyOntoAHouseReplacesItAndKeepsItsListEntries) {
    // House 4 gets a result that the source does not have. It must be gone after the copy, because
    // the target is replaced and not merged, while its entry in DOMVIK_ResultsList stays.
    Execute("INSERT INTO DOMVIK_Results VALUES (4, 700, 0, 1, 'kWh', 9)");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    list->CopyRecord(5, 4);
    EXPECT_EQ(Texts(HouseColumns(4)), Texts(HouseColumns(5)));
    EXPECT_EQ(Texts(WindowColumns(4)), Texts(WindowColumns(5)));
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results WHERE HouseID = 4"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_ResultsList WHERE HouseID = 4"), 1);
}

TEST_F(HouseList, AStaleSourceCopiesNothing) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    // Deleted behind the list's back, so the list still shows house 3 when the copy is asked for.
    Execute("DELETE FROM DOMVIK_House WHERE ID = 3");
    EXPECT_THROW(list->CopyRecord(3, 30), CDbException);
    // The harder case, as house 4 exists: a copy that cleared the target before finding the source
    // missing would destroy it. The counts below expect house 4 with its five window rows and
    // nothing under ID 30.
    EXPECT_THROW(list->CopyRecord(3, 4), CDbException);
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_House WHERE ID IN (4, 30)"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_WindowList WHERE HouseID IN (4, 30)"), 5);
    EXPECT_EQ(Texts("SELECT Name FROM DOMVIK_House WHERE ID = 4"),
              std::vector<std::string>{"Minneapolis Masonry"});
}

// Houses that another program deleted after the list was read: the delete says so, alone or
// after the houses it deleted, and the list no longer shows them.
TEST_F(HouseList, ADeleteOfHousesDeletedMeanwhileSaysSo) {
    const struct {
        std::initializer_list<long> selected;
        const char* told;
    } cases[] = {
        {{3}, "Record 3 was no longer in the database (another program deleted it)."},
        {{1, 4, 5},
         "Record 1 was deleted. Records 4 to 5 were no longer in the database (another program "
         "deleted them)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        CInputListView* list = Show();
        ASSERT_TRUE(list);
        // Selection comes before the outside delete, while the rows are certain to be in the list.
        Select(*list, c.selected);
        for (const long id : c.selected)
            if (id != 1)
                Execute("DELETE FROM DOMVIK_House WHERE ID = " + std::to_string(id));
        // Messages pile up over the cases, and the checks below count them and read index 1, so
        // each case starts from none.
        answers.messages.clear();
        answers.Message(IDOK).Message(IDOK); // the question, then what was done
        list->OnButtonDelete();
        ASSERT_EQ(answers.messages.size(), 2u);
        EXPECT_EQ(answers.messages[1].text, c.told);
        for (const long id : c.selected)
            EXPECT_EQ(RowOf(*list, id), -1) << id;
    }
}

TEST_F(HouseList, DeletingTwoHousesRemovesEverythingOfThemAfterOneQuestion) {
    Execute("INSERT INTO DOMVIK_Results VALUES (1, 501, 0, 1, 'kWh', 1), (2, 502, 0, 1, 'kWh', 1)");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 4});
    answers.Message(IDOK);
    list->OnButtonDelete();
    // When every selected house was still there, the question is the only message; no report
    // follows it.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(list->houseGrid.GetRowCount(), 3);
    EXPECT_EQ(RowOf(*list, 1), -1);
    for (const char* table : {"DOMVIK_WindowList", "DOMVIK_Results", "DOMVIK_ResultsList"})
        EXPECT_EQ(Count(std::string("SELECT count(*) FROM ") + table + " WHERE HouseID IN (1, 4)"),
                  0)
            << table;
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_House WHERE ID IN (1, 4)"), 0);
    // The result of house 2 shows that the delete was limited to the selected houses.
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results WHERE HouseID = 2"), 1);
}

TEST_F(HouseList, TheDeleteQuestionNamesTheHouseAndItsSuccessorBecomesCurrent) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    // A middle row: the house after it takes its place, and a second Delete asks about that one.
    list->houseGrid.MoveToRow(RowOf(*list, 3));
    // Answers are used in order: the first delete goes through, the second is cancelled.
    answers.Message(IDOK).Message(IDCANCEL);
    list->OnButtonDelete();
    EXPECT_EQ(Cell(*list, 0, list->houseGrid.GetCurrentRow()), "4");
    // Pressed again without moving the cursor, so the question shows which house became current
    // after the first delete.
    list->OnButtonDelete();
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[0].text,
              "Are you sure you want to delete this record?\n\n3 - Atlanta Older Home");
    EXPECT_EQ(answers.messages[1].text,
              "Are you sure you want to delete this record?\n\n4 - Minneapolis Masonry");
    // House 3 is gone and house 4 was kept by the cancel, which leaves one.
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_House WHERE ID IN (3, 4)"), 1);

    // The last row: the new last row.
    list->houseGrid.MoveToRow(RowOf(*list, 5));
    answers.Message(IDOK);
    list->OnButtonDelete();
    EXPECT_EQ(RowOf(*list, 5), -1);
    // No row follows the deleted one, so the current row has to move up. Houses 1, 2 and 4 remain,
    // and 4 is the last.
    EXPECT_EQ(list->houseGrid.GetCurrentRow(), list->houseGrid.GetRowCount() - 1);
    EXPECT_EQ(Cell(*list, 0, list->houseGrid.GetCurrentRow()), "4");
}

} // namespace
