#pragma once

// The results view on a copy of the sample database with stored results inserted as the house
// form stores them: house 1 by orientation (gas heating), house 2 whole house only, houses 3 to 5
// without results. Inch-pound units and source energy (three times the electricity) are in
// force unless a test changes them.

#include "platform/db_connection.h"
#include "results/input_results_view.h"
#include "views/view_fixture.h"

#include <string>
#include <vector>

// One stored result: value and unit text.
struct StoredResult {
    const char* value;
    const char* units;
};

// Slot order within an orientation: heating, cooling, peak heating, peak cooling.
inline const std::vector<StoredResult> wholeHouseResults = {
    {"50.0", "MBtu"}, {"2000", "kWh"}, {"40.5", "kBtu"}, {"3.25", "kW"}};
inline const std::vector<StoredResult> northResults = {
    {"5.0", "MBtu"}, {"300", "kWh"}, {"4.0", "kBtu"}, {"0.5", "kW"}};
inline const std::vector<StoredResult> otherWindowResults = {
    {"2.0", "MBtu"}, {"100", "kWh"}, {"2.0", "kBtu"}, {"0.25", "kW"}};

struct ResultsViewFixture : ViewFixture {
    CDbConnection data;

    ResultsViewFixture() {
        unitSystem = 0;
        theSettings.showSourceEnergy = true;
        theSettings.siteToSource = 3;
        data.Open(db.string());
        std::vector<StoredResult> house1 = wholeHouseResults;
        house1.insert(house1.end(), northResults.begin(), northResults.end());
        for (int k = 1; k < 5; ++k)
            house1.insert(house1.end(), otherWindowResults.begin(), otherWindowResults.end());
        InsertResults(1, house1);
        InsertResults(2, wholeHouseResults);
    }

    // Rows in slot order, as the house form and the batch write them.
    void InsertResults(int houseId, const std::vector<StoredResult>& results) {
        for (size_t i = 0; i < results.size(); ++i)
            data.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type,"
                         " Results_Units, Results) VALUES (" +
                         std::to_string(houseId) + ", " + std::to_string(i / 4 + 1) + ", " +
                         std::to_string(i % 4 + 1) + ", '" + results[i].units + "', " +
                         results[i].value + ")");
    }

    CInputResultsView* ShowResults(const std::string& startId = {}) {
        frame->ShowResultLibrary(startId, 7);
        return dynamic_cast<CInputResultsView*>(Active());
    }

    static std::string Cell(CInputResultsView& view, int col, long row) {
        const char* text = view.grid.GetCellText(col, row);
        return text ? text : "";
    }
    // Every cell of a row.
    static std::vector<std::string> Row(CInputResultsView& view, long row) {
        std::vector<std::string> cells;
        for (int col = 0; col < view.grid.GetColumnCount(); ++col)
            cells.push_back(Cell(view, col, row));
        return cells;
    }
    // The row of the house with this ID; -1 when it is not listed.
    static long RowOf(CInputResultsView& view, const std::string& id) {
        for (long row = 0; row < view.grid.GetRowCount(); ++row)
            if (Cell(view, 0, row) == id)
                return row;
        return -1;
    }
    static std::vector<std::string> Ids(CInputResultsView& view) {
        std::vector<std::string> ids;
        for (long row = 0; row < view.grid.GetRowCount(); ++row)
            ids.push_back(Cell(view, 0, row));
        return ids;
    }
};
