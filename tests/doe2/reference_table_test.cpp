// The reference cases' judge: absolute ranges, differences from the base case, and cases that
// were not run.
#include "reference_table.h"

#include "support/temp_workplace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* kRanges = "case,climate,quantity,kind,delta_of,min,max,comparison\n"
                                "L100,AC,heating_load_MBtu,absolute,,48,61,50\n"
                                "L110,AC,heating_load_MBtu,absolute,,74,83,76\n"
                                "L110,AC,heating_load_MBtu,delta,L100,17,29,25\n";

struct CRun {
    double base;
    double leaky;
    bool holds;
    const char* missed; // the line that misses, if any
};

TEST(ReferenceTable, JudgesAbsoluteRangesAndDifferencesFromTheBaseCase) {
    TempWorkplace place;
    const auto file = place.WriteFile("ranges.csv", kRanges);
    const CRun runs[] = {
        {50, 76, true, nullptr},
        {62, 80, false, "L100  AC"},   // base case too high
        {48, 78, false, "L110  AC"},   // each in range, their difference (30) not
        {55, 84.5, false, "L110  AC"}, // difference in range, leaky case too high
    };
    for (const CRun& run : runs) {
        CReferenceTable table(file);
        table.Add("L100", "AC", "heating_load_MBtu", run.base);
        table.Add("L110", "AC", "heating_load_MBtu", run.leaky);
        table.Add("L170", "AC", "heating_load_MBtu", 70); // no range given: listed, not judged
        EXPECT_EQ(table.RangesHold(), run.holds) << run.base << ' ' << run.leaky;
        std::ostringstream text;
        table.Print(text);
        SCOPED_TRACE(text.str());
        EXPECT_NE(text.str().find("L170  AC"), std::string::npos);
        const auto missed = text.str().find("MISSED");
        if (run.missed)
            EXPECT_EQ(text.str().rfind(run.missed, missed), text.str().rfind('\n', missed) + 1);
        else
            EXPECT_EQ(missed, std::string::npos);
    }
}

// With a margin asked for, a value must keep that share of the range's width from both ends;
// the table shows the margin of each range and calls a value inside but too near an end thin.
TEST(ReferenceTable, AskedMarginKeepsValuesOffTheEnds) {
    TempWorkplace place;
    const auto file = place.WriteFile("ranges.csv", kRanges);
    const struct {
        double base;
        double leaky;
        double margin;
        bool holds;
        const char* shown; // the leaky case's absolute margin and verdict
    } runs[] = {
        {50, 78, 0.05, true, "44.4%  pass"},
        {55, 82.7, 0.05, false, "3.3%  THIN"}, // 0.3 of a width of 9 from the top
        {55, 82.7, 0, true, "3.3%  pass"},
        {50, 74.5, 0.05, true, "5.6%  pass"},    // the difference 24.5 is 37.5 % in
        {48.2, 74.5, 0.05, false, "5.6%  pass"}, // the base case 1.5 % from its bottom
        {50, 83.5, 0.05, false, "-5.6%  MISSED"},
    };
    for (const auto& run : runs) {
        CReferenceTable table(file);
        table.RequireMargin(run.margin);
        table.Add("L100", "AC", "heating_load_MBtu", run.base);
        table.Add("L110", "AC", "heating_load_MBtu", run.leaky);
        EXPECT_EQ(table.RangesHold(), run.holds) << run.base << ' ' << run.leaky;
        std::ostringstream text;
        table.Print(text);
        const std::string printed = text.str();
        const auto line = printed.find("L110  AC");
        EXPECT_NE(printed.find(run.shown, line), std::string::npos) << printed;
    }
    CReferenceTable table(file);
    EXPECT_THROW(table.RequireMargin(0.6), std::invalid_argument);
    EXPECT_THROW(table.RequireMargin(-0.01), std::invalid_argument);
}

TEST(ReferenceTable, ACaseNotRunMissesItsRanges) {
    TempWorkplace place;
    CReferenceTable table(place.WriteFile("ranges.csv", kRanges));
    table.Add("L100", "AC", "heating_load_MBtu", 50);
    EXPECT_FALSE(table.RangesHold());
}

TEST(ReferenceTable, RefusesABadRangeNamingItsLine) {
    TempWorkplace place;
    const auto file = place.WriteFile(
        "ranges.csv", std::string(kRanges) + "L120,AC,heating_load_MBtu,absolute,,9,1\n");
    try {
        CReferenceTable table(file);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("line 5"), std::string::npos) << e.what();
    }
    EXPECT_THROW(CReferenceTable(place / "missing.csv"), std::runtime_error);
}

} // namespace
