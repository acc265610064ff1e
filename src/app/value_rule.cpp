#include "app/value_rule.h"

#include "app/simulator_range.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "platform/data_exchange.h"
#include "platform/prompt.h"
#include "platform/single_range.h"

#include <QWidget>
#include <cmath>

CValueRule CValueRule::UFactor(std::string field) {
    CValueRule rule = Simulated(std::move(field), uFactorRange);
    rule.aboveZero = true;
    return rule;
}

CValueRule CValueRule::Shgc(std::string field) {
    return Simulated(std::move(field), shgcRange);
}

CValueRule CValueRule::Size(std::string field, int quantity) {
    CValueRule rule(std::move(field), quantity);
    rule.aboveZero = true;
    return rule;
}

CValueRule CValueRule::Rate(std::string field, std::string unit) {
    // No energy is priced higher; a larger rate only makes costs too long to show or store.
    constexpr double highestRate = 1000;
    return Within(std::move(field), 0, highestRate, std::move(unit));
}

CValueRule CValueRule::Simulated(std::string field, const SimulatorRange& range) {
    CValueRule rule(std::move(field), range.quantity);
    rule.simulated = &range;
    return rule;
}

CValueRule CValueRule::Share(std::string field, const SimulatorRange& range, double floorArea) {
    // Hundredths inward of a bound; the slack absorbs the unit conversion's last bits, and adding
    // 0 turns a -0 into 0.
    const auto share = [&](double bound) {
        return FromIPUnits(bound, range.quantity) / floorArea * 100;
    };
    return Within(std::move(field), std::ceil(share(range.low) * 100 - 1e-6) / 100 + 0.0,
                  std::floor(share(range.high) * 100 + 1e-6) / 100, "%");
}

CValueRule CValueRule::Within(std::string field, double low, double high, std::string unit) {
    CValueRule rule(std::move(field), 0);
    rule.within = true;
    rule.low = low;
    rule.high = high;
    rule.unit = std::move(unit);
    return rule;
}

namespace {

// The value as a column written with six decimals holds it.
double AsStored(double value) {
    return std::isfinite(value) ? std::nearbyint(value * 1e6) / 1e6 : value;
}

} // namespace

std::string CValueRule::Refusal(double value) const {
    // A value that is no number at all, as another program may store it, is named as such.
    if (std::isnan(value))
        return field + " is not a number.";
    // The columns and the shown numbers are single precision: a larger value, typed or derived
    // from typed ones (an area from width and height), would be stored or shown as infinity, in
    // either unit system, whichever the display is in now. Below zero the value's bounds name it
    // more exactly.
    const bool fits = FitsSingle(value) && (!quantity || FitsSingle(ToIPUnits(value, quantity)));
    const std::string tooLarge = field + " is too large to be stored.";
    if (!fits && value > 0)
        return tooLarge;
    // Rounding moves a value towards 0 only, so the ranges that include 0 need no second look at
    // the stored value.
    if (aboveZero && !(value > 0 && AsStored(value) > 0))
        return field + " must be above 0.";
    if (simulated && !simulated->Takes(value))
        return simulated->Refusal(field);
    if (within && !(value >= low && value <= high))
        return RangeRefusal(field, low, high, 2, unit);
    return fits ? std::string() : tooLarge;
}

bool CValueRule::Accept(double value, QWidget& control) const {
    const std::string refusal = Refusal(value);
    if (refusal.empty())
        return true;
    CPrompt::AppMessageBox(refusal);
    control.setFocus();
    return false;
}

void CValueRule::Check(CDataExchange& dx, int id, double value) const {
    if (const std::string refusal = Refusal(value); !refusal.empty())
        dx.Fail(id, refusal);
}
