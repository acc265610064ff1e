#include "house/simulator_range.h"

#include "app/number_format.h"
#include "keyword_table.h"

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
        {"WIN-CFM-S", airLeakageRange},
    };
    for (const auto& [keyword, range] : cases) {
        SCOPED_TRACE(keyword);
        EXPECT_FALSE(table.Check(keyword, FormatFixed(range.low, 6)));
        EXPECT_FALSE(table.Check(keyword, FormatFixed(range.high, 6)));
        EXPECT_TRUE(table.Check(keyword, FormatFixed(range.low - 0.001, 6)));
        EXPECT_TRUE(table.Check(keyword, FormatFixed(range.high + 0.001, 6)));
    }
}

} // namespace
