/*
 * Decides whether a stored number can be shown and converts it on the way; column values are
 * reduced to a double and judged by the same overload.
 */
#include "app/showable_number.h"

#include "app/number_format.h"
#include "app/units.h"
#include "platform/single_range.h"

#include <string>
#include <variant>

std::optional<double> ShowableNumber(double stored, int quantity) {
    if (!FitsSingle(stored))
        return std::nullopt;
    const double shown = quantity ? ToDisplayUnits(stored, quantity, -1) : stored;
    // Checked again because the conversion can carry a number that fitted out of single range.
    if (!FitsSingle(shown))
        return std::nullopt;
    return shown;
}

std::optional<double> ShowableNumber(const CDbValue& stored, int quantity) {
    if (const auto* text = std::get_if<std::string>(&stored.Get())) {
        const std::optional<double> number = ParseExactNumber(*text);
        return number ? ShowableNumber(*number, quantity) : std::nullopt;
    }
    // NULL has to be sorted out before AsDouble is asked for a number.
    if (stored.IsNull())
        return std::nullopt;
    return ShowableNumber(stored.AsDouble(), quantity);
}
