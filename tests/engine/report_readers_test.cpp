/*
 * Drives CCalcResults through its text-file steps with small reports: the sizing report becomes
 * sizing.inc, the loads report becomes readout.dat, and readout.dat fills the value and unit
 * slots. The scan of inputfin.out for error markers is checked on its own. The constructor's
 * argument chooses between whole-house and by-orientation results, and hvacType picks the columns
 * of the loads report, so both are set before extraction. Several tests plant an old file or old
 * slot texts first, to show that a failure removes the file or leaves the slots as they were.
 */
#include "engine/calc_results.h"
#include "engine_fixture.h"
#include "report_fixtures.h"

#include <algorithm>

using SizingReportTest = EngineTest;

TEST_F(SizingReportTest, WritesTheSizesOfTheHouseAndBasementSystems) {
    // From kNumbers: the fan is the first number, heating the tenth times 1000 (48.2 gives 48200),
    // cooling the eighth times 1000 (36.5 gives 36500). The last line is cooling times the ninth
    // number, 36500 * 0.75 = 27375.
    const std::string house = "##set1 Fan_Size         1200\r\n"
                              "##set1 Heat_Cap        48200\r\n"
                              "##set1 Cool_Cap        36500\r\n"
                              "##set1 Cool_SH_Cap     27375\r\n";
    const std::string basement = "##set1 Bsmt_Fan            1\r\n"
                                 "##set1 Bsmt_Heat_Cap        10000\r\n"
                                 "##set1 Bsmt_Cool_Cap         8000\r\n"
                                 "##set1 Bsmt_SH_Cap      4000\r\n";
    // The same positions give the basement values: fan 1, heating 10 * 1000, cooling 8 * 1000 and
    // 8000 * 0.5 = 4000. The block is used only with foundation type 0, and it may stand before or
    // after the SYS block.
    const std::string bsys = "BSYS:1 0 0 0 0 0 0 8 0.5 10 0 0";
    const struct {
        std::string report;
        int result;
        std::string include; // empty: no file
    } cases[] = {
        {SizingReport("Fdn_Type 1", {"SYS:" + kNumbers}), 0, house},
        {SizingReport("##set1 Fdn_Type  2", {bsys, "SYS:" + kNumbers}), 0, house},
        {SizingReport("Fdn_Type 0", {"SYS:" + kNumbers, bsys}), 0, house + basement},
        // Faults: no basement system, no foundation type, too few numbers, no header.
        {SizingReport("Fdn_Type 0", {"SYS:" + kNumbers}), 1, ""},
        {SizingReport("Foundation 1", {"SYS:" + kNumbers}), 1, ""},
        {SizingReport("Fdn_Type 1", {"SYS:1 2 3 4 5 6 7 8 9 10 11"}), 1, ""},
        {SizingReport("Fdn_Type 1", {"BSYS:" + kNumbers}), 1, ""},
        {SizingReport("Fdn_Type 7", {"SYS:" + kNumbers}), 1, ""},
    };
    for (const auto& c : cases) {
        // The planted file makes both outcomes visible: a good report must replace its text, and a
        // faulty one must remove the file so that no later step can include old sizes.
        WriteDoe2("sizing.inc", "stale");
        CCalcResults calc(0);
        const auto report = WriteDoe2("inputsize.out", c.report);
        EXPECT_EQ(calc.ReadSizingResults(report), c.result) << c.report;
        if (c.result == 0) {
            EXPECT_EQ(ReadDoe2("sizing.inc"), c.include);
        } else {
            EXPECT_FALSE(std::filesystem::exists(Doe2("sizing.inc")));
            EXPECT_NE(calc.errorText.find("inputsize.out"), std::string::npos) << c.report;
        }
    }
    // A sizing pass stopped by input errors shows those errors.
    CCalcResults calc(0);
    // The error marker outranks the missing design block: the error text is exactly the line after
    // the marker, without the report's name.
    const auto stopped = WriteDoe2("inputsize.out", "Fdn_Type 1\r\n*ERROR****\r\nbad window\r\n");
    EXPECT_EQ(calc.ReadSizingResults(stopped), 1);
    EXPECT_EQ(calc.errorText, "bad window\r\n");
    EXPECT_EQ(calc.ReadSizingResults(Doe2("missing.out")), 1);
    EXPECT_FALSE(calc.errorText.empty());
}

using LoadsReportTest = EngineTest;

TEST_F(LoadsReportTest, WritesTheResultFileForEachSystem) {
    // Builds the four lines of one orientation in the order the file has them. The numbers are
    // passed as finished text because their layout is part of the check: twelve characters wide,
    // with five decimals, but seven for peak cooling.
    const auto house = [](const char* name, const std::string& heat, const std::string& cool,
                          const std::string& peakHeat, const std::string& peakCool,
                          const std::string& units = "MBTU KWH KBTU KW") {
        std::vector<std::string> unit(4);
        size_t at = 0;
        for (auto& u : unit) {
            // The last token has no space after it, so end is npos and substr runs to the end of
            // the text. Adding 1 then wraps at to 0, which does no harm because the loop is over;
            // units must therefore hold four tokens.
            const size_t end = units.find(' ', at);
            u = units.substr(at, end - at);
            at = end + 1;
        }
        return heat + " " + name + " Heat " + unit[0] + "\r\n" + cool + " " + name + " Cool " +
               unit[1] + "\r\n" + peakHeat + " " + name + " Peak Heat " + unit[2] + "\r\n" +
               peakCool + " " + name + " Peak Cool " + unit[3] + "\r\n";
    };
    // With scale 1 these are the second and fifth numbers of the TOTAL line and, on the MAX line,
    // 22.5 and 44.125. The blocks that follow in a report have scale 2, 3 and so on, so BSYS as
    // the second system gives a basement sum of three times these values: 1500.5 + 3001 = 4501.5.
    const std::string houseLines =
        house("House", "  1500.50000", "  3000.75000", "    22.50000", "  44.1250000");
    const struct {
        const char* what;
        std::string report;
        short mode;
        const char* hvac;
        std::string readout;
    } cases[] = {
        {"whole house only", LoadsReport("1", {"SYS", "NSYS", "ESYS"}), 0, "0", houseLines},
        {"bare line feeds", LoadsReport("2", {"SYS"}, "\n"), 0, "0", houseLines},
        // Heat pump and resistance systems use the fourth numbers and tokens 7 and 8.
        {"other hvac", LoadsReport("1", {"SYS"}), 0, "2",
         house("House", "  2500.25000", "  3000.75000", "    33.25000", "  44.1250000",
               "KWH KWH KW KW")},
        // Basement: each value, the peaks too, is the sum of both systems.
        {"basement", LoadsReport("0", {"SYS", "BSYS"}), 0, "0",
         house("House", "  4501.50000", "  9002.25000", "    67.50000", " 132.3750000")},
        {"by orientation", LoadsReport("1", {"SYS", "NSYS", "ESYS", "SSYS", "WSYS", "HSYS"}), 1,
         "0",
         houseLines +
             house("North", "  3001.00000", "  6001.50000", "    45.00000", "  88.2500000") +
             house("East", "  4501.50000", "  9002.25000", "    67.50000", " 132.3750000") +
             house("South", "  6002.00000", " 12003.00000", "    90.00000", " 176.5000000") +
             house("West", "  7502.50000", " 15003.75000", "   112.50000", " 220.6250000") +
             house("Horiz", "  9003.00000", " 18004.50000", "   135.00000", " 264.7500000")},
    };
    // The mode decides which systems are written, not what the report contains: the first case
    // holds NSYS and ESYS blocks too, yet mode 0 writes the house lines alone.
    for (const auto& c : cases) {
        CCalcResults calc(c.mode);
        calc.hvacType = c.hvac;
        EXPECT_EQ(calc.ExtractLoads(WriteDoe2("output", c.report)), 0) << c.what;
        EXPECT_EQ(ReadDoe2("readout.dat"), c.readout) << c.what;
    }
}

// Units are found by counting tokens, not by column, so longer words may shift the line. With
// hvacType "0" heating takes token 3, its peak token 4 and cooling token 9. The parentheses are
// dropped, and so is the part from the slash on: "(KILOBTU/HOUR)" becomes KILOBTU.
TEST_F(LoadsReportTest, UnitTokensOfAnyLengthAreRead) {
    std::vector<std::string> lines = {"Fdn_Type 1"};
    const auto block = LoadsBlock(
        "SYS", 1, "      MONTH  X (MEGABTU) (KILOBTU/HOUR) D H (KWH) (KW) (KILOWATTHOURS) (KW)");
    lines.insert(lines.end(), block.begin(), block.end());
    CCalcResults calc(0);
    calc.hvacType = "0";
    ASSERT_EQ(calc.ExtractLoads(WriteDoe2("output", JoinLines(lines))), 0) << calc.errorText;
    const std::string readout = ReadDoe2("readout.dat");
    EXPECT_NE(readout.find("House Heat MEGABTU\r\n"), std::string::npos);
    EXPECT_NE(readout.find("House Cool KILOWATTHOURS\r\n"), std::string::npos);
    EXPECT_NE(readout.find("House Peak Heat KILOBTU\r\n"), std::string::npos);
}

TEST_F(LoadsReportTest, AnIncompleteReportFailsWithoutAResultFile) {
    // Only the word MONTH is changed; the unit tokens keep their places, so it is the missing
    // keyword that fails the read.
    auto noMonth =
        LoadsBlock("SYS", 1, "      UNITS  X (MBTU) (KBTU/HR) D H (KWH) (KW) (KWH) (KW)");
    noMonth.insert(noMonth.begin(), "Fdn_Type 1");
    auto noTotal = LoadsBlock("SYS", 1);
    // This must come before the insert below, which moves the totals from index 39 to 40.
    noTotal[39] = "SUM 1 2 3 4 5";
    noTotal.insert(noTotal.begin(), "Fdn_Type 1");
    const struct {
        const char* what;
        std::string report;
        short mode;
        const char* reason;
    } cases[] = {
        {"no WSYS", LoadsReport("1", {"SYS", "NSYS", "ESYS", "SSYS", "HSYS"}), 1, "WSYS"},
        {"basement without BSYS", LoadsReport("0", {"SYS"}), 0, "BSYS"},
        {"no foundation type", JoinLines(LoadsBlock("SYS", 1)), 0, "foundation"},
        {"units line without MONTH", JoinLines(noMonth), 0, "units"},
        {"no TOTAL line", JoinLines(noTotal), 0, "TOTAL"},
    };
    // A result file of an earlier run, complete for either mode: a failed extraction must not
    // leave it for the reader.
    std::string stale;
    for (const char* label : readoutLabels)
        stale += "7 " + std::string(label) + " KWH\r\n";
    // Checks the file and also its reader: with readout.dat gone, ReadResults fails and the first
    // slot stays empty instead of showing the old 7.
    const auto expectNothingToRead = [&](CCalcResults& calc) {
        EXPECT_FALSE(std::filesystem::exists(Doe2("readout.dat")));
        EXPECT_FALSE(calc.ReadResults());
        EXPECT_EQ(calc.resultValue[0], "");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Planted anew for each case, since the extraction before has removed it.
        WriteDoe2("readout.dat", stale);
        CCalcResults calc(c.mode);
        calc.hvacType = "0";
        EXPECT_EQ(calc.ExtractLoads(WriteDoe2("output", c.report)), 1);
        EXPECT_NE(calc.errorText.find(c.reason), std::string::npos) << calc.errorText;
        expectNothingToRead(calc);
    }
    // The old results must go even when the report itself does not exist.
    WriteDoe2("readout.dat", stale);
    CCalcResults calc(0);
    EXPECT_EQ(calc.ExtractLoads(Doe2("missing")), 1);
    expectNothingToRead(calc);
}

using ErrorScanTest = EngineTest;

TEST_F(ErrorScanTest, CollectsTheMessagesOfTheErrorMarkers) {
    // Each message is the one line after a marker, so "ok" and "end" are not collected. The second
    // marker and its message end in bare line feeds, but the collected text ends each message with
    // "\r\n".
    const std::string twoMarkers =
        "line\r\n **ERROR**** in BDL\r\nFirst message\r\nok\r\n*ERROR****\nSecond message\nend\n";
    const struct {
        const char* what;
        std::string report;
        bool entireFile;
        int result;
        std::string errorText; // "*" stands for the whole report
    } cases[] = {
        {"clean", "all went well\r\n", false, 0, ""},
        {"clean, whole file asked", "all went well\r\n", true, 0, ""},
        {"two markers", twoMarkers, false, 1, "First message\r\nSecond message\r\n"},
        {"whole file", twoMarkers, true, 1, "*"},
        {"marker on the last line", "x\r\n*ERROR****", false, 1, "?"},
        {"short marker only", "x ERROR *** y\r\n", false, 1, "?"},
        {"short marker, whole file", "x ERROR *** y\r\n", true, 1, "*"},
    };
    for (const auto& c : cases) {
        // The setting changes only what is shown for a report with an error. A report without a
        // marker gives result 0 and an empty text either way.
        theSettings.showEntireBDLFile = c.entireFile;
        WriteDoe2("inputfin.out", c.report);
        CCalcResults calc(0);
        // Old text shows that a scan without findings clears the message of an earlier one.
        calc.errorText = "old";
        EXPECT_EQ(calc.CheckSimulationErrors(), c.result) << c.what;
        // "?" stands for a message that names inputfin.out. It is expected when there is no
        // message line to quote: the marker is on the last line, or only the short marker occurs.
        if (c.errorText == std::string("*"))
            EXPECT_EQ(calc.errorText, c.report) << c.what;
        else if (c.errorText == std::string("?"))
            EXPECT_NE(calc.errorText.find("inputfin.out"), std::string::npos) << c.what;
        else
            EXPECT_EQ(calc.errorText, c.errorText) << c.what;
    }
    // The whole-file setting is still on from the last case; a report that cannot be read counts
    // as an error, not as a run without messages.
    std::filesystem::remove(Doe2("inputfin.out"));
    CCalcResults calc(0);
    EXPECT_EQ(calc.CheckSimulationErrors(), 1);
    EXPECT_NE(calc.errorText.find("inputfin.out"), std::string::npos);
}

using ResultFileTest = EngineTest;

// A slot is four times the orientation plus the quantity (heat, cool, peak heat, peak cool): East
// Heat is 4 * 2 + 0 = 8 and South Peak Cool 4 * 3 + 3 = 15. Labels of orientations are stored in
// mode 0 too, though that mode does not require them.
TEST_F(ResultFileTest, FillsTheSlotsWithNormalisedUnits) {
    const struct {
        std::string line;
        int slot;
        const char* value;
        const char* unit;
    } cases[] = {
        // A result is single precision, with the shortest text of its single.
        {"  1234.56789 House Heat MBTU", 0, "1234.5679", "MBtu"},
        {"1 House Cool KWH", 1, "1", "kWh"},
        {"46.98200 East Heat KWH", 8, "46.982", "kWh"},
        {"2 House Peak Heat kBtu", 2, "2", "kBtu/h"},
        {"3 House Peak Cool KW", 3, "3", "kW"},
        {"4 North Peak Heat KBTU", 6, "4", "kBtu"},
        {"5 East Cool kW", 9, "5", "kWh"},
        {"6 South Peak Cool kWh", 15, "6", "kW"},
        {"7 Horiz Peak Cool", 23, "7", ""},
    };
    // House Heat occurs twice in the file, and the later line wins: slot 0 must end as 1234.5679,
    // not 0.
    std::string file = "0 House Heat old\r\n";
    for (const auto& c : cases)
        file += c.line + "\r\n";
    // A line without a known label is passed over and does not fail the read.
    WriteDoe2("readout.dat", file + "junk line\r\n");
    CCalcResults calc(0);
    ASSERT_TRUE(calc.ReadResults()) << calc.errorText;
    for (const auto& c : cases) {
        EXPECT_EQ(calc.resultValue[c.slot], c.value) << c.line;
        EXPECT_EQ(calc.resultUnits[c.slot], c.unit) << c.line;
    }
    // Slot 4, North Heat, has no line in the file and stays empty.
    EXPECT_EQ(calc.resultValue[4], "");
}

// All the text before the label has to be one finite number, so "1 2" and an empty value fail as
// well as "nan". The bad value is on the second line, after a good one, to check the line number
// in the message.
TEST_F(ResultFileTest, AValueThatIsNotANumberFailsWithTheFileAndLine) {
    for (const char* value : {"abc", "12abc", "1 2", "nan", "inf", ""}) {
        SCOPED_TRACE(value);
        WriteDoe2("readout.dat", std::string("1 House Cool KWH\r\n") + value +
                                     " House Heat MBTU\r\n3 House Peak Heat KBTU\r\n"
                                     "4 House Peak Cool KW\r\n");
        CCalcResults calc(0);
        calc.resultValue.fill("old");
        EXPECT_FALSE(calc.ReadResults());
        EXPECT_NE(calc.errorText.find(Doe2("readout.dat").string() + " line 2:"), std::string::npos)
            << calc.errorText;
        // Slot 0 is the one the bad line would have filled.
        EXPECT_EQ(calc.resultValue[0], "old");
    }
}

TEST_F(ResultFileTest, AFileThatDoesNotFillTheRunsSlotsChangesNothing) {
    const std::string houseLines =
        "1 House Heat MBTU\r\n2 House Cool KWH\r\n3 House Peak Heat KBTU\r\n4 House Peak Cool KW\n";
    WriteDoe2("readout.dat", houseLines);
    // Mode 0 is content with the four house results; slots the file does not mention, such as 4,
    // keep their text.
    CCalcResults whole(0);
    whole.resultValue.fill("old");
    ASSERT_TRUE(whole.ReadResults());
    EXPECT_EQ(whole.resultValue[3], "4");
    EXPECT_EQ(whole.resultUnits[3], "kW");
    EXPECT_EQ(whole.resultValue[4], "old");

    // The same file is too short by orientation. The message names North Heat, the first slot
    // without a line, and even the four house values that were present are not stored, so results
    // of two runs cannot mix.
    CCalcResults byOrientation(1);
    byOrientation.resultValue.fill("old");
    EXPECT_FALSE(byOrientation.ReadResults());
    EXPECT_NE(byOrientation.errorText.find("North Heat"), std::string::npos);
    EXPECT_TRUE(std::all_of(byOrientation.resultValue.begin(), byOrientation.resultValue.end(),
                            [](const std::string& v) { return v == "old"; }));

    // One house result of four is not enough for mode 0 either, and a missing file fails the same
    // way.
    WriteDoe2("readout.dat", "1 House Heat MBTU\r\n");
    EXPECT_FALSE(whole.ReadResults());
    std::filesystem::remove(Doe2("readout.dat"));
    EXPECT_FALSE(whole.ReadResults());
    EXPECT_EQ(whole.resultValue[0], "1");
}
