/*
 * Checks the display texts of the results per orientation, both through the accessors named after
 * an orientation and through those that take its name as text. Value and unit texts are put into a
 * CCalcResults object, a display system is set, and thirteen texts are read in one fixed order and
 * compared as name and text pairs. An orientation's four slots start at 4 x its number: heating,
 * cooling, peak heating, peak cooling. Number 0 is the whole house, followed by North, East,
 * South, West and Skylight. Unit system and rounding reach the accessors through the display
 * settings, not as arguments.
 */
#include "engine/calc_results.h"
#include "engine/result_display_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// The order is a contract: Read, ReadByName, isAreaMember and the expected arrays are matched to
// these names by index alone.
const std::array<const char*, 13> quantities = {
    "AnnualCoolingPerArea", "AnnualHeatingPerArea", "AnnualCooling",
    "AnnualHeating",        "CoolingCostPerArea",   "HeatingCostPerArea",
    "CoolingCost",          "HeatingCost",          "TotalCost",
    "PeakCoolingPerArea",   "PeakHeatingPerArea",   "PeakCooling",
    "PeakHeating"};

// The thirteen texts of one orientation, named so that a failure shows the quantity.
using Named = std::vector<std::pair<std::string, std::string>>;

// A template so that expected literals and texts read from an object become the same type and can
// be compared directly. The fixed size of 13 makes the compiler reject an array with more entries,
// but a shorter list would be padded.
template <typename Text> Named WithNames(const std::array<Text, 13>& texts) {
    Named named;
    for (size_t i = 0; i < texts.size(); ++i)
        named.emplace_back(quantities[i], texts[i]);
    return named;
}

Named Read(const CCalcResults& calc, const OrientationMembers& m, double area, double elecRate,
           double gasRate) {
    // Calls through pointers to members, so one function serves every row of orientationMembers.
    // The electric rate comes before the gas rate here, the reverse of the whole-house accessors;
    // both are doubles, so a swap would compile.
    return WithNames(std::array<std::string, 13>{
        (calc.*m.annualCoolingPerArea)(area), (calc.*m.annualHeatingPerArea)(area),
        (calc.*m.annualCooling)(), (calc.*m.annualHeating)(),
        (calc.*m.coolingCostPerArea)(area, elecRate),
        (calc.*m.heatingCostPerArea)(area, elecRate, gasRate), (calc.*m.coolingCost)(elecRate),
        (calc.*m.heatingCost)(elecRate, gasRate), (calc.*m.totalCost)(elecRate, gasRate),
        (calc.*m.peakCoolingPerArea)(area), (calc.*m.peakHeatingPerArea)(area),
        (calc.*m.peakCooling)(), (calc.*m.peakHeating)()});
}

Named ReadByName(const CCalcResults& calc, const std::string& name, double area, double elecRate,
                 double gasRate) {
    // Must list the calls in the same order as Read, since the dispatcher test compares the two
    // results entry by entry.
    return WithNames(std::array<std::string, 13>{
        calc.GetWindowAnnualCoolingPerArea(name, area),
        calc.GetWindowAnnualHeatingPerArea(name, area), calc.GetWindowAnnualCooling(name),
        calc.GetWindowAnnualHeating(name), calc.GetWindowCoolingCostPerArea(name, area, elecRate),
        calc.GetWindowHeatingCostPerArea(name, area, elecRate, gasRate),
        calc.GetWindowCoolingCost(name, elecRate),
        calc.GetWindowHeatingCost(name, elecRate, gasRate),
        calc.GetWindowTotalCost(name, elecRate, gasRate),
        calc.GetWindowPeakCoolingPerArea(name, area), calc.GetWindowPeakHeatingPerArea(name, area),
        calc.GetWindowPeakCooling(name), calc.GetWindowPeakHeating(name)});
}

// True at indexes 0, 1, 4, 5, 9 and 10, the quantities whose names end in PerArea.
const bool isAreaMember[13] = {true,  true,  false, false, true,  true, false,
                               false, false, true,  true,  false, false};

// A run by orientation whose orientations all differ, each from the next by its cooling.
CCalcResults FilledRun(const SlotTexts& slots) {
    CCalcResults calc(1);
    for (int o = 0; o <= 5; ++o)
        FillOrientation(calc, o, slots);
    // Only the cooling value is replaced, at slots 5, 9, 13, 17 and 21, giving 1000 to 5000. Units
    // and the other three values stay equal between orientations, and the whole house keeps its
    // cooling from slots.
    for (int o = 1; o <= 5; ++o)
        calc.resultValue[4 * o + 1] = std::to_string(1000 * o);
    return calc;
}

// Value and unit alternate: heating, cooling, peak heating, peak cooling.
const SlotTexts gasSlots = {"10", "MBtu", "1234.567", "kWh", "6", "kBtu", "1.5", "kW"};

struct OrientationCase {
    const char* name;
    int system;
    int orientation;
    SlotTexts slots;
    // Square metres in both systems. The accessors convert it for IP, which is why the IP cases
    // divide their ft2 by FT2_PER_M2.
    double area; // m2
    double elecRate;
    double gasRate;
    std::array<const char*, 13> expected;
};

} // namespace

TEST(CalcResultsOrientationTest, EveryTextFollowsItsRule) {
    // In the first case cooling is 1234.567 / 60 = 20.58 kWh per ft2 and costs 1234.567 x 0.1 =
    // 123.46, or 2.06 per ft2; the total is 123.46 + 120.00 = 243.46. Costs do not depend on the
    // display system: in the second case 5 MBtu is shown as 5.27 GJ but priced as 5 x 10 x 1.2 =
    // 60.00.
    const OrientationCase cases[] = {
        {"gas furnace, IP, South over 60 ft2",
         IP,
         3,
         gasSlots,
         60 / FT2_PER_M2,
         0.1,
         1.2,
         // 10 MBtu costs 10 x 1.2 x 10 = 120.00, 2.00 per ft2; fuel heating 10 x 1000 / 60 kBtu
         // per ft2; peaks 1.5 kW and 6 kBtu/h x 1000 / 60.
         {"20.58", "166.67", "1235", "10.00", "2.06", "2.00", "123.46", "120.00", "243.46", "25.00",
          "100.00", "1.50", "6.00"}},
        {"gas furnace, SI, North over 10 m2",
         SI,
         1,
         {"5", "mbtu", "1234.567", "kWh", "6", "kBtu/h", "1.5", "kW"},
         10,
         0.1,
         1.2,
         // North cooling keeps 2 decimals; 5 MBtu = 5.27 GJ, 527.24 MJ/m2; 6 kBtu/h = 1.757 kW,
         // 175.72 W/m2.
         {"123.46", "527.24", "1234.57", "5.27", "12.35", "6.00", "123.46", "60.00", "183.46",
          "150.00", "175.72", "1.50", "1.76"}},
        {"heat pump, IP, East over 20 ft2",
         IP,
         2,
         {"2000", "kWh", "800", "kWh", "2", "kW", "1.2", "kW"},
         20 / FT2_PER_M2,
         0.1,
         1.2,
         // Electric heating at the electric rate; 2 kW over 20 ft2 is 100.00 W/ft2.
         {"40.00", "100.00", "800", "2000.00", "4.00", "10.00", "80.00", "200.00", "280.00",
          "60.00", "100.00", "1.20", "2.00"}},
        {"electric resistance, SI, West over 8 m2",
         SI,
         4,
         {"3000", "kWh", "500", "kWh", "4", "kW", "2", "kW"},
         8,
         0.2,
         1.0,
         // kWh and kW stay unconverted in SI.
         {"62.50", "375.00", "500", "3000.00", "12.50", "75.00", "100.00", "600.00", "700.00",
          "250.00", "500.00", "2.00", "4.00"}},
        {"gas furnace, IP, Skylight without peak cooling",
         IP,
         5,
         {"10", "MBtu", "", "kWh", "6", "kBtu", "", ""},
         60 / FT2_PER_M2,
         0.1,
         1.2,
         // Without cooling the total is the heating cost alone.
         {"N/A", "166.67", "N/A", "10.00", "N/A", "2.00", "N/A", "120.00", "120.00", "N/A",
          "100.00", "N/A", "6.00"}},
    };
    for (const OrientationCase& c : cases) {
        // Has to be alive while the texts are read, because the accessors take the unit system
        // from the settings it puts in place.
        CDisplaySettings settings(c.system, true, 3);
        CCalcResults calc(1);
        FillOrientation(calc, c.orientation, c.slots);
        // The table has no whole-house row, so North, orientation 1, is at index 0.
        const OrientationMembers& m = orientationMembers[c.orientation - 1];
        EXPECT_EQ(Read(calc, m, c.area, c.elecRate, c.gasRate), WithNames(c.expected)) << c.name;
    }
}

TEST(CalcResultsOrientationTest, EachOrientationReadsItsOwnSlots) {
    CDisplaySettings settings(IP, true, 3);
    const CCalcResults calc = FilledRun(gasSlots);
    // North shows two decimals in IP as well, while the other four orientations show whole
    // numbers.
    EXPECT_EQ(calc.GetNorthAnnualCooling(), "1000.00");
    EXPECT_EQ(calc.GetEastAnnualCooling(), "2000");
    EXPECT_EQ(calc.GetSouthAnnualCooling(), "3000");
    EXPECT_EQ(calc.GetWestAnnualCooling(), "4000");
    EXPECT_EQ(calc.GetSkylightAnnualCooling(), "5000");
    // Heating with no cooling of its own still has a total; cooling without heating has none.
    CCalcResults partial(1);
    // Slot 9 is the cooling of East, slot 12 the heating of South. South then costs 1 MBtu x 10 x
    // 1.2 = 12.00.
    partial.resultValue[4 * 2 + 1] = "100";
    partial.resultValue[4 * 3] = "1";
    partial.resultUnits[4 * 3] = "MBtu";
    EXPECT_EQ(partial.GetEastTotalCost(0.1, 1.2), "N/A");
    EXPECT_EQ(partial.GetSouthTotalCost(0.1, 1.2), "12.00");
}

TEST(CalcResultsOrientationTest, AreaNotPositiveAnswersNotAvailableOnlyForPerAreaMembers) {
    for (const int system : {IP, SI}) {
        CDisplaySettings settings(system, true, 3);
        const CCalcResults calc = FilledRun(gasSlots);
        for (const OrientationMembers& m : orientationMembers) {
            const Named withArea = Read(calc, m, 5, 0.1, 1.2);
            // Zero, a plain negative and a negative close to zero: the rule is about the sign, so
            // -1e-9 must not be taken for a tiny usable area.
            for (const double area : {0.0, -5.0, -1e-9}) {
                const Named read = Read(calc, m, area, 0.1, 1.2);
                for (size_t i = 0; i < read.size(); ++i) {
                    // Members that do not divide by the area must give the same text as with 5 m2,
                    // so a bad area may not spoil them.
                    const std::string expected = isAreaMember[i] ? "N/A" : withArea[i].second;
                    EXPECT_EQ(read[i].second, expected)
                        << m.name << " " << read[i].first << " area " << area;
                }
            }
        }
    }
}

TEST(CalcResultsOrientationTest, WholeHouseRunAnswersNotAvailableEverywhere) {
    CDisplaySettings settings(SI, true, 3);
    CCalcResults calc(0);
    // Only slots 0 to 3 are filled. If an orientation accessor fell back to the whole-house
    // values, a number would appear instead of "N/A".
    FillOrientation(calc, 0, gasSlots);
    std::array<const char*, 13> notAvailable;
    notAvailable.fill("N/A");
    for (const OrientationMembers& m : orientationMembers) {
        for (const double area : {10.0, 0.0})
            EXPECT_EQ(Read(calc, m, area, 0.1, 1.2), WithNames(notAvailable)) << m.name;
    }
    // With no North unit stored, the label is just the area suffix of the display system.
    EXPECT_EQ(calc.GetPeakCoolingPerAreaUnits(), "/m2");
    EXPECT_EQ(calc.GetPeakHeatingPerAreaUnits(), "/m2");
}

TEST(CalcResultsOrientationTest, DispatchersMatchTheNamedOrientationExactly) {
    CDisplaySettings settings(IP, true, 3);
    const CCalcResults calc = FilledRun(gasSlots);
    for (const OrientationMembers& m : orientationMembers)
        EXPECT_EQ(ReadByName(calc, m.name, 5, 0.1, 1.2), Read(calc, m, 5, 0.1, 1.2)) << m.name;
    std::array<const char*, 13> empty;
    empty.fill("");
    // Names must match exactly: case, a leading space and an added letter all count, and "Horiz"
    // is no synonym for the skylight. An unknown name gives empty texts, which sets it apart from
    // "N/A" for a known orientation without a result.
    for (const char* name : {"north", "Horiz", "", "Skylights", " North"})
        EXPECT_EQ(ReadByName(calc, name, 5, 0.1, 1.2), WithNames(empty)) << name;
}

TEST(CalcResultsOrientationTest, PeakPerAreaLabelsFollowTheNorthUnits) {
    struct LabelCase {
        int system;
        const char* peakHeatingUnit;
        const char* peakCoolingUnit;
        const char* heatingLabel;
        const char* coolingLabel;
    };
    // A stored kW becomes W in the label because the value per area is multiplied by 1000, as in
    // 1.5 kW over 60 ft2 = 25 W/ft2. For the same reason kBtu becomes Btu.
    const LabelCase cases[] = {
        {IP, "kW", "kW", "W/ft2", "W/ft2"},
        {SI, "kW", "kW", "W/m2", "W/m2"},
        // A fuel peak heating is a rate: Btu per hour per ft2, or W per m2 once converted.
        {IP, "kBtu", "kW", "Btu/h/ft2", "W/ft2"},
        {IP, "kBtu/h", "kW", "Btu/h/ft2", "W/ft2"},
        {SI, "kBtu", "kW", "W/m2", "W/m2"},
        {SI, "kBtu/h", "kW", "W/m2", "W/m2"},
        {IP, "", "", "/ft2", "/ft2"},
    };
    for (const LabelCase& c : cases) {
        CDisplaySettings settings(c.system, true, 3);
        CCalcResults calc(1);
        // Only the North units count, whatever the other orientations hold.
        calc.resultUnits[6] = c.peakHeatingUnit;
        calc.resultUnits[7] = c.peakCoolingUnit;
        // Slots 10 and 11 are the peak units of East. "MW" occurs in no expected label, so reading
        // the wrong orientation would show up.
        calc.resultUnits[10] = "MW";
        calc.resultUnits[11] = "MW";
        EXPECT_EQ(calc.GetPeakHeatingPerAreaUnits(), c.heatingLabel) << c.peakHeatingUnit;
        EXPECT_EQ(calc.GetPeakCoolingPerAreaUnits(), c.coolingLabel) << c.peakCoolingUnit;
    }
}
