/*
 * Checks the display texts and costs for the house as a whole, which come from the first four
 * value and unit slots of a CCalcResults object. Each table case fills those slots, sets the unit
 * system and the choice of source or site energy, reads every accessor into a HouseTexts and
 * compares it with the expected one as named pairs. The remaining tests cover an object without
 * results, the rounding of the total cost and rates that are not finite. Floor areas are in square
 * metres in both unit systems.
 */
#include "engine/calc_results.h"
#include "engine/result_display_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every whole-house text of one object, by accessor.
struct HouseTexts {
    // Read and the expected tables fill this struct by position, and nearly all members are plain
    // strings, so moving or inserting one shifts the later texts without a compile error.
    std::string annualCooling, coolingUnits, annualHeating, heatingUnits, totalEnergy;
    std::string coolingPerArea, coolingPerAreaUnits, heatingPerArea, heatingPerAreaUnits;
    std::string totalPerArea;
    // The two peak cooling texts differ only when there is no result: "N/A" for display, "0.00"
    // for the report.
    std::string peakCooling, peakCoolingForReport, peakCoolingUnits;
    std::string peakHeating, peakHeatingForReport, peakHeatingUnits;
    std::string coolingCost, heatingCost, totalCost;
};

using Named = std::vector<std::pair<std::string, std::string>>;

// Named pairs, so that a failure shows which accessor differs.
Named ByName(const HouseTexts& t) {
    // Pairs by member name, not position, so the labels stay right even if the struct is
    // reordered.
    return {{"AnnualCooling", t.annualCooling},
            {"CoolingUnits", t.coolingUnits},
            {"AnnualHeating", t.annualHeating},
            {"HeatingUnits", t.heatingUnits},
            {"TotalEnergy", t.totalEnergy},
            {"CoolingPerFloorArea", t.coolingPerArea},
            {"CoolingPerAreaUnits", t.coolingPerAreaUnits},
            {"HeatingPerFloorArea", t.heatingPerArea},
            {"HeatingPerAreaUnits", t.heatingPerAreaUnits},
            {"TotalEnergyPerFloorArea", t.totalPerArea},
            {"PeakCooling", t.peakCooling},
            {"PeakCoolingForReport", t.peakCoolingForReport},
            {"PeakCoolingUnits", t.peakCoolingUnits},
            {"PeakHeating", t.peakHeating},
            {"PeakHeatingForReport", t.peakHeatingForReport},
            {"PeakHeatingUnits", t.peakHeatingUnits},
            {"CoolingCost", t.coolingCost},
            {"HeatingCost", t.heatingCost},
            {"TotalCost", t.totalCost}};
}

// The gas rate comes before the electric rate, unlike in the window accessors. Cooling takes the
// electric rate alone.
HouseTexts Read(const CCalcResults& calc, float floorArea, double gasRate, double elecRate) {
    return {calc.GetHouseAnnualCooling(),
            calc.GetHouseCoolingUnits(),
            calc.GetHouseAnnualHeating(),
            calc.GetHouseHeatingUnits(),
            calc.GetHouseTotalEnergy(),
            calc.GetHouseCoolingPerFloorArea(floorArea),
            calc.GetHouseCoolingPerAreaUnits(),
            calc.GetHouseHeatingPerFloorArea(floorArea),
            calc.GetHouseHeatingPerAreaUnits(),
            calc.GetHouseTotalEnergyPerFloorArea(floorArea),
            calc.GetHousePeakCooling(),
            calc.GetHousePeakCoolingForReport(),
            calc.GetHousePeakCoolingUnits(),
            calc.GetHousePeakHeating(),
            calc.GetHousePeakHeatingForReport(),
            calc.GetHousePeakHeatingUnits(),
            calc.GetHouseCoolingCost(elecRate),
            calc.GetHouseHeatingCost(gasRate, elecRate),
            calc.GetHouseTotalCost(gasRate, elecRate)};
}

// Heating comes first in the slots but second in HouseTexts: this house uses 50 MBtu for heating
// and 2000 kWh for cooling.
const SlotTexts gasFurnace = {"50.0", "MBtu", "2000", "kWh", "40.5", "kBtu", "3.25", "kW"};
const SlotTexts heatPump = {"200", "kWh", "100", "kWh", "8.5", "kW", "3.1", "kW"};
// A resistance-heated house whose run reported no peak cooling.
const SlotTexts resistance = {"12345.6", "kWh", "3000", "kWh", "15", "kW", "", ""};

struct HouseCase {
    const char* name;
    SlotTexts slots;
    int system;
    // With source energy electricity counts three times in the totals, fuel once. The 2000 kWh of
    // the gas furnace house are 6.826 MBtu at the site and 20.478 MBtu at the source. Annual
    // heating, cooling and costs do not change with it.
    bool showSource;
    float floorArea; // m2
    double gasRate;
    double elecRate;
    HouseTexts expected;
};

// 1500 ft2 of floor.
const float floorIP = static_cast<float>(1500 / FT2_PER_M2);

} // namespace

TEST(CalcResultsWholeHouseTest, EveryTextFollowsItsRule) {
    // In the first case cooling per ft2 is 2000 / 1500 = 1.33 and heating per ft2 50 x 1000 / 1500
    // = 33.3 kBtu. Cooling costs 2000 x 0.12 = 240.00 and heating 50 x 10 x 1.1 = 550.00. A floor
    // area of zero or less gives "0.00" or "0.0" per area, not the "N/A" of the window accessors,
    // and leaves the other texts as they are.
    const HouseCase cases[] = {
        {"gas furnace, IP, source energy",
         gasFurnace,
         IP,
         true,
         floorIP,
         1.1,
         0.12,
         // Total 50 + 2000 x 3 x 3.413 / 1000 = 70.478; per ft2 the shown 70.5 x 1000 / 1500.
         {"2000", "kWh", "50.0", "MBtu", "70.5", "1.33", "kWh/ft2", "33.3", "kBtu/ft2", "47.0",
          "3.25", "3.25", "kW", "40.5", "40.5", "kBtu/hr", "240.00", "550.00", "790.00"}},
        {"gas furnace, IP, site energy",
         gasFurnace,
         IP,
         false,
         floorIP,
         1.1,
         0.12,
         // Total 56.826; per ft2 56.8 x 1000 / 1500 = 37.87.
         {"2000", "kWh", "50.0", "MBtu", "56.8", "1.33", "kWh/ft2", "33.3", "kBtu/ft2", "37.9",
          "3.25", "3.25", "kW", "40.5", "40.5", "kBtu/hr", "240.00", "550.00", "790.00"}},
        {"gas furnace, SI, source energy, peak heating spelled kBtu/h",
         {"50.0", "MBtu", "2000", "kWh", "40.5", "kBtu/h", "3.25", "kW"},
         SI,
         true,
         150,
         1.1,
         0.12,
         // 50 MBtu = 52.72 GJ; total 74.32 GJ; heating 50 / 150 x 1000 / 0.948333 = 351.49
         // MJ/m2; total per m2 74.3 / 150 x 1000; peak 40.5 / 3.41443 = 11.86 kW.
         {"2000", "kWh", "52.7", "GJ", "74.3", "13.33", "kWh/m2", "351.5", "MJ/m2", "495.3", "3.25",
          "3.25", "kW", "11.9", "11.9", "kW", "240.00", "550.00", "790.00"}},
        {"heat pump, IP, source energy",
         heatPump,
         IP,
         true,
         floorIP,
         1.1,
         0.12,
         // All electric: total 3 x (200 + 100), in kWh; electric heating priced per kWh.
         {"100", "kWh", "200.0", "kWh", "900.0", "0.07", "kWh/ft2", "0.1", "kWh/ft2", "0.6", "3.10",
          "3.10", "kW", "8.5", "8.5", "kW", "12.00", "24.00", "36.00"}},
        {"electric resistance, SI, site energy, no peak cooling",
         resistance,
         SI,
         false,
         150,
         1.0,
         0.1,
         // kWh and kW are shown unconverted in SI.
         {"3000", "kWh", "12345.6", "kWh", "15345.6", "20.00", "kWh/m2", "82.3", "kWh/m2", "102.3",
          "N/A", "0.00", "", "15.0", "15.0", "kW", "300.00", "1234.56", "1534.56"}},
        {"gas furnace, IP, zero floor area",
         gasFurnace,
         IP,
         true,
         0,
         1.1,
         0.12,
         {"2000", "kWh", "50.0", "MBtu", "70.5", "0.00", "kWh/ft2", "0.0", "kBtu/ft2", "0.0",
          "3.25", "3.25", "kW", "40.5", "40.5", "kBtu/hr", "240.00", "550.00", "790.00"}},
        {"heat pump, SI, negative floor area",
         heatPump,
         SI,
         false,
         -20,
         1.1,
         0.12,
         {"100", "kWh", "200.0", "kWh", "300.0", "0.00", "kWh/m2", "0.0", "kWh/m2", "0.0", "3.10",
          "3.10", "kW", "8.5", "8.5", "kW", "12.00", "24.00", "36.00"}},
    };
    for (const HouseCase& c : cases) {
        // Replaced for each case, so a system or source choice does not carry over into the next
        // one.
        CDisplaySettings settings(c.system, c.showSource, 3);
        CCalcResults calc(0);
        // Orientation 0 is the whole house, the only one a run in mode 0 has slots for.
        FillOrientation(calc, 0, c.slots);
        EXPECT_EQ(ByName(Read(calc, c.floorArea, c.gasRate, c.elecRate)), ByName(c.expected))
            << c.name;
    }
}

TEST(CalcResultsWholeHouseTest, ObjectWithoutResultsShowsZerosAndNoPeakCooling) {
    // Missing units stay empty, except that peak heating is still labelled "kBtu/hr" in IP and
    // "kW" in SI. An empty unit is thus handled like a fuel unit there.
    const HouseTexts expectedIP = {"0",   "",        "0.0",  "",     "0.0",  "0.00", "/ft2",
                                   "0.0", "/ft2",    "0.0",  "N/A",  "0.00", "",     "0.0",
                                   "0.0", "kBtu/hr", "0.00", "0.00", "0.00"};
    const HouseTexts expectedSI = {"0",   "",    "0.0",  "",     "0.0",  "0.00", "/m2",
                                   "0.0", "/m2", "0.0",  "N/A",  "0.00", "",     "0.0",
                                   "0.0", "kW",  "0.00", "0.00", "0.00"};
    // One constant object serves both blocks: the texts are worked out at each call from the
    // settings in force, not stored in the object.
    const CCalcResults calc(0);
    {
        CDisplaySettings settings(IP, true, 3);
        // The floor area is positive on purpose, so the zeros come from the missing results and
        // not from the rule for areas of zero or less.
        EXPECT_EQ(ByName(Read(calc, 100, 1.1, 0.12)), ByName(expectedIP));
    }
    {
        CDisplaySettings settings(SI, true, 3);
        EXPECT_EQ(ByName(Read(calc, 100, 1.1, 0.12)), ByName(expectedSI));
    }
}

TEST(CalcResultsWholeHouseTest, TotalCostAddsTheCostsAsShown) {
    CDisplaySettings settings(IP, false, 1);
    CCalcResults calc(0);
    // 100.04 kWh at 0.1 costs 10.004 for each: shown 10.00 twice, so the total is 20.00 and not
    // the 20.01 of the unrounded sum.
    FillOrientation(calc, 0, {"100.04", "kWh", "100.04", "kWh", "", "", "", ""});
    EXPECT_EQ(calc.GetHouseCoolingCost(0.1), "10.00");
    EXPECT_EQ(calc.GetHouseHeatingCost(1.1, 0.1), "10.00");
    // Pins the sum to the rounded texts, so that the three costs add up for a reader who sees them
    // side by side.
    EXPECT_EQ(calc.GetHouseTotalCost(1.1, 0.1), "20.00");
    // A heating unit other than exactly "kWh" is priced at the gas rate per 100 000 Btu.
    calc.resultUnits[0] = "KWH";
    // The comparison is case-sensitive: "KWH" counts as fuel, giving 100.04 x 10 x 1.1 = 1100.44,
    // and the electric rate is ignored.
    EXPECT_EQ(calc.GetHouseHeatingCost(1.1, 0.1), "1100.44");
}

// A rate that is not a finite number, stored by another program, prices no cost: the house's and
// each window's costs show the mark where they would read "NaN", and the total shows it too
// rather than the sum of the cost that remains.
TEST(CalcResultsWholeHouseTest, ACostAtARateThatIsNoNumberShowsTheMark) {
    CDisplaySettings settings(IP, false, 1);
    // Mode 1, because both the house and a window are read here; the loop therefore fills the
    // house slots and those of the five orientations.
    CCalcResults calc(1);
    for (int o = 0; o <= 5; ++o)
        FillOrientation(calc, o, {"10", "MBtu", "1000", "kWh", "6", "kBtu", "1.5", "kW"});
    // Both kinds are needed: a test for NaN alone would let infinity through, and NaN also fails
    // ordinary comparisons with a limit.
    for (const double bad : {std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(calc.GetHouseCoolingCost(bad), "***");
        // A control with two good rates: 10 MBtu x 10 x 1.1 = 110.00. The next total must show the
        // mark although this part of it has a price.
        EXPECT_EQ(calc.GetHouseHeatingCost(1.1, 0.1), "110.00");
        EXPECT_EQ(calc.GetHouseTotalCost(1.1, bad), "***");
        // With fuel heating only the gas rate matters, so the mark comes from the first argument.
        // Cooling could still be priced at 0.1, but the total below shows the mark all the same.
        EXPECT_EQ(calc.GetHouseHeatingCost(bad, 0.1), "***");
        EXPECT_EQ(calc.GetHouseTotalCost(bad, 0.1), "***");
        EXPECT_EQ(calc.GetWindowCoolingCost("North", bad), "***");
        // Dividing by the area does not make the cost finite again, so the text per area carries
        // the mark too.
        EXPECT_EQ(calc.GetWindowCoolingCostPerArea("North", 2, bad), "***");
        // In the window accessors the gas rate is the last argument, so the bad value stands in
        // the other place than in the house calls above.
        EXPECT_EQ(calc.GetWindowHeatingCost("North", 0.1, bad), "***");
        EXPECT_EQ(calc.GetWindowHeatingCostPerArea("North", 2, 0.1, bad), "***");
        // Here the bad value is the electric rate: the heating could be priced at 1.1, yet the
        // total may not show it alone as it does when cooling has no result.
        EXPECT_EQ(calc.GetWindowTotalCost("North", bad, 1.1), "***");
    }
}
