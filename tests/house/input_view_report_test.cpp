#include "house_form_fixture.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"

#include <QDialog>
#include <QTextEdit>

namespace {

struct ReportCommandTest : HouseFormFixture {
    std::filesystem::path reportFile = work / "doe2" / "domvikReport.tmp";

    // House 1 with stored whole-house results, and the form holding results of its own.
    ReportCommandTest() {
        for (int type = 1; type <= 4; ++type)
            theApp.sharedDb.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, "
                                    "Results_Type, Results_Units, Results) VALUES (1, 1, " +
                                    std::to_string(type) + ", 'kWh', " + std::to_string(10 * type) +
                                    ")");
        inside.calcResults = std::make_unique<CCalcResults>(0);
        inside.calcResults->resultsCurrent = true;
    }
    bool Report() { return frame->Router().Route(ID_REPORT); }
};

TEST_F(ReportCommandTest, ShowsTheStoredHouse) {
    std::string shown;
    answers.Dialog([&](QDialog& dialog) {
        shown = dialog.findChild<QTextEdit*>()->toPlainText().toStdString();
        dialog.reject();
    });
    EXPECT_TRUE(Report());
    EXPECT_EQ(answers.dialogTitles.at(0), "Report " + reportFile.string());
    EXPECT_NE(shown.find("Name:              Chicago Ranch\n"), std::string::npos) << shown;
}

TEST_F(ReportCommandTest, ResultsThatAreNotCurrentAreNotReported) {
    for (bool withObject : {false, true}) {
        SCOPED_TRACE(withObject);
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
    inside.resultsPageMode = 0;
    for (size_t i = 0; i < 4; ++i) {
        inside.calcResults->resultValue[i] = std::to_string(20 * (i + 1));
        inside.calcResults->resultUnits[i] = "kWh";
    }
    SetText(IDC_HOUSE_NAME, "Renamed Ranch");
    ASSERT_TRUE(form.recordModified);
    std::string shown;
    answers.Message(IDYES).Dialog([&](QDialog& dialog) {
        shown = dialog.findChild<QTextEdit*>()->toPlainText().toStdString();
        dialog.reject();
    });
    Report();
    EXPECT_FALSE(form.recordModified);
    EXPECT_NE(shown.find("Name:              Renamed Ranch\n"), std::string::npos) << shown;
    EXPECT_EQ(answers.dialogTitles.size(), 1u);
}

TEST_F(ReportCommandTest, YesWhoseSaveIsRefusedReportsNothing) {
    SetText(windowRows[1].area, "many");
    form.recordModified = true;
    answers.Message(IDYES).Message(IDOK);
    Report();
    EXPECT_EQ(answers.messages.back().text, "Please enter a number.");
    EXPECT_TRUE(answers.dialogTitles.empty());
    EXPECT_FALSE(std::filesystem::exists(reportFile));
    EXPECT_TRUE(form.recordModified);
}

} // namespace
