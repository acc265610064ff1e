/*
 * Converts a stored number and narrows it to float before formatting.
 */
#include "app/deck_number.h"

#include "app/number_format.h"
#include "app/units.h"

std::string DeckNumberText(float stored, int quantity) {
    return FormatFixed(static_cast<float>(ToIPUnits(stored, quantity)), 6);
}
