/*
 * Writes rows through the fixture's view connection and checks what the schema makes of them.
 * Plain SQL goes in through viewDb, and the results come back through recordsets, which are opened
 * without naming a connection, or through Query for counts. Between them the tests cover the
 * numbering and order of result rows, quoting of values, rollback of a half-written house and the
 * default package of a new one.
 */
#include "app/sql_literals.h"
#include "database/rs_house.h"
#include "database/rs_results.h"
#include "platform/db_exception.h"
#include "platform/db_transaction.h"
#include "shared_database_fixture.h"

#include <vector>

namespace {

using ProjectSchemaTest = SharedDatabaseTest;

// The Results_ID and Results_Type of a house's rows, as a recordset over the table finds them.
std::vector<std::pair<int, int>> ResultRows(int houseId) {
    CrsResults results;
    results.Open();
    std::vector<std::pair<int, int>> rows;
    const std::string filter = "HouseID=" + std::to_string(houseId);
    // Both calls need the same filter, as FindNext goes on from the row found last. A house
    // without rows gives an empty vector.
    for (bool found = results.FindFirst(filter); found; found = results.FindNext(filter))
        rows.emplace_back(results.Results_ID, results.Results_Type);
    return rows;
}

// Results_ID is left out of the column list, so the number has to come from the database. Types 1
// to 4 go in ascending, which lets a test pair each number with its type.
void WriteWholeHouseRows(CDbConnection& db, int houseId) {
    for (int type = 1; type <= 4; ++type)
        db.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                   "Results_Units, Results) VALUES (" +
                   std::to_string(houseId) + ", 1, " + std::to_string(type) + ", 'kWh', 1.5)");
}

TEST_F(ProjectSchemaTest, ResultsAreNumberedByTheEngineAndCopiesKeepTheirNumbers) {
    WriteWholeHouseRows(viewDb, 1);
    EXPECT_EQ(ResultRows(1), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    // The copy names Results_ID in its SELECT, so house 2 gets 1 to 4 again: the numbers may
    // repeat across houses. With no column list, the values must follow the table's column order.
    viewDb.Execute("INSERT INTO DOMVIK_Results SELECT 2, Results_ID, Results_Orientation, "
                   "Results_Type, Results_Units, Results FROM DOMVIK_Results WHERE HouseID = 1");
    EXPECT_EQ(ResultRows(2), ResultRows(1));
    viewDb.Execute("DELETE FROM DOMVIK_Results WHERE HouseID = 1");
    WriteWholeHouseRows(viewDb, 1);
    // Numbering goes on at 5 although house 1 has no rows left, since the copies of house 2 still
    // hold 1 to 4.
    EXPECT_EQ(ResultRows(1), (std::vector<std::pair<int, int>>{{5, 1}, {6, 2}, {7, 3}, {8, 4}}));
}

TEST_F(ProjectSchemaTest, AHousesResultsReadBackInTheOrderTheyWereWritten) {
    // Written interleaved with another house's rows and with types out of numeric order.
    for (int type : {4, 2, 3, 1}) {
        for (int houseId : {3, 1})
            viewDb.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, "
                           "Results_Type) VALUES (" +
                           std::to_string(houseId) + ", 1, " + std::to_string(type) + ")");
    }
    std::vector<int> types;
    for (const auto& row : ResultRows(1))
        types.push_back(row.second);
    // Sorting by type would give 1, 2, 3, 4 here, and rows of house 3 would add extra entries.
    EXPECT_EQ(types, (std::vector<int>{4, 2, 3, 1}));
}

TEST_F(ProjectSchemaTest, AValueThatLooksLikeSqlStaysAValue) {
    const std::string name = "Bob's house'); DELETE FROM DOMVIK_House; --";
    viewDb.Execute("UPDATE DOMVIK_House SET Name = " + SqlText(name, false) + " WHERE ID = 1");
    CrsHouse house;
    house.Open();
    ASSERT_TRUE(house.FindFirst("Name = " + SqlText(name, false)));
    EXPECT_EQ(house.Name, name);
    // If the quote ended the literal, the OR would be true for every row and a house would be
    // found.
    EXPECT_FALSE(house.FindFirst("Name = " + SqlText("x' OR '1'='1", false)));
    EXPECT_EQ(Query("SELECT count(*) FROM DOMVIK_House").AsInteger(), 5);
}

TEST_F(ProjectSchemaTest, AHouseWithItsDependentRowsIsWrittenWholeOrNotAtAll) {
    // Counted before the attempt, so the final comparison doesn't depend on how many rows the
    // sample holds.
    const auto houses = Query("SELECT count(*) FROM DOMVIK_House").AsInteger();
    const auto windows = Query("SELECT count(*) FROM DOMVIK_WindowList").AsInteger();
    try {
        // Declared inside the try block: the exception destroys it before Commit is reached, which
        // takes back the house and the first window row, both already inserted.
        CDbTransaction transaction(viewDb);
        viewDb.Execute("INSERT INTO DOMVIK_House (ID, Name) VALUES (6, 'New')");
        viewDb.Execute("INSERT INTO DOMVIK_WindowList (HouseID, iWindow, Orientation) "
                       "VALUES (6, 0, 'North')");
        // The orientation differs from the row before, so the refusal rests on HouseID 6 and
        // iWindow 0 alone.
        viewDb.Execute("INSERT INTO DOMVIK_WindowList (HouseID, iWindow, Orientation) "
                       "VALUES (6, 0, 'East')"); // the same key: refused
        transaction.Commit();
        FAIL() << "a duplicate window row was accepted";
    } catch (const CDbException&) {
    }
    EXPECT_EQ(Query("SELECT count(*) FROM DOMVIK_House").AsInteger(), houses);
    EXPECT_EQ(Query("SELECT count(*) FROM DOMVIK_WindowList").AsInteger(), windows);
}

TEST_F(ProjectSchemaTest, ANewHouseGetsAnExistingDefaultPackage) {
    // Only the ID is given, so EnvelopePackage comes from the schema. A NULL or an unknown package
    // would make the count 0.
    viewDb.Execute("INSERT INTO DOMVIK_House (ID) VALUES (6)");
    EXPECT_EQ(Query("SELECT count(*) FROM DOMVIK_Package WHERE ID = "
                    "(SELECT EnvelopePackage FROM DOMVIK_House WHERE ID = 6)")
                  .AsInteger(),
              1);
}

} // namespace
