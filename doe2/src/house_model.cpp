/*
 * Turns the keyword values of a building description into the house model the simulation runs on,
 * drawing on the construction library and the window data file. Build does the work in one pass
 * and its order matters: the story count comes first, the geometry derived from it feeds the
 * window checks and infiltration coefficients, and the basement equipment is read once the
 * foundation is known. Input it can't use ends in a std::runtime_error that names the keyword or
 * part concerned, while a window type without a frame record only adds a note. Variants of a
 * finished model are made as altered copies, so one model can serve several simulations.
 */
#include "house_model.h"

#include "text_fields.h"

#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace {

// Indexed by orientation and appended to keywords, as in WIN-AREA-N. The order must match the
// orientation constants, the names below and the order in which Build fills grossWall.
constexpr const char* kSuffix[kOrientations] = {"N", "E", "S", "W", "H"};
constexpr const char* kOrientationName[kOrientations] = {"North", "East", "South", "West",
                                                         "Skylight"};

// The meaning of the returned number depends on the kind: Build stores it as a U-factor for WALL,
// CEIL and FLR and as a resistance for CSLAB, CWALL, BWALL and BFLR.
double NeedConstruction(const CBuildingDescription& description, const CSimulationLibrary& library,
                        const std::string& keyword, const std::string& kind) {
    const std::string& name = description.Text(keyword);
    const auto value = library.Construction(kind, name);
    if (!value)
        throw std::runtime_error("construction \"" + name + "\" (" + keyword +
                                 ") is not in the library as a " + kind + " construction");
    return *value;
}

// A construction's U-factor: the one the description gives, else the library's.
double ConstructionU(const CBuildingDescription& description, const CSimulationLibrary& library,
                     const std::string& uKeyword, const std::string& keyword,
                     const std::string& kind) {
    // With a U-factor given, the construction name is not looked up at all, so a name missing from
    // the library does no harm here.
    if (description.values.contains(uKeyword))
        return description.Number(uKeyword);
    return NeedConstruction(description, library, keyword, kind);
}

// The hourly shares of the daily internal gain: the description's 24 relative values, or a
// household's usual day, scaled so that they average 1 and the day's total stays as given.
std::array<double, 24> GainProfile(const CBuildingDescription& d) {
    // These shares add up to 23.3, a mean of about 0.97, so the default day goes through the
    // scaling below too; its evening peak of 1.6 becomes about 1.65.
    std::array<double, 24> profile = {0.6, 0.6, 0.6, 0.6, 0.6, 0.7, 1.1, 1.3, 1.1, 0.9, 0.8, 0.8,
                                      0.8, 0.8, 0.8, 0.9, 1.1, 1.4, 1.6, 1.6, 1.5, 1.3, 1.0, 0.8};
    if (d.values.contains("INT-GAIN-PROFILE")) {
        const auto words = textfields::Words(d.Text("INT-GAIN-PROFILE"));
        if (words.size() != 24)
            throw std::runtime_error("INT-GAIN-PROFILE needs 24 hourly values, not " +
                                     std::to_string(words.size()));
        for (int h = 0; h < 24; ++h) {
            // Negative values are refused because they could cancel positive ones in the mean that
            // the shares are divided by.
            const auto value = textfields::ParseNumber(words[h]);
            if (!value || *value < 0)
                throw std::runtime_error("INT-GAIN-PROFILE value " + std::to_string(h + 1) +
                                         " is not a number of zero or more");
            profile[h] = *value;
        }
    }
    // With no negative values, the mean is zero only if all 24 are, and the check below then
    // prevents a division by zero. Twelve hours of 3 and twelve of 1 have a mean of 2 and become
    // 1.5 and 0.5.
    const double mean = std::accumulate(profile.begin(), profile.end(), 0.0) / 24;
    if (mean <= 0)
        throw std::runtime_error("INT-GAIN-PROFILE has no positive value");
    for (double& share : profile)
        share /= mean;
    return profile;
}

// A whole-number keyword within the range the model converts, indexes or looks up with. The
// processor checks the deck against the keyword file; the model checks again, as the description
// file it reads may have been written or spoilt by anything.
long WholeNumber(const CBuildingDescription& d, const std::string& keyword, long low, long high) {
    const double value = d.Number(keyword);
    // The range test is written as a negated "inside" so that NaN, which fails every comparison,
    // is rejected as well. It has to come before the cast, since converting a double that a long
    // can't hold is undefined. A value such as 2.5 passes the range but fails the floor test.
    if (!(value >= static_cast<double>(low) && value <= static_cast<double>(high)) ||
        value != std::floor(value))
        throw std::runtime_error("keyword " + keyword + " must be a whole number from " +
                                 std::to_string(low) + " to " + std::to_string(high));
    return static_cast<long>(value);
}

// The fallback applies only when the keyword is absent and is returned without a range check; a
// value that is present but bad still throws.
long WholeNumber(const CBuildingDescription& d, const std::string& keyword, long low, long high,
                 long fallback) {
    return d.values.contains(keyword) ? WholeNumber(d, keyword, low, high) : fallback;
}

// Window and solar gain control IDs: what the keyword file allows for them.
constexpr long kLargestId = 999999999;

// An area in square feet for a message, whole for any real house.
std::string Area(double area) {
    // Six significant digits print 1499.6 as 1500; from a million upwards the text changes to
    // exponent form, which still fits the buffer.
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", std::round(area));
    return text;
}

// HEAT-CAPACITY alone decides whether sizes count as given: without it the result is empty even if
// the other keywords are there, and with it the others are read too. The prefix is empty for the
// house and "BSMT-" for the basement.
std::optional<CEquipmentSize> GivenEquipment(const CBuildingDescription& d,
                                             const std::string& prefix) {
    if (!d.values.contains(prefix + "HEAT-CAPACITY"))
        return std::nullopt;
    CEquipmentSize size;
    size.heatCapacity = d.Number(prefix + "HEAT-CAPACITY");
    size.coolCapacity = d.Number(prefix + "COOL-CAPACITY");
    size.coolSensibleCapacity = d.Number(prefix + "COOL-SH-CAPACITY");
    size.fanFlow = d.Number(prefix + "FAN-FLOW");
    if (size.heatCapacity <= 0 || size.coolCapacity <= 0 || size.coolSensibleCapacity <= 0)
        throw std::runtime_error("the equipment sizes given for " +
                                 (prefix.empty() ? std::string("the house") : "the basement") +
                                 " are not all positive");
    return size;
}

} // namespace

CHouseModel CHouseModel::Build(const CBuildingDescription& d, const CSimulationLibrary& library,
                               const std::filesystem::path& windowDataFile) {
    CHouseModel m;
    m.runMode = static_cast<int>(WholeNumber(d, "RUN-MODE", 0, 2));
    m.foundation = static_cast<int>(WholeNumber(d, "FOUNDATION", 0, 3));
    m.hvacType = static_cast<int>(WholeNumber(d, "HVAC-TYPE", 0, 2));
    // The range protects later steps: the footprint divides by the stories, and the stack and wind
    // tables have exactly three entries.
    m.stories = static_cast<int>(WholeNumber(d, "STORIES", 1, 3));

    m.floorArea = d.Number("FLOOR-AREA");
    m.footprint = m.floorArea / m.stories;
    // The aspect ratio is length over depth, the length running along the north and south walls.
    // For 2000 ft² on two stories and a ratio of 2.5, the footprint is 1000, the length sqrt(2500)
    // = 50, the depth 20 and the perimeter 140.
    const double aspect = d.Number("ASPECT-RATIO", 1);
    m.length = std::sqrt(m.footprint * aspect);
    m.depth = m.footprint / m.length;
    m.perimeter = 2 * (m.length + m.depth);
    // Covers all stories, so the gross walls below are full facades: 8 ft on two stories gives 16
    // ft, and a 50 ft side has 800 ft².
    const double wallHeight = d.Number("WALL-HEIGHT") * m.stories;
    m.grossWall = {m.length * wallHeight, m.depth * wallHeight, m.length * wallHeight,
                   m.depth * wallHeight};
    m.volume = m.floorArea * d.Number("CEILING-HEIGHT");
    m.doorArea = d.Number("DOOR-AREA", 0);
    m.doorU = d.Number("DOOR-U", 0.4);

    m.wallU = ConstructionU(d, library, "WALL-U", "WALL-CONST", "WALL");
    m.ceilingU = ConstructionU(d, library, "CEILING-U", "CEILING-CONST", "CEIL");
    // The slab, crawl space and basement constructions are looked up whatever the foundation, so
    // each name must be in the library even if the house has no such part.
    m.slabEdgeR = NeedConstruction(d, library, "SLAB-CONST", "CSLAB");
    m.floorU = ConstructionU(d, library, "FLOOR-U", "FLOOR-CONST", "FLR");
    m.crawlWallR = NeedConstruction(d, library, "CRAWL-WALL-CONST", "CWALL");
    m.basementWallR = NeedConstruction(d, library, "BSMT-WALL-CONST", "BWALL");
    m.basementFloorR = NeedConstruction(d, library, "BSMT-FLOOR-CONST", "BFLR");
    m.basementCeilingU = d.Number("BSMT-CEILING-U", 0.25);
    m.crawlWallHeight = d.Number("CRAWL-WALL-HEIGHT", 2.5);
    m.basementDepth = d.Number("BSMT-DEPTH", 7);
    // The basement is never lower than its depth below ground: a depth of 9 with no height given
    // yields 9, not the default 8.
    m.basementHeight = std::max(m.basementDepth, d.Number("BSMT-HEIGHT", 8));
    m.wallAbsorptance = d.Number("WALL-ABSORPTANCE", 0.6);
    m.roofAbsorptance = d.Number("ROOF-ABSORPTANCE", 0.75);
    m.roofU = d.Number("ROOF-U", 0.5);
    // Rise over run; 4.0 keeps the division from being done in integers, which would give a flat
    // roof.
    m.roofPitch = d.Number("ROOF-PITCH", 4.0 / 12);
    m.gableU = d.Number("GABLE-U", 0.47);
    m.atticAch = d.Number("ATTIC-ACH", 2.4);
    m.windowHeight = d.Number("WIN-HEIGHT", 5);

    for (int o = 0; o < kOrientations; ++o) {
        const std::string s = kSuffix[o];
        CWindowGroup& w = m.windows[o];
        w.area = d.Number("WIN-AREA-" + s);
        w.uFactor = d.Number("WIN-U-" + s);
        w.shgc = d.Number("WIN-SHGC-" + s);
        w.airLeakage = d.Number("WIN-CFM-" + s, 0);
        if (o != kSkylight) {
            w.overhangDepth = d.Number("OVERHANG-DEPTH-" + s, 0);
            w.overhangGap = d.Number("OVERHANG-GAP-" + s, 0);
        }
        // An orientation without windows needs no valid U-factor, shading or type, and keeps its
        // default shading and frame fraction.
        if (w.area <= 0)
            continue;
        if (w.uFactor <= 0)
            throw std::runtime_error(std::string(kOrientationName[o]) +
                                     " windows need a positive U-factor");
        const long shade = WholeNumber(d, "WIN-SHADE-" + s, 0, kLargestId, 0);
        const auto shading = library.Shading(shade);
        if (!shading)
            throw std::runtime_error("solar gain control " + std::to_string(shade) + " of the " +
                                     kOrientationName[o] + " windows is not in the library");
        w.shading = *shading;
        // Zero, also the fallback, means no particular window, so the data file is not consulted.
        // Negative IDs are accepted.
        const long type = WholeNumber(d, "WIN-TYPE-" + s, -kLargestId, kLargestId, 0);
        if (type != 0) {
            // The frame only refines how the window's rated gains split; without a record the
            // window is simulated whole, and the report says so.
            if (const auto fraction = CWindowFrames::FrameFraction(windowDataFile, type))
                w.frameFraction = *fraction;
            else
                m.notes.push_back("window " + std::to_string(type) + " of the " +
                                  kOrientationName[o] +
                                  " windows has no record in the window data file; its frame is "
                                  "not told from its glass");
        }
    }
    for (int o = 0; o < 4; ++o) {
        // Half the door area is taken from the north wall and half from the south. With 40 ft² of
        // doors, an 800 ft² north wall has room for 780 ft² of windows, which is also the figure
        // the message shows.
        const double doors = o == kNorth || o == kSouth ? m.doorArea / 2 : 0;
        if (m.windows[o].area + doors > m.grossWall[o])
            throw std::runtime_error(std::string(kOrientationName[o]) + " window area " +
                                     Area(m.windows[o].area) + " ft2 does not fit its wall of " +
                                     Area(m.grossWall[o] - doors) + " ft2");
    }
    if (m.windows[kSkylight].area > m.footprint)
        throw std::runtime_error("skylight area exceeds the roof");

    // Sherman-Grimsrud coefficients for a suburban site, by number of stories.
    constexpr double stack[] = {0.000145, 0.000290, 0.000435};
    constexpr double wind[] = {0.000174, 0.000231, 0.000271};
    m.specificLeakage = d.Number("LEAKAGE-AREA");
    // Stories run from 1 to 3 but the tables start at 0, so a two-story house takes 0.000290 and
    // 0.000231.
    m.stackCoefficient = stack[m.stories - 1];
    m.windCoefficient = wind[m.stories - 1];
    m.infiltrationAch = d.Number("INFILTRATION-ACH", 0);
    m.ventilationAch = d.Number("VENT-ACH", 0);
    m.ventilationTemp = d.Number("VENT-TEMP", 73);

    m.internalGain = d.Number("INT-GAIN-FIXED") + d.Number("INT-GAIN-PER-AREA") * m.floorArea;
    // The profile averages 1, so multiplying the gain by the hourly shares leaves the day's total
    // unchanged.
    m.gainProfile = GainProfile(d);
    m.gainRadiantFraction = d.Number("INT-GAIN-RADIANT", 0.6);
    m.latentFraction = d.Number("LATENT-FRACTION", 0.2);
    m.basementGain = d.Number("BSMT-INT-GAIN", 0);
    m.wallCapacity = d.Number("WALL-CAPACITY", 0.55);
    m.ceilingCapacity = d.Number("CEILING-CAPACITY", 0.55);
    m.floorCapacity = d.Number("FLOOR-CAPACITY", 0.6);
    m.partitionRatio = d.Number("PARTITION-RATIO", 0.67);
    m.partitionCapacity = d.Number("PARTITION-CAPACITY", 1.4);
    m.contentsCapacity = d.Number("MASS-PER-AREA");
    m.basementCapacitance = d.Number("BSMT-MASS-PER-AREA", 10) * m.footprint;

    m.conditioning = static_cast<int>(WholeNumber(d, "CONDITIONING", 0, 2, 0));
    m.idealLoads = d.Number("IDEAL-LOADS", 0) != 0;
    m.heatSetpoint = d.Number("HEAT-SETPOINT");
    // Without a setback temperature the set point itself is used, so the setback hours then change
    // nothing.
    m.heatSetback = d.Number("HEAT-SETBACK", m.heatSetpoint);
    m.setbackStart = static_cast<int>(WholeNumber(d, "SETBACK-START", 0, 23, 0));
    m.setbackEnd = static_cast<int>(WholeNumber(d, "SETBACK-END", 0, 23, 0));
    m.coolSetpoint = d.Number("COOL-SETPOINT");
    // Equal set points are refused too, so that some band without heating or cooling always
    // remains between them.
    if (m.coolSetpoint <= m.heatSetpoint)
        throw std::runtime_error("the cooling set point must lie above the heating set point");
    m.basementHeatSetpoint = d.Number("BSMT-HEAT-SETPOINT", m.heatSetpoint);
    m.basementCoolSetpoint = d.Number("BSMT-COOL-SETPOINT", m.coolSetpoint);

    m.furnaceEfficiency = d.Number("FURNACE-AFUE");
    m.coolCop = d.Number("COOL-COP");
    m.heatPumpCop47 = d.Number("HP-COP-47");
    m.heatPumpCop17 = d.Number("HP-COP-17");
    m.heatPumpCapacity17 = d.Number("HP-CAP-RATIO-17");
    m.heatPumpCutoff = d.Number("HP-CUTOFF");
    m.cyclingLoss = d.Number("CYCLING-LOSS");
    m.fanPower = d.Number("FAN-W-PER-CFM");
    m.cfmPerTon = d.Number("CFM-PER-TON");
    m.heatSizing = d.Number("HEAT-SIZING");
    m.coolSizing = d.Number("COOL-SIZING");
    m.coolSensibleRatio = d.Number("COOL-SHR");
    m.mainEquipment = GivenEquipment(d, "");
    if (m.HasBasement())
        m.basementEquipment = GivenEquipment(d, "BSMT-");
    // A system without sizes runs with unlimited capacity, so sizing only the house would mix a
    // limited system with an unlimited one in the same result.
    if (m.mainEquipment && m.HasBasement() && !m.basementEquipment)
        throw std::runtime_error("equipment sizes are given for the house but not its basement");

    // Run mode 0 swaps in the sizing window only at the end, so the described windows must still
    // pass all the checks above.
    if (m.runMode == 0) {
        const std::string id = d.values.contains("SIZING-WINDOW") ? d.Text("SIZING-WINDOW") : "";
        const auto base = library.BaseWindow(id);
        if (!base)
            throw std::runtime_error("the sizing window \"" + id + "\" is not in the library");
        return m.WithBaseWindows(*base);
    }
    return m;
}

// Only the area is cleared; the wall, the other orientations and this model stay as they are. The
// orientation is used as an index unchecked and must be a valid one.
CHouseModel CHouseModel::WithoutWindows(int orientation) const {
    CHouseModel m = *this;
    m.windows[orientation].area = 0;
    return m;
}

// Areas, overhangs and shading are kept, so only the window product differs between the two
// models. The frame fraction is reset because it was looked up for the window being replaced.
CHouseModel CHouseModel::WithBaseWindows(const CBaseWindow& base) const {
    CHouseModel m = *this;
    for (CWindowGroup& w : m.windows) {
        w.uFactor = base.uFactor;
        w.shgc = base.shgc;
        w.airLeakage = base.airLeakage;
        w.frameFraction = 0;
    }
    return m;
}
