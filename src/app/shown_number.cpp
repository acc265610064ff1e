#include "app/shown_number.h"

#include "app/number_format.h"
#include "app/units.h"

std::string ShownNumber::Text(double stored) const {
    return FormatShown(ToDisplayUnits(stored, quantity, -1), decimals);
}

double ShownNumber::Kept(double stored, const std::string& editText, double typed) const {
    return editText == Text(stored) ? stored : FromDisplayUnits(typed, quantity);
}
