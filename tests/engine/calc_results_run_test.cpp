#include "engine/calc_results.h"
#include "engine/result_display_fixture.h"
#include "engine_fixture.h"

#include <cstdlib>
#include <string>

namespace {

bool IsNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

} // namespace

using CalcResultsRunTest = EngineTest;

// The accessors over the results and unit texts of a real run by orientation: a gas-heated
// existing house with 60 ft2 of windows on each wall and no skylight.
TEST_F(CalcResultsRunTest, RunByOrientationGivesEveryDisplayText) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    InstallBuiltDoe2();

    CCalcResults calc(1);
    FillSampleHouse(calc);
    ASSERT_EQ(calc.SetWeatherFile("weather/USA_IL_Chicago.OHare.Intl.AP.725300.bin"), 0)
        << calc.GetWeatherFile();
    std::string message;
    ASSERT_TRUE(calc.WriteDecks(message)) << message;
    int status = 0;
    ASSERT_EQ(calc.RunSimulation(&status), 1) << calc.errorText;

    const double wallArea = 60 / FT2_PER_M2;
    {
        CDisplaySettings settings(IP, true, 3);
        EXPECT_EQ(calc.GetHouseHeatingUnits(), "MBtu");
        EXPECT_EQ(calc.GetHouseHeatingPerAreaUnits(), "kBtu/ft2");
        EXPECT_EQ(calc.GetHousePeakHeatingUnits(), "kBtu/hr");
        EXPECT_EQ(calc.GetPeakHeatingPerAreaUnits(), "Btu/h/ft2");
        EXPECT_EQ(calc.GetPeakCoolingPerAreaUnits(), "W/ft2");
        EXPECT_TRUE(IsNumber(calc.GetHousePeakCooling())) << calc.GetHousePeakCooling();
        for (const char* wall : {"North", "East", "South", "West"}) {
            for (const std::string& text :
                 {calc.GetWindowAnnualHeatingPerArea(wall, wallArea),
                  calc.GetWindowAnnualCoolingPerArea(wall, wallArea),
                  calc.GetWindowHeatingCostPerArea(wall, wallArea, 0.1, 1.2),
                  calc.GetWindowCoolingCostPerArea(wall, wallArea, 0.1),
                  calc.GetWindowTotalCost(wall, 0.1, 1.2),
                  calc.GetWindowPeakHeatingPerArea(wall, wallArea),
                  calc.GetWindowPeakCoolingPerArea(wall, wallArea)})
                EXPECT_TRUE(IsNumber(text)) << wall << ": " << text;
        }
        // The skylight has results but no area to spread them over.
        EXPECT_TRUE(IsNumber(calc.GetSkylightAnnualHeating())) << calc.GetSkylightAnnualHeating();
        EXPECT_EQ(calc.GetSkylightAnnualHeatingPerArea(0), "N/A");
    }
    // The run's fuel peak heating in kBtu per hour is shown in kW in SI.
    const double peakHeatingIP = std::stod(calc.resultValue[2]);
    CDisplaySettings settings(SI, true, 3);
    EXPECT_NEAR(std::stod(calc.GetHousePeakHeating()), peakHeatingIP / 3.41443, 0.051);
    EXPECT_EQ(calc.GetHousePeakHeatingUnits(), "kW");
    EXPECT_EQ(calc.GetPeakHeatingPerAreaUnits(), "W/m2");
    EXPECT_EQ(calc.GetHouseHeatingUnits(), "GJ");
}
