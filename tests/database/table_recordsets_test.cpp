/*
 * Opens the table record sets on a private copy of the sample database and checks the values that
 * land in their members. The fixture opens that file twice: on the application's shared
 * connection, and as viewDb, through which the tests change rows and run their own queries. A test
 * positions a record set with Open, FindID, FindFirst or a Move call and then reads the members,
 * which hold the current row. The expected values are those of the sample data, so editing that
 * data can break these tests.
 */
#include "database/rs_electric_rates.h"
#include "database/rs_foundation.h"
#include "database/rs_gas_rates.h"
#include "database/rs_house.h"
#include "database/rs_house_type.h"
#include "database/rs_hvac_system_type.h"
#include "database/rs_location.h"
#include "database/rs_package.h"
#include "database/rs_results.h"
#include "database/rs_solar_gain_control.h"
#include "database/rs_window.h"
#include "database/rs_window_list.h"
#include "platform/db_exception.h"
#include "shared_database_fixture.h"

#include <functional>
#include <memory>

namespace {

using TableRecordsetTest = SharedDatabaseTest;

TEST_F(TableRecordsetTest, EachOpensOnItsTableWithItsBoundColumns) {
    const struct {
        const char* table;
        // The classes share only their base, so each case carries a factory. It is called inside
        // the loop, which keeps one record set alive at a time.
        std::function<std::unique_ptr<CDomVikDaoRecordset>()> make;
        int columns;
    } cases[] = {
        {"LOOKUP_ElectricRates", [] { return std::make_unique<CrsElectricRates>(); }, 3},
        {"LOOKUP_Foundation", [] { return std::make_unique<CrsFoundation>(); }, 2},
        {"LOOKUP_GasRates", [] { return std::make_unique<CrsGasRates>(); }, 3},
        {"DOMVIK_House", [] { return std::make_unique<CrsHouse>(); }, 17},
        {"LOOKUP_HouseType", [] { return std::make_unique<CrsHouseType>(); }, 5},
        {"LOOKUP_HVACSystemType", [] { return std::make_unique<CrsHVACSystemType>(); }, 2},
        {"LOOKUP_Location", [] { return std::make_unique<CrsLocation>(); }, 8},
        {"DOMVIK_Package", [] { return std::make_unique<CrsPackage>(); }, 12},
        {"DOMVIK_Results", [] { return std::make_unique<CrsResults>(); }, 6},
        {"LOOKUP_SolarGainControl", [] { return std::make_unique<CrsSolarGainControl>(); }, 2},
        {"LOOKUP_Window", [] { return std::make_unique<CrsWindow>(); }, 10},
        {"DOMVIK_WindowList", [] { return std::make_unique<CrsWindowList>(); }, 9},
    };
    for (const auto& c : cases) {
        auto rs = c.make();
        EXPECT_EQ(rs->GetDefaultSQL(), std::string("[") + c.table + "]");
        rs->Open();
        // Binding another column in a record set class means raising its number in the table
        // above.
        EXPECT_EQ(rs->GetFieldCount(), c.columns) << c.table;
        long long rows = 0;
        // Walks the table forward to its end. A skipped or repeated row would make the total
        // differ from the count that SQL gives on the other connection.
        for (; !rs->IsEOF(); rs->MoveNext())
            ++rows;
        EXPECT_EQ(rows, Query(std::string("SELECT count(*) FROM ") + c.table).AsInteger())
            << c.table;
    }
}

TEST_F(TableRecordsetTest, HouseRowsReadIntoTheirMembers) {
    // Stored as the old engine stored Yes, and with a NULL template.
    viewDb.Execute("UPDATE DOMVIK_House SET WindowLock = -1, Status = 1 WHERE ID = 3");
    CrsHouse house;
    house.Open();
    ASSERT_TRUE(house.FindID(3));
    EXPECT_EQ(house.ID, 3);
    EXPECT_EQ(house.Name, "Atlanta Older Home");
    EXPECT_EQ(house.HouseTypeID, 2);
    EXPECT_EQ(house.EnvelopePackage, 4);
    EXPECT_EQ(house.FoundationType, 1);
    EXPECT_EQ(house.HVACSystemType, 0);
    // Compares as float with a tolerance of 4 units in the last place, so a value such as 139.4,
    // stored as a double, still matches after narrowing.
    EXPECT_FLOAT_EQ(house.TotalFloorArea, 139.4f);
    EXPECT_FLOAT_EQ(house.TotalWindowArea, 15.0f);
    EXPECT_EQ(house.ElecCostID, 7);
    EXPECT_FLOAT_EQ(house.ElectCost, 0.13f);
    EXPECT_EQ(house.GasCostID, 7);
    EXPECT_FLOAT_EQ(house.GasCost, 1.83f);
    EXPECT_EQ(house.Description, "One-story frame house of the 1960s over a crawlspace");
    EXPECT_EQ(house.LocationID, 4);
    EXPECT_EQ(house.Template, "");
    EXPECT_TRUE(house.WindowLock);
    EXPECT_EQ(house.Status, 1);

    CrsWindowList windows;
    windows.Open();
    // A house has several windows, so a row is found by house and slot together. Slot 4 is the
    // skylight.
    ASSERT_TRUE(windows.FindID(4, 4));
    EXPECT_EQ(windows.HouseID, 4);
    EXPECT_EQ(windows.iWindow, 4);
    EXPECT_EQ(windows.WindowID, 36);
    EXPECT_EQ(windows.Orientation, "Skylight");
    EXPECT_FLOAT_EQ(windows.Area, 1.44f);
    EXPECT_FLOAT_EQ(windows.Ufactor, 3.01f);
    EXPECT_FLOAT_EQ(windows.SHGC, 0.35f);
    EXPECT_FLOAT_EQ(windows.Infiltration, 1.52f);
    EXPECT_EQ(windows.SolarGainControl, 1);

    viewDb.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_ID, Results_Orientation, "
                   "Results_Type, Results_Units, Results) VALUES (3, 77, 2, 4, NULL, 0)");
    CrsResults results;
    results.Open();
    // The search stops at the first row of house 3, so the checks below need the inserted row to
    // come first.
    ASSERT_TRUE(results.FindFirst("HouseID=3"));
    EXPECT_EQ(results.Results_ID, 77);
    EXPECT_EQ(results.Results_Orientation, 2);
    EXPECT_EQ(results.Results_Type, 4);
    // The row was inserted with NULL units, and a NULL text reads as an empty string.
    EXPECT_EQ(results.Results_Units, "");
    EXPECT_EQ(results.Results, 0.0f);
}

TEST_F(TableRecordsetTest, ReferenceRowsReadIntoTheirMembers) {
    viewDb.Execute("UPDATE LOOKUP_Window SET Protected = 2, Source = NULL WHERE ID = 36");
    CrsWindow window;
    window.Open();
    ASSERT_TRUE(window.FindID(36));
    EXPECT_EQ(window.Name, "Double Low-E Skylight, Aluminum Thermal Break");
    EXPECT_FLOAT_EQ(window.Ufactor, 3.01f);
    EXPECT_FLOAT_EQ(window.SHGC, 0.35f);
    EXPECT_FLOAT_EQ(window.Area, 1.44f);
    // Width and Height agree with Area when read as millimetres and square metres: 1.2 x 1.2 =
    // 1.44.
    EXPECT_FLOAT_EQ(window.Width, 1200);
    EXPECT_FLOAT_EQ(window.Height, 1200);
    EXPECT_TRUE(window.Protected) << "any nonzero value is true";
    EXPECT_FLOAT_EQ(window.Infiltration, 1.52f);
    EXPECT_EQ(window.Source, "");

    CrsLocation location;
    location.Open();
    ASSERT_TRUE(location.FindID(11));
    EXPECT_EQ(location.CityName, "Chicago, IL");
    EXPECT_EQ(location.WeatherFile, "weather/USA_IL_Chicago.OHare.Intl.AP.725300.bin");
    EXPECT_EQ(location.ClimateZone, 5);
    EXPECT_EQ(location.ExistingPackage, 8);
    EXPECT_EQ(location.NewPackage, 7);
    EXPECT_EQ(location.DefaultFoundation, 0);
    EXPECT_TRUE(location.Protected);
    // The same object moves from a protected row to an unprotected one, so a flag left over from
    // location 11 would show here.
    ASSERT_TRUE(location.FindID(12));
    EXPECT_FALSE(location.Protected);

    CrsPackage package;
    package.Open();
    ASSERT_TRUE(package.FindID(9));
    EXPECT_EQ(package.Name, "Cold Climate, New");
    EXPECT_EQ(package.Ceil, "R-49 Attic");
    EXPECT_EQ(package.Wall, "R-21+5 Wall");
    EXPECT_EQ(package.Cslab, "R-10 Slab Edge");
    EXPECT_EQ(package.Cwall, "R-19 Crawlspace Wall");
    EXPECT_EQ(package.Bwall, "R-15 Basement Wall");
    EXPECT_EQ(package.Bflr, "Uninsulated");
    EXPECT_EQ(package.Flr, "R-30 Floor");
    EXPECT_EQ(package.Window, 0);
    EXPECT_TRUE(package.Protected);
    // Package 9 has 0 as its window and package 10 has 2905, so this also shows that a second
    // search refreshes the members.
    ASSERT_TRUE(package.FindID(10));
    EXPECT_EQ(package.Window, 2905);

    CrsHouseType type;
    type.Open();
    ASSERT_TRUE(type.FindID(5));
    EXPECT_EQ(type.Stories, 2);
    EXPECT_EQ(type.Construction, "Masonry");
    EXPECT_EQ(type.Vintage, "New");
    EXPECT_EQ(type.Description, "2 Story Masonry, New Construction");

    CrsElectricRates electric;
    electric.Open();
    ASSERT_TRUE(electric.FindID(8));
    EXPECT_EQ(electric.Name, "Illinois");
    EXPECT_FLOAT_EQ(electric.Rate, 0.15f);
    CrsGasRates gas;
    gas.Open();
    ASSERT_TRUE(gas.FindID(6));
    EXPECT_EQ(gas.Name, "Florida");
    EXPECT_FLOAT_EQ(gas.Rate, 2.41f);

    CrsFoundation foundation;
    foundation.Open();
    EXPECT_EQ(foundation.ID, 0) << "a table opens on its first row";
    EXPECT_EQ(foundation.Name, "Basement");
    CrsHVACSystemType hvac;
    hvac.Open();
    ASSERT_TRUE(hvac.FindID(2));
    EXPECT_EQ(hvac.Description, "Electric Resistance");
    CrsSolarGainControl solar;
    solar.Open();
    EXPECT_TRUE(solar.FindFirst("Description = 'none'"));
    EXPECT_EQ(solar.ID, 1);
}

TEST_F(TableRecordsetTest, MissingBoundColumnFailsAndNothingIsRead) {
    viewDb.Execute("ALTER TABLE LOOKUP_Location DROP COLUMN ClimateZone");
    CrsLocation location;
    try {
        location.Open();
        // FAIL returns from the test, so the checks after the catch block run only when Open has
        // thrown.
        FAIL() << "opened without ClimateZone";
    } catch (const CDbException& error) {
        EXPECT_NE(error.Message().find("ClimateZone"), std::string::npos) << error.what();
    }
    // A failed Open leaves the record set closed and its members at their initial values, even for
    // columns that do exist.
    EXPECT_FALSE(location.IsOpen());
    EXPECT_EQ(location.ID, 0);
    EXPECT_EQ(location.CityName, "");
}

TEST_F(TableRecordsetTest, SeesHousesThatAViewWroteOnItsOwnConnection) {
    CrsHouse house;
    // Opened before the other connection writes. A record set that kept the rows it found at Open
    // would miss house 6 and still find house 5.
    house.Open();
    viewDb.Execute("INSERT INTO DOMVIK_House (ID, Name) VALUES (6, 'Added by the form')");
    viewDb.Execute("UPDATE DOMVIK_House SET Name = 'Renamed' WHERE ID = 2");
    viewDb.Execute("DELETE FROM DOMVIK_House WHERE ID = 5");
    ASSERT_TRUE(house.FindID(6));
    EXPECT_EQ(house.Name, "Added by the form");
    ASSERT_TRUE(house.FindID(2));
    EXPECT_EQ(house.Name, "Renamed");
    EXPECT_FALSE(house.FindID(5));
    // The remaining IDs end in 4, 6 because 5 was deleted, so one step back from the last row
    // lands on 4.
    house.MoveLast();
    EXPECT_EQ(house.ID, 6);
    house.MovePrev();
    EXPECT_EQ(house.ID, 4);
}

} // namespace
