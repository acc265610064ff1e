#include "database/rs_house.h"

#include "app/domvik_app.h"
#include "app/number_format.h"
#include "app/units.h"
#include "database/house_window_rows.h"
#include "engine/calc_results.h"
#include "engine/message_log.h"
#include "engine/result_text.h"

#include <array>

namespace {

constexpr int orientationCount = static_cast<int>(orientationNames.size());
constexpr const char* limitsSection = "Domvik";
// Tolerance on each side of the floor-area range, m2.
constexpr double floorAreaSlack = 0.1;

// An area given in m2, in display units with the given decimals.
std::string DisplayArea(double area, int decimals) {
    return FormatFixed(ToDisplayUnits(area, AREA_QUANTITY, -1), decimals);
}

// Collects the failures of one house's checks in the message log.
class CHouseCheckLog {
public:
    // The house as "House <ID>" or, with a name, "House <ID> <name>", as the batch's lines name it.
    CHouseCheckLog(int32_t houseId, const std::string& houseName)
        : prefix("House " + std::to_string(houseId) + (houseName.empty() ? "" : " " + houseName) +
                 ": ") {}

    void Add(const std::string& message) {
        AddToMessageLog(prefix + message);
        failed = true;
    }
    bool Failed() const { return failed; }

private:
    std::string prefix;
    bool failed = false;
};

} // namespace

bool CrsHouse::CheckInputs(int32_t houseId, float floorArea, const float windowArea[5],
                           const float windowUval[5], const float windowSHGC[5],
                           const std::string& houseName) {
    CHouseCheckLog log(houseId, houseName);
    const std::string areaLabel = GetDisplayUnitLabel(AREA_QUANTITY);

    const float maxWindowFraction =
        theApp.GetProfileFloat(limitsSection, "MaxWindowFraction", 0.12f);
    const float maxWindowArea = floorArea * maxWindowFraction;
    for (int i = 0; i < orientationCount; ++i) {
        if (!(windowArea[i] > 0))
            continue;
        const std::string name = orientationNames[i];
        if (windowUval[i] <= 0)
            log.Add(name + " U-factor must be > 0");
        if (windowSHGC[i] <= 0)
            log.Add(name + " U-SHGC must be > 0");
        if (windowArea[i] > maxWindowArea)
            log.Add(name + " window area exceeds " + FormatFixed(maxWindowFraction * 100, 0) +
                    "% of floor area (" + DisplayArea(maxWindowArea, 1) + " " + areaLabel + ")");
    }

    // The limits are configured in ft2 and compared in m2; the message shows them as configured,
    // in the display units.
    const double minFloorArea =
        FromIPUnits(theApp.GetProfileFloat(limitsSection, "MinFloorArea", 1000), AREA_QUANTITY);
    const double maxFloorArea =
        FromIPUnits(theApp.GetProfileFloat(limitsSection, "MaxFloorArea", 4000), AREA_QUANTITY);
    if (floorArea <= minFloorArea - floorAreaSlack || floorArea > maxFloorArea + floorAreaSlack)
        log.Add("Floor area must be between " + DisplayArea(minFloorArea, 0) + " and " +
                DisplayArea(maxFloorArea, 0) + " " + areaLabel);
    return log.Failed();
}

bool CrsHouse::ValidateWindows(const CHouseWindowRows& windows) const {
    // A group without its row keeps area 0, so the checks pass it by.
    float area[orientationCount] = {};
    float uval[orientationCount] = {};
    float shgc[orientationCount] = {};
    bool rowMissing = false;
    for (size_t i = 0; i < orientationNames.size(); ++i) {
        if (const std::optional<StoredWindowRow>& row = windows[i]) {
            area[i] = row->area;
            uval[i] = row->uFactor;
            shgc[i] = row->shgc;
        } else {
            CHouseCheckLog(ID, Name).Add("Trouble with WindowList database table: the " +
                                         std::string(orientationNames[i]) + " row is missing");
            rowMissing = true;
        }
    }
    const bool checkFailed = CheckInputs(ID, TotalFloorArea, area, uval, shgc, Name);
    return checkFailed || rowMissing;
}
