// Numbers in DOE-2 reports that no run can produce: not finite, or beyond what the readers'
// integers and floats hold. Each fails the read with a reason instead of passing on as a result.
#include "app/number_format.h"
#include "engine/calc_results.h"
#include "engine/text_numbers.h"
#include "report_fixtures.h"

#include <limits>

// The text is read as a decimal number and cut toward zero, so "1e3" gives 1000 and "-7.9" gives
// -7. The case 9.3e18 lies just above the largest 64-bit long, about 9.22e18.
TEST(TextNumbers, LeadingIntegerRefusesWhatALongCannotHold) {
    const struct {
        const char* text;
        std::optional<long> value;
    } cases[] = {
        {"42 rest", 42},          {"-7.9", -7},           {"1e3", 1000},
        {"x", std::nullopt},      {"1e30", std::nullopt}, {"-1e300", std::nullopt},
        {"9.3e18", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
    // Reading ends at the first number that is not finite: "1 2 nan 4" yields 1 and 2, and the 4
    // is dropped. A caller that needs more values sees a short list.
    EXPECT_EQ(ReadNumbers("1 2 nan 4", 4), (std::vector<double>{1, 2}));
    EXPECT_EQ(ReadNumbers("1 inf", 4), (std::vector<double>{1}));
}

using ReportNumberFaultsTest = EngineTest;

TEST_F(ReportNumberFaultsTest, ALoadsReportWithAnImpossibleNumberFailsTheRun) {
    const auto spoilt = [](const char* total) {
        // The TOTAL line is replaced while it still has index 39; the foundation line put in front
        // moves each line down by one.
        auto lines = LoadsBlock("SYS", 1);
        lines[39] = total;
        lines.insert(lines.begin(), "Fdn_Type 1");
        return JoinLines(lines);
    };
    const struct {
        const char* what;
        std::string report;
        const char* reason;
    } cases[] = {
        {"nan", spoilt("TOTAL 100 nan 0 2500 3000"), "incomplete TOTAL line"},
        {"inf", spoilt("TOTAL 100 1500 0 2500 inf"), "incomplete TOTAL line"},
        {"beyond float", spoilt("TOTAL 100 1e300 0 2500 3000"), "out of range on the TOTAL"},
        {"foundation type", "Fdn_Type 1e30\r\n" + JoinLines(LoadsBlock("SYS", 1)), "foundation"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(Doe2("readout.dat"));
        CCalcResults calc(0);
        calc.hvacType = "0";
        EXPECT_EQ(calc.ExtractLoads(WriteDoe2("output", c.report)), 1) << c.what;
        // 1e300 is a finite double, so it gets past the number reading and fails only on the float
        // range, hence its different reason.
        EXPECT_NE(calc.errorText.find(c.reason), std::string::npos) << calc.errorText;
        EXPECT_FALSE(std::filesystem::exists(Doe2("readout.dat"))) << c.what;
    }
    // The sizing block is complete here, so the foundation type is the one thing that can fail
    // this read.
    CCalcResults calc(0);
    EXPECT_EQ(calc.ReadSizingResults(
                  WriteDoe2("inputsize.out", SizingReport("Fdn_Type 1e30", {"SYS:" + kNumbers}))),
              1);
    EXPECT_NE(calc.errorText.find("foundation"), std::string::npos) << calc.errorText;
}
