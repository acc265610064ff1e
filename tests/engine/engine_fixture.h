#pragma once

#include "app/app_settings.h"
#include "engine/calc_results.h"
#include "support/built_doe2.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A DOE-2 directory in a temporary folder, with the settings pointing at it and restored after.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = theSettings;
        std::filesystem::create_directories(work.Dir() / "doe2");
        theSettings.doe2Directory = (work.Dir() / "doe2").string() + "/";
        theSettings.useCustomTemplate = false;
        theSettings.useGTCModel = false;
        theSettings.windowDataPath.clear();
        theSettings.showEntireBDLFile = false;
    }
    void TearDown() override { theSettings = saved; }

    std::filesystem::path Doe2(const std::string& name) const { return work.Dir() / "doe2" / name; }
    std::filesystem::path WriteDoe2(const std::string& name, const std::string& text) const {
        return work.WriteFile("doe2/" + name, text);
    }
    std::string ReadDoe2(const std::string& name) const {
        return TempWorkplace::ReadFile(Doe2(name));
    }

    // Lays out the built DOE-2 directory in the test's own and uses its standard template.
    void InstallBuiltDoe2() {
        ::InstallBuiltDoe2(work.Dir() / "doe2");
        theSettings.standardTemplatePath = Doe2("data/DOMVIKTemplate.d2").string();
    }

    // A gas-heated existing two-story house over a basement in Chicago, with 60 ft2 of windows
    // on each wall and no skylight, in the constructions of the stand-in's library.
    static void FillSampleHouse(CCalcResults& calc) {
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
    }

    TempWorkplace work;
    CAppSettings saved;
};

// Lines joined with a line end.
inline std::string JoinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}
