/*
 * Checks the report text at two levels. HouseReportTest runs the layout alone and compares the
 * file's text with golden files or single rows; WriteReportTest goes through
 * CrsHouse::WriteReport, with scripted answers standing in for the user at the message box and the
 * display. Results are read from the shared database, so a test stores its rows before asking for
 * a report. Tests change the global settings and unit system freely, because the fixture's
 * destructor puts back the values saved before its constructor ran.
 */
#include "database/rs_house.h"
#include "engine/calc_results.h"
#include "house/report_file.h"
#include "house/rtf_display.h"
#include "house_report_fixture.h"

#include <QAbstractButton>
#include <QTextEdit>
#include <fstream>
#include <sstream>

namespace {

// Splits at newlines and keeps the blanks at a row's end, which the column checks rely on. A final
// newline adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compares whole lines, so trailing blanks count and a longer row that merely contains the text
// does not match.
bool HasLine(const std::string& text, const std::string& line) {
    const auto lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class HouseReportTest : public HouseReportFixture {
protected:
    // The report of a house as the Report command writes it, through the layout alone.
    std::string Report(int houseId, bool wrap) {
        CrsHouse house;
        house.Open();
        // EXPECT rather than ASSERT, because ASSERT can only return from a function without a
        // result.
        EXPECT_TRUE(house.FindID(houseId));
        CCalcResults results(1);
        bool current = false;
        const int rows = CrsHouse::LoadResults(std::to_string(houseId), &results, &current);
        CReportFile file;
        EXPECT_TRUE(file.Open(ReportPath().string()));
        // Four rows are a whole-house run; any other count is laid out by orientation, including
        // the 20 rows of an incomplete run. The current flag is not consulted here, so the refusal
        // of stale results is tested through WriteReport.
        HouseReport(file, house, results, rows != 4, wrap);
        // Closed before it is read back, so that the whole text is in the file.
        EXPECT_TRUE(file.Close());
        return TempWorkplace::ReadFile(ReportPath());
    }

    // Compares with a golden file; a differing text is left beside the build for a look.
    static void ExpectGolden(const std::string& name, const std::string& text) {
        const std::filesystem::path golden =
            std::filesystem::path(DOMVIK_SOURCE_DIR) / "tests/house/golden" / name;
        // A missing golden file counts as empty text: the comparison fails, and the written report
        // is still left for inspection.
        const std::string expected =
            std::filesystem::exists(golden) ? TempWorkplace::ReadFile(golden) : std::string();
        if (expected == text)
            return;
        const auto actual = std::filesystem::path(DOMVIK_BINARY_DIR) / ("actual-" + name);
        // Binary mode keeps the newlines as they are. The temporary stream is closed at the end of
        // the statement, before the failure names the file.
        std::ofstream(actual, std::ios::binary) << text;
        // A non-fatal failure, so the remaining golden files of the same test are still compared.
        ADD_FAILURE() << name << " differs; the report written is in " << actual;
    }
};

TEST_F(HouseReportTest, GoldenReports) {
    // 24 rows are six groups of four: the whole house, then North, East, South, West and Skylight.
    StoreResults(kHouse, 24);
    ExpectGolden("by_orientation_ip_wrap.txt", Report(kHouse, true));

    // The same house calculated as a whole, in SI, site energy, without wrapping.
    Execute("DELETE FROM DOMVIK_Results");
    // Only with the earlier 24 rows gone does the house have just the four that Report takes for a
    // whole-house run.
    StoreResults(kHouse, 4);
    unitSystem = 1;
    // Stays off for the third report as well; only the unit system is set back there.
    theSettings.showSourceEnergy = false;
    ExpectGolden("whole_house_si.txt", Report(kHouse, false));

    // A plain template and the window data file of the window program's model.
    Execute("UPDATE DOMVIK_House SET Status = 0, Template = '/data/my template.d2' WHERE ID = 900");
    unitSystem = 0;
    theSettings.useGTCModel = true;
    theSettings.windowDataPath = "/data/vestra/windows.dat";
    ExpectGolden("template_note_gtc.txt", Report(kHouse, false));
}

TEST_F(HouseReportTest, AWholeHouseRunHasNoWindowTables) {
    StoreResults(kHouse, 4);
    const std::string text = Report(kHouse, true);
    // 45.5 MBtu are 455 therms, at 1.25 $568.75; 2345.6 kWh at 0.15 are $351.84; together $920.59.
    // The heading straight after the total shows that no window table stands between them.
    EXPECT_NE(text.find("$ 920.59\n\nUtility Costs\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Window Annual Energy Results"), std::string::npos);
    EXPECT_EQ(text.find("Window Peak Energy Results"), std::string::npos);
}

TEST_F(HouseReportTest, LongNamesAndSourcesAreCutOrContinued) {
    StoreResults(kHouse, 24);
    const std::string cut = Report(kHouse, false);
    // Without wrapping, the name column keeps the first 16 characters of ID and name, while the
    // source column keeps the last 18 of its 30. The solar gain text fills its own 18 characters,
    // so the source follows it without a space. The area is 5.0 times 10.764, or 53.8 ft2.
    EXPECT_TRUE(HasLine(cut, "North    900 Triple Low-E   53.8      0.194      0.30      0.10     "
                             " Interior Blinds orheet 2020 / row 31"))
        << cut;
    EXPECT_EQ(cut.find(" Krypton, Fibreg"), std::string::npos);

    const std::string wrapped = Report(kHouse, true);
    // The blanks under the four number columns (44 characters) and the solar gain column (18),
    // neither of which is continued.
    const std::string blank62(62, ' ');
    EXPECT_TRUE(HasLine(wrapped, "North    900 Triple Low-E   53.8      0.194      0.30      0.10 "
                                 "     Interior Blinds orMaker test sheet 2"))
        << wrapped;
    // The 40 characters of ID and name go on in pieces of 16, 16 and 8, and the source in pieces
    // of 18 and 12, each padded to its column. The third row therefore has a blank source: 9 + 16
    // + 62 + 18 = 105 characters.
    EXPECT_TRUE(HasLine(wrapped, "          Krypton, Fibreg" + blank62 + "020 / row 31      "));
    EXPECT_TRUE(HasLine(wrapped, "         lass Frm        " + blank62 + std::string(18, ' ')));
}

TEST_F(HouseReportTest, WindowGroupTexts) {
    StoreResults(kHouse, 24);
    const std::string text = Report(kHouse, true);
    // Percent signs in data are text like any other.
    EXPECT_NE(text.find("East     901 Tint 5%s %d%   43.1"), std::string::npos) << text;
    // "901 Tint 5%s %d%%" has 17 characters, one more than the column holds, so the last percent
    // sign gets a row of its own, padded to the full 105.
    EXPECT_TRUE(HasLine(text, "         %" + std::string(95, ' ')));
    // A user-defined group has no window type and no source.
    EXPECT_TRUE(HasLine(text, "West     User defined       37.7      0.440      0.60      0.16 "
                              "     Exterior Shades or                  "))
        << text;
}

TEST_F(HouseReportTest, MissingResultsPrintAsZeroAndAddNothingToTheTotal) {
    // A run by orientation whose Skylight rows are missing: its accessors say "N/A".
    StoreResults(kHouse, 20);
    // Twenty rows fill five of the six groups, and being more than four they still select the
    // layout by orientation.
    const std::string text = Report(kHouse, false);
    const auto lines = Lines(text);
    // rfind from position 0 tests whether the line starts with the label.
    const auto total = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Total    ($)", 0) == 0;
    });
    ASSERT_NE(total, lines.end()) << text;
    // Skylight is the last column: four blanks of separation and a number six wide, hence ten
    // characters.
    EXPECT_EQ(total->substr(total->size() - 10), "      0.00");
    const auto cooling = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Cooling  ($)", 0) == 0;
    });
    ASSERT_NE(cooling, lines.end());
    EXPECT_EQ(cooling->substr(cooling->size() - 10), "      0.00");
}

TEST_F(HouseReportTest, RowsThatAreGoneShowUnknown) {
    StoreResults(kHouse, 24);
    // IDs that match no row of their lookup tables; each text taken from such a row must fall back
    // on its own.
    Execute("UPDATE DOMVIK_House SET LocationID = 77, HouseTypeID = 77, FoundationType = 77, "
            "HVACSystemType = 77, EnvelopePackage = 77 WHERE ID = 900");
    Execute("UPDATE DOMVIK_WindowList SET WindowID = 777, SolarGainControl = 77 "
            "WHERE HouseID = 900 AND iWindow = 0");
    // A row outside the five groups is left out.
    Execute("INSERT INTO DOMVIK_WindowList (HouseID, iWindow, WindowID, Orientation, Area, "
            "Ufactor, SHGC, Infiltration, SolarGainControl) VALUES "
            "(900, 7, 21, 'Upward', 9.0, 1.0, 0.5, 0.5, 1)");
    const std::string text = Report(kHouse, true);
    for (const char* line : {"Location:          Unknown", "House Type :       Unknown",
                             "Foundation Type :  Unknown", "HVAC System Type:  Unknown",
                             "Location Name:      Unknown", "Weather File Name:  Unknown",
                             "Package Name:       Unknown", "Sizing Calc Window: 0 Unknown",
                             "Ceiling:            Unknown", "Floor:              Unknown"})
        EXPECT_TRUE(HasLine(text, line)) << line << "\n" << text;
    // The group's numbers are stored with the group itself, so they still print when the window
    // type cannot be found.
    EXPECT_NE(text.find("North    777 Unknown        53.8      0.194      0.30      0.10      "
                        "Unknown                             \n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Upward"), std::string::npos);
}

// ---- The report written and shown ---------------------------------------------------------

class WriteReportTest : public HouseReportFixture {
protected:
    void WriteReport(bool wrap) {
        CrsHouse house;
        house.Open();
        // ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(house.FindID(kHouse));
        house.WriteReport(wrap);
    }
    // The display's turn: records what it shows, then ends it as the action does.
    std::function<void(QDialog&)> Shown(const std::function<void(CRTFDisplay&)>& action) {
        // The action is captured by copy because the returned function runs later, when the dialog
        // opens.
        return [this, action](QDialog& dialog) {
            // A cast to a reference throws if some other dialog turns up.
            auto& display = dynamic_cast<CRTFDisplay&>(dialog);
            shown.push_back(display.RichText()->toPlainText().toStdString());
            action(display);
        };
    }
    static void ClickWrap(CRTFDisplay& display) { display.Control<QAbstractButton>(1222)->click(); }
    static void Close(CRTFDisplay& display) { display.Control<QAbstractButton>(1)->click(); }

    std::vector<std::string> shown;
};

TEST_F(WriteReportTest, WrapColumnsWritesAndShowsTheReportAgainUntilItStays) {
    StoreResults(kHouse, 24);
    // Answers are used in this order: each click on the wrap button ends the display and starts
    // another pass with wrapping reversed, so the passes are wrapped, cut and wrapped again.
    answers.Dialog(Shown(ClickWrap)).Dialog(Shown(ClickWrap)).Dialog(Shown(Close));
    WriteReport(true);

    const std::string path = ReportPath().string();
    ASSERT_EQ(answers.dialogTitles, std::vector<std::string>(3, "Report " + path));
    ASSERT_EQ(shown.size(), 3u);
    // The second row of the long window name, which exists only in a wrapped report.
    const std::string continuation = "          Krypton, Fibreg";
    EXPECT_NE(shown[0].find(continuation), std::string::npos);
    EXPECT_EQ(shown[1].find(continuation), std::string::npos);
    EXPECT_NE(shown[2].find(continuation), std::string::npos);
    for (const std::string& text : shown)
        EXPECT_NE(text.find("Window Peak Energy Results"), std::string::npos);
    // The file holds the last pass and stays.
    EXPECT_EQ(TempWorkplace::ReadFile(path), shown[2]);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(WriteReportTest, EscapeEndsWithoutAnotherPass) {
    StoreResults(kHouse, 4);
    // The box is changed without a click and the dialog then rejected: a different wrap state
    // alone must not start another pass.
    answers.Dialog(Shown([](CRTFDisplay& display) {
        display.Control<QAbstractButton>(1222)->setChecked(false);
        display.reject();
    }));
    WriteReport(true);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(WriteReportTest, NoStoredResultsWriteNothing) {
    // No rows at all and four rows of zeros count alike as having no results.
    for (int rows : {0, 4}) {
        SCOPED_TRACE(rows);
        Execute("DELETE FROM DOMVIK_Results");
        if (rows)
            Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                    "Results_Units, Results) VALUES (900, 1, 1, 'MBtu', 0), (900, 1, 2, 'kWh', 0),"
                    " (900, 1, 3, 'kBtu', 0), (900, 1, 4, 'kW', 0)");
        answers.Message(IDOK);
        WriteReport(true);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text,
                  "Results are not current.  Recalculate before creating report.");
        EXPECT_FALSE(std::filesystem::exists(ReportPath()));
        // Emptied so that the next round again expects exactly one message.
        answers.messages.clear();
    }
}

TEST_F(WriteReportTest, AReportFileThatCannotBeWrittenIsNamedAndNothingIsShown) {
    StoreResults(kHouse, 24);
    // Something in the report file's place that cannot be written as a file.
    std::filesystem::create_directory(ReportPath());
    // Opening a directory for writing fails, and the system's own error text ends the message.
    answers.Message(IDOK);
    WriteReport(true);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              "The report could not be written to " + ReportPath().string() + ": Is a directory");
    EXPECT_TRUE(answers.dialogTitles.empty());
}

} // namespace
