#pragma once

#include <string>

// A stored number as an edit shows it: converted to the display units and written with a fixed
// count of decimals (negative: up to that many). The text rounds the number, so reading the text
// back would change a number the user never touched. Kept gives the number to store: the stored
// one, bit for bit, while the edit still shows the text the form wrote for it, and otherwise the
// typed number converted from display units once.
struct ShownNumber {
    int quantity; // unit quantity; 0 for a number without unit
    int decimals;

    std::string Text(double stored) const;
    // `typed` is the edit's text as a number in display units, already checked by the exchange.
    double Kept(double stored, const std::string& editText, double typed) const;
};
