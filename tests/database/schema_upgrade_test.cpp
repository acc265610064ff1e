/*
 * Converts small old-schema databases with CSchemaUpgrade and checks both the outcome it returns
 * and the file it leaves. OldSchemaFile builds the file, Exec may alter it, Upgrade converts it on
 * a connection of its own, and Rows reads it back as one string per row with | between the
 * columns. The expected rows depend on each other, because names in the old tables become IDs that
 * other converted tables refer to.
 */
#include "database/schema_upgrade.h"

#include "database/old_schema_file.h"
#include "platform/db_connection.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

using RowList = std::vector<std::string>;

namespace {

// The connection lives only for this call, so it is gone before a test reads the file again.
CSchemaUpgrade::Outcome Upgrade(const std::filesystem::path& file) {
    CDbConnection db;
    db.Open(file.string());
    return CSchemaUpgrade(db).Run();
}

} // namespace

TEST(SchemaUpgrade, ConvertsEveryKeptValue) {
    TempWorkplace work;
    const auto file = OldSchemaFile(work / "old.db", 1);
    const auto outcome = Upgrade(file);
    ASSERT_TRUE(outcome.succeeded) << "step " << outcome.failedStep << ": " << outcome.error;

    EXPECT_EQ(Rows(file, "SELECT DBVersion, Comments FROM DBInfo"), RowList{"2|shipped"});
    EXPECT_EQ(Rows(file, "SELECT ID, Name FROM LOOKUP_BaseWindow"),
              (RowList{"1901|Single, Aluminum frame", "2905|Double, Wood/vinyl frame",
                       "2913|Single, Wood frame"}));
    EXPECT_EQ(Rows(file, "SELECT * FROM LOOKUP_Foundation"),
              (RowList{"0|Basement", "1|Crawlspace", "2|Slab-On-Grade"}));
    EXPECT_EQ(Rows(file, "SELECT * FROM LOOKUP_HVACSystemType"),
              (RowList{"0|Gas Furnace / AC", "1|Electric Heat Pump", "2|Electric Resistance"}));
    // IDs count from 0; the words are found without regard to case.
    EXPECT_EQ(Rows(file, "SELECT * FROM LOOKUP_HouseType"),
              (RowList{"0|1|Frame|New|1 Story Frame, New",
                       "1|2|Masonry|Existing|2 Story Masonry, Existing",
                       "2|1|Frame|New|1 story frame, new build"}));
    // The sizing window comes from the first location naming the package as new-house package;
    // a package without a name keeps none.
    EXPECT_EQ(Rows(file, "SELECT * FROM DOMVIK_Package"),
              (RowList{"10|Old Pkg|R-19|R-11|Slab||B-0|BF-0|F-0|0||1",
                       "11|New Pkg|R-38|R-19|Slab||B-5|BF-5|F-19|2905||0", "12|||||||||0||0"}));
    EXPECT_EQ(Rows(file, "SELECT * FROM LOOKUP_SolarGainControl"),
              (RowList{"1|None", "2|Interior Shades"}));
    EXPECT_EQ(Rows(file, "SELECT * FROM LOOKUP_ElectricRates"),
              (RowList{"1|Utility A|0.08", "2|Utility B|0.125"}));
    EXPECT_EQ(Rows(file, "SELECT * FROM LOOKUP_GasRates"), RowList{"5|Gas A|0.75"});
    // Package names have become IDs, 10 for Old Pkg and 11 for New Pkg. Location 102 is absent
    // because no package is called Gone Pkg.
    EXPECT_EQ(Rows(file, "SELECT * FROM LOOKUP_Location"),
              (RowList{"100|Boston|boston.bin|0|10|11|0|1", "101|Denver|denver.bin|0|10|11|2|0"}));
    // A New house type takes its location's new-house package, an Existing one the other.
    EXPECT_EQ(Rows(file, "SELECT * FROM DOMVIK_House"),
              (RowList{"1|House One|0|11|0|0|150.5|22.25|1|0.08|5|0.75|first|100||1|0",
                       "2|House Two|1|10|1|1|200|30|2|0.125|5|0.75||101||0|0"}));
    // In SQL a NULL never equals '', so a count of 2 shows that both houses got an empty Template
    // and not a NULL one.
    EXPECT_EQ(Rows(file, "SELECT count(*) FROM DOMVIK_House WHERE Template = ''"), RowList{"2"});
    EXPECT_EQ(Rows(file, "SELECT * FROM DOMVIK_Results"),
              (RowList{"1|7|1|1|MBtu|12.5", "1|8|1|2||0", "2|3|1|1|MBtu|40.25"}));
    EXPECT_EQ(Rows(file, "SELECT * FROM DOMVIK_ResultsList"),
              (RowList{"1|Mine|1|my houses", "2|Mine|2|my houses"}));
    // Slot numbers may have gaps: house 1 fills 0, 1 and 4, and its skylight stays in 4. The West
    // window of house 2 is missing because its Awnings are not in LOOKUP_SolarGainControl.
    EXPECT_EQ(Rows(file, "SELECT * FROM DOMVIK_WindowList"),
              (RowList{"1|0|2001|North|5.5|2.75|0.625|0.25|1", "1|1|2002|east|4|2.5|0.5|0.5|2",
                       "1|4|-1|Skylight|1|3|0.75|0|1", "2|2|2003|South|6|2|0.4|0.25|1"}));
}

TEST(SchemaUpgrade, KeepsAndCountsRowsThatMatchNoReferenceRow) {
    TempWorkplace work;
    const auto file = OldSchemaFile(work / "old.db", 0);
    const auto outcome = Upgrade(file);
    ASSERT_TRUE(outcome.succeeded) << outcome.error;

    ASSERT_EQ(outcome.unconverted.size(), 3u);
    const std::pair<std::string, long long> expected[] = {{"LOOKUP_Location_unconverted", 1},
                                                          {"DOMVIK_Input_unconverted", 2},
                                                          {"DOMVIK_Windows_unconverted", 1}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(outcome.unconverted[i].table, expected[i].first);
        EXPECT_EQ(outcome.unconverted[i].rows, expected[i].second);
    }
    // Only the rows left behind stay, with every old column.
    EXPECT_EQ(Rows(file, "SELECT [Location ID], EPkg FROM LOOKUP_Location_unconverted"),
              RowList{"102|Gone Pkg"});
    // One unmatched name is enough to hold a row back. Row 3 names Utility Z, which has no rate;
    // row 4 names Utility A, which has one, so another of its references must be unmatched.
    EXPECT_EQ(Rows(file, "SELECT Input_ID, Name, ElecCostName FROM DOMVIK_Input_unconverted"),
              (RowList{"3|Bad Rate|Utility Z", "4|Lost Place|Utility A"}));
    EXPECT_EQ(Rows(file, "SELECT Input_ID, Orientation, [Solar Gain Control] FROM "
                         "DOMVIK_Windows_unconverted"),
              RowList{"2|West|Awnings"});
}

TEST(SchemaUpgrade, LeavesNoOldTableWhenEveryRowConverts) {
    TempWorkplace work;
    const auto file = OldSchemaFile(work / "old.db", 1);
    // Removes what the previous test finds left over: location 102, inputs 3 and 4, and the
    // Awnings window.
    Exec(file, {"DELETE FROM LOOKUP_Location WHERE [Location ID] = 102",
                "DELETE FROM DOMVIK_Input WHERE Input_ID > 2",
                "DELETE FROM DOMVIK_Windows WHERE [Solar Gain Control] = 'Awnings'"});
    const auto outcome = Upgrade(file);
    ASSERT_TRUE(outcome.succeeded) << outcome.error;
    EXPECT_TRUE(outcome.unconverted.empty());

    // The full list also rules out leftover helper tables. SQLite sorts these names by byte value,
    // so LOOKUP_HVACSystemType comes before LOOKUP_HouseType.
    EXPECT_EQ(Rows(file, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
              (RowList{"DBInfo", "DOMVIK_House", "DOMVIK_Package", "DOMVIK_Results",
                       "DOMVIK_ResultsList", "DOMVIK_WindowList", "LOOKUP_BaseWindow",
                       "LOOKUP_Construction", "LOOKUP_ElectricRates", "LOOKUP_Foundation",
                       "LOOKUP_GasRates", "LOOKUP_HVACSystemType", "LOOKUP_HouseType",
                       "LOOKUP_Location", "LOOKUP_SolarGainControl", "LOOKUP_Window"}));
}

TEST(SchemaUpgrade, ConvertedTablesNumberResultsAndCompareTextWithoutCase) {
    TempWorkplace work;
    const auto file = OldSchemaFile(work / "old.db", 1);
    ASSERT_TRUE(Upgrade(file).succeeded);

    // New results rows are numbered by the engine; names compare without regard to case.
    Exec(file, "INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
               "Results_Units, Results) VALUES (2, 1, 2, 'MBtu', 1)");
    // Numbering runs across all houses: the highest old number is 8, held by house 1, so the new
    // row of house 2 gets 9.
    EXPECT_EQ(Rows(file, "SELECT Results_ID FROM DOMVIK_Results WHERE HouseID = 2"),
              (RowList{"3", "9"}));
    EXPECT_EQ(Rows(file, "SELECT ID FROM LOOKUP_SolarGainControl WHERE Description = "
                         "'interior shades'"),
              RowList{"2"});
}

// A step that fails leaves the file exactly as it was.
TEST(SchemaUpgrade, FailingStepRollsBackEverything) {
    // Each change breaks a different step: a target table that already exists, a source column
    // that is gone, a second house with ID 1, and a second North window for the same house. The
    // step numbers follow the order of the upgrade's steps, so adding or moving an earlier step
    // shifts them.
    const struct {
        const char* change;
        int failedStep;
        const char* error;
    } cases[] = {
        {"CREATE TABLE LOOKUP_BaseWindow (ID INTEGER)", 1, "LOOKUP_BaseWindow"},
        {"ALTER TABLE LOOKUP_Location DROP COLUMN New_Window", 24, "New_Window"},
        {"INSERT INTO DOMVIK_Input SELECT * FROM DOMVIK_Input WHERE Input_ID = 1", 39,
         "DOMVIK_House.ID"},
        {"INSERT INTO DOMVIK_Windows SELECT * FROM DOMVIK_Windows WHERE Orientation = 'North'", 49,
         "DOMVIK_WindowList"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        TempWorkplace work;
        const auto file = OldSchemaFile(work / "old.db", 1);
        Exec(file, c.change);
        // Taken after the change, so that only the upgrade can make a difference. Comparing bytes
        // is stricter than comparing rows.
        const std::string before = TempWorkplace::ReadFile(file);

        const auto outcome = Upgrade(file);
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.failedStep, c.failedStep);
        EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
        EXPECT_TRUE(outcome.unconverted.empty());
        EXPECT_EQ(TempWorkplace::ReadFile(file), before);
    }
}

TEST(SchemaUpgrade, NamesTheFirstMissingOldTable) {
    TempWorkplace work;
    const auto file = OldSchemaFile(work / "old.db", 1);
    CDbConnection db;
    db.Open(file.string());
    // An empty string means that no old table is missing.
    EXPECT_EQ(CSchemaUpgrade(db).MissingOldTable(), "");
    db.Execute("DROP TABLE LOOKUP_GasCostList");
    EXPECT_EQ(CSchemaUpgrade(db).MissingOldTable(), "LOOKUP_GasCostList");
}
