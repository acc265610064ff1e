#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading numbers out of DOE-2 report lines and deck texts, independent of the locale.

// Up to count numbers separated by white space, read from the start of the text and stopping at
// the first token that is not a finite number, as a run of "%f" conversions reads them.
std::vector<double> ReadNumbers(std::string_view text, int count);

// A value with a fixed number of decimals, right-aligned in a field of at least width
// characters, as "%*.*f" prints it.
std::string FixedField(double value, int decimals, int width);
