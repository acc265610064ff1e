#include "engine/calc_results.h"
#include "engine_fixture.h"

#include <fstream>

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

// A weather file spoilt after its conversion fails the run, and the message names the user's file
// rather than the run's copy of it.
TEST_F(Doe2ProgramsTest, ASpoiltWeatherFileFailsTheRunNamingIt) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    InstallBuiltDoe2();

    CCalcResults calc(0);
    FillSampleHouse(calc);
    // Beside the linked weather folder, which no test may change.
    const auto weather = Doe2("spoilt.bin");
    for (const auto& entry : std::filesystem::directory_iterator(BuiltDoe2() / "weather")) {
        std::filesystem::copy_file(entry.path(), weather);
        break;
    }
    std::fstream file(weather, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(8 + 64 + 16 + 28 * 100);
    file.write("\x00\x00\xc0\x7f", 4); // a NaN dry bulb temperature in record 101
    file.close();
    ASSERT_EQ(calc.SetWeatherFile(weather.string()), 0);
    std::string message;
    ASSERT_TRUE(calc.WriteDecks(message)) << message;
    int status = -5;
    EXPECT_EQ(calc.RunSimulation(&status), 0);
    EXPECT_NE(calc.errorText.find(weather.string() + " record 101: dry bulb temperature nan"),
              std::string::npos)
        << calc.errorText;
    EXPECT_EQ(calc.errorText.find("WEATHR.TMP"), std::string::npos) << calc.errorText;
    EXPECT_EQ(calc.resultValue[0], "");
}
