#include "house/window_row_values.h"

#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "engine/deck_number.h"
#include "engine/result_text.h"

namespace {

template <class T>
T Kept(T stored, const std::string& storedText, const std::string& shownText, T typed) {
    return shownText == storedText ? stored : typed;
}

} // namespace

WindowRowTexts WindowRowValues::DisplayTexts(float floorArea) const {
    WindowRowTexts texts;
    if (theSettings.windowAreaAsPercent) {
        const double share = floorArea > 0 ? area / floorArea : 0;
        texts.area = FormatFixed(ToDisplayUnits(share, PERCENT_QUANTITY, -1), -2);
    } else {
        texts.area = FormatFixed(ToDisplayUnits(area, AREA_QUANTITY, -1), -3);
    }
    texts.uFactor = FormatFixed(ToDisplayUnits(uFactor, UFACTOR_QUANTITY, -1), -3);
    texts.shgc = FormatFixed(shgc, -3);
    texts.airLeakage = FormatFixed(ToDisplayUnits(airLeakage, AIR_LEAKAGE_QUANTITY, -1), -2);
    return texts;
}

WindowRowValues WindowRowValues::KeptWhereShown(const WindowRowTexts& shown,
                                                const WindowRowValues& typed,
                                                float floorArea) const {
    const WindowRowTexts stored = DisplayTexts(floorArea);
    return {Kept(area, stored.area, shown.area, typed.area),
            Kept(uFactor, stored.uFactor, shown.uFactor, typed.uFactor),
            Kept(shgc, stored.shgc, shown.shgc, typed.shgc),
            Kept(airLeakage, stored.airLeakage, shown.airLeakage, typed.airLeakage)};
}

WindowRowTexts WindowRowValues::DeckTextsWhereShown(const WindowRowTexts& shown,
                                                    const WindowRowTexts& typed,
                                                    float floorArea) const {
    const WindowRowTexts stored = DisplayTexts(floorArea);
    return {Kept(DeckNumberText(area, AREA_QUANTITY), stored.area, shown.area, typed.area),
            Kept(DeckNumberText(uFactor, UFACTOR_QUANTITY), stored.uFactor, shown.uFactor,
                 typed.uFactor),
            Kept(DeckNumberText(shgc, 0), stored.shgc, shown.shgc, typed.shgc),
            Kept(DeckNumberText(airLeakage, AIR_LEAKAGE_QUANTITY), stored.airLeakage,
                 shown.airLeakage, typed.airLeakage)};
}
