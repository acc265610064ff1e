#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number texts. Every fixed-point text of the program rounds the same way, independent of the C
// library and of the user's locale: the decision is taken on the value's decimal form of 17
// significant digits, and a first dropped digit of 5 or more rounds the magnitude up (halves go
// away from zero). Digits beyond the 17th significant one are written as zeros.

// A value with exactly `decimals` decimals (0 or more), or with up to -`decimals` decimals and
// the trailing zeros removed (the point stays). A negative value, even one that rounds to zero,
// keeps its "-". A value that is not a finite number gives "NaN".
std::string FormatFixed(double value, int decimals);

// A value, converted to a unit system when `quantity` is not 0, in a field of `width` characters
// (0: no field, negative: aligned left). A negative `decimals` may drop the zero before the point
// in a narrow field. A text that does not fit becomes '*' characters. Returns one shared buffer
// that the next call overwrites.
const char* FormatNumber(int system, double value, int decimals, int quantity, int width);
const char* FormatDisplayNumber(double value, int decimals, int quantity, int width);

// The leading plain decimal number of a text (white space, sign, digits with an optional point,
// optional exponent; no "inf", "nan" or hexadecimal); characters after it are ignored. Sets
// *failed to 1 when the text holds no number, or one too large for a double, and returns 0 then.
double ParseNumber(std::string_view text, int* failed);

// The whole number a text holds, with blanks around it allowed; nothing for any other text (a
// sign alone, a fraction, trailing characters, a value beyond a 32-bit integer). Used where an ID
// text goes into SQL.
std::optional<long> ParseWholeNumber(std::string_view text);
