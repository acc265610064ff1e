#pragma once

#include <cstdint>
#include <string>

// SQL literals in SQLite's dialect, each optionally followed by the separator ", " so that the
// values of a column or value list can be chained.

// Text in single quotes with inner single quotes doubled; an empty text is NULL.
std::string SqlText(std::string text, bool separator);
std::string SqlLong(std::int32_t value, bool separator);
// Boolean columns hold 1 and 0.
std::string SqlYesNo(bool value, bool separator);
// Six decimals, never an exponent, rounded like every fixed-point text. Throws
// std::invalid_argument for a value that is not finite.
std::string SqlFloat(double value, bool separator);

// A name made fit for an input deck: every parenthesis becomes an underscore.
std::string ReplaceParentheses(std::string text);
