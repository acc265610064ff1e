/*
 * Runs the DOE-2 programs for a test house in a private copy of their directory. The constructor
 * copies the programs and data and points the global settings at the copy, and the destructor puts
 * the saved settings back. Run turns a house into the text fields of a CCalcResults, writes the
 * decks and simulates; Value does the same and returns one result as a number.
 */
#include "doe2_run.h"

#include "app/app_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace fs = std::filesystem;

namespace {

// Keeps six significant digits and drops trailing zeros: 1500.0 becomes 1500 and 0.350 becomes
// 0.35.
std::string Text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::string WeatherOf(const std::string& city) {
    // A city that is not listed makes at() throw std::out_of_range.
    static const std::map<std::string, std::string> files = {
        {"Miami", "USA_FL_Miami-Opa.Locka.Exec.AP.722024"},
        {"Houston", "USA_TX_Houston-Bush.Intercontinental.AP.722430"},
        {"Phoenix", "USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780"},
        {"Seattle", "USA_WA_Seattle-Tacoma.Intl.AP.727930"},
        {"Chicago", "USA_IL_Chicago.OHare.Intl.AP.725300"},
        {"Minneapolis", "USA_MN_Minneapolis-St.Paul.Intl.AP.726580"},
        {"Duluth", "USA_MN_Duluth.Intl.AP-Duluth.ANGB.727450"},
    };
    return "weather/" + files.at(city) + ".bin";
}

// The folder path is built from place, so place must be declared before folder in the class.
CDoe2Run::CDoe2Run() : folder(place / "doe2") {
    const fs::path built = DOE2_DIR;
    fs::create_directories(folder / "weather");
    fs::copy(built / "exe", folder / "exe", fs::copy_options::recursive);
    fs::copy(built / "data", folder / "data", fs::copy_options::recursive);
    oldDirectory = theSettings.doe2Directory;
    oldTemplate = theSettings.standardTemplatePath;
    oldWindowModel = theSettings.useGTCModel;
    theSettings.doe2Directory = folder.string() + "/";
    theSettings.standardTemplatePath = (folder / "data/DOMVIKTemplate.d2").string();
    theSettings.useCustomTemplate = false;
    theSettings.useGTCModel = false;
}

CDoe2Run::~CDoe2Run() {
    theSettings.doe2Directory = oldDirectory;
    theSettings.standardTemplatePath = oldTemplate;
    theSettings.useGTCModel = oldWindowModel;
}

std::unique_ptr<CCalcResults> CDoe2Run::Run(const CHouseCase& house, short orientationMode,
                                            int* ran, int* templateStatus,
                                            const std::string& sizingWindow) {
    const std::string weather = WeatherOf(house.city);
    // The constructor leaves the weather folder empty; each city's file is copied on first use.
    if (!fs::exists(folder / weather))
        fs::copy_file(fs::path(DOE2_DIR) / weather, folder / weather);
    auto calc = std::make_unique<CCalcResults>(orientationMode);
    calc->runId = "1 Test house";
    calc->location = house.city;
    calc->houseType = std::to_string(house.houseType);
    calc->floorArea = Text(house.floorArea);
    calc->foundationType = std::to_string(house.foundation);
    calc->hvacType = std::to_string(house.hvac);
    // The five slots differ only in area and window type.
    for (int o = 0; o < 5; ++o) {
        calc->windowArea[o] = Text(house.area[o]);
        calc->windowType[o] = std::to_string(house.windowType[o]);
        calc->uFactor[o] = Text(house.uFactor);
        calc->shgf[o] = Text(house.shgc);
        calc->cfm[o] = Text(house.airLeakage);
        calc->shadingType[o] = std::to_string(house.shading);
    }
    calc->ceilConst = house.ceiling;
    calc->wallConst = house.wall;
    calc->carpetedSlabConst = house.slab;
    calc->crawlSpaceWallConst = "cwall_r5";
    calc->basementWallConst = "bwall_r5";
    calc->basementFloorConst = "bflr_r0";
    calc->raisedFloorConst = "flr_r19";
    calc->sizingWindowType = sizingWindow;
    calc->climateZone = "5";
    EXPECT_EQ(calc->SetWeatherFile(weather), 0);
    // A fatal ASSERT cannot be used in a function that returns a value, so the run goes on after a
    // failure here.
    std::string message;
    EXPECT_TRUE(calc->WriteDecks(message)) << message;
    int status = -2;
    const int result = calc->RunSimulation(&status);
    if (ran)
        *ran = result;
    if (templateStatus)
        *templateStatus = status;
    return calc;
}

// An empty result becomes NaN, which fails ordinary comparisons, so a missing value cannot pass
// for zero.
double CDoe2Run::Value(const CHouseCase& house, int slot, short orientationMode) {
    int ran = 0;
    const auto calc = Run(house, orientationMode, &ran);
    EXPECT_EQ(ran, 1) << calc->errorText;
    return calc->resultValue[slot].empty() ? std::nan("") : std::stod(calc->resultValue[slot]);
}
