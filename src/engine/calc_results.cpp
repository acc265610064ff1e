/*
 * Resolves the weather file and template path of a calculation, tells new from existing
 * construction and holds the labels of the readout slots.
 */
#include "engine/calc_results.h"

#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/path_helpers.h"
#include "database/rs_house_type.h"
#include "engine/run_folder.h"

#include <algorithm>

// Each group has four labels in the same order, so a slot is 4 * group + offset: South is group 3
// and Cool offset 1, giving slot 13.
const std::array<const char*, kResultSlotCount> readoutLabels = {
    "House Heat",      "House Cool",      "House Peak Heat", "House Peak Cool", "North Heat",
    "North Cool",      "North Peak Heat", "North Peak Cool", "East Heat",       "East Cool",
    "East Peak Heat",  "East Peak Cool",  "South Heat",      "South Cool",      "South Peak Heat",
    "South Peak Cool", "West Heat",       "West Cool",       "West Peak Heat",  "West Peak Cool",
    "Horiz Heat",      "Horiz Cool",      "Horiz Peak Heat", "Horiz Peak Cool",
};

CCalcResults::CCalcResults(short orientationMode) : orientationMode(orientationMode) {
}

int CCalcResults::SetWeatherFile(const std::string& name) {
    const std::filesystem::path stored = ToNativePath(name);
    // A bare name stays relative to the current folder; a name with a folder part is taken
    // relative to the DOE-2 directory, unless it is absolute already.
    if (!stored.has_parent_path() || stored.is_absolute())
        weatherFile = stored.lexically_normal().string();
    else
        weatherFile = (RunFolder() / stored).lexically_normal().string();
    // weatherFile is already set when this returns 1, because CCalcInputLookup::Fill quotes the
    // resolved path in its error text.
    return FileExists(weatherFile) ? 0 : 1;
}

bool CCalcResults::IsNewConstruction() const {
    // Text without a leading number counts as type 0, and CrsHouseType decides for that value.
    const long type = LeadingInteger(houseType).value_or(0);
    return !CrsHouseType::IsExistingConstruction(static_cast<int32_t>(type));
}

std::string CCalcResults::TemplatePath() {
    return theSettings.useCustomTemplate ? theSettings.customTemplatePath
                                         : theSettings.standardTemplatePath;
}
