#include "app/number_format.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FormatFixed, RoundsHalvesAwayFromZeroOnSeventeenDigits) {
    const FixedCase cases[] = {
        {3.14159, 2, "3.14"},
        {0.5, 2, "0.50"},
        {0.05, 2, "0.05"},
        {12, 0, "12"},
        {-2.5, 1, "-2.5"},
        {0.999, 2, "1.00"},
        {0.001, 2, "0.00"},
        {0.3, 0, "0"},
        {-0.001, 2, "-0.00"},
        {-0.0, 1, "-0.0"},
        // Halves go away from zero, unlike the C library's round-half-to-even.
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {0.05, 1, "0.1"},
        // Decided on the 17-digit form 9.5600000000000005, not on the binary value below it.
        {9.56, 15, "9.560000000000001"},
        {0.568, 16, "0.5680000000000000"},
        // 1.005 is 1.0049999999999999 in 17 digits, so it rounds down.
        {1.005, 2, "1.00"},
        // Carries run through every digit.
        {999.9996, 3, "1000.000"},
        {0.0096, 2, "0.01"},
        // Digits beyond the 17th significant one are zeros.
        {0.1, 20, "0.10000000000000001000"},
        {123456789012345678901.0, 0, "123456789012345680000"},
        {1e15, 6, "1000000000000000.000000"},
        {-7e-5, 4, "-0.0001"},
        {4e-5, 4, "0.0000"},
        // The 17 digits themselves are the value's correctly rounded ones: an exact half in the
        // 18th digit goes to an even 17th (...562|5 stays, ...567|5 goes up).
        {1234567890123456.25, 2, "1234567890123456.20"},
        {1234567890123456.75, 2, "1234567890123456.80"},
        {-1234567890123456.25, 1, "-1234567890123456.2"},
        // The edges of the range of magnitudes, from 1e-11 to 1e17, and beyond them.
        {1e-11, 12, "0.000000000010"},
        {9.9999999999999994e-12, 12, "0.000000000010"},
        {6e-12, 11, "0.00000000001"},
        {4.9999999999999996e-12, 11, "0.00000000000"},
        {99999999999999984.0, 0, "99999999999999984"},
        {99999999999999999.0, 1, "100000000000000000.0"},
        {1e17, 2, "100000000000000000.00"},
        {123.456, 18, "123.456000000000000000"},
        {0.49999999999999994, 0, "0"},
        // Results as the result slots hold them: single-precision values with ten decimals.
        {static_cast<float>(569.3), 10, "569.2999877930"},
        {static_cast<float>(0.1), 10, "0.1000000015"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(FormatFixed, NegativeDecimalsTrimZerosButKeepThePoint) {
    const FixedCase cases[] = {
        {static_cast<float>(0.35), -3, "0.35"},
        {2, -3, "2."},
        {0, -3, "0."},
        {10, -2, "10."},
        {1.23456, -3, "1.235"},
        {-0.5, -2, "-0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(FormatFixed, NonFiniteValuesAreNaN) {
    EXPECT_EQ(FormatFixed(NaN, 2), "NaN");
    EXPECT_EQ(FormatFixed(Inf, 0), "NaN");
    EXPECT_EQ(FormatFixed(-Inf, -3), "NaN");
}

// A screen marks what no float field or column holds in the unit shown, where FormatFixed
// writes a long string of digits.
TEST(FormatShown, MarksANumberBeyondSinglePrecision) {
    constexpr double largest = std::numeric_limits<float>::max();
    const FixedCase cases[] = {
        {1.5, 2, "1.50"},
        {3.5e38, 0, "***"},
        {-3.5e38, 3, "***"},
        {NaN, 2, "***"},
        {Inf, 2, "***"},
        {-Inf, -3, "***"},
        // 3.3e38 m2 in square feet.
        {3.3e38 * 10.7639104, -3, "***"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatShown(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(FormatShown(-largest, 0), FormatFixed(-largest, 0));
}

struct NumberCase {
    int system;
    double value;
    int decimals;
    int quantity;
    int width;
    const char* text;
};

TEST(FormatNumber, FieldLeadingZeroAndOverflowRules) {
    const NumberCase cases[] = {
        {0, 3.14159, 2, 0, 0, "3.14"},
        // The decimals give way to the integer digits in a narrow field.
        {0, 12345.678, 2, 0, 6, " 12346"},
        {0, 123, 2, 0, 2, "**"},
        {0, 1e12, 2, 0, 0, "1000000000000.00"},
        // A negative value that prints as zero shows no sign.
        {0, -0.001, 2, 0, 0, "0.00"},
        {0, -0.0, 2, 0, 6, "  0.00"},
        // Leading-zero mode: on when the field minus the decimals is below 2.
        {0, 0.5, -3, 0, 4, ".500"},
        {0, -0.5, -3, 0, 5, "-0.50"},
        {0, -0.5, -3, 0, 4, "-.50"},
        {0, 1234, -2, 0, 3, "***"},
        {0, 0.5, -3, 0, 0, "0.500"},
        // A negative width aligns left.
        {0, 3.14159, 2, 0, -6, "3.14  "},
        {0, -1.5, 1, 0, -6, "-1.5  "},
        {0, 0.125, 2, 0, 0, "0.13"},
        // A quantity converts first; the field rules apply to the converted value.
        {0, 1.0, 1, 20, 0, "10.8"},
        {1, 1.0, 1, 20, 0, "1.0"},
        {0, 100.0, 2, 20, 6, "1076.4"},
        {1, 0.15, 1, 8, 0, "15.0"},
        {0, NaN, 2, 0, 5, "NaN"},
        {0, Inf, 2, 20, 0, "NaN"},
        {0, -Inf, -2, 0, 3, "NaN"},
        // Nothing goes past the field: neither a rounding that leaves no zero to drop nor NaN.
        {0, -0.6, -1, 0, 1, "*"},
        {0, 0.6, -1, 0, 1, "1"},
        {0, -0.04, -1, 0, 1, "0"},
        {0, NaN, 2, 0, 2, "**"},
        {0, NaN, 2, 0, -1, "*"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(FormatNumber(c.system, c.value, c.decimals, c.quantity, c.width), c.text)
            << c.value << " decimals " << c.decimals << " width " << c.width;
    }
}

TEST(FormatNumber, FieldsWiderThanTheBufferAreCappedAt99) {
    const std::string text = FormatNumber(0, 1.5, 1, 0, 150);
    EXPECT_EQ(text, std::string(96, ' ') + "1.5");
    EXPECT_EQ(std::string(FormatNumber(0, 1e300, 0, 0, 0)), std::string(99, '*'));
}

TEST(FormatDisplayNumber, WritesSettingsValuesWithFourDecimals) {
    EXPECT_STREQ(FormatDisplayNumber(3, 4, 0, 0), "3.0000");
    EXPECT_STREQ(FormatDisplayNumber(0.12, 4, 0, 0), "0.1200");
}

struct ParseCase {
    const char* text;
    double value;
    int failed;
};

TEST(ParseNumber, ReadsTheLeadingPlainDecimalNumber) {
    const ParseCase cases[] = {
        {"12abc", 12, 0},
        {"abc", 0, 1},
        {"", 0, 1},
        {"0", 0, 0},
        {"  -0.0", 0, 0},
        {"\t\n 42", 42, 0},
        {"+7", 7, 0},
        {".5", 0.5, 0},
        {"5.", 5, 0},
        {"-.5e1", -5, 0},
        {"1e3", 1000, 0},
        {"2.5E-1x", 0.25, 0},
        // An exponent without digits is not part of the number.
        {"1e", 1, 0},
        {"1e+", 1, 0},
        {"1,5", 1, 0},
        {".", 0, 1},
        {"-", 0, 1},
        {"- 1", 0, 1},
        // No special values and no hexadecimal.
        {"inf", 0, 1},
        {"-infinity", 0, 1},
        {"nan", 0, 1},
        {"0x1A", 0, 0},
        // Too small a number is zero; too large a one is no number.
        {"1e-999", 0, 0},
        {"0.000001e-400", 0, 0},
        {"1e999", 0, 1},
        {"-1e99999999999999999999", 0, 1},
        {"0e99999", 0, 0},
        // Long digit strings, exact or not in a double, read as the nearest double.
        {"9007199254740993", 9007199254740992.0, 0},
        {"9007199254740992.5", 9007199254740992.0, 0},
        {"0.1000000000000000055511151231257827", 0.1, 0},
        {"569.2999877930", 569.2999877930, 0},
        {"123456789012345678901234567890", 1.2345678901234568e29, 0},
        {"0.00000000000000000000001", 1e-23, 0},
    };
    for (const auto& c : cases) {
        int failed = -1;
        EXPECT_EQ(ParseNumber(c.text, &failed), c.value) << '"' << c.text << '"';
        EXPECT_EQ(failed, c.failed) << '"' << c.text << '"';
    }
}

// An ID text is a whole 32-bit number with nothing but blanks around it, or no number at all.
TEST(ParseWholeNumber, TakesOnlyAWholeThirtyTwoBitNumber) {
    const struct {
        const char* text;
        std::optional<long> value;
    } cases[] = {
        {"42", 42},
        {" \t-7 \t", -7},
        {"2147483647", 2147483647L},
        {"-2147483648", -2147483648L},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

// A text that must be a number as it stands (a result that goes into SQL unquoted, an imported
// window value) against one read as far as it goes (a rate, a result on show).
TEST(ParseExactNumber, TakesOnlyATextThatIsANumberWhereLeadingNumberReadsItsStart) {
    const struct {
        const char* text;
        std::optional<double> exact;
        double leading;
    } cases[] = {
        {"1.5", 1.5, 1.5},          {" 	-2e3 ", -2000, -2000}, {"12.5 kWh", std::nullopt, 12.5},
        {"N/A", std::nullopt, 0},   {"", std::nullopt, 0},     {"inf", std::nullopt, 0},
        {"nan", std::nullopt, 0},   {"0x10", std::nullopt, 0}, {"1 2", std::nullopt, 1},
        {"1e999", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseExactNumber(c.text), c.exact) << '"' << c.text << '"';
        EXPECT_EQ(LeadingNumber(c.text), c.leading) << '"' << c.text << '"';
    }
}

// Switches the numeric locale for one test and back to "C" at its end.
class NumericLocale {
public:
    explicit NumericLocale(const char* name)
        : active(std::setlocale(LC_NUMERIC, name) != nullptr) {}
    ~NumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
    bool Active() const { return active; }

private:
    bool active;
};

TEST(NumberTexts, IgnoreALocaleWithADecimalComma) {
    const NumericLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    int failed = -1;
    EXPECT_EQ(ParseNumber("2.5", &failed), 2.5);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(ParseNumber("2,5", &failed), 2);
    EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
    EXPECT_STREQ(FormatNumber(0, -1234.5, 1, 0, 0), "-1234.5");
}

} // namespace

// A number for a float column: the leading number, when there is one within single precision.
TEST(SingleRangeNumber, TakesTheLeadingNumberWithinSinglePrecision) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"12.5 kWh", 12.5}, {"-3.4e38", -3.4e38},   {"abc", std::nullopt},
                 {"", std::nullopt}, {"1e39", std::nullopt}, {"-1e300", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(SingleRangeNumber(c.text), c.value) << '"' << c.text << '"';
}
