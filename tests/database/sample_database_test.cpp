/*
 * Checks the sample database against a table of rules, each written as a query for the rows that
 * break it. A rule holds when its query gives no row at all; otherwise the first column of the
 * first row goes into the failure message. Nothing is written, and the rules don't depend on each
 * other or on their order.
 */
#include "platform/db_connection.h"
#include "support/sample_database.h"

#include <gtest/gtest.h>

namespace {

// Each query lists what breaks one rule of the sample data; none may list anything.
TEST(SampleDatabase, IsConsistent) {
    CDbConnection db;
    db.Open(SampleDatabasePath().string());
    // Rules about a whole table, such as its number of rows, have no offending row to list. They
    // use a SELECT of a fixed word with only a WHERE, which gives one row if the condition is
    // true, and UNION ALL adds it to the others. Where a NULL must count as a violation, as with
    // Status, the query says IS NOT: a comparison by <> with NULL is not true and would pass over
    // the row.
    const struct {
        // Printed in front of the offending value, which alone would not tell the rule.
        const char* rule;
        // The package rule pairs each package with seven type names and lets CASE pick the
        // matching column, so for 'Wall' the name in p.Wall must exist with Type 'Wall'; a NULL
        // name is listed too. The window area rule allows 0.005 of rounding: 1200 by 1500 gives
        // 1.8, so 1.804 passes and 1.81 is listed. The house rule counts only window rows whose
        // orientation fits their iWindow, so five rows with one mislabelled count as 4 and fail.
        const char* violations;
    } rules[] = {
        {"schema version 2", "SELECT DBVersion FROM DBInfo WHERE DBVersion <> 2 "
                             "UNION ALL SELECT 'rows' WHERE (SELECT count(*) FROM DBInfo) <> 1"},
        {"every package construction exists under its type",
         "SELECT p.ID, c.Type FROM DOMVIK_Package p, (SELECT 'Ceil' AS Type UNION SELECT 'Wall' "
         "UNION SELECT 'Cslab' UNION SELECT 'Cwall' UNION SELECT 'Bwall' UNION SELECT 'Bflr' "
         "UNION SELECT 'Flr') c WHERE NOT EXISTS (SELECT 1 FROM LOOKUP_Construction k WHERE "
         "k.Type = c.Type AND k.Name = CASE c.Type WHEN 'Ceil' THEN p.Ceil WHEN 'Wall' THEN "
         "p.Wall WHEN 'Cslab' THEN p.Cslab WHEN 'Cwall' THEN p.Cwall WHEN 'Bwall' THEN p.Bwall "
         "WHEN 'Bflr' THEN p.Bflr ELSE p.Flr END)"},
        {"every location's packages and foundation exist",
         "SELECT ID FROM LOOKUP_Location WHERE ExistingPackage NOT IN (SELECT ID FROM "
         "DOMVIK_Package) OR NewPackage NOT IN (SELECT ID FROM DOMVIK_Package) OR "
         "DefaultFoundation NOT IN (SELECT ID FROM LOOKUP_Foundation)"},
        {"no window type takes an ID reserved for the simulation",
         "SELECT ID FROM LOOKUP_Window WHERE ID BETWEEN 1 AND 12"},
        {"every existing-house package names a base window",
         "SELECT ExistingPackage FROM LOOKUP_Location WHERE (SELECT [Window] FROM "
         "DOMVIK_Package WHERE ID = ExistingPackage) NOT IN (SELECT ID FROM LOOKUP_BaseWindow)"},
        {"each location's climate zone and weather file",
         "SELECT ID FROM LOOKUP_Location WHERE ClimateZone NOT BETWEEN 1 AND 8 OR WeatherFile "
         "NOT GLOB 'weather/USA_*.bin' UNION ALL SELECT 'count' WHERE (SELECT count(*) FROM "
         "LOOKUP_Location) <> 17 OR (SELECT count(DISTINCT ClimateZone) FROM LOOKUP_Location) "
         "<> 8 OR NOT EXISTS (SELECT 1 FROM LOOKUP_Location WHERE Protected)"},
        {"house types 0 to 7 as their descriptions say",
         "SELECT ID FROM LOOKUP_HouseType WHERE Vintage <> CASE WHEN ID IN (0, 1, 4, 5) THEN "
         "'New' ELSE 'Existing' END OR Description NOT LIKE Stories || ' %' OR instr(Description, "
         "Construction) = 0 OR instr(Description, Vintage) = 0 UNION ALL SELECT 'count' WHERE "
         "(SELECT count(DISTINCT Description) FROM LOOKUP_HouseType) <> 8 OR (SELECT max(ID) "
         "FROM LOOKUP_HouseType) <> 7"},
        {"window types of every kind with plausible values",
         "SELECT ID FROM LOOKUP_Window WHERE Ufactor NOT BETWEEN 0.5 AND 8 OR SHGC NOT BETWEEN "
         "0.1 AND 0.9 OR abs(Area - Width * Height * 1e-6) > 0.005 OR Infiltration NOT BETWEEN "
         "0 AND 10 UNION ALL SELECT 'count' WHERE (SELECT count(*) FROM LOOKUP_Window) < 20"},
        {"solar gain controls from 1 with None first",
         "SELECT ID FROM LOOKUP_SolarGainControl WHERE ID = 1 AND Description <> 'None' "
         "UNION ALL SELECT 'min' WHERE (SELECT min(ID) FROM LOOKUP_SolarGainControl) <> 1"},
        {"rate names distinct",
         "SELECT Name FROM LOOKUP_ElectricRates GROUP BY Name HAVING count(*) > 1 UNION ALL "
         "SELECT Name FROM LOOKUP_GasRates GROUP BY Name HAVING count(*) > 1"},
        {"houses refer to existing rows and have five window rows",
         "SELECT ID FROM DOMVIK_House h WHERE HouseTypeID NOT IN (SELECT ID FROM "
         "LOOKUP_HouseType) OR EnvelopePackage NOT IN (SELECT ID FROM DOMVIK_Package) OR "
         "FoundationType NOT IN (SELECT ID FROM LOOKUP_Foundation) OR HVACSystemType NOT IN "
         "(SELECT ID FROM LOOKUP_HVACSystemType) OR LocationID NOT IN (SELECT ID FROM "
         "LOOKUP_Location) OR (SELECT count(*) FROM DOMVIK_WindowList w WHERE w.HouseID = h.ID "
         "AND w.Orientation = CASE w.iWindow WHEN 0 THEN 'North' WHEN 1 THEN 'East' WHEN 2 "
         "THEN 'South' WHEN 3 THEN 'West' ELSE 'Skylight' END) <> 5"},
        {"houses carry the standard template; an absent window group is user defined",
         "SELECT ID FROM DOMVIK_House WHERE Status IS NOT 1 UNION ALL SELECT HouseID FROM "
         "DOMVIK_WindowList WHERE Area = 0 AND WindowID IS NOT -1"},
        {"location 0 of the house form's sample house exists",
         "SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM LOOKUP_Location WHERE ID = 0)"},
    };
    for (const auto& rule : rules) {
        CDbStatement query = db.Prepare(rule.violations);
        // Declared after the query it refers to, so it is destroyed first, while the statement
        // still exists.
        CDbStatement::ResetOnExit reset(query);
        // The message is built only if the expectation fails, that is, when Step has found a row
        // and Column has something to read. Only the first violation of a rule is shown, but the
        // loop goes on, so one run reports every broken rule.
        EXPECT_FALSE(query.Step()) << rule.rule << ": " << query.Column(0).AsText();
    }
}

} // namespace
