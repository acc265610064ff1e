#include "reference_case_set.h"

#include <cstdio>
#include <map>
#include <utility>

namespace {

using CChanges = std::vector<std::pair<std::string, std::string>>;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// The base house: 57 ft by 27 ft, one storey, wood frame, a vented attic under a 4:12 gable
// roof, the floor raised over open air, 270 ft² of single clear windows, two wooden doors,
// 0.67 air changes an hour, ideal loads held at 68 °F heating or 78 °F cooling.
std::map<std::string, std::string> BaseHouse() {
    // Sensible internal gain of each hour of the day, Btu/h.
    const char* profile = "1139 1139 1139 1139 1139 1903 2391 4782 2790 1707 1707 2277 1707 1424 "
                          "1480 1480 2164 2334 2505 3928 3928 4101 4101 3701";
    constexpr double sensiblePerDay = 56105;
    constexpr double latentPerDay = 12156;
    return {
        {"RUN-MODE", "1"},
        {"FOUNDATION", "3"},
        {"HVAC-TYPE", "2"},
        {"FLOOR-AREA", "1539"},
        {"STORIES", "1"},
        {"MASONRY", "0"},
        {"ASPECT-RATIO", Number(57.0 / 27.0)},
        {"WALL-HEIGHT", "8"},
        {"CEILING-HEIGHT", "8"},
        {"DOOR-AREA", "40"},
        {"DOOR-U", Number(1 / 3.04)},
        {"WALL-ABSORPTANCE", "0.6"},
        {"ROOF-ABSORPTANCE", "0.6"},
        {"ROOF-U", Number(1 / 1.99)},
        {"ROOF-PITCH", Number(4.0 / 12)},
        {"GABLE-U", Number(1 / 2.15)},
        {"ATTIC-ACH", "2.4"},
        {"WIN-HEIGHT", "5"},
        // Constructions by name are required; the assemblies' own U-factors replace them.
        {"CEILING-CONST", "ceil_r19"},
        {"CEILING-U", Number(1 / 18.45)},
        {"WALL-CONST", "wall_r11"},
        {"WALL-U", Number(1 / 11.76)},
        {"FLOOR-CONST", "flr_r11"},
        {"FLOOR-U", Number(1 / 14.15)},
        {"SLAB-CONST", "slab_r0"},
        {"BSMT-WALL-CONST", "bwall_r0"},
        {"BSMT-FLOOR-CONST", "bflr_r0"},
        {"CRAWL-WALL-CONST", "cwall_r0"},
        {"LEAKAGE-AREA", "0"},
        {"INFILTRATION-ACH", "0.67"},
        {"VENT-ACH", "0"},
        {"WIN-AREA-N", "90"},
        {"WIN-AREA-E", "45"},
        {"WIN-AREA-S", "90"},
        {"WIN-AREA-W", "45"},
        {"WIN-AREA-H", "0"},
        {"WIN-U", "1.039"},
        {"WIN-SHGC", "0.67"},
        {"INT-GAIN-FIXED", Number(sensiblePerDay / 24)},
        {"INT-GAIN-PER-AREA", "0"},
        {"INT-GAIN-PROFILE", profile},
        {"INT-GAIN-RADIANT", "0.7"},
        {"LATENT-FRACTION", Number(latentPerDay / sensiblePerDay)},
        // Room-side heat capacities, Btu/°F·ft²: 1/2 in plasterboard on walls and ceiling,
        // 3/4 in plywood and carpet on the floor, each with the room-side half of its framing
        // (studs 25 %, joists 10 %); 1,024 ft² of partitions with plasterboard on both faces
        // and 10 % studs; no furniture.
        {"MASS-PER-AREA", "0"},
        {"WALL-CAPACITY", "0.92"},
        {"CEILING-CAPACITY", "0.78"},
        {"FLOOR-CAPACITY", "0.81"},
        {"PARTITION-RATIO", Number(1024.0 / 1539)},
        {"PARTITION-CAPACITY", "1.39"},
        {"HEAT-SETPOINT", "68"},
        {"HEAT-SETBACK", "68"},
        {"COOL-SETPOINT", "78"},
        {"IDEAL-LOADS", "1"},
        // Equipment is required by the description, and not used for ideal loads.
        {"FURNACE-AFUE", "1"},
        {"COOL-COP", "3"},
        {"HP-COP-47", "3"},
        {"HP-COP-17", "2"},
        {"HP-CAP-RATIO-17", "0.6"},
        {"HP-CUTOFF", "0"},
        {"CYCLING-LOSS", "0"},
        {"FAN-W-PER-CFM", "0"},
        {"CFM-PER-TON", "400"},
        {"HEAT-SIZING", "1"},
        {"COOL-SIZING", "1"},
        {"COOL-SHR", "0.75"},
    };
}

const CChanges kWindowsOnlySouth = {
    {"WIN-AREA-N", "0"}, {"WIN-AREA-E", "0"}, {"WIN-AREA-S", "270"}, {"WIN-AREA-W", "0"}};
const CChanges kLeakyUninsulated = {{"INFILTRATION-ACH", "1.5"},
                                    {"WALL-U", Number(1 / 4.84)},
                                    {"CEILING-U", Number(1 / 11.75)},
                                    {"FLOOR-U", Number(1 / 4.24)}};
// Slab on grade: 4 in concrete under carpet, its heat capacity behind the carpet.
const CChanges kSlab = {{"FOUNDATION", "2"}, {"FLOOR-CAPACITY", "9.3"}};
// Conditioned basement under the whole house, 6 in concrete walls 6.6 ft below grade, the
// floor between the storeys uninsulated; both storeys heated to 68 °F.
const CChanges kBasement = {{"FOUNDATION", "0"},          {"BSMT-DEPTH", "6.583"},
                            {"BSMT-HEIGHT", "8"},         {"BSMT-CEILING-U", Number(1 / 5.0)},
                            {"BSMT-HEAT-SETPOINT", "68"}, {"BSMT-COOL-SETPOINT", "78"},
                            {"BSMT-INT-GAIN", "0"},       {"BSMT-MASS-PER-AREA", "10"}};

CChanges Join(CChanges a, const CChanges& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CCaseChange {
    const char* name;
    bool bothClimates;
    CChanges changes;
};

std::vector<CCaseChange> Changes() {
    return {
        {"L100", true, {}},
        {"L110", true, {{"INFILTRATION-ACH", "1.5"}}},
        {"L120", true, {{"WALL-U", Number(1 / 23.58)}, {"CEILING-U", Number(1 / 57.49)}}},
        {"L130", true, {{"WIN-U", "0.30"}, {"WIN-SHGC", "0.335"}}},
        {"L140",
         true,
         {{"WIN-AREA-N", "0"}, {"WIN-AREA-E", "0"}, {"WIN-AREA-S", "0"}, {"WIN-AREA-W", "0"}}},
        {"L150", true, kWindowsOnlySouth},
        {"L155", true,
         Join(kWindowsOnlySouth, {{"OVERHANG-DEPTH-S", "2.5"}, {"OVERHANG-GAP-S", "1"}})},
        {"L160",
         true,
         {{"WIN-AREA-N", "0"}, {"WIN-AREA-E", "135"}, {"WIN-AREA-S", "0"}, {"WIN-AREA-W", "135"}}},
        {"L170", true, {{"INT-GAIN-FIXED", "0"}}},
        {"L200", true, kLeakyUninsulated},
        {"L202", true,
         Join(kLeakyUninsulated, {{"WALL-ABSORPTANCE", "0.2"}, {"ROOF-ABSORPTANCE", "0.2"}})},
        {"L302", false, Join(kSlab, {{"SLAB-CONST", "slab_r0"}})},
        {"L304", false, Join(kSlab, {{"SLAB-CONST", "slab_r5"}})},
        {"L322", false, Join(kBasement, {{"BSMT-WALL-CONST", "bwall_r0"}})},
        {"L324", false, Join(kBasement, {{"BSMT-WALL-CONST", "bwall_r10"}})},
    };
}

constexpr const char* kOrientationSuffixes[] = {"N", "E", "S", "W", "H"};

} // namespace

std::vector<CReferenceCase> CReferenceCaseSet::All() {
    std::vector<CReferenceCase> cases;
    for (const CCaseChange& change : Changes()) {
        for (const char* climate : {"AC", "AL"}) {
            if (!change.bothClimates && std::string(climate) == "AL")
                continue;
            std::map<std::string, std::string> values = BaseHouse();
            for (const auto& [keyword, value] : change.changes)
                values[keyword] = value;
            values["RUN-ID"] = std::string(change.name) + climate;
            values["LOCATION"] = climate == std::string("AC") ? "Colorado Springs" : "Las Vegas";
            values["CONDITIONING"] = climate == std::string("AC") ? "1" : "2";
            // The same window everywhere: one U-factor and SHGC for every orientation.
            for (const char* s : kOrientationSuffixes) {
                values[std::string("WIN-U-") + s] = values["WIN-U"];
                values[std::string("WIN-SHGC-") + s] = values["WIN-SHGC"];
            }
            values.erase("WIN-U");
            values.erase("WIN-SHGC");
            CReferenceCase run{change.name, climate, {}};
            for (const auto& [keyword, value] : values)
                run.deck.push_back(keyword + " = " + value);
            cases.push_back(std::move(run));
        }
    }
    return cases;
}

std::string CReferenceCaseSet::WeatherFile(const std::string& climate) {
    return climate == "AC" ? "weather/TMY3-Colorad-v5.0.epw" : "weather/TMY3-Lasvega-v5.0.epw";
}
