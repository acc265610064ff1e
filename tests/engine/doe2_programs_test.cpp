#include "engine/calc_results.h"
#include "engine_fixture.h"

namespace {

// The DOE-2 directory laid out by the build, when the stand-in programs were built with it.
const std::filesystem::path kBuiltDoe2 = std::filesystem::path(DOMVIK_BINARY_DIR) / "doe2dir";

} // namespace

using Doe2ProgramsTest = EngineTest;

// One calculation end to end with the DOE-2 programs of the build.
TEST_F(Doe2ProgramsTest, ExistingBasementHouseByOrientation) {
    if (!std::filesystem::exists(kBuiltDoe2 / "exe" / "doesim"))
        GTEST_SKIP() << "the DOE-2 programs are not built";
    std::filesystem::copy(kBuiltDoe2, work.Dir() / "doe2",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    theSettings.standardTemplatePath = (work.Dir() / "doe2" / "data/DOMVIKTemplate.d2").string();

    CCalcResults calc(1);
    calc.runId = "1 Sample";
    calc.location = "Chicago";
    calc.houseType = "2";
    calc.floorArea = "2000";
    calc.foundationType = "0";
    calc.hvacType = "0";
    calc.ceilConst = "ceil_r30";
    calc.wallConst = "wall_r13";
    calc.carpetedSlabConst = "slab_r0";
    calc.crawlSpaceWallConst = "cwall_r0";
    calc.basementWallConst = "bwall_r0";
    calc.basementFloorConst = "bflr_r0";
    calc.raisedFloorConst = "flr_r0";
    calc.sizingWindowType = "1901";
    calc.climateZone = "5";
    for (int i = 0; i < 5; ++i) {
        calc.windowType[i] = "-1";
        calc.shadingType[i] = "1";
        calc.windowArea[i] = i == 4 ? "0" : "60";
        calc.uFactor[i] = "0.35";
        calc.shgf[i] = "0.4";
        calc.cfm[i] = "0.3";
    }
    std::filesystem::path weather;
    for (const auto& entry : std::filesystem::directory_iterator(kBuiltDoe2 / "weather"))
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
