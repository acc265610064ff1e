#include "app/simulator_range.h"

#include "app/app_settings.h"
#include "app/deck_number.h"
#include "app/number_format.h"
#include "app/units.h"
#include "keyword_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The form's ranges are the ones the simulator checks its input deck against: each bound is
// taken, a step beyond it refused.
TEST(SimulatorRange, TheFormsRangesAreTheSimulatorsOwn) {
    const CKeywordTable table =
        CKeywordTable::Load(std::filesystem::path(DOMVIK_SOURCE_DIR) / "doe2/data/bdlkey.bin");
    const std::pair<const char*, SimulatorRange> cases[] = {
        {"FLOOR-AREA", floorAreaRange},  {"WIN-AREA-N", windowAreaRange},
        {"WIN-AREA-H", windowAreaRange}, {"WIN-U-E", uFactorRange},
        {"WIN-SHGC-W", shgcRange},       {"WIN-CFM-S", airLeakageRange},
    };
    for (const auto& [keyword, range] : cases) {
        SCOPED_TRACE(keyword);
        EXPECT_FALSE(table.Check(keyword, FormatFixed(range.low, 6)));
        EXPECT_FALSE(table.Check(keyword, FormatFixed(range.high, 6)));
        EXPECT_TRUE(table.Check(keyword, FormatFixed(range.low - 0.001, 6)));
        EXPECT_TRUE(table.Check(keyword, FormatFixed(range.high + 0.001, 6)));
    }
}

// Each bound is judged in one unit, the deck's: a number typed in either unit system up to the
// bound as that system shows it is taken, shown in the other system and typed back it is taken
// again, and the deck hands the simulator a number its keyword file takes. A step beyond the shown
// bound is refused, and the refusal names the bound as shown.
TEST(SimulatorRange, EveryBoundShownInEitherUnitSystemCanBeTypedBack) {
    const CKeywordTable table =
        CKeywordTable::Load(std::filesystem::path(DOMVIK_SOURCE_DIR) / "doe2/data/bdlkey.bin");
    const std::pair<const char*, SimulatorRange> cases[] = {
        {"FLOOR-AREA", floorAreaRange}, {"WIN-AREA-N", windowAreaRange}, {"WIN-U-E", uFactorRange},
        {"WIN-SHGC-W", shgcRange},      {"WIN-CFM-S", airLeakageRange},
    };
    // A number typed as a text in a system, stored as the program stores it.
    const auto typed = [](const SimulatorRange& range, double shown, int system) {
        return ConvertToSI(system, static_cast<float>(shown), range.quantity);
    };
    for (const auto& [keyword, range] : cases)
        for (int system : {0, 1})
            for (double bound : {range.low, range.high}) {
                SCOPED_TRACE(std::string(keyword) + " " + std::to_string(bound) + " in " +
                             std::to_string(system));
                const double shown = range.ShownBound(bound, system);
                const double stored = typed(range, shown, system);
                EXPECT_TRUE(range.Takes(stored));
                const double deck =
                    LeadingNumber(DeckNumberText(static_cast<float>(stored), range.quantity));
                EXPECT_FALSE(table.Check(keyword, FormatFixed(range.Bounded(deck), 6)));
                const int other = 1 - system;
                const std::string inOther =
                    FormatFixed(ConvertFromSI(other, stored, range.quantity, -1), -range.decimals);
                EXPECT_TRUE(range.Takes(typed(range, LeadingNumber(inOther), other))) << inOther;
                // A last shown digit, or more where a float cannot tell that step apart.
                const double step = (bound == range.low ? -1 : 1) *
                                    std::max(std::pow(10, -range.decimals), shown * 1e-6);
                EXPECT_FALSE(range.Takes(typed(range, shown + step, system)));
            }
    const int systemBefore = unitSystem;
    unitSystem = 1;
    EXPECT_EQ(uFactorRange.Refusal("North U-factor"),
              "North U-factor must be from 0 to 28.393 W/m2-C.");
    EXPECT_EQ(airLeakageRange.Refusal("North Air Leakage"),
              "North Air Leakage must be from 0 to 101.6 l/s-m2.");
    EXPECT_EQ(shgcRange.Refusal("North SHGC"), "North SHGC must be from 0 to 1.");
    unitSystem = 0;
    EXPECT_EQ(uFactorRange.Refusal("North U-factor"),
              "North U-factor must be from 0 to 5 Btu/h-ft2-F.");
    unitSystem = systemBefore;
}

} // namespace
