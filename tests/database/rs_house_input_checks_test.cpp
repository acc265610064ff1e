/*
 * Runs the input checks of a house over tables of cases and compares both the returned failure
 * flag and the complete text of the message log. CheckInputs is given plain numbers, while
 * ValidateWindows takes them from the current house record and its window rows. The outcome also
 * depends on shared state: the display unit system, the log and the settings file with the limits.
 * The fixture sets these up and puts them back, and each case must start with an empty log, or
 * messages of the case before would count against it.
 */
#include "app/app_settings.h"
#include "app/units.h"
#include "database/house_window_rows.h"
#include "database/rs_house.h"
#include "engine/message_log.h"
#include "platform/ini_profile.h"
#include "shared_database_fixture.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Values for unitSystem. They change the units and limits shown in the messages; the areas passed
// to the checks stay in internal units either way.
constexpr int IP = 0;
constexpr int SI = 1;

// An area given in ft2, in internal units.
float Ft2(double area) {
    return static_cast<float>(FromIPUnits(area, 20));
}

// The message log as the checks leave it for the messages given.
std::string Logged(std::initializer_list<std::string> messages) {
    // Each message ends with a blank line, the last one too. No messages give an empty string,
    // which is how a sound case is written.
    std::string log;
    for (const auto& message : messages)
        log += message + "\r\n\r\n";
    return log;
}

// The house checks with a settings file of their own, an empty message log and IP display.
class HouseInputChecksTest : public SharedDatabaseTest {
protected:
    void SetUp() override {
        SharedDatabaseTest::SetUp();
        iniFile = workplace / "Domvik6.ini";
        // The limits are read from this file and missing ones are written to it, so it lies in the
        // test's own workplace.
        theApp.SetProfileFile(iniFile);
        unitSystem = IP;
        BeginMessageLog();
    }

    void TearDown() override {
        // Undone before the base class tears down, the reverse of SetUp, so that neither the log,
        // the unit system nor the settings path reaches the next test.
        ClearMessageLog();
        unitSystem = savedUnitSystem;
        theApp.SetProfileFile({});
        SharedDatabaseTest::TearDown();
    }

    std::filesystem::path iniFile;
    // Initialized when the fixture object is constructed, thus before SetUp switches to IP; it
    // holds the value found before the test.
    int savedUnitSystem = unitSystem;
};

TEST_F(HouseInputChecksTest, EveryFailureIsLoggedInOrderWithItsMessage) {
    using Five = std::array<float, 5>;
    const Five noWindows{};
    // Serves as U-factors and as SHGCs alike, because both are only required to be above 0.
    const Five sound{2, 2, 2, 2, 2};
    // The floor area limits have some tolerance: with 1000 and 4000 ft2, an area 1 ft2 outside
    // passes and one 2 ft2 outside fails, while the message names the plain limits. In SI display
    // 1000 ft2 is 92.9 m2, shown as 93, and 4000 ft2 is 371.6 m2, shown as 372. The window limit
    // is a fraction of the floor area: 0.12 of 1500 ft2 is 180 ft2, so 200 ft2 fails, and an area
    // equal to the limit passes.
    const struct {
        const char* what;
        int system;
        // Lines placed under the [Domvik] section. A limit not given takes its default: 1000 and
        // 4000 ft2 for the floor area, 0.12 for the window fraction.
        const char* settings;
        int house;
        float floorArea;
        // One value per group in the order North, East, South, West, Skylight. A group with area 0
        // is skipped, so its zero U-factor and SHGC are no failure.
        Five area, uval, shgc;
        std::string log;
    } cases[] = {
        {"sound house; a group without area is not checked",
         IP,
         "",
         1,
         Ft2(2000),
         {Ft2(100), Ft2(100), Ft2(100), Ft2(100), 0},
         {2, 2, 2, 2, 0},
         {.5, .5, .5, .5, 0},
         ""},
        {"U-factor and SHGC of 0: U-factor first",
         IP,
         "",
         7,
         Ft2(2000),
         {Ft2(50), 0, 0, 0, 0},
         noWindows,
         noWindows,
         Logged({"House 7: North U-factor must be > 0", "House 7: North U-SHGC must be > 0"})},
        {"999 ft2 passes", IP, "", 5, Ft2(999), noWindows, sound, sound, ""},
        {"4001 ft2 passes", IP, "", 5, Ft2(4001), noWindows, sound, sound, ""},
        {"998 ft2 fails", IP, "", 5, Ft2(998), noWindows, sound, sound,
         Logged({"House 5: Floor area must be between 1000 and 4000 ft2"})},
        {"4002 ft2 fails", IP, "", 5, Ft2(4002), noWindows, sound, sound,
         Logged({"House 5: Floor area must be between 1000 and 4000 ft2"})},
        {"SI display names the limits in m2", SI, "", 5, Ft2(998), noWindows, sound, sound,
         Logged({"House 5: Floor area must be between 93 and 372 m2"})},
        {"a lower configured limit lets a small house pass", IP, "MinFloorArea=500\n", 5, Ft2(600),
         noWindows, sound, sound, ""},
        {"the message names the configured limits", IP, "MinFloorArea=500\nMaxFloorArea=3000\n", 5,
         Ft2(3100), noWindows, sound, sound,
         Logged({"House 5: Floor area must be between 500 and 3000 ft2"})},
        {"configured limits in SI display", SI, "MinFloorArea=500\n", 5, Ft2(400), noWindows, sound,
         sound, Logged({"House 5: Floor area must be between 46 and 372 m2"})},
        {"window larger than the fraction of the floor area",
         IP,
         "",
         12,
         Ft2(1500),
         {0, 0, Ft2(200), 0, 0},
         sound,
         sound,
         Logged({"House 12: South window area exceeds 12% of floor area (180.0 ft2)"})},
        {"window area in SI display",
         SI,
         "",
         12,
         Ft2(1500),
         {0, 0, Ft2(200), 0, 0},
         sound,
         sound,
         Logged({"House 12: South window area exceeds 12% of floor area (16.7 m2)"})},
        {"window area equal to the largest allowed passes",
         IP,
         "",
         12,
         Ft2(1500),
         {0, 0, 0, 0, Ft2(1500) * 0.12f},
         sound,
         sound,
         ""},
        {"configured window fraction",
         IP,
         "MaxWindowFraction=0.25\n",
         2,
         Ft2(1500),
         {0, Ft2(400), 0, 0, 0},
         sound,
         sound,
         Logged({"House 2: East window area exceeds 25% of floor area (375.0 ft2)"})},
        {"every failure, windows in orientation order, floor area last",
         IP,
         "",
         3,
         Ft2(900),
         {Ft2(10), Ft2(10), 0, Ft2(200), Ft2(10)},
         {0, 2, 2, 2, 2},
         {.5, 0, .5, .5, .5},
         Logged({"House 3: North U-factor must be > 0", "House 3: East U-SHGC must be > 0",
                 "House 3: West window area exceeds 12% of floor area (108.0 ft2)",
                 "House 3: Floor area must be between 1000 and 4000 ft2"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten for each case because a check stores the limits it finds missing; otherwise
        // MinFloorArea=500 would carry over to later cases. The checks must therefore read the
        // file at each call.
        workplace.WriteFile("Domvik6.ini", std::string("[Domvik]\n") + c.settings);
        unitSystem = c.system;
        BeginMessageLog();
        // True means that something failed, so the expected result follows from whether a log is
        // expected.
        EXPECT_EQ(CrsHouse::CheckInputs(c.house, c.floorArea, c.area.data(), c.uval.data(),
                                        c.shgc.data()),
                  !c.log.empty());
        EXPECT_EQ(messageLogText, c.log);
    }
}

TEST_F(HouseInputChecksTest, MissingLimitsAreWrittenWithTheirDefaults) {
    workplace.WriteFile("Domvik6.ini", "[Domvik]\nUnitSystem=0\n");
    // With no window area in any group and a floor area of 2000 ft2 nothing can fail, leaving the
    // written limits as the only effect.
    const float none[5] = {};
    EXPECT_FALSE(CrsHouse::CheckInputs(1, Ft2(2000), none, none, none));
    // Opened after the check, so that it reads the file with the added limits. They are stored
    // with four decimals: 0.12 becomes 0.1200.
    const CIniProfile ini(iniFile);
    EXPECT_EQ(ini.Read("Domvik", "MaxWindowFraction"), "0.1200");
    EXPECT_EQ(ini.Read("Domvik", "MinFloorArea"), "1000.0000");
    EXPECT_EQ(ini.Read("Domvik", "MaxFloorArea"), "4000.0000");
}

TEST_F(HouseInputChecksTest, ValidateWindowsChecksTheHouseWithItsWindowRows) {
    // The line of a missing row, which names the house by ID and name like every other line.
    const auto trouble = [](const std::string& house, const std::string& orientation) {
        return "House " + house + ": Trouble with WindowList database table: the " + orientation +
               " row is missing";
    };
    // Each case works on a sample house of its own; all are sound as shipped.
    const struct {
        const char* what;
        int house;
        // Statements run before the check, and they stay in force for later cases. House 4 can be
        // used twice because its first case changes nothing. In its second, the renamed row has to
        // win over the appended one, whose U-factor and SHGC of 0 would be logged. Areas are in
        // internal units: an Area of 20 exceeds the 180.1 ft2 limit of house 3, which 20 ft2 would
        // not.
        std::vector<std::string> changes;
        bool failed;
        std::string log;
    } cases[] = {
        {"sound rows, a skylight among them", 4, {}, false, ""},
        {"a missing row is a failure",
         1,
         {"DELETE FROM DOMVIK_WindowList WHERE HouseID = 1 AND Orientation = 'East'"},
         true,
         Logged({trouble("1 Chicago Ranch", "East")})},
        {"the other groups are still checked",
         2,
         {"DELETE FROM DOMVIK_WindowList WHERE HouseID = 2 AND iWindow = 4",
          "UPDATE DOMVIK_WindowList SET Ufactor = 0 WHERE HouseID = 2 AND iWindow = 2"},
         true,
         Logged({trouble("2 Phoenix Two-Story", "Skylight"),
                 "House 2 Phoenix Two-Story: South U-factor must be > 0"})},
        {"the values come from the house's own rows",
         3,
         {"UPDATE DOMVIK_WindowList SET Area = 20 WHERE HouseID = 3 AND iWindow = 2"},
         true,
         Logged({"House 3 Atlanta Older Home: South window area exceeds 12% of floor area "
                 "(180.1 ft2)"})},
        {"house 4 again: a row is found by its orientation in any case, the first of two",
         4,
         {"UPDATE DOMVIK_WindowList SET Orientation = 'nORTH' WHERE HouseID = 4 AND "
          "Orientation = 'North'",
          "INSERT INTO DOMVIK_WindowList (HouseID, iWindow, Orientation, Area, Ufactor, SHGC) "
          "VALUES (4, 9, 'North', 1, 0, 0)"},
         false,
         ""},
        {"no rows at all, floor area still checked",
         5,
         {"DELETE FROM DOMVIK_WindowList WHERE HouseID = 5",
          "UPDATE DOMVIK_House SET TotalFloorArea = 10 WHERE ID = 5"},
         true,
         Logged({trouble("5 Seattle Heat Pump", "North"), trouble("5 Seattle Heat Pump", "East"),
                 trouble("5 Seattle Heat Pump", "South"), trouble("5 Seattle Heat Pump", "West"),
                 trouble("5 Seattle Heat Pump", "Skylight"),
                 "House 5 Seattle Heat Pump: Floor area must be between 1000 and 4000 ft2"})},
    };
    // One recordset serves all cases. It is opened before the changes, so FindID has to deliver
    // the values written since.
    CrsHouse house;
    house.Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& change : c.changes)
            viewDb.Execute(change);
        // Must follow the changes: the floor area is taken from the record found here, such as the
        // 10 set for house 5.
        ASSERT_TRUE(house.FindID(c.house));
        BeginMessageLog();
        // The window rows are read anew for each case, and for the same house as the current
        // record, since the check combines the two.
        EXPECT_EQ(house.ValidateWindows(CHouseWindowRows(theApp.sharedDb, c.house)), c.failed);
        EXPECT_EQ(messageLogText, c.log);
    }
}

} // namespace
