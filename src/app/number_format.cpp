#include "app/number_format.h"

#include "app/app_settings.h"
#include "app/units.h"
#include "platform/single_range.h"
#include "platform/whole_text_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr int SIGNIFICANT_DIGITS = 17;

constexpr std::uint64_t SEVENTEEN_DIGITS_LOW = 10'000'000'000'000'000ULL; // 10^16

// A finite value's first 17 significant digits, correctly rounded (an exact half to an even last
// digit), and the power of ten of the first of them: the decimal form the fixed-point texts start
// from.
struct SignificantForm {
    std::array<char, SIGNIFICANT_DIGITS> digits{};
    int exponent = 0;
};

// The same form as one whole number of 17 digits, in [10^16, 10^17).
struct SignificantNumber {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// Writes the last `count` decimal digits of a number, leading zeros included, two at a time.
void WriteDigits(std::uint32_t number, char* out, int count) {
    static constexpr auto PAIRS = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    for (; count >= 2; count -= 2) {
        std::memcpy(out + count - 2, &PAIRS[2 * (number % 100)], 2);
        number /= 100;
    }
    if (count == 1)
        out[0] = static_cast<char>('0' + number % 10);
}

// Writes the last `count` (up to 20) decimal digits of a number, leading zeros included, in
// parts of eight digits done in 32-bit arithmetic.
void WriteLongDigits(std::uint64_t number, char* out, int count) {
    constexpr std::uint64_t PART = 100'000'000;
    while (count > 8) {
        count -= 8;
        WriteDigits(static_cast<std::uint32_t>(number % PART), out + count, 8);
        number /= PART;
    }
    WriteDigits(static_cast<std::uint32_t>(number), out, count);
}

// The form by exact integer arithmetic, for magnitudes of 1e-11 up to 1e17, where the value times
// the power of ten that scales it to 17 digits is a 53-bit mantissa times 5^k (k <= 27) and a power
// of two; nothing outside that range. Gives the digits of the library's scientific text at a small
// part of its cost, which counts where thousands of results are formatted.
std::optional<SignificantNumber> ExactSignificantNumber(double magnitude) {
    constexpr int MIN_EXPONENT = -11;
    constexpr int MAX_EXPONENT = SIGNIFICANT_DIGITS - 1;
    constexpr std::uint64_t BEYOND = 10 * SEVENTEEN_DIGITS_LOW;
    static constexpr auto POWERS_OF_FIVE = [] {
        std::array<std::uint64_t, MAX_EXPONENT - MIN_EXPONENT + 1> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 5;
        return powers;
    }();
    // magnitude = mantissa * 2^binaryExponent, the mantissa an integer of 53 bits; zero and
    // subnormal numbers lie outside the range.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    if (biasedExponent == 0)
        return std::nullopt;
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int binaryExponent = biasedExponent - 1075;
    // A first estimate of the decimal exponent, floor((binaryExponent + 52) * log10(2)) with
    // log10(2) as 78913 / 2^18: at most one too low.
    int exponent = ((binaryExponent + 52) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (exponent < MIN_EXPONENT || exponent > MAX_EXPONENT)
            return std::nullopt;
        const int k = MAX_EXPONENT - exponent;
        // magnitude * 10^k = product * 2^shift
        const unsigned __int128 product =
            static_cast<unsigned __int128>(mantissa) * POWERS_OF_FIVE[static_cast<std::size_t>(k)];
        const int shift = binaryExponent + k;
        std::uint64_t scaled = 0;
        if (shift >= 0) {
            if (shift > 63 || (product >> (64 - shift)) != 0)
                return std::nullopt;
            scaled = static_cast<std::uint64_t>(product << shift);
        } else {
            const int drop = -shift;
            if (drop >= 127)
                return std::nullopt;
            const unsigned __int128 kept = product >> drop;
            const unsigned __int128 rest = product - (kept << drop);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (drop - 1);
            if (kept >> 64 != 0)
                return std::nullopt;
            scaled = static_cast<std::uint64_t>(kept);
            if (rest > half || (rest == half && (scaled & 1) != 0))
                ++scaled;
        }
        if (scaled >= BEYOND)
            ++exponent;
        else if (scaled < SEVENTEEN_DIGITS_LOW)
            --exponent;
        else
            return SignificantNumber{scaled, exponent};
    }
    return std::nullopt;
}

SignificantForm SignificantDigitsOf(double magnitude) {
    SignificantForm form;
    if (magnitude == 0) {
        form.digits.fill('0');
        return form;
    }
    if (const auto exact = ExactSignificantNumber(magnitude)) {
        form.exponent = exact->exponent;
        WriteLongDigits(exact->digits, form.digits.data(), SIGNIFICANT_DIGITS);
        return form;
    }
    std::array<char, 40> text{};
    // Scientific form with 16 digits after the point: 17 significant digits, no locale.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
    const char* exponentMark = std::find(text.data(), result.ptr, 'e');
    std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), result.ptr, form.exponent);
    form.digits[0] = text[0];
    std::copy(text.data() + 2, text.data() + 1 + SIGNIFICANT_DIGITS, form.digits.begin() + 1);
    return form;
}

// The fixed-point text of a finite value with `decimals` decimals (0 to 18), rounded as
// CRoundedDigits rounds, by whole-number arithmetic on its 17 significant digits; false, with
// nothing written, where the value lies outside their exact range or its rounded form needs more
// than 19 digits. The fast way for the common case; CFixedText handles every value.
bool WriteQuickFixed(double value, int decimals, std::string& text) {
    constexpr int MOST_DIGITS = 19; // below 2^64
    static constexpr auto POWERS_OF_TEN = [] {
        std::array<std::uint64_t, MOST_DIGITS + 1> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    if (decimals > MOST_DIGITS - 1)
        return false;
    const double magnitude = std::fabs(value);
    SignificantNumber form;
    if (magnitude != 0) {
        const auto exact = ExactSignificantNumber(magnitude);
        if (!exact)
            return false;
        form = *exact;
    }
    // The rounded magnitude as a whole number of 10^-decimals units.
    std::uint64_t units = 0;
    const int kept = form.exponent + 1 + decimals; // digits at or above the last kept decimal
    if (form.digits == 0 || kept < 0) {
        units = 0;
    } else if (kept == 0) {
        units = form.digits >= 5 * SEVENTEEN_DIGITS_LOW ? 1 : 0;
    } else if (kept <= SIGNIFICANT_DIGITS) {
        const std::uint64_t unit =
            POWERS_OF_TEN[static_cast<std::size_t>(SIGNIFICANT_DIGITS - kept)];
        units = form.digits / unit;
        // A first dropped digit of 5 or more rounds up.
        if (form.digits % unit >= unit - unit / 2)
            ++units;
    } else if (kept <= MOST_DIGITS) {
        units = form.digits * POWERS_OF_TEN[static_cast<std::size_t>(kept - SIGNIFICANT_DIGITS)];
    } else {
        return false;
    }
    // The count of digits of units: from its bit width (1233 / 4096 ~ log10(2)), then exact.
    const int estimate = (std::bit_width(units) * 1233) >> 12;
    const int length = std::max(
        1, estimate + (units >= POWERS_OF_TEN[static_cast<std::size_t>(estimate)] ? 1 : 0));
    // At least one digit before the point.
    const int digits = std::max(length, decimals + 1);
    std::array<char, MOST_DIGITS + 3> line{};
    char* out = line.data();
    if (std::signbit(value))
        *out++ = '-';
    WriteLongDigits(units, out, digits);
    if (decimals > 0) {
        std::copy_backward(out + digits - decimals, out + digits, out + digits + 1);
        out[digits - decimals] = '.';
    }
    text.assign(line.data(), out + digits + (decimals > 0 ? 1 : 0));
    return true;
}

// The magnitude of a finite value rounded to a count of decimals, as the digits of an integer
// number of 10^-decimals units: `digits` followed by `zeros` zeros.
class CRoundedDigits {
public:
    CRoundedDigits(double magnitude, int decimals) {
        const SignificantForm form = SignificantDigitsOf(magnitude);
        const std::array<char, SIGNIFICANT_DIGITS>& significant = form.digits;
        const int exponent = form.exponent;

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
        decimals = fractionDigits;
        if (integerDigits + fractionDigits == 0)
            return;
        found = true;
        end = at;
        mantissaEnd = at;
        integerCount = integerDigits;
        ScanExponent();
    }

    bool Empty() const { return !found; }
    bool Negative() const { return negative; }
    // The number without its sign, as std::from_chars reads it.
    std::string_view Digits() const { return text.substr(start, end - start); }
    // Roughly the power of ten of the number's first non-zero digit (0 for a zero).
    long DecimalExponent() const { return LeadingDigitExponent() + exponent; }

    // The number's magnitude where it is cheap to get exactly: without an exponent, as a whole
    // number of at most 2^53 with at most 22 decimals. Both it and the power of ten are then
    // exact doubles, so one division rounds correctly and gives what std::from_chars gives.
    // The result texts the program reads back are of this kind.
    std::optional<double> QuickMagnitude() const {
        static constexpr std::array<double, 23> EXACT_POWERS_OF_TEN = {
            1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (end != mantissaEnd || whole > QUICK_MOST || decimals >= EXACT_POWERS_OF_TEN.size())
            return std::nullopt;
        return static_cast<double>(whole) / EXACT_POWERS_OF_TEN[decimals];
    }

private:
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    // Also gathers the digits into `whole`, which stops growing beyond QUICK_MOST.
    std::size_t SkipDigits() {
        const std::size_t from = at;
        std::size_t i = at;
        std::uint64_t digits = whole;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            digits = digits > QUICK_MOST ? digits
                                         : digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        at = i;
        whole = digits;
        return at - from;
    }

    // The power of ten of the first non-zero digit before the exponent (0 for a zero).
    long LeadingDigitExponent() const {
        const auto mantissa = text.substr(start, mantissaEnd - start);
        const auto first = mantissa.find_first_not_of("0.");
        if (first == std::string_view::npos)
            return 0;
        const auto position = static_cast<long>(first);
        const auto integers = static_cast<long>(integerCount);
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
        long value = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            value = std::min(value * 10 + (text[at] - '0'), 1000000L);
        end = at;
        exponent = negativeExponent ? -value : value;
    }

    std::string_view text;
    std::size_t at = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    bool negative = false;
    bool found = false;
    static constexpr std::uint64_t QUICK_MOST = 1ULL << 53;
    std::uint64_t whole = 0;     // the digits without the point, up to just beyond QUICK_MOST
    std::size_t decimals = 0;    // the count of digits after the point
    std::size_t mantissaEnd = 0; // where the digits before an exponent end
    std::size_t integerCount = 0;
    long exponent = 0; // the written exponent
};

} // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return std::string(NOT_A_NUMBER);
    const bool trimZeros = decimals < 0;
    std::string text;
    if (!WriteQuickFixed(value, trimZeros ? -decimals : decimals, text)) {
        const CFixedText fixed(value, trimZeros ? -decimals : decimals);
        text.assign(static_cast<std::size_t>(fixed.Length()), ' ');
        fixed.WriteTo(text.data());
    }
    // The point always stands before the trimmed zeros.
    while (trimZeros && text.back() == '0')
        text.pop_back();
    return text;
}

std::string FormatShown(double value, int decimals) {
    return FitsSingle(value) ? FormatFixed(value, decimals) : std::string(unshownNumberMark);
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
    if (const auto quick = number.QuickMagnitude())
        return number.Negative() ? -*quick : *quick;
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

std::optional<long> LeadingInteger(std::string_view text) {
    int failed = 0;
    const double value = ParseNumber(text, &failed);
    // Outside the range of long the cut-off value has no integer to stand for.
    constexpr double kLimit = 0x1p63;
    if (failed || !(value > -kLimit && value < kLimit))
        return std::nullopt;
    return static_cast<long>(value);
}

std::optional<double> SingleRangeNumber(std::string_view text) {
    int failed = 0;
    const double value = ParseNumber(text, &failed);
    if (failed || !FitsSingle(value))
        return std::nullopt;
    return value;
}

std::string ShortestSingleText(float value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double StoredSingle(float value) {
    const std::string text = ShortestSingleText(value);
    double stored = value;
    std::from_chars(text.data(), text.data() + text.size(), stored);
    return stored;
}

std::optional<double> ParseExactNumber(std::string_view text) {
    // The double reader would take "inf", "nan" and their kin.
    if (std::any_of(text.begin(), text.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E';
        }))
        return std::nullopt;
    return WholeTextNumber<double>(text);
}

std::optional<long> ParseWholeNumber(std::string_view text) {
    return WholeTextNumber<int32_t>(text);
}
