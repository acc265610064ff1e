/*
 * Text and Kept use the same formatting, so an unchanged edit compares equal to its stored number.
 */
#include "app/shown_number.h"

#include "app/number_format.h"
#include "app/showable_number.h"
#include "app/units.h"

std::string ShownNumber::Text(double stored) const {
    const std::optional<double> shown = ShowableNumber(stored, quantity);
    return shown ? FormatFixed(*shown, decimals) : std::string(unshownNumberMark);
}

double ShownNumber::Kept(double stored, const std::string& editText, double typed) const {
    // A number shown as the mark is kept too, since Text gives that mark again.
    return editText == Text(stored) ? stored : FromDisplayUnits(typed, quantity);
}
