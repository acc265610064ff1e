/*
 * Checks conversion between stored SI values and the values and labels shown in the IP or SI
 * system. The shown system is the global unitSystem, which most of these operations read, so a
 * test sets it through a Shown object that puts the former value back. Exact comparisons pin the
 * single-precision factors; replacing them by double constants would change the results.
 */
#include "app/units.h"

#include "app/app_settings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Shows values in one unit system for the length of a test.
class Shown {
public:
    // The former value is saved before it is overwritten. Nested objects end in reverse order, so
    // each restores what it found.
    explicit Shown(int system) : saved(unitSystem) { unitSystem = system; }
    ~Shown() { unitSystem = saved; }

private:
    int saved;
};

constexpr int IP = 0;
constexpr int SI = 1;
constexpr int TEMPERATURE = 1;
constexpr int ABSOLUTE_TEMPERATURE = 2;
constexpr int PERCENT = 8;
constexpr int AREA = 20;

TEST(Units, ConvertWithTheSinglePrecisionFactors) {
    const Shown ip(IP);
    // The factor is the float nearest to 10.7643, widened to double, which gives the long tail of
    // digits.
    const double area = ToDisplayUnits(1.0, AREA, -1);
    EXPECT_EQ(area, 10.76430034637451171875);
    EXPECT_EQ(FromDisplayUnits(area, AREA), 1.0);
    // 1.8 is the float 1.7999999523162842.
    EXPECT_DOUBLE_EQ(ToDisplayUnits(20, TEMPERATURE, -1), 67.99999904632568);
    EXPECT_DOUBLE_EQ(FromDisplayUnits(67.99999904632568, TEMPERATURE), 20);
    // 300 times the float 1.8 is 539.9999857, and 459.67 less gives 80.3299857.
    EXPECT_DOUBLE_EQ(ToDisplayUnits(300, ABSOLUTE_TEMPERATURE, -1), 80.32998569498523);
    EXPECT_DOUBLE_EQ(ToDisplayUnits(0.15, PERCENT, -1), 15);
    EXPECT_DOUBLE_EQ(FromDisplayUnits(15, PERCENT), 0.15);
}

TEST(Units, SIShowsInternalValuesExceptPercentAndAbsoluteTemperature) {
    const Shown si(SI);
    EXPECT_EQ(ToDisplayUnits(1.5, AREA, -1), 1.5);
    EXPECT_EQ(FromDisplayUnits(1.5, AREA), 1.5);
    EXPECT_DOUBLE_EQ(ToDisplayUnits(300, ABSOLUTE_TEMPERATURE, -1), 26.850009999999997);
    // The way back adds 273.15 where the way out took off 273.14999, so 300 returns as 300.00001.
    EXPECT_DOUBLE_EQ(FromDisplayUnits(26.850009999999997, ABSOLUTE_TEMPERATURE), 300.00001);
    EXPECT_DOUBLE_EQ(ToDisplayUnits(0.15, PERCENT, -1), 15);
    EXPECT_DOUBLE_EQ(FromDisplayUnits(15, PERCENT), 0.15);
}

TEST(Units, CodesWithoutAUnitPassUnchangedWithAnEmptyLabel) {
    for (const int system : {IP, SI}) {
        const Shown shown(system);
        // No quantity, a flagged area, and two codes without a unit: the flag switches conversion
        // off even for a quantity that has one.
        for (const int quantity : {0, NO_UNIT_FLAG | AREA, 37, -1}) {
            EXPECT_EQ(ToDisplayUnits(2.5, quantity, -1), 2.5) << quantity;
            EXPECT_EQ(FromDisplayUnits(2.5, quantity), 2.5) << quantity;
            EXPECT_STREQ(GetDisplayUnitLabel(quantity), "") << quantity;
        }
    }
}

TEST(Units, LabelsFollowTheShownSystem) {
    EXPECT_STREQ(GetUnitLabel(AREA, IP), "ft2");
    EXPECT_STREQ(GetUnitLabel(AREA, SI), "m2");
    EXPECT_STREQ(GetUnitLabel(7, IP), "\"");
    EXPECT_STREQ(GetUnitLabel(5, SI), " ");
    EXPECT_STREQ(GetUnitLabel(35, IP), "MBtu");
    EXPECT_STREQ(GetUnitLabel(36, IP), "");
    EXPECT_STREQ(unitSystemNames[IP], "IP");
    EXPECT_STREQ(unitSystemNames[SI], "SI");
    {
        const Shown ip(IP);
        EXPECT_EQ(GetUnitLabelInParens(AREA), "(ft2)");
        EXPECT_EQ(GetUnitLabelInParens(0), "()");
    }
    const Shown si(SI);
    EXPECT_EQ(GetUnitLabelInParens(AREA), "(m2)");
    EXPECT_STREQ(GetDisplayUnitLabel(31), "kW");
}

TEST(Units, IPOperationsIgnoreTheShownSystem) {
    for (const int system : {IP, SI}) {
        const Shown shown(system);
        EXPECT_EQ(ToIPUnits(1.0, AREA), 10.76430034637451171875);
        EXPECT_EQ(FromIPUnits(10.76430034637451171875, AREA), 1.0);
        // The operations must leave the global as they found it, whichever system is shown.
        EXPECT_EQ(unitSystem, system);
    }
    // The float literal is widened to double, so it equals the factor exactly.
    const double kBtuPerHour = 3.41443f;
    const Shown si(SI);
    EXPECT_EQ(IPToDisplayUnits(kBtuPerHour, 31), 1.0);
    const Shown ip(IP);
    EXPECT_EQ(IPToDisplayUnits(kBtuPerHour, 31), kBtuPerHour);
}

struct TruncateCase {
    float value;
    int decimals;
    float expected;
};

TEST(Units, TruncateCutsTowardZeroInSinglePrecision) {
    // 1.005f lies just below 1.005 and is cut to 1.00. 0.29f lies just below 0.29, but its
    // single-precision product with 100 rounds to 29, so it stays 0.29. Negative decimals count as
    // none, and values too large for a 32-bit integer come back unchanged.
    const TruncateCase cases[] = {
        {1.005f, 2, 1.0f},    {0.29f, 2, 0.29f}, {2.789f, 2, 2.78f},
        {-2.789f, 2, -2.78f}, {7.9f, 0, 7.0f},   {-7.9f, -1, -7.0f},
        {1.25f, 12, 1.25f},   {3e9f, 0, 3e9f},   {-5e12f, 1, -5e12f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToDecimals(c.value, c.decimals), c.expected) << c.value;
    EXPECT_TRUE(std::isnan(TruncateToDecimals(std::numeric_limits<float>::quiet_NaN(), 2)));
    EXPECT_EQ(ConvertFromSI(IP, 1.0, AREA, 2), 10.76f);
}

TEST(Units, TextOperationsConvertOnlyWhenTheSystemsDiffer) {
    {
        const Shown ip(IP);
        // Shown and wanted system are both IP, so the text is returned without being parsed.
        EXPECT_EQ(DisplayTextToIPText("not a number", AREA), "not a number");
        EXPECT_EQ(IPTextToDisplayText("12.34", 31, 1), "12.3");
        // An empty text counts as zero and is laid out with the requested decimals.
        EXPECT_EQ(IPTextToDisplayText("", 31, 2), "0.00");
        EXPECT_EQ(ConvertIPTextToSI("10.7643", AREA), "1.000000");
        EXPECT_EQ(DisplayTextToSI("10.7643", AREA), "1.000000");
        EXPECT_EQ(DisplayTextToSI("10.7643", 0), "10.7643");
    }
    const Shown si(SI);
    EXPECT_EQ(DisplayTextToIPText("1", AREA), "10.764300");
    // Here a conversion is due, so the text is parsed, and one that is no number becomes zero.
    EXPECT_EQ(DisplayTextToIPText("abc", AREA), "0.000000");
    EXPECT_EQ(DisplayTextToIPText("1", 0), "1");
    EXPECT_EQ(IPTextToDisplayText("10.7643", AREA, 1), "1.0");
    EXPECT_EQ(IPTextToDisplayText("12.34", 0, 1), "12.3");
    // With SI shown the text passes through unconverted, although the same call converts it while
    // IP is shown.
    EXPECT_EQ(ConvertIPTextToSI("10.7643", AREA), "10.7643");
    EXPECT_EQ(DisplayTextToSI("abc", AREA), "abc");
}

} // namespace
