/*
 * Runs the house form's calculation commands from input to result pages. A command reads the form
 * and the house record, checks them, builds a fresh results object, writes input decks, runs the
 * DOE-2 programs in the test's work folder and fills one page for the whole house or four by
 * orientation. Dialogs are modal, so a test queues its answer before it sends the command. Tests
 * that need the real programs are skipped where those are not built. The others stop at a refusal
 * or an early failure, and check which results, template fields and modified flag remain.
 */
#include "app/app_settings.h"
#include "app/deck_number.h"
#include "app/number_format.h"
#include "engine/message_log_dlg.h"
#include "engine/result_text.h"
#include "engine/sim_errors_dlg.h"
#include "engine/simulation_progress_dlg.h"
#include "house/house_form_fixture.h"
#include "platform/db_connection.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"
#include "resources/result_pages_template.h"
#include "support/built_doe2.h"
#include "support/process_group.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QtTest/QTest>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Adds to the form fixture what a run needs: answers for its dialogs, ways to pick a house or a
// window type, and checks over the result pages.
struct HouseCalculation : HouseFormFixture {
    // The texts of the errors dialogs and message logs the run showed.
    std::vector<std::string> errors;
    // Kept apart from the errors, since a failed input check is shown in a log window and the
    // other refusals in the errors dialog.
    std::vector<std::string> logs;

    // Queues an answer for one errors dialog. The cast to a reference throws if another dialog
    // appears, and done() ends the modal loop, without which the command would not return. The
    // entry is the run's name and the message joined by a bar.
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
    // The blank after the number keeps ID 1 from matching an entry that starts with 10. The
    // handler is called directly after the index is set, and the record's ID then confirms that
    // the house was loaded.
    void ShowHouse(int id) {
        auto* list = form.Control<QComboBox>(IDC_HOUSE_ID_LIST);
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).startsWith(QString::number(id) + " "))
                list->setCurrentIndex(i);
        inside.OnSelchangeHouseId();
        ASSERT_EQ(inside.houseRecordset->ID, id);
    }
    // Adds the text when the list does not have it, so a test can pick a type that the database
    // does not offer, such as a reserved one.
    void SelectType(int orientation, const std::string& text) {
        auto* list = form.Control<QComboBox>(windowRows.at(orientation).typeList);
        if (list->findText(QString::fromStdString(text)) < 0)
            list->addItem(QString::fromStdString(text));
        list->setCurrentIndex(list->findText(QString::fromStdString(text)));
    }
    long StoredResultRows() {
        CDbStatement query = form.viewDb.Prepare("SELECT COUNT(*) FROM DOMVIK_Results");
        // Declared after the query, so it is destroyed first and resets the statement while that
        // still exists.
        CDbStatement::ResetOnExit reset(query);
        query.Step();
        return static_cast<long>(query.Column(0).AsDouble());
    }
    // ParseNumber reports failure through the flag, and this check needs only the flag;
    // placeholders such as \"N/A\" and \"?\" are meant to fail it.
    static bool IsNumber(const std::string& text) {
        int failed = 0;
        ParseNumber(text, &failed);
        return !failed;
    }
    // The three window pages, in the order the sheet shows them.
    std::array<const CWindowResultsPage*, 3> WindowPages() const {
        // Pointers to the form's own pages, valid as long as the form. Fetch them again after a
        // Restart.
        return {&inside.annualEnergyPage, &inside.energyCostPage, &inside.peakEnergyPage};
    }
    // Every value of the orientations' column on the window pages is a number.
    void ExpectNumbersFor(int orientation) const {
        for (const CWindowResultsPage* page : WindowPages())
            for (size_t row = 0; row < page->values.size(); ++row)
                EXPECT_TRUE(IsNumber(page->values[row][orientation]))
                    << orientationNames[orientation] << " row " << row << ": "
                    << page->values[row][orientation];
    }
};

// Blanks around the number do not matter, so \"12 : Clear\" is 12 as well. In \"-3: Name\" the
// dash is the first character, nothing stands before it, and there is no ID.
TEST(WindowIdFromType, TakesTheIdBeforeTheFirstDashOrColon) {
    const std::pair<std::string, std::optional<int32_t>> cases[] = {
        {"User defined", std::nullopt},
        {"", std::nullopt},
        {"12: Clear", 12},
        {"12 : Clear", 12},
        {"13: Low-e", 13},
        {" 57 - Name", 57},
        {"x: Name", std::nullopt},
        {"-3: Name", std::nullopt},
    };
    for (const auto& [text, id] : cases)
        EXPECT_EQ(CInputViewProbe::WindowIDFromType(text), id) << text;
}

TEST_F(HouseCalculation, WholeHouseOfHouseOneShowsItsResults) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    // Counted before the run: a calculation changes the form and marks the record as modified, but
    // it must not write results to the database by itself.
    const long stored = StoredResultRows();
    Route(ID_CALCULATE_RESULTS);
    ASSERT_TRUE(inside.calcResults);
    // The error text is printed on failure, because it holds the reason why a run did not finish.
    EXPECT_TRUE(inside.calcResults->resultsCurrent) << inside.calcResults->errorText;
    EXPECT_EQ(inside.resultsSheet->count(), 1);
    EXPECT_EQ(inside.resultsSheet->currentWidget(), &inside.wholeHousePage);
    const CWholeHousePage& page = inside.wholeHousePage;
    for (const std::string* value :
         {&page.annualCooling, &page.annualHeating, &page.totalEnergy, &page.coolingPerArea,
          &page.heatingPerArea, &page.totalPerArea, &page.coolingCost, &page.heatingCost,
          &page.totalCost, &page.peakCooling, &page.peakHeating})
        EXPECT_TRUE(IsNumber(*value)) << *value;
    EXPECT_EQ(TextOf(page, IDC_HOUSE_HEATING_UNITS), "MBtu");
    EXPECT_EQ(TextOf(page, IDC_HOUSE_HEATING_PER_AREA_UNITS), "kBtu/ft2");
    EXPECT_EQ(TextOf(page, IDC_HOUSE_PEAK_HEATING_UNITS), "kBtu/hr");
    EXPECT_EQ(inside.calcResults->location, "Chicago,_IL");
    EXPECT_EQ(inside.calcResults->runId, "1 Chicago Ranch");
    EXPECT_TRUE(form.recordModified);
    EXPECT_EQ(StoredResultRows(), stored);
    EXPECT_TRUE(answers.Done());
}

TEST_F(HouseCalculation, ExistingHouseByOrientationFillsFourPages) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    theSettings.multicalcPrompt = false;
    // House 4 has a window type for the sizing run, 2905, which the check below expects in the
    // results.
    ShowHouse(4);
    Route(ID_CALCULATE_BY_ORIENTATION);
    ASSERT_TRUE(inside.calcResults);
    EXPECT_TRUE(inside.calcResults->resultsCurrent) << inside.calcResults->errorText;
    EXPECT_EQ(inside.calcResults->sizingWindowType, "2905");
    // The whole-house page and the three window pages. The pages stay alive between runs and are
    // only added to the sheet or taken off, hence the count after each of the later runs.
    EXPECT_EQ(inside.resultsSheet->count(), 4);
    for (int o = 0; o < 5; ++o)
        ExpectNumbersFor(o);
    EXPECT_TRUE(answers.messages.empty()) << "asked with the question switched off";
    // A second run adds no page twice; a whole-house run leaves one.
    Route(ID_CALCULATE_BY_ORIENTATION);
    EXPECT_EQ(inside.resultsSheet->count(), 4);
    Route(ID_CALCULATE_RESULTS);
    EXPECT_EQ(inside.resultsSheet->count(), 1);
}

// House 1 has no skylight: its per-area values have no area to go by. Window 13 is not reserved.
TEST_F(HouseCalculation, HouseWithoutSkylightByOrientationShowsNoSkylightPerArea) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    theSettings.multicalcPrompt = false;
    SelectType(4, "13: Clear");
    Route(ID_CALCULATE_BY_ORIENTATION);
    ASSERT_TRUE(inside.calcResults);
    EXPECT_TRUE(inside.calcResults->resultsCurrent) << inside.calcResults->errorText;
    EXPECT_EQ(inside.calcResults->windowType[4], "13");
    ASSERT_EQ(inside.resultsSheet->count(), 4);
    // Stops before index 4: the four walls must have numbers in every row, while the skylight has
    // none in the two rows checked next.
    for (int o = 0; o < 4; ++o)
        ExpectNumbersFor(o);
    for (const CWindowResultsPage* page : WindowPages())
        for (size_t row : {0, 1})
            EXPECT_EQ(page->values[row][4], "N/A") << "row " << row;
}

// The engine counts solar gain controls from 0: the ID of the picked entry less one, whatever
// the order of the list.
TEST_F(HouseCalculation, TheSolarGainPickReachesTheEngineByItsId) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    // Changes the order of the list before the form is built anew, so the position of an entry no
    // longer follows from its ID. An index passed on by mistake would then show.
    ListSolarGainControlsByName();
    Restart();
    auto* list = form.Control<QComboBox>(windowRows[4].solarGain);
    ASSERT_EQ(list->itemText(0).toStdString(), "Exterior Shades or Awnings") << "listed by name";
    list->setCurrentIndex(list->findText("Overhang"));
    Route(ID_CALCULATE_RESULTS);
    ASSERT_TRUE(inside.calcResults);
    // \"Overhang\" has ID 5, and the engine gets 4.
    EXPECT_EQ(inside.calcResults->shadingType[4], "4");
}

// The SI display hands the engine the same inch-pound inputs as the IP display: the stored ones.
TEST_F(HouseCalculation, SiDisplayHandsTheEngineInchPoundInputs) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    ShowHouse(4);
    Route(ID_CALCULATE_RESULTS);
    ASSERT_TRUE(inside.calcResults);
    // A copy, because the restart and the second run replace the object that calcResults points
    // to.
    const CCalcResults ip = *inside.calcResults;

    unitSystem = 1;
    Restart();
    ShowHouse(4);
    Route(ID_CALCULATE_RESULTS);
    ASSERT_TRUE(inside.calcResults);
    const CCalcResults& si = *inside.calcResults;
    EXPECT_TRUE(si.resultsCurrent) << si.errorText;

    // One square foot is 0.09290304 square metres, so the stored 204.4 square metres make about
    // 2200.1 square feet. This fixes the value itself; the comparison with the first run shows
    // only that both agree.
    EXPECT_NEAR(ResultNumber(si.floorArea), 204.4 / 0.09290304, 0.5) << si.floorArea;
    // Compared as text, digit for digit. A value that went through the rounded SI display and back
    // could differ in the last place.
    EXPECT_EQ(si.floorArea, ip.floorArea);
    for (size_t o = 0; o < 5; ++o) {
        SCOPED_TRACE(orientationNames[o]);
        EXPECT_EQ(si.windowArea[o], ip.windowArea[o]);
        EXPECT_EQ(si.uFactor[o], ip.uFactor[o]);
        EXPECT_EQ(si.cfm[o], ip.cfm[o]);
        EXPECT_EQ(si.shgf[o], ip.shgf[o]);
        EXPECT_EQ(si.windowType[o], ip.windowType[o]);
        EXPECT_EQ(si.shadingType[o], ip.shadingType[o]);
    }
    EXPECT_NEAR(ResultNumber(si.windowArea[4]), 1.44 / 0.09290304, 0.05) << si.windowArea[4];
    // Pointers to members let one loop compare the fields; a failure names no field, only the two
    // values.
    for (auto field :
         {&CCalcResults::location, &CCalcResults::houseType, &CCalcResults::foundationType,
          &CCalcResults::hvacType, &CCalcResults::climateZone, &CCalcResults::weatherFile,
          &CCalcResults::ceilConst, &CCalcResults::wallConst, &CCalcResults::carpetedSlabConst,
          &CCalcResults::crawlSpaceWallConst, &CCalcResults::basementWallConst,
          &CCalcResults::basementFloorConst, &CCalcResults::raisedFloorConst,
          &CCalcResults::sizingWindowType})
        EXPECT_EQ(si.*field, ip.*field);
    EXPECT_EQ(si.location, "Minneapolis,_MN");
    EXPECT_EQ(si.sizingWindowType, "2905");
    // Two empty strings would have passed the comparison as well, so one construction is checked
    // for content.
    EXPECT_FALSE(si.ceilConst.empty());
}

// With the areas as shares of the floor area, the calculation takes the areas a save stores:
// the stored ones while the shares are untouched, the typed share's area once edited.
TEST_F(HouseCalculation, PercentModeCalculatesTheAreasItSaves) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    // Formats the stored area as the deck does, through the same function and as a float, so that
    // the comparison is not upset by rounding or by a different number of digits.
    const auto storedArea = [this](size_t o) {
        CDbStatement query = form.viewDb.Prepare(
            "SELECT Area FROM DOMVIK_WindowList WHERE HouseID = 1 AND iWindow = " +
            std::to_string(o));
        CDbStatement::ResetOnExit reset(query);
        query.Step();
        return DeckNumberText(static_cast<float>(query.Column(0).AsDouble()), AREA_QUANTITY);
    };
    theSettings.windowAreaAsPercent = true;
    Restart();
    // The first pass leaves the shares as loaded; the second types a new one for the west windows.
    // The order matters, since the save of the second pass changes the stored area.
    for (const char* westShare : {"", "2.22"}) {
        SCOPED_TRACE(westShare);
        if (*westShare)
            SetText(windowRows[3].area, westShare);
        Route(ID_CALCULATE_RESULTS);
        ASSERT_TRUE(inside.calcResults && inside.calcResults->resultsCurrent);
        // Copied before the save, so what the engine was given is compared with what the save
        // stored afterwards.
        const std::array<std::string, 5> deck = inside.calcResults->windowArea;
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        for (size_t o = 0; o < 5; ++o)
            EXPECT_EQ(deck[o], storedArea(o)) << orientationNames[o];
    }
    // The share has to read as it was typed, and not as one worked out again from the rounded
    // area.
    EXPECT_EQ(Edit(windowRows[3].area), "2.22");
}

TEST_F(HouseCalculation, ByOrientationAsksFirstAndCancelChangesNothing) {
    theSettings.multicalcPrompt = true;
    // The address is enough here: a cancelled command must not even have made a new results
    // object.
    CCalcResults* before = inside.calcResults.get();
    form.recordModified = false;
    // Has to be queued before the command, which waits for the answer inside Route.
    answers.Message(IDCANCEL);
    Route(ID_CALCULATE_BY_ORIENTATION);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].caption, "Information");
    EXPECT_EQ(answers.messages[0].text.back(), ' ');
    EXPECT_EQ(inside.calcResults.get(), before);
    EXPECT_FALSE(form.recordModified);
    theSettings.multicalcPrompt = false;
}

// Each refusal: what it shows, and whether the results on show stay.
TEST_F(HouseCalculation, Refusals) {
    // Each case spoils one input in setUp. errorDialog chooses which window is expected, and
    // resultsKept says whether the old results outlive the refusal. Refusals that come before the
    // results are replaced keep them; later ones leave an empty object.
    struct Case {
        const char* name;
        std::function<void(HouseCalculation&)> setUp;
        bool errorDialog;
        std::string shown;
        bool resultsKept;
    };
    const Case cases[] = {
        {"input check", [](HouseCalculation& t) { t.SetText(windowRows[0].shgc, "0"); }, false,
         "House 1: North U-SHGC must be > 0", true},
        {"existing construction",
         [](HouseCalculation& t) {
             // Takes the sizing window out of the package, which matters only for a house of the
             // existing type, so the case also changes the type.
             t.Execute("UPDATE DOMVIK_Package SET [Window] = 0 WHERE ID = 7");
             // What a pick of the third house type writes into the house.
             t.form.Control<QComboBox>(IDC_HOUSE_TYPE)->setCurrentIndex(2);
             t.inside.houseRecordset->HouseTypeID = 2;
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
        {"missing location", [](HouseCalculation& t) { t.inside.houseRecordset->LocationID = 999; },
         true, "1 Chicago Ranch|Error: Can't find location 999", false},
        {"missing package",
         [](HouseCalculation& t) { t.inside.houseRecordset->EnvelopePackage = 999; }, true,
         "1 Chicago Ranch|Error: Can't find envelope package 999", false},
        {"no foundation selected",
         [](HouseCalculation& t) {
             t.form.Control<QComboBox>(IDC_FOUNDATION)->setCurrentIndex(-1);
         },
         true, "1 Chicago Ranch|Error: No foundation is selected", true},
        {"no location selected",
         [](HouseCalculation& t) { t.form.Control<QComboBox>(IDC_LOCATION)->setCurrentIndex(-1); },
         true, "1 Chicago Ranch|Error: No location is selected", true},
        {"missing weather file",
         [](HouseCalculation& t) {
             // A location that the database knows but whose weather file is not on disk. It gets
             // past the lookup that refuses location 999 and fails one step later.
             t.Execute("INSERT INTO LOOKUP_Location (ID, CityName, WeatherFile, ClimateZone) "
                       "VALUES (99, 'Nowhere', 'weather/nowhere.bin', 5)");
             t.inside.houseRecordset->LocationID = 99;
         },
         true,
         "1 Chicago Ranch|Error: Can't find weather file " +
             (work / "doe2/weather/nowhere.bin").string(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a newly opened form on house 1, so the picks of one case do not
        // reach the next.
        Restart();
        errors.clear();
        logs.clear();
        c.setUp(*this);
        auto kept = std::make_unique<CCalcResults>(0);
        // A mark in the old results: finding \"12.5\" afterwards means they were kept, and an
        // empty text means they were replaced.
        kept->resultValue[0] = "12.5";
        inside.calcResults = std::move(kept);
        form.recordModified = false;
        if (c.errorDialog)
            ExpectErrorDialog();
        else
            ExpectMessageLog();
        Route(ID_CALCULATE_RESULTS);
        // Passes once the queued answer has been used, so a refusal that showed nothing would fail
        // here.
        EXPECT_TRUE(answers.Done());
        if (c.errorDialog) {
            // Comparing the whole vector also checks that there was exactly one dialog.
            EXPECT_EQ(errors, std::vector<std::string>{c.shown});
        } else {
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_NE(logs[0].find(c.shown), std::string::npos) << logs[0];
        }
        // Kept: the marked object; emptied: a fresh one (its address may be the old one's).
        EXPECT_EQ(inside.calcResults->resultValue[0], c.resultsKept ? "12.5" : "");
        // Nothing was edited: leaving the house asks nothing.
        EXPECT_FALSE(form.recordModified);
    }
}

// Decks that cannot be written: the deck writer says why, and no old results stay on show.
TEST_F(HouseCalculation, DeckNotWrittenEmptiesTheResults) {
    // A folder with the deck's name makes opening the file for writing fail, which works whatever
    // rights the test runs with.
    std::filesystem::create_directory(work / "doe2/inputsiz.inp");
    auto kept = std::make_unique<CCalcResults>(0);
    kept->resultValue[0] = "12.5";
    kept->SetResultsCurrent(true);
    inside.calcResults = std::move(kept);
    // Puts the old results on the page first. The assertion after it makes sure that a value is
    // shown, so the \"?\" at the end can only come from the failed run.
    inside.FillWholeHousePage(inside.calcResults.get());
    ASSERT_NE(inside.wholeHousePage.annualHeating, "?");
    const std::string statusBefore = std::to_string(inside.houseRecordset->Status);
    form.recordModified = false;
    answers.Dialog([this](QDialog& d) {
        auto& dlg = dynamic_cast<CSimErrorsDlg&>(d);
        errors.push_back(dlg.runName + "|" + dlg.errorText);
        d.done(IDOK);
    });
    Route(ID_CALCULATE_RESULTS);
    EXPECT_TRUE(answers.Done());
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 tests for a beginning. The rest of the message depends
    // on the work folder, which is looked for separately.
    EXPECT_EQ(errors[0].rfind("Creat INP file Error|Filed to open inputsize.inp file\n", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find((work / "doe2").string()), std::string::npos) << errors[0];
    EXPECT_EQ(inside.calcResults->resultValue[0], "");
    EXPECT_EQ(inside.wholeHousePage.annualHeating, "?");
    // The run was never reached: the house's template fields stay.
    EXPECT_EQ(std::to_string(inside.houseRecordset->Status), statusBefore);
    EXPECT_FALSE(form.recordModified);
}

// A run that fails still records the template it ran with; its pages follow the mode.
TEST_F(HouseCalculation, RunFailureShowsItsErrorAndRecordsTheTemplate) {
    theSettings.multicalcPrompt = false;
    // The path leads to no file, so the run starts and fails at its template. The custom template
    // is switched off so that this standard path is the one used.
    const std::string missing = (work / "doe2/data/missing.d2").string();
    theSettings.standardTemplatePath = missing;
    theSettings.useCustomTemplate = false;
    ASSERT_EQ(inside.houseRecordset->Status, 1);
    ExpectErrorDialog();
    Route(ID_CALCULATE_BY_ORIENTATION);
    EXPECT_TRUE(answers.Done());
    EXPECT_EQ(errors, std::vector<std::string>{"1 Chicago Ranch|Can't find DOE-2 template file: " +
                                               missing});
    // Status goes from 1 to -1 and the path is recorded although the run failed, while the record
    // is not marked as modified.
    EXPECT_EQ(inside.houseRecordset->Status, -1);
    EXPECT_EQ(inside.houseRecordset->Template, missing);
    EXPECT_EQ(inside.resultsSheet->count(), 4);
    EXPECT_EQ(inside.resultsSheet->currentWidget(), &inside.wholeHousePage);
    ASSERT_TRUE(inside.calcResults);
    EXPECT_FALSE(inside.calcResults->resultsCurrent);
    EXPECT_FALSE(form.recordModified);
}

// A DOE-2 program that hangs: the window is served meanwhile, and Escape on the progress window
// stops the run at once with what it started; the form keeps its earlier results and the
// template status of its house.
TEST_F(HouseCalculation, EscapeStopsAHangingRunAndKeepsTheEarlierResults) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    // A complete run first, so that there are results, a status and a template to lose.
    Route(ID_CALCULATE_RESULTS);
    ASSERT_TRUE(inside.calcResults && inside.calcResults->resultsCurrent);
    const CCalcResults* earlier = inside.calcResults.get();
    const std::string cooling = inside.wholeHousePage.annualCooling;
    const long status = inside.houseRecordset->Status;
    const std::string usedTemplate = inside.houseRecordset->Template;

    const std::filesystem::path doe2 = work / "doe2";
    std::filesystem::copy_file(doe2 / "data/DOMVIKTemplate.d2", doe2 / "data/other.d2");
    // A different template for the second run: if the cancelled run recorded its template, the
    // stored path would differ from usedTemplate. With the same file the check could not notice.
    theSettings.standardTemplatePath = (doe2 / "data/other.d2").string();
    // Removing a symbolic link leaves its target alone. With the link in place, the program
    // written next would land among the built ones.
    std::filesystem::remove(doe2 / "exe"); // the link to the built programs
    WriteHangingProgram(doe2 / "exe/doebdl");
    bool escaped = false;
    // Declared after the flag that its handler refers to, so the timer is destroyed first and
    // cannot fire into a dead variable.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Waits until the hanging program has written its process group, so that Escape meets a
        // running program and not the preparation. The flag limits it to one key press.
        if (escaped || NamedProcessGroup(doe2 / "group.txt") == 0)
            return;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = dynamic_cast<CSimulationProgressDlg*>(widget);
                progress && progress->isVisible()) {
                escaped = true;
                QTest::keyClick(progress, Qt::Key_Escape);
            }
    });
    // Route does not return during the run, so these ticks arrive only if the run keeps handling
    // events.
    timer.start(5);
    const auto started = std::chrono::steady_clock::now();
    Route(ID_CALCULATE_RESULTS);
    // A wide limit for slow machines; a run that waited for the hanging program would not end at
    // all.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(escaped);
    // Checks the whole group, because a program may have started others that would outlive it.
    EXPECT_FALSE(ProcessGroupAlive(doe2 / "group.txt"));
    EXPECT_EQ(inside.calcResults.get(), earlier);
    EXPECT_TRUE(inside.calcResults->resultsCurrent);
    EXPECT_EQ(inside.wholeHousePage.annualCooling, cooling);
    EXPECT_EQ(inside.houseRecordset->Status, status);
    EXPECT_EQ(inside.houseRecordset->Template, usedTemplate);
    EXPECT_TRUE(answers.Done()); // no error dialog for a cancelled run
}

// The form's own check of the field stops the command with a message box, before the errors dialog
// or a log could appear, and the record stays unmodified.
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
