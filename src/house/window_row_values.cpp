/*
 * Converts a window row's numbers to the texts shown for them and decides, on the way back, which
 * stored numbers survive. KeptWhereShown formats the stored numbers again through DisplayTexts and
 * keeps a number only where the two texts match exactly. Or and DeckTextsOr then fill the gaps
 * with what was typed, as numbers for storing or as texts for the calculation.
 */
#include "house/window_row_values.h"

#include "app/app_settings.h"
#include "app/deck_number.h"
#include "app/number_format.h"
#include "app/shown_number.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "engine/result_text.h"

namespace {

std::optional<float> KeptWhere(bool shown, float stored) {
    return shown ? std::optional<float>(stored) : std::nullopt;
}

std::string DeckTextOr(const std::optional<float>& kept, int quantity, const std::string& typed) {
    return kept ? DeckNumberText(*kept, quantity) : typed;
}

} // namespace

WindowRowValues WindowRowKept::Or(const WindowRowValues& typed) const {
    return {area.value_or(typed.area), uFactor.value_or(typed.uFactor), shgc.value_or(typed.shgc),
            airLeakage.value_or(typed.airLeakage)};
}

WindowRowTexts WindowRowKept::DeckTextsOr(const WindowRowTexts& typed) const {
    return {DeckTextOr(area, AREA_QUANTITY, typed.area),
            DeckTextOr(uFactor, UFACTOR_QUANTITY, typed.uFactor), DeckTextOr(shgc, 0, typed.shgc),
            DeckTextOr(airLeakage, AIR_LEAKAGE_QUANTITY, typed.airLeakage)};
}

WindowRowTexts WindowRowValues::DisplayTexts(float floorArea) const {
    WindowRowTexts texts;
    if (theSettings.windowAreaAsPercent) {
        // A floor area of 0 or less gives a share of 0 instead of a division by zero; 15 m2 of
        // window on 100 m2 of floor gives 0.15.
        const double share = floorArea > 0 ? area / floorArea : 0;
        texts.area = FormatShown(ToDisplayUnits(share, PERCENT_QUANTITY, -1), -2);
    } else {
        texts.area = ShownNumber{AREA_QUANTITY, -3}.Text(area);
    }
    texts.uFactor = ShownNumber{UFACTOR_QUANTITY, -3}.Text(uFactor);
    texts.shgc = ShownNumber{0, -3}.Text(shgc);
    texts.airLeakage = ShownNumber{AIR_LEAKAGE_QUANTITY, -2}.Text(airLeakage);
    return texts;
}

WindowRowKept WindowRowValues::KeptWhereShown(const WindowRowTexts& shown, float floorArea) const {
    // DisplayTexts reads the settings at this moment, so the units, area mode and floorArea must
    // still be those the edits were filled with; otherwise an untouched edit counts as typed.
    const WindowRowTexts stored = DisplayTexts(floorArea);
    return {KeptWhere(shown.area == stored.area, area),
            KeptWhere(shown.uFactor == stored.uFactor, uFactor),
            KeptWhere(shown.shgc == stored.shgc, shgc),
            KeptWhere(shown.airLeakage == stored.airLeakage, airLeakage)};
}
