// The simulator's own checks of what it reads: the building description the processor hands it,
// the keyword file that bounds it and the library. A spoilt value is an input error in the
// report, never an index or a conversion out of range.
#include "bdl_simulator.h"
#include "building_description.h"
#include "doe2_run.h"
#include "keyword_table.h"
#include "simulation_library.h"

#include <gtest/gtest.h>

namespace {

std::string Report(const std::filesystem::path& folder) {
    return TempWorkplace::ReadFile(folder / "output");
}

// The message of the error that loading raises, or "accepted".
template <class Load> std::string LoadError(Load load) {
    try {
        load();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

} // namespace

TEST(SimulatorInput, RefusesADescriptionValueItCannotUse) {
    CDoe2Run run;
    int ran = 0;
    run.Run(CHouseCase{}, 0, &ran);
    ASSERT_EQ(ran, 1);
    const auto file = run.Folder() / CBuildingDescription::kFileName;
    const CBuildingDescription good = CBuildingDescription::Load(file);
    const struct {
        const char* keyword;
        const char* value;
        const char* message;
    } cases[] = {
        {"STORIES", "0", "keyword STORIES must be a whole number from 1 to 3"},
        {"STORIES", "4", "keyword STORIES must be a whole number from 1 to 3"},
        {"RUN-MODE", "1e300", "keyword RUN-MODE must be a whole number from 0 to 2"},
        {"FOUNDATION", "1.5", "keyword FOUNDATION must be a whole number"},
        {"SETBACK-START", "1e300", "keyword SETBACK-START must be a whole number from 0 to 23"},
        {"WIN-SHADE-N", "1e300", "keyword WIN-SHADE-N must be a whole number"},
        {"WIN-TYPE-S", "-1e300", "keyword WIN-TYPE-S must be a whole number"},
        {"WIN-AREA-E", "1e300", "East window area 1e+300 ft2 does not fit"},
        {"FLOOR-AREA", "nan", "keyword FLOOR-AREA is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword + std::string(" ") + c.value);
        CBuildingDescription spoilt = good;
        spoilt.values[c.keyword] = c.value;
        spoilt.Save(file);
        EXPECT_EQ(CBdlSimulator(run.Folder()).Run(), 0);
        EXPECT_NE(Report(run.Folder()).find(std::string("*ERROR****\r\n") + c.message),
                  std::string::npos)
            << Report(run.Folder());
    }
}

TEST(SimulatorInput, EveryNumberKeywordIsBounded) {
    TempWorkplace place;
    const auto table = place.WriteFile("keys", "WIN-SHADE-N INT 0 - NO\n");
    const std::string error = LoadError([&] { CKeywordTable::Load(table); });
    EXPECT_NE(error.find("WIN-SHADE-N needs both bounds"), std::string::npos) << error;
    // The shipped file loads, and bounds the window and shading IDs.
    const CKeywordTable shipped =
        CKeywordTable::Load(std::filesystem::path(DOE2_DIR) / "data/bdlkey.bin");
    EXPECT_TRUE(shipped.Check("WIN-SHADE-N", "1e300"));
    EXPECT_TRUE(shipped.Check("WIN-TYPE-H", "-1e300"));
    EXPECT_FALSE(shipped.Check("WIN-TYPE-H", "-1"));
}

TEST(SimulatorInput, LibraryShadingIdsAreWholeNumbers) {
    TempWorkplace place;
    const auto library = place.WriteFile("lib", "SHADING 1e300 1 1 none\n");
    const std::string error = LoadError([&] { CSimulationLibrary::Load(library); });
    EXPECT_NE(error.find("a shading ID is a whole number"), std::string::npos) << error;
    const auto frames = place.WriteFile("frames", "Window ID   : 1e300\n");
    EXPECT_FALSE(CWindowFrames::FrameFraction(frames, 0));
}
