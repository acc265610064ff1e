#pragma once

// Reads the listed houses with their window rows and stored results for the results grid, in
// three queries walked side by side (houses and window rows ordered by house ID, result rows
// grouped by house ID), so that a list of thousands of houses is read at once rather than house
// by house.
//     CStoredResultsReader reader(viewDb, "Cold Climates");   // std::nullopt: every house
//     StoredHouseResults house;
//     while (reader.Next(house)) ...

#include "engine/calc_results.h"
#include "platform/db_statement.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CDbConnection;

// One listed house: the columns the grid shows, its window rows in window order and a
// calculation object holding its stored results (by orientation).
struct StoredHouseResults {
    struct Window {
        std::string orientation;
        float area = 0; // m2
    };

    std::string idText;
    float elecRate = 0;
    float gasRate = 0;
    float floorArea = 0; // m2
    std::string name;
    std::string city; // empty when the house's location has no row
    std::string templatePath;
    std::vector<Window> windows;
    std::unique_ptr<CCalcResults> calc;
};

class CStoredResultsReader {
public:
    // The houses of the results list with this name (letter case ignored), or every house
    // without a name. A house without window rows is not listed.
    CStoredResultsReader(CDbConnection& db, const std::optional<std::string>& listName);

    // The next house in ID order; false after the last one.
    bool Next(StoredHouseResults& house);

private:
    // The rows of a statement whose column 0 is a house ID, in house ID order.
    class CHouseRows {
    public:
        CHouseRows(CDbConnection& db, const std::string& sql);
        // Passes over the rows of lower house IDs and steps through those of this one.
        template <class Take> void Each(long long houseId, Take take);

    private:
        CDbStatement rows;
        bool onRow;
    };

    // The stored result rows, read whole in the table's own order, which costs the database no
    // sort, and grouped by house ID here; a house's rows keep the order in which they were
    // written.
    class CResultRows {
    public:
        // The rows that meet a WHERE clause (empty: every row).
        CResultRows(CDbConnection& db, const std::string& condition);
        // Passes over the rows of lower house IDs and gives those of this one (value, unit text).
        template <class Take> void Each(long long houseId, Take take);

    private:
        struct Row {
            long long houseId;
            float value;
            int unit; // index into units
        };
        int UnitIndex(std::string_view unit);

        std::vector<Row> rows;
        std::vector<std::string> units; // the distinct unit texts met
        size_t next = 0;
    };

    CDbStatement houses;
    CHouseRows windows;
    CResultRows results;
};
