/*
 * Sends the Report command through the frame's router and follows it to the display. On the way it
 * asks about unsaved edits and refuses results that are not current; otherwise the stored house is
 * written to a file and shown. Scripted answers must be queued before the command is sent, because
 * the dialogs open and close within that call.
 */
#include "house_form_fixture.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"

#include <QDialog>
#include <QTextEdit>
#include <algorithm>
#include <string>

namespace {

struct ReportCommandTest : HouseFormFixture {
    std::filesystem::path reportFile = work / "doe2" / "domvikReport.tmp";

    // House 1 with stored whole-house results, and the form holding results of its own.
    ReportCommandTest() {
        // Orientation 1 is the whole house; types 1 to 4 get 10, 20, 30 and 40 kWh.
        for (int type = 1; type <= 4; ++type)
            theApp.sharedDb.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, "
                                    "Results_Type, Results_Units, Results) VALUES (1, 1, " +
                                    std::to_string(type) + ", 'kWh', " + std::to_string(10 * type) +
                                    ")");
        // The stored rows alone are not enough: the form must also hold results marked as current,
        // or the command is refused.
        inside.calcResults = std::make_unique<CCalcResults>(0);
        inside.calcResults->resultsCurrent = true;
    }
    bool Report() { return frame->Router().Route(ID_REPORT); }
};

TEST_F(ReportCommandTest, ShowsTheStoredHouse) {
    std::string shown;
    // Capturing by reference is fine because the answer runs inside Report(), while the local
    // string still exists. The text is taken before reject ends the dialog.
    answers.Dialog([&](QDialog& dialog) {
        shown = dialog.findChild<QTextEdit*>()->toPlainText().toStdString();
        dialog.reject();
    });
    EXPECT_TRUE(Report());
    EXPECT_EQ(answers.dialogTitles.at(0), "Report " + reportFile.string());
    EXPECT_NE(shown.find("Name:              Chicago Ranch\n"), std::string::npos) << shown;
}

// The report prices the stored house as its result pages do: with the house's own rates, also
// where the rate edit shows them rounded, and a total priced whole rather than summed from
// rounded costs.
TEST_F(ReportCommandTest, TheReportsCostsAreThoseOfTheResultPages) {
    // Clears the constructor's four rows, which would otherwise stand beside the new ones for the
    // same slots.
    Execute("DELETE FROM DOMVIK_Results");
    // Electric heating and cooling: 100 kWh each for the house, a little for every window.
    for (int slot = 0; slot < kResultSlotCount; ++slot)
        Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                "Results_Units, Results) VALUES (1, " +
                std::to_string(slot / 4 + 1) + ", " + std::to_string(slot % 4 + 1) + ", 'kWh', " +
                (slot < 4 ? "100" : "0.0686") + ")");
    Execute("UPDATE DOMVIK_House SET ElecCostID = -1, ElectCost = 0.0875 WHERE ID = 1");
    // The form has to load the house again to see the rows changed behind its back.
    Restart();
    ASSERT_EQ(Edit(IDC_ELECTRIC_COST), "0.087");
    std::string shown;
    answers.Dialog([&](QDialog& dialog) {
        shown = dialog.findChild<QTextEdit*>()->toPlainText().toStdString();
        dialog.reject();
    });
    ASSERT_TRUE(Report());
    const CWholeHousePage& house = inside.wholeHousePage;
    // 100 kWh at the stored 0.0875 cost 8.75; at the 0.087 shown in the edit they would cost 8.70.
    EXPECT_EQ(house.coolingCost, "8.75");
    // Right-aligns a text: "8.75" in width 7 gets three blanks. The maximum with 0 keeps a longer
    // text from turning into a huge unsigned count.
    const auto field = [](const std::string& text, int width) {
        return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))),
                           ' ') +
               text;
    };
    EXPECT_NE(shown.find("Cost                       $" + field(house.heatingCost, 7) +
                         "          $" + field(house.coolingCost, 7) + "          $" +
                         field(house.totalCost, 7) + "\n"),
              std::string::npos)
        << shown;
    const auto& total = inside.energyCostPage.values.at(4);
    // Heating and cooling are 0.0686 kWh each, or 0.0060 in cost, which rounds to 0.01. Adding the
    // rounded costs would give 0.02, but the whole, 0.0120, rounds to 0.01.
    EXPECT_EQ(total[0], "0.01");
    std::string row = "Total    ($)                    ";
    for (size_t o = 0; o < total.size(); ++o)
        row += (o ? "    " : "") + field(total[o], 6);
    EXPECT_NE(shown.find(row + "\n"), std::string::npos) << shown;
}

TEST_F(ReportCommandTest, ResultsThatAreNotCurrentAreNotReported) {
    for (bool withObject : {false, true}) {
        SCOPED_TRACE(withObject);
        // First no results object at all, then one whose current flag was never set. Both get the
        // same message, and the command still counts as handled.
        inside.calcResults.reset(withObject ? new CCalcResults(1) : nullptr);
        answers.Message(IDOK);
        EXPECT_TRUE(Report());
        EXPECT_EQ(answers.messages.back().text,
                  "Results are not current.  Recalculate before creating report.");
        EXPECT_FALSE(std::filesystem::exists(reportFile));
    }
}

TEST_F(ReportCommandTest, UnsavedEditsAreSavedFirstOrNothingIsWritten) {
    form.recordModified = true;
    // No and Cancel have the same outcome here: no report, and the edits stay unsaved.
    for (int answer : {IDNO, IDCANCEL}) {
        answers.Message(answer);
        Report();
        EXPECT_EQ(answers.messages.back().text,
                  "You must save your changes to view a report. Do you want to save changes?");
        EXPECT_EQ(answers.messages.back().buttons, MsgButtons::YesNoCancel);
        EXPECT_FALSE(std::filesystem::exists(reportFile));
        EXPECT_TRUE(form.recordModified);
    }
}

TEST_F(ReportCommandTest, YesSavesTheEditsThenReportsThem) {
    // The constructor gave the form's results only their current flag, so the four values and
    // units are filled in before the save.
    inside.resultsPageMode = 0;
    for (size_t i = 0; i < 4; ++i) {
        inside.calcResults->resultValue[i] = std::to_string(20 * (i + 1));
        inside.calcResults->resultUnits[i] = "kWh";
    }
    SetText(IDC_HOUSE_NAME, "Renamed Ranch");
    ASSERT_TRUE(form.recordModified);
    std::string shown;
    // The question comes first and the display second, in the order they are queued.
    answers.Message(IDYES).Dialog([&](QDialog& dialog) {
        shown = dialog.findChild<QTextEdit*>()->toPlainText().toStdString();
        dialog.reject();
    });
    Report();
    EXPECT_FALSE(form.recordModified);
    // The report is read from the stored house, so the new name proves that the save came first.
    EXPECT_NE(shown.find("Name:              Renamed Ranch\n"), std::string::npos) << shown;
    EXPECT_EQ(answers.dialogTitles.size(), 1u);
}

TEST_F(ReportCommandTest, YesWhoseSaveIsRefusedReportsNothing) {
    SetText(windowRows[1].area, "many");
    // Set by hand, because text put into a window edit by code does not count as typing.
    form.recordModified = true;
    // Yes to the question about saving, then OK to the message about the invalid number.
    answers.Message(IDYES).Message(IDOK);
    Report();
    EXPECT_EQ(answers.messages.back().text, "Please enter a number.");
    EXPECT_TRUE(answers.dialogTitles.empty());
    EXPECT_FALSE(std::filesystem::exists(reportFile));
    // After a refused save the edits still count as unsaved, so nothing the user typed is given
    // up.
    EXPECT_TRUE(form.recordModified);
}

} // namespace
