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

// What a screen shows for a number that it cannot show: one that is not finite, where a text of
// FormatFixed would read "NaN", or one beyond single precision in the unit it is shown in, which
// no float field or column can hold.
inline constexpr std::string_view unshownNumberMark = "***";

// FormatFixed for a screen: a value (in the unit shown) that does not fit single precision shows
// as unshownNumberMark.
std::string FormatShown(double value, int decimals);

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

// The leading number of a text as ParseNumber reads it; 0 when the text starts with none (an
// empty text, "N/A"). For texts the program reads as far as they go: rates, results, the
// numbers an edit's exchange has accepted.
double LeadingNumber(std::string_view text);

// The same in single precision, as the form's float fields and columns hold it.
float SingleLeadingNumber(std::string_view text);

// The leading number of a text as ParseNumber reads it, its decimal part cut off; nothing when
// the text does not start with a number or its number lies outside the range of long.
std::optional<long> LeadingInteger(std::string_view text);

// The leading number of a text as ParseNumber reads it, when it has one within single
// precision's range (the range of the float columns); nothing otherwise.
std::optional<double> SingleRangeNumber(std::string_view text);

// The shortest text that reads back as the same single-precision value. A column value of up
// to seven significant digits that went through a float comes back from it unchanged: "204.4"
// where five fixed decimals would give "204.39999".
std::string ShortestSingleText(float value);

// A single-precision number as a double column stores it: the double of its shortest text, so
// that the column holds 46.982 for the float nearest 46.982, whichever writer stores it.
double StoredSingle(float value);

// The number a whole text is, blanks around it allowed (no "inf", "nan" or hexadecimal);
// nothing when anything else stands in it. Used where a text must be a number as it stands.
std::optional<double> ParseExactNumber(std::string_view text);

// The whole number a text holds, with blanks around it allowed; nothing for any other text (a
// sign alone, a fraction, trailing characters, a value beyond a 32-bit integer). Used where an ID
// text goes into SQL.
std::optional<long> ParseWholeNumber(std::string_view text);
