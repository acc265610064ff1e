/*
 * Turns one window row's stored SI figures and IDs into the strings of the house list, with IP
 * units, fixed decimals and fallback texts where an ID names nothing in a library.
 */
#include "results/window_group_texts.h"

#include "app/number_format.h"
#include "app/res_string.h"
#include "app/unit_quantities.h"
#include "app/units.h"

namespace {

constexpr unsigned userDefinedText = 150;
constexpr unsigned unknownText = 155;

} // namespace

WindowGroupTexts WindowGroupTexts::FromRow(int32_t windowId, float area, float uFactor, float shgc,
                                           float infiltration,
                                           const std::string* solarGainDescription,
                                           const std::string* windowTypeName) {
    WindowGroupTexts texts;
    texts.area = FormatFixed(ToIPUnits(area, AREA_QUANTITY), 3);
    texts.uFactor = FormatFixed(ToIPUnits(uFactor, UFACTOR_QUANTITY), 5);
    // This ratio has no unit to convert, so 0.4 simply becomes 0.40.
    texts.shgc = FormatFixed(shgc, 2);
    texts.infiltration = FormatFixed(ToIPUnits(infiltration, AIR_LEAKAGE_QUANTITY), 5);
    if (solarGainDescription)
        texts.solarGainControl = *solarGainDescription;
    texts.windowID = IdText(windowId);
    // The sign is tested first: ID -1 takes the user-defined text even when a type name is passed.
    if (windowId < 0)
        texts.windowName = LoadResString(userDefinedText);
    else
        texts.windowName = windowTypeName ? *windowTypeName : LoadResString(unknownText);
    return texts;
}

std::string WindowGroupTexts::IdText(int32_t windowId) {
    return std::to_string(windowId >= 0 ? windowId : 0);
}
