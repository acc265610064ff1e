#include "app/app_settings.h"
#include "app/number_format.h"
#include "engine/message_log_dlg.h"
#include "engine/sim_errors_dlg.h"
#include "house/house_form_fixture.h"
#include "platform/db_connection.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"
#include "support/built_doe2.h"

#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct HouseCalculation : HouseFormFixture {
    // The texts of the errors dialogs and message logs the run showed.
    std::vector<std::string> errors;
    std::vector<std::string> logs;

    void Route(int command) { frame->Router().Route(command); }
    void ExpectErrorDialog() {
        answers.Dialog([this](QDialog& d) {
            errors.push_back(dynamic_cast<CSimErrorsDlg&>(d).runName + "|" +
                             dynamic_cast<CSimErrorsDlg&>(d).errorText);
            d.done(IDOK);
        });
    }
    void ExpectMessageLog() {
        answers.Dialog([this](QDialog& d) {
            logs.push_back(dynamic_cast<CMessageLogDlg&>(d).logText);
            d.done(IDOK);
        });
    }
    void ShowHouse(int id) {
        auto* list = form.Control<QComboBox>(IDC_HOUSE_ID_LIST);
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).startsWith(QString::number(id) + " "))
                list->setCurrentIndex(i);
        form.OnSelchangeHouseId();
        ASSERT_EQ(form.houseRecordset->ID, id);
    }
    void SelectType(int orientation, const std::string& text) {
        auto* list = form.Control<QComboBox>(windowRows.at(orientation).typeList);
        if (list->findText(QString::fromStdString(text)) < 0)
            list->addItem(QString::fromStdString(text));
        list->setCurrentIndex(list->findText(QString::fromStdString(text)));
    }
    long StoredResultRows() {
        CDbStatement query = form.viewDb.Prepare("SELECT COUNT(*) FROM DOMVIK_Results");
        CDbStatement::ResetOnExit reset(query);
        query.Step();
        return static_cast<long>(query.Column(0).AsDouble());
    }
    static bool IsNumber(const std::string& text) {
        int failed = 0;
        ParseNumber(text, &failed);
        return !failed;
    }
};

TEST(WindowIdFromType, TakesTheIdBeforeTheFirstDashOrColon) {
    const std::pair<std::string, std::string> cases[] = {
        {"User defined", "-1"}, {"", "-1"},          {"12: Clear", "12"},
        {"12 : Clear", "12"},   {"13: Low-e", "13"}, {" 57 - Name", " 57"},
    };
    for (const auto& [text, id] : cases)
        EXPECT_EQ(CInputView::WindowIDFromType(text), id) << text;
}

TEST_F(HouseCalculation, WholeHouseOfHouseOneShowsItsResults) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    const long stored = StoredResultRows();
    Route(ID_CALCULATE_RESULTS);
    ASSERT_TRUE(form.calcResults);
    EXPECT_TRUE(form.calcResults->resultsCurrent) << form.calcResults->errorText;
    EXPECT_EQ(form.resultsSheet->count(), 1);
    EXPECT_EQ(form.resultsSheet->currentWidget(), &form.wholeHousePage);
    const CWholeHousePage& page = form.wholeHousePage;
    for (const std::string* value :
         {&page.annualCooling, &page.annualHeating, &page.totalEnergy, &page.coolingPerArea,
          &page.heatingPerArea, &page.totalPerArea, &page.coolingCost, &page.heatingCost,
          &page.totalCost, &page.peakCooling, &page.peakHeating})
        EXPECT_TRUE(IsNumber(*value)) << *value;
    EXPECT_EQ(form.calcResults->location, "Chicago,_IL");
    EXPECT_EQ(form.calcResults->runId, "1 Chicago Ranch");
    EXPECT_TRUE(form.recordModified);
    EXPECT_EQ(StoredResultRows(), stored);
    EXPECT_TRUE(answers.Done());
}

TEST_F(HouseCalculation, ExistingHouseByOrientationFillsFourPages) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    theSettings.multicalcPrompt = false;
    ShowHouse(4);
    Route(ID_CALCULATE_BY_ORIENTATION);
    ASSERT_TRUE(form.calcResults);
    EXPECT_TRUE(form.calcResults->resultsCurrent) << form.calcResults->errorText;
    EXPECT_EQ(form.calcResults->sizingWindowType, "2905");
    EXPECT_EQ(form.resultsSheet->count(), 4);
    for (int o = 0; o < 4; ++o)
        EXPECT_TRUE(IsNumber(form.annualEnergyPage.values[2][o])) << o;
    // A second run adds no page twice; a whole-house run leaves one.
    Route(ID_CALCULATE_BY_ORIENTATION);
    EXPECT_EQ(form.resultsSheet->count(), 4);
    Route(ID_CALCULATE_RESULTS);
    EXPECT_EQ(form.resultsSheet->count(), 1);
}

TEST_F(HouseCalculation, ByOrientationAsksFirstAndCancelChangesNothing) {
    theSettings.multicalcPrompt = true;
    CCalcResults* before = form.calcResults.get();
    form.recordModified = false;
    answers.Message(IDCANCEL);
    Route(ID_CALCULATE_BY_ORIENTATION);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].caption, "Information");
    EXPECT_EQ(answers.messages[0].text.back(), ' ');
    EXPECT_EQ(form.calcResults.get(), before);
    EXPECT_FALSE(form.recordModified);
    theSettings.multicalcPrompt = false;
}

// Each refusal: what it shows, and whether the results on show stay.
TEST_F(HouseCalculation, Refusals) {
    struct Case {
        const char* name;
        std::function<void(HouseCalculation&)> setUp;
        bool errorDialog;
        std::string shown;
        bool resultsKept;
    };
    const Case cases[] = {
        {"input check", [](HouseCalculation& t) { t.SetText(windowRows[0].uFactor, "0"); }, false,
         "House 1: North U-factor must be > 0", true},
        {"existing construction",
         [](HouseCalculation& t) {
             t.Execute("UPDATE DOMVIK_Package SET [Window] = 0 WHERE ID = 7");
             t.form.Control<QComboBox>(IDC_HOUSE_TYPE)->setCurrentIndex(2);
         },
         true,
         "1 Chicago Ranch|You have chosen to run the house as an \u201Cexisting\u201D "
         "construction, but the package being used does not have a definition for \u201CWindow "
         "for Sizing Calc\".",
         true},
        {"window 12", [](HouseCalculation& t) { t.SelectType(1, "12: Reserved"); }, true,
         "1 Chicago Ranch|Error: Window ID's 1-12 are not allowed", false},
        {"window 12 with a blank", [](HouseCalculation& t) { t.SelectType(4, "12 : Reserved"); },
         true, "1 Chicago Ranch|Error: Window ID's 1-12 are not allowed", false},
        {"missing location", [](HouseCalculation& t) { t.form.houseRecordset->LocationID = 999; },
         true, "1 Chicago Ranch|Error: Can't find location 999", false},
        {"missing package",
         [](HouseCalculation& t) { t.form.houseRecordset->EnvelopePackage = 999; }, true,
         "1 Chicago Ranch|Error: Can't find envelope package 999", false},
        {"no foundation selected",
         [](HouseCalculation& t) {
             t.form.Control<QComboBox>(IDC_FOUNDATION)->setCurrentIndex(-1);
         },
         true, "1 Chicago Ranch|Error: No foundation is selected", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        errors.clear();
        logs.clear();
        c.setUp(*this);
        auto kept = std::make_unique<CCalcResults>(0);
        kept->resultValue[0] = "12.5";
        form.calcResults = std::move(kept);
        form.recordModified = false;
        if (c.errorDialog)
            ExpectErrorDialog();
        else
            ExpectMessageLog();
        Route(ID_CALCULATE_RESULTS);
        EXPECT_TRUE(answers.Done());
        if (c.errorDialog) {
            EXPECT_EQ(errors, std::vector<std::string>{c.shown});
        } else {
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_NE(logs[0].find(c.shown), std::string::npos) << logs[0];
        }
        // Kept: the marked object; emptied: a fresh one (its address may be the old one's).
        EXPECT_EQ(form.calcResults->resultValue[0], c.resultsKept ? "12.5" : "");
        EXPECT_TRUE(form.recordModified);
    }
}

TEST_F(HouseCalculation, AreaThatIsNotANumberIsRefusedBeforeTheRun) {
    SetText(windowRows[2].area, "lots");
    form.recordModified = false;
    answers.Message(IDOK);
    Route(ID_CALCULATE_RESULTS);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Please enter a number.");
    EXPECT_FALSE(form.recordModified);
}

} // namespace
