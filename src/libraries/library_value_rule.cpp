#include "libraries/library_value_rule.h"

#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "house/simulator_range.h"
#include "platform/data_exchange.h"
#include "platform/prompt.h"
#include "platform/single_range.h"

#include <QWidget>
#include <cmath>

CLibraryValueRule CLibraryValueRule::UFactor(std::string field) {
    return {std::move(field), Range::UFactor, UFACTOR_QUANTITY};
}

CLibraryValueRule CLibraryValueRule::Shgc() {
    return {"SHGC", Range::ZeroToOne};
}

CLibraryValueRule CLibraryValueRule::Size(std::string field, int quantity) {
    return {std::move(field), Range::AboveZero, quantity};
}

CLibraryValueRule CLibraryValueRule::Rate(std::string field, std::string unit) {
    // No energy is priced higher; a larger rate only makes costs too long to show or store.
    constexpr double highestRate = 1000;
    return Within(std::move(field), 0, highestRate, std::move(unit));
}

CLibraryValueRule CLibraryValueRule::Within(std::string field, double low, double high,
                                            std::string unit) {
    CLibraryValueRule rule(std::move(field), Range::Within);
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

// A bound as the refusal names it: up to two decimals, no bare point.
std::string BoundText(double bound) {
    std::string text = FormatFixed(bound, -2);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

std::string CLibraryValueRule::Refusal(double value) const {
    // The columns and the shown numbers are single precision: a larger value, typed or derived
    // from typed ones (an area from width and height), would be stored or shown as infinity, in
    // either unit system, whichever the display is in now.
    if (!std::isnan(value) &&
        (!FitsSingle(value) || (quantity && !FitsSingle(ToIPUnits(value, quantity)))))
        return field + " is too large to be stored.";
    // Written so that a value that is not a number fails every test. Rounding moves a value
    // towards 0 only, so the ranges that include 0 need no second look at the stored value.
    switch (range) {
    case Range::AboveZero:
    case Range::UFactor:
        if (!(std::isfinite(value) && value > 0 && AsStored(value) > 0))
            return field + " must be above 0.";
        // A U-factor the simulator does not take would fail the calculation of every house that
        // uses the window.
        if (range == Range::UFactor)
            return uFactorRange.Rule(field).Refusal(ToDisplayUnits(value, UFACTOR_QUANTITY, -1));
        return {};
    case Range::ZeroToOne:
        if (value >= 0 && value <= 1)
            return {};
        return field + " must be from 0 to 1.";
    case Range::Within:
        if (value >= low && value <= high)
            return {};
        return field + " must be from " + BoundText(low) + " to " + BoundText(high) + " " + unit +
               ".";
    }
    return {};
}

bool CLibraryValueRule::Accept(double value, QWidget& control) const {
    const std::string refusal = Refusal(value);
    if (refusal.empty())
        return true;
    CPrompt::AppMessageBox(refusal);
    control.setFocus();
    return false;
}

void CLibraryValueRule::Check(CDataExchange& dx, int id, double value) const {
    if (const std::string refusal = Refusal(value); !refusal.empty())
        dx.Fail(id, refusal);
}
