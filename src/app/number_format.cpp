#include "app/number_format.h"

#include "app/app_settings.h"
#include "app/units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int SIGNIFICANT_DIGITS = 17;

// The magnitude of a finite value rounded to a count of decimals, as the digits of an integer
// number of 10^-decimals units: `digits` followed by `zeros` zeros.
class CRoundedDigits {
public:
    CRoundedDigits(double magnitude, int decimals) {
        std::array<char, 40> form{};
        // Scientific form with 16 digits after the point: 17 significant digits, no locale.
        const auto result = std::to_chars(form.data(), form.data() + form.size(), magnitude,
                                          std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
        const char* exponentMark = std::find(form.data(), result.ptr, 'e');
        int exponent = 0;
        std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), result.ptr, exponent);
        std::array<char, SIGNIFICANT_DIGITS> significant{};
        significant[0] = form[0];
        std::copy(form.data() + 2, form.data() + 1 + SIGNIFICANT_DIGITS, significant.begin() + 1);

        if (significant[0] == '0') {
            SetZero();
            return;
        }
        // Digits of the value that lie at or above the last kept decimal.
        const long kept = static_cast<long>(exponent) + 1 + decimals;
        if (kept < 0) {
            SetZero();
        } else if (kept == 0) {
            if (significant[0] >= '5')
                digits[count++] = '1';
            else
                SetZero();
        } else if (kept >= SIGNIFICANT_DIGITS) {
            std::copy(significant.begin(), significant.end(), digits.begin());
            count = SIGNIFICANT_DIGITS;
            zeros = kept - SIGNIFICANT_DIGITS;
        } else {
            count = static_cast<int>(kept);
            digits[0] = '0'; // room for a carry out of the first digit
            std::copy(significant.begin(), significant.begin() + count, digits.begin() + 1);
            if (significant[count] >= '5')
                RoundUp();
            if (digits[0] == '0')
                std::copy(digits.begin() + 1, digits.begin() + 1 + count, digits.begin());
            else
                ++count;
        }
    }

    long Length() const { return count + zeros; }
    char At(long position) const { return position < count ? digits[position] : '0'; }

private:
    void SetZero() {
        digits[0] = '0';
        count = 1;
        zeros = 0;
    }

    // Adds one to the last of the `count` digits behind the spare leading digit.
    void RoundUp() {
        for (int i = count; i >= 0; --i) {
            if (digits[i] != '9') {
                ++digits[i];
                return;
            }
            digits[i] = '0';
        }
    }

    std::array<char, SIGNIFICANT_DIGITS + 1> digits{};
    int count = 0;
    long zeros = 0;
};

// The fixed-point text of a value, written in parts so that a caller can measure it first.
class CFixedText {
public:
    CFixedText(double value, int decimals)
        : negative(std::signbit(value)), decimals(decimals), rounded(std::fabs(value), decimals) {
        integerDigits = std::max(1L, rounded.Length() - decimals);
    }

    long Length() const {
        return (negative ? 1 : 0) + integerDigits + (decimals > 0 ? 1 : 0) + decimals;
    }

    // Writes Length() characters, without a terminator.
    void WriteTo(char* out) const {
        if (negative)
            *out++ = '-';
        // Position of each written digit within the rounded digits (negative: a leading zero).
        const long first = rounded.Length() - decimals - integerDigits;
        for (long i = 0; i < integerDigits; ++i)
            *out++ = first + i < 0 ? '0' : rounded.At(first + i);
        if (decimals > 0)
            *out++ = '.';
        for (long i = integerDigits; i < integerDigits + decimals; ++i)
            *out++ = first + i < 0 ? '0' : rounded.At(first + i);
    }

private:
    bool negative;
    int decimals;
    CRoundedDigits rounded;
    long integerDigits;
};

constexpr std::string_view NOT_A_NUMBER = "NaN";
constexpr int BUFFER_SIZE = 100;
char formatNumberBuffer[BUFFER_SIZE];

const char* SetFormatNumberText(std::string_view text) {
    const auto length = std::min<std::size_t>(text.size(), BUFFER_SIZE - 1);
    std::memcpy(formatNumberBuffer, text.data(), length);
    formatNumberBuffer[length] = '\0';
    return formatNumberBuffer;
}

// The text for a number too wide for its field.
const char* SetFormatNumberStars(int count) {
    std::memset(formatNumberBuffer, '*', static_cast<std::size_t>(count));
    formatNumberBuffer[count] = '\0';
    return formatNumberBuffer;
}

// The count of integer digits of a magnitude: the smallest n of 1 or more with magnitude < 10^n.
int IntegerDigits(double magnitude) {
    int n = 1;
    double power = powersOfTen[1];
    while (!(magnitude < power)) {
        ++n;
        power = n <= 10 ? powersOfTen[n] : power * 10;
    }
    return n;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Finds the leading plain decimal number of a text: white space, an optional sign, digits with an
// optional point, an optional exponent.
class CDecimalScanner {
public:
    explicit CDecimalScanner(std::string_view text) : text(text) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        start = at;
        const std::size_t integerDigits = SkipDigits();
        std::size_t fractionDigits = 0;
        if (at < text.size() && text[at] == '.') {
            ++at;
            fractionDigits = SkipDigits();
        }
        if (integerDigits + fractionDigits == 0)
            return;
        found = true;
        end = at;
        decimalExponent = LeadingDigitExponent(integerDigits);
        ScanExponent();
    }

    bool Empty() const { return !found; }
    bool Negative() const { return negative; }
    // The number without its sign, as std::from_chars reads it.
    std::string_view Digits() const { return text.substr(start, end - start); }
    // Roughly the power of ten of the number's first non-zero digit (0 for a zero).
    long DecimalExponent() const { return decimalExponent; }

private:
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    std::size_t SkipDigits() {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at - from;
    }

    long LeadingDigitExponent(std::size_t integerDigits) const {
        const auto mantissa = text.substr(start, end - start);
        const auto first = mantissa.find_first_not_of("0.");
        if (first == std::string_view::npos)
            return 0;
        const auto position = static_cast<long>(first);
        const auto integers = static_cast<long>(integerDigits);
        return position < integers ? integers - position - 1 : integers - position;
    }

    // An exponent counts only when at least one digit follows the 'e' and its sign.
    void ScanExponent() {
        if (at >= text.size() || (text[at] != 'e' && text[at] != 'E'))
            return;
        std::size_t digitsAt = at + 1;
        const bool negativeExponent = digitsAt < text.size() && text[digitsAt] == '-';
        if (digitsAt < text.size() && (text[digitsAt] == '+' || text[digitsAt] == '-'))
            ++digitsAt;
        if (digitsAt >= text.size() || !IsDigit(text[digitsAt]))
            return;
        at = digitsAt;
        long exponent = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            exponent = std::min(exponent * 10 + (text[at] - '0'), 1000000L);
        end = at;
        decimalExponent += negativeExponent ? -exponent : exponent;
    }

    std::string_view text;
    std::size_t at = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    bool negative = false;
    bool found = false;
    long decimalExponent = 0;
};

} // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return std::string(NOT_A_NUMBER);
    const bool trimZeros = decimals < 0;
    const CFixedText fixed(value, trimZeros ? -decimals : decimals);
    std::string text(static_cast<std::size_t>(fixed.Length()), ' ');
    fixed.WriteTo(text.data());
    // The point always stands before the trimmed zeros.
    while (trimZeros && text.back() == '0')
        text.pop_back();
    return text;
}

const char* FormatNumber(int system, double value, int decimals, int quantity, int width) {
    if (quantity != 0 && std::isfinite(value))
        value = ConvertFromSI(system, value, quantity, -1);
    // The buffer holds 99 characters, which also bounds the field.
    constexpr int MAX_FIELD = BUFFER_SIZE - 1;
    const int field = width == 0 ? MAX_FIELD : std::min(std::abs(width), MAX_FIELD);
    if (!std::isfinite(value))
        return static_cast<int>(NOT_A_NUMBER.size()) > field ? SetFormatNumberStars(field)
                                                             : SetFormatNumberText(NOT_A_NUMBER);
    value += 0.0; // a negative zero prints without a sign

    int room = field - (value < 0 ? 1 : 0);

    bool dropLeadingZero = false;
    bool roomGrown = false;
    if (decimals < 0) {
        decimals = -decimals;
        dropLeadingZero = field - decimals < 2;
    }
    if (dropLeadingZero && value - 0.0001 > -1 && value + 0.0001 < 1) {
        ++room;
        roomGrown = true;
    }
    const int integerDigits = IntegerDigits(std::fabs(value) + 0.0001);
    if (decimals + integerDigits + 1 > room)
        decimals = std::max(0, room - integerDigits - 1);

    const CFixedText fixed(value, decimals);
    const long length = fixed.Length();
    if (length > field + (roomGrown ? 1 : 0))
        return SetFormatNumberStars(field);

    // Print into a line one wider than the field, then take out the characters to drop.
    std::array<char, MAX_FIELD + 2> line{};
    const long padding = std::max(0L, (width == 0 ? 1 : field) - length);
    const bool alignLeft = width < 0;
    std::fill_n(line.begin(), length + padding, ' ');
    fixed.WriteTo(line.data() + (alignLeft ? 0 : padding));
    std::size_t used = static_cast<std::size_t>(length + padding);
    const auto eraseAt = [&](std::size_t position) {
        std::copy(line.begin() + position + 1, line.begin() + used, line.begin() + position);
        --used;
    };

    const std::size_t zeroAt = value < 0 ? 1 : 0;
    // Only a zero before the point is dropped: a lone zero is the whole number.
    if (dropLeadingZero && line[zeroAt] == '0' && zeroAt + 1 < used && line[zeroAt + 1] == '.')
        eraseAt(zeroAt);
    const auto nonZeroDigit = [](char c) { return IsDigit(c) && c != '0'; };
    if (value < 0 && std::none_of(line.begin(), line.begin() + used, nonZeroDigit))
        eraseAt(static_cast<std::size_t>(std::find(line.begin(), line.end(), '-') - line.begin()));
    // The room grown for a leading zero is not there when rounding left no zero to drop.
    if (width != 0 && used > static_cast<std::size_t>(field))
        return SetFormatNumberStars(field);
    return SetFormatNumberText(std::string_view(line.data(), used));
}

const char* FormatDisplayNumber(double value, int decimals, int quantity, int width) {
    return FormatNumber(unitSystem, value, decimals, quantity, width);
}

double ParseNumber(std::string_view text, int* failed) {
    *failed = 0;
    const CDecimalScanner number(text);
    if (number.Empty()) {
        *failed = 1;
        return 0;
    }
    double value = 0;
    const auto digits = number.Digits();
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small a number reads as zero; too large a one is no usable number.
        if (number.DecimalExponent() > 0) {
            *failed = 1;
            return 0;
        }
        value = 0;
    }
    return number.Negative() ? -value : value;
}

double LeadingNumber(std::string_view text) {
    int failed = 0;
    return ParseNumber(text, &failed);
}

float SingleLeadingNumber(std::string_view text) {
    return static_cast<float>(LeadingNumber(text));
}

std::string ShortestSingleText(float value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

// The number of type T that a text is as a whole, blanks around it allowed.
template <class T> std::optional<T> WholeTextAs(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    T number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<double> ParseExactNumber(std::string_view text) {
    // The double reader would take "inf", "nan" and their kin.
    if (std::any_of(text.begin(), text.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E';
        }))
        return std::nullopt;
    return WholeTextAs<double>(text);
}

std::optional<long> ParseWholeNumber(std::string_view text) {
    return WholeTextAs<int32_t>(text);
}
