#include "app/simulator_range.h"

#include "app/app_settings.h"
#include "app/deck_number.h"
#include "app/number_format.h"
#include "app/units.h"
#include "platform/single_range.h"

#include <algorithm>
#include <cmath>

namespace {

// A bound as a refusal names it: up to the decimals given, no bare point.
std::string BoundText(double bound, int decimals) {
    std::string text = FormatFixed(bound + 0.0, -decimals);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// The number the deck carries for a number stored in internal units.
double DeckNumber(double stored, int quantity) {
    return LeadingNumber(DeckNumberText(static_cast<float>(stored), quantity));
}

struct DeckBounds {
    double low;
    double high;
};

// The lowest and highest deck numbers taken: the bounds, widened until every number within them,
// shown in either unit system and typed back as shown, is within them too. The rounding of the
// shown text and of the single-precision conversions moves a number at most a last shown digit,
// so two or three rounds settle.
DeckBounds TakenDeckNumbers(const SimulatorRange& range) {
    DeckBounds taken{range.low, range.high};
    const auto typedBack = [&range](double deckNumber, int system) {
        const auto typed = static_cast<float>(range.ShownBound(deckNumber, system));
        return DeckNumber(ConvertToSI(system, typed, range.quantity), range.quantity);
    };
    for (DeckBounds before{}; before.low != taken.low || before.high != taken.high;) {
        before = taken;
        for (int system : {0, 1}) {
            taken.low = std::min(taken.low, typedBack(before.low, system));
            taken.high = std::max(taken.high, typedBack(before.high, system));
        }
    }
    return taken;
}

} // namespace

std::string RangeRefusal(const std::string& field, double low, double high, int decimals,
                         const std::string& unit) {
    return field + " must be from " + BoundText(low, decimals) + " to " +
           BoundText(high, decimals) + (unit.empty() ? "" : " " + unit) + ".";
}

bool SimulatorRange::Takes(double stored) const {
    if (!FitsSingle(stored))
        return false;
    const double deckNumber = DeckNumber(stored, quantity);
    const DeckBounds taken = TakenDeckNumbers(*this);
    return deckNumber >= taken.low && deckNumber <= taken.high;
}

double SimulatorRange::Bounded(double deckNumber) const {
    return std::clamp(deckNumber, low, high);
}

std::string SimulatorRange::Refusal(const std::string& field) const {
    const int system = unitSystem == 0 ? 0 : 1;
    return RangeRefusal(field, ShownBound(low, system), ShownBound(high, system), decimals,
                        GetDisplayUnitLabel(quantity));
}

double SimulatorRange::ShownBound(double bound, int system) const {
    const double shown = ConvertFromSI(system, FromIPUnits(bound, quantity), quantity, -1);
    return LeadingNumber(FormatFixed(shown, -decimals));
}
