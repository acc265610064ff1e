// Houses run from the engine's decks through both programs and back through the engine's own
// report readers into the 24 result slots.
#include "doe2_run.h"

#include "app/app_settings.h"

#include "support/temp_workplace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CSystemCase {
    int hvac;
    int houseType;
    int foundation;
    const char* heatingUnit;
    const char* peakHeatingUnit;
};

// Every HVAC system with and without a basement, new (sized in the final pass) and existing
// (sizing pass first).
const CSystemCase kSystems[] = {
    {0, 4, 2, "MBtu", "kBtu"}, {0, 6, 0, "MBtu", "kBtu"}, {1, 4, 0, "kWh", "kW"},
    {1, 6, 1, "kWh", "kW"},    {2, 0, 2, "kWh", "kW"},    {2, 7, 0, "kWh", "kW"},
};

TEST(Doe2EndToEnd, EverySystemFillsItsSlotsWholeHouseAndByOrientation) {
    CDoe2Run run;
    for (const CSystemCase& c : kSystems) {
        for (short mode : {0, 1}) {
            SCOPED_TRACE("hvac " + std::to_string(c.hvac) + ", house type " +
                         std::to_string(c.houseType) + ", foundation " +
                         std::to_string(c.foundation) + ", mode " + std::to_string(mode));
            CHouseCase house;
            house.hvac = c.hvac;
            house.houseType = c.houseType;
            house.foundation = c.foundation;
            int ran = 0;
            int templateStatus = -2;
            const auto calc = run.Run(house, mode, &ran, &templateStatus);
            ASSERT_EQ(ran, 1) << calc->errorText;
            EXPECT_EQ(templateStatus, 1);
            const int slots = mode == 0 ? 4 : 24;
            for (int k = 0; k < 24; ++k) {
                SCOPED_TRACE(readoutLabels[k]);
                if (k >= slots) {
                    EXPECT_EQ(calc->resultValue[k], "");
                    continue;
                }
                const int type = k % 4;
                EXPECT_EQ(calc->resultUnits[k], type == 0   ? c.heatingUnit
                                                : type == 1 ? "kWh"
                                                : type == 2 ? c.peakHeatingUnit
                                                            : "kW");
                const double value = std::stod(calc->resultValue[k]);
                if (k < 4) {
                    EXPECT_GT(value, 0);
                } else if (k >= 20) { // no skylight
                    EXPECT_EQ(value, 0);
                }
            }
            const std::string report = TempWorkplace::ReadFile(run.Folder() / "inputfin.out");
            EXPECT_EQ(report.find("SS-H  SYSTEM MONTHLY LOADS SUMMARY FOR              BSYS") !=
                          std::string::npos,
                      c.foundation == 0);
        }
    }
}

TEST(Doe2EndToEnd, BasementLoadsAddToTheHouse) {
    CDoe2Run run;
    CHouseCase house;
    house.foundation = 0;
    const double withBasement = run.Value(house, 0);
    const std::string report = TempWorkplace::ReadFile(run.Folder() / "inputfin.out");
    // Annual furnace fuel of each system: the second number of its totals line.
    const auto fuel = [&report](const std::string& system) {
        const auto header =
            report.find("SS-H  SYSTEM MONTHLY LOADS SUMMARY FOR              " + system);
        const auto totals = report.find("TOTAL ", header);
        float heatLoad = 0, furnaceFuel = 0;
        std::sscanf(report.c_str() + totals + 6, "%f %f", &heatLoad, &furnaceFuel);
        return furnaceFuel;
    };
    EXPECT_GT(fuel("BSYS"), 0);
    EXPECT_NEAR(withBasement, fuel("SYS") + fuel("BSYS"), 0.01);
}

// With the window model on, a window's record in the window data file splits its frame from its
// glass; a window without one is simulated whole, with a note in the report.
TEST(Doe2EndToEnd, WindowRecordsRefineTheWindowsThatHaveThem) {
    CDoe2Run run;
    CHouseCase house;
    house.windowType = {5001, -1, 21, -1, -1};
    theSettings.useGTCModel = true;
    theSettings.windowDataPath.clear();
    int ran = 0;
    const auto calc = run.Run(house, 0, &ran);
    ASSERT_EQ(ran, 1) << calc->errorText;
    const std::string report = TempWorkplace::ReadFile(run.Folder() / "inputfin.out");
    EXPECT_NE(report.find("NOTE: window 5001 of the North windows has no record"),
              std::string::npos);
    EXPECT_EQ(report.find("window 21"), std::string::npos);

    // Told from the glass, the frame's share of the rated SHGC no longer follows the sun's angle
    // of incidence, so the same window gives a different cooling.
    house.windowType = {-1, -1, 21, -1, -1};
    const double framed = run.Value(house, 1);
    theSettings.useGTCModel = false;
    EXPECT_NE(run.Value(house, 1), framed);
}

// Input errors found by either program reach the engine's error text, naming the problem.
TEST(Doe2EndToEnd, InputErrorsFailTheRunWithTheirMessage) {
    CDoe2Run run;
    struct {
        CHouseCase house;
        const char* message;
    } cases[] = {
        {[] {
             CHouseCase h;
             h.floorArea = 50;
             return h;
         }(),
         "value 50 of FLOOR-AREA is out of range (100 to 20000)"},
        {[] {
             CHouseCase h;
             h.ceiling = "ceil_r99";
             return h;
         }(),
         "construction \"ceil_r99\" (CEILING-CONST) is not in the library"},
        {[] {
             CHouseCase h;
             h.area[2] = 5000;
             return h;
         }(),
         "South window area 5000 ft2 does not fit its wall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        int ran = 1;
        const auto calc = run.Run(c.house, 0, &ran);
        EXPECT_EQ(ran, 0);
        EXPECT_NE(calc->errorText.find(c.message), std::string::npos) << calc->errorText;
    }
}

} // namespace
