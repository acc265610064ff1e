/*
 * Checks that a location ID and an envelope package ID are turned into the texts a calculation
 * needs: location name, weather file path, climate zone, constructions and sizing window. A test
 * reads or picks the two IDs, puts a weather file in place, passes both IDs with a CCalcResults
 * object to Fill, then compares the outcome, the error text and the filled members. The lookup and
 * the tests share one connection, so rows a test inserts or updates are seen by the next Fill. The
 * last test carries the filled object on through deck writing and simulation.
 */
#include "engine/calc_input_lookup.h"

#include "engine/calc_results.h"
#include "engine_fixture.h"
#include "platform/db_connection.h"
#include "support/sample_database.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Outcome = CCalcInputLookup::Outcome;

// The sample database and a DOE-2 directory holding its weather files.
class CalcInputLookupTest : public EngineTest {
protected:
    // googletest builds a new fixture and calls this for each test. The base set-up is not called
    // by itself once overridden, so it is called here, before work is used.
    void SetUp() override {
        EngineTest::SetUp();
        db.Open(CopySampleDatabase(work).string());
    }

    // The content is a dummy: the lookup tests depend only on whether the file exists. A test that
    // simulates needs real weather data instead.
    void WriteWeatherFile(const std::string& name) { WriteDoe2("weather/" + name, "weather"); }

    // A house's location and package IDs.
    std::pair<std::int32_t, std::int32_t> HouseRefs(int houseId) {
        CDbStatement query = db.Prepare("SELECT LocationID, EnvelopePackage FROM DOMVIK_House "
                                        "WHERE ID = " +
                                        std::to_string(houseId));
        // Resets the statement when the function is left. The returned pair is built before local
        // objects are destroyed, so the columns are still readable in the return statement.
        CDbStatement::ResetOnExit reset(query);
        // EXPECT rather than ASSERT, because a googletest ASSERT returns without a value and does
        // not compile in a function that returns one.
        EXPECT_TRUE(query.Step()) << "house " << houseId;
        return {static_cast<std::int32_t>(query.Column(0).AsInteger()),
                static_cast<std::int32_t>(query.Column(1).AsInteger())};
    }

    // Fixes the order of the expected arrays below: ceiling, wall, carpeted slab, crawl space
    // wall, basement wall, basement floor, raised floor. Changing it here means changing each
    // expected array too.
    static std::array<std::string, 7> Constructions(const CCalcResults& calc) {
        return {calc.ceilConst,           calc.wallConst,         calc.carpetedSlabConst,
                calc.crawlSpaceWallConst, calc.basementWallConst, calc.basementFloorConst,
                calc.raisedFloorConst};
    }

    CDbConnection db;
};

TEST_F(CalcInputLookupTest, SampleHousesGetTheirLocationAndPackageInputs) {
    // The house form puts its sample house into an empty house table with location 0 and the
    // table's default package; it must be calculable like the example houses.
    db.Execute("INSERT INTO DOMVIK_House (ID, Name, LocationID) VALUES (99, 'Default', 0)");
    // House 4 is the one row with a sizing window; for the other two the text must come out empty
    // while Fill still succeeds.
    const struct {
        int house;
        const char* location;
        const char* weather;
        const char* zone;
        std::array<std::string, 7> constructions;
        const char* sizingWindow;
    } cases[] = {
        {1,
         "Chicago,_IL",
         "USA_IL_Chicago.OHare.Intl.AP.725300.bin",
         "5",
         {"ceil_r49", "wall_r13_r5", "slab_r10", "cwall_r10", "bwall_r10", "bflr_r0", "flr_r30"},
         ""},
        {4,
         "Minneapolis,_MN",
         "USA_MN_Minneapolis-St.Paul.Intl.AP.726580.bin",
         "6",
         {"ceil_r30", "wall_r11", "slab_r0", "cwall_r0", "bwall_r0", "bflr_r0", "flr_r11"},
         "2905"},
        {99,
         "Baltimore,_MD",
         "USA_MD_Baltimore-Washington.Intl.Marshall.AP.724060.bin",
         "4",
         {"ceil_r49", "wall_r13_r5", "slab_r10", "cwall_r10", "bwall_r10", "bflr_r0", "flr_r19"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("house " + std::to_string(c.house));
        // Must come before Fill, which answers WeatherFileMissing when the file is not on disk.
        WriteWeatherFile(c.weather);
        const auto [location, package] = HouseRefs(c.house);
        CCalcResults calc(0);
        CCalcInputLookup lookup(db);
        ASSERT_EQ(lookup.Fill(location, package, calc), Outcome::Filled) << lookup.ErrorText();
        EXPECT_EQ(lookup.ErrorText(), "");
        EXPECT_EQ(calc.location, c.location);
        EXPECT_EQ(calc.GetWeatherFile(), Doe2(std::string("weather/") + c.weather).string());
        EXPECT_EQ(calc.climateZone, c.zone);
        EXPECT_EQ(Constructions(calc), c.constructions);
        EXPECT_EQ(calc.sizingWindowType, c.sizingWindow);
    }
}

TEST_F(CalcInputLookupTest, AMissingRowRefusesTheHouseAndFillsNothing) {
    WriteWeatherFile("USA_IL_Chicago.OHare.Intl.AP.725300.bin");
    // The last row lacks both records and expects the location error, which fixes the order of the
    // checks: location first, then package.
    const struct {
        std::int32_t location;
        std::int32_t package;
        Outcome outcome;
        const char* errorText;
    } cases[] = {
        {999, 7, Outcome::LocationMissing, "Error: Can't find location 999"},
        {-1, 7, Outcome::LocationMissing, "Error: Can't find location -1"},
        {11, 999, Outcome::PackageMissing, "Error: Can't find envelope package 999"},
        {999, 999, Outcome::LocationMissing, "Error: Can't find location 999"},
    };
    for (const auto& c : cases) {
        CCalcResults calc(0);
        // Marker texts tell "left alone" from "cleared": a refused Fill that reset these members
        // to empty would fail the comparisons below. The weather file has no marker and must stay
        // empty as constructed.
        calc.climateZone = "kept";
        calc.ceilConst = "kept";
        calc.sizingWindowType = "kept";
        CCalcInputLookup lookup(db);
        EXPECT_EQ(lookup.Fill(c.location, c.package, calc), c.outcome);
        EXPECT_EQ(lookup.ErrorText(), c.errorText);
        EXPECT_EQ(calc.GetWeatherFile(), "") << c.errorText;
        EXPECT_EQ(calc.climateZone, "kept");
        EXPECT_EQ(calc.ceilConst, "kept");
        EXPECT_EQ(calc.sizingWindowType, "kept");
    }

    // A weather file that is not there: its path is named and nothing else is filled.
    CCalcResults calc(0);
    CCalcInputLookup lookup(db);
    // Both rows exist here, but only the Chicago file was written above. The path is therefore
    // stored before the file check fails, and the other inputs would come after it.
    EXPECT_EQ(lookup.Fill(14, 10, calc), Outcome::WeatherFileMissing);
    const std::string path = Doe2("weather/USA_MN_Minneapolis-St.Paul.Intl.AP.726580.bin").string();
    EXPECT_EQ(calc.GetWeatherFile(), path);
    EXPECT_EQ(lookup.ErrorText(), "Error: Can't find weather file " + path);
    EXPECT_EQ(calc.climateZone, "");
    EXPECT_EQ(calc.ceilConst, "");

    // The next successful fill clears the reason.
    EXPECT_EQ(lookup.Fill(11, 7, calc), Outcome::Filled);
    // This has to be the lookup object that failed above; a new one would prove nothing about
    // clearing.
    EXPECT_EQ(lookup.ErrorText(), "");
}

TEST_F(CalcInputLookupTest, ConstructionsAreFoundByNameAndTypeAndMayBeMissing) {
    WriteWeatherFile("USA_IL_Chicago.OHare.Intl.AP.725300.bin");
    // Quotes in a name, an empty column, a name of another type and a sizing window that is not
    // in the table.
    db.Execute("INSERT INTO LOOKUP_Construction (Name, Type, Value) VALUES "
               "('Owner''s \"best\"', 'Ceil', 'ceil_own')");
    // Four ways to miss or match in one row: Ceil matches the quoted name, Wall is null, Flr names
    // a construction stored under another type, and the window ID has no row. The columns not set
    // here keep their sample values, which give the four "_r0" texts.
    db.Execute("UPDATE DOMVIK_Package SET Ceil = 'Owner''s \"best\"', Wall = NULL, "
               "Flr = 'R-30 Attic', [Window] = 4242 WHERE ID = 8");
    CCalcResults calc(0);
    CCalcInputLookup lookup(db);
    ASSERT_EQ(lookup.Fill(11, 8, calc), Outcome::Filled) << lookup.ErrorText();
    EXPECT_EQ(Constructions(calc),
              (std::array<std::string, 7>{"ceil_own", "", "slab_r0", "cwall_r0", "bwall_r0",
                                          "bflr_r0", ""}));
    EXPECT_EQ(calc.sizingWindowType, "");
    // Reads through the connection it is given, also what that connection has not committed.
    db.Execute("BEGIN");
    // Gives an existing row the ID that was missing. The expected text is still "2913" although
    // the ID is now 4242, so the text comes from another column than the one matched.
    db.Execute("UPDATE LOOKUP_BaseWindow SET ID = 4242 WHERE ID = 2913");
    EXPECT_EQ(lookup.Fill(11, 8, calc), Outcome::Filled);
    EXPECT_EQ(calc.sizingWindowType, "2913");
    db.Execute("ROLLBACK");
}

TEST_F(CalcInputLookupTest, EverySampleHouseRunsOnWhatItLooksUp) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    InstallBuiltDoe2();
    db.Execute("INSERT INTO DOMVIK_House (ID, Name, HouseTypeID, LocationID, FoundationType, "
               "HVACSystemType) VALUES (99, 'Default', 0, 0, 0, 0)");
    // This statement stays open while Fill runs its own queries on the same connection in the
    // loop.
    CDbStatement houses = db.Prepare("SELECT ID, HouseTypeID, FoundationType, HVACSystemType, "
                                     "LocationID, EnvelopePackage FROM DOMVIK_House");
    CDbStatement::ResetOnExit reset(houses);
    while (houses.Step()) {
        SCOPED_TRACE("house " + houses.Column(0).AsText());
        CCalcResults calc(0);
        // Supplies the inputs that the house row and the lookup do not. It has to run first, so
        // that the row's own types and the looked-up texts replace its values.
        FillSampleHouse(calc);
        calc.houseType = houses.Column(1).AsText();
        calc.foundationType = houses.Column(2).AsText();
        calc.hvacType = houses.Column(3).AsText();
        CCalcInputLookup lookup(db);
        ASSERT_EQ(lookup.Fill(static_cast<std::int32_t>(houses.Column(4).AsInteger()),
                              static_cast<std::int32_t>(houses.Column(5).AsInteger()), calc),
                  Outcome::Filled)
            << lookup.ErrorText();
        std::string message;
        // The decks must be written before the simulation runs, and ASSERT ends the test if they
        // are not.
        ASSERT_TRUE(calc.WriteDecks(message)) << message;
        int status = 0;
        EXPECT_EQ(calc.RunSimulation(&status), 1) << calc.errorText;
    }
}

} // namespace
