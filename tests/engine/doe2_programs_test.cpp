#include "engine/calc_results.h"
#include "engine_fixture.h"

using Doe2ProgramsTest = EngineTest;

// One calculation end to end with the DOE-2 programs of the build.
TEST_F(Doe2ProgramsTest, ExistingBasementHouseByOrientation) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    InstallBuiltDoe2();

    CCalcResults calc(1);
    FillSampleHouse(calc);
    std::filesystem::path weather;
    for (const auto& entry : std::filesystem::directory_iterator(BuiltDoe2() / "weather"))
        if (weather.empty() || entry.path() < weather)
            weather = entry.path();
    ASSERT_FALSE(weather.empty());
    ASSERT_EQ(calc.SetWeatherFile("weather/" + weather.filename().string()), 0)
        << calc.GetWeatherFile();
    std::string message;
    ASSERT_TRUE(calc.WriteDecks(message)) << message;
    int status = -5;
    ASSERT_EQ(calc.RunSimulation(&status), 1) << calc.errorText;
    EXPECT_EQ(status, 1);
    for (int k = 0; k < 24; ++k)
        EXPECT_FALSE(calc.resultValue[k].empty()) << readoutLabels[k];
    EXPECT_EQ(calc.resultUnits[0], "MBtu");
    EXPECT_EQ(calc.resultUnits[1], "kWh");
    EXPECT_EQ(calc.resultUnits[2], "kBtu");
    EXPECT_EQ(calc.resultUnits[3], "kW");
    EXPECT_GT(std::stod(calc.resultValue[0]), 0);
}
