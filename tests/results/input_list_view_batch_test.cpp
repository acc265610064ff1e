#include "house_list_fixture.h"

#include "engine/calc_results.h"
#include "engine/message_log.h"
#include "engine/message_log_dlg.h"
#include "engine/sim_errors_dlg.h"
#include "engine/simulation_progress_dlg.h"
#include "platform/db_busy_wait.h"
#include "platform/termination_signals.h"
#include "resources/command_ids.h"
#include "resources/simulation_progress_dlg_template.h"
#include "support/process_group.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<std::string> wholeHouseKinds = {"1/1", "1/2", "1/3", "1/4"};

struct Batch : HouseList {
    // The result rows of a house: orientation and type of each, in the order stored.
    std::vector<std::string> ResultKinds(long id) {
        return Texts("SELECT Results_Orientation || '/' || Results_Type FROM DOMVIK_Results "
                     "WHERE HouseID = " +
                     std::to_string(id) + " ORDER BY rowid");
    }
    // Expects the log dialog "Simulation results" and keeps its text.
    void AnswerLog() {
        answers.Dialog([this](QDialog& dialog) {
            logText = dynamic_cast<CMessageLogDlg&>(dialog).logText;
            dialog.reject();
        });
    }
    // Expects the simulation-error dialog and keeps the run name and text it shows, and how many
    // result rows the file held meanwhile.
    void AnswerSimErrors() {
        answers.Dialog([this](QDialog& dialog) {
            auto& dlg = dynamic_cast<CSimErrorsDlg&>(dialog);
            dlg.UpdateData(true);
            errorRun = dlg.runName;
            errorText = dlg.errorText;
            rowsAtError = Count("SELECT count(*) FROM DOMVIK_Results");
            dialog.reject();
        });
    }

    // The status window of the running batch; null when none is shown.
    static CSimulationProgressDlg* Progress() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = dynamic_cast<CSimulationProgressDlg*>(widget);
                progress && progress->isVisible())
                return progress;
        return nullptr;
    }
    // Runs the batch with a zero-interval timer that calls act once, as soon as the first
    // house is done and the second runs; returns whether it was called.
    bool RunWithTimer(CInputListView& list, const std::function<void()>& act) {
        QTimer timer;
        timer.setInterval(0);
        bool acted = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (acted || !Progress() || Progress()->progressCtrl->value() < 1)
                return;
            acted = true;
            act();
        });
        timer.start();
        list.CalculateSelectedHouses(0);
        return acted;
    }
    // A copy of the Phoenix location under the same city name, with its own weather file and
    // climate zone, given to house 2.
    void MoveHouseTwoToCopiedLocation(const std::string& weatherFile, int climateZone) {
        Execute("INSERT INTO LOOKUP_Location SELECT 99, CityName, '" + weatherFile + "', " +
                std::to_string(climateZone) +
                ", ExistingPackage, NewPackage, DefaultFoundation, 0 FROM LOOKUP_Location "
                "WHERE ID = 3");
        Execute("UPDATE DOMVIK_House SET LocationID = 99 WHERE ID = 2");
    }

    // Gives house 2 an earlier result row, which a refused or failed house must keep.
    void GiveHouseTwoAnOldResult() {
        Execute("INSERT INTO DOMVIK_Results VALUES (2, 900, 1, 1, 'MBtu', 5)");
    }
    // Calculates houses 2 and 3, keeping the log's text, which ends the batch's report.
    void RunHousesTwoAndThree() {
        CInputListView* list = Show();
        ASSERT_TRUE(list);
        Select(*list, {2, 3});
        AnswerLog();
        list->CalculateSelectedHouses(0);
    }
    // The end of a batch whose results waited for the file: the finish box once the file is
    // free, or the question whether to wait on, then the log, when the user gives up.
    void AnswerWaitedBatchEnd(bool fileFreed) {
        if (fileFreed) {
            answers.Message(IDOK);
        } else {
            answers.Message(IDCANCEL);
            AnswerLog();
        }
    }
    // Another program's connection in the middle of a read transaction: no commit of the batch
    // can end while it lasts.
    void BeginOutsideRead(CDbConnection& other) {
        other.Open(db.string());
        other.Execute("BEGIN");
        other.Execute("SELECT count(*) FROM DOMVIK_Results");
    }
    // House 2 kept its earlier result row alone, and the batch went on to house 3.
    void ExpectOldResultKeptAndNextHouseRun() {
        EXPECT_EQ(Texts("SELECT Results FROM DOMVIK_Results WHERE HouseID = 2"),
                  std::vector<std::string>{"5.000000"});
        EXPECT_EQ(ResultKinds(3), wholeHouseKinds);
    }

    std::string logText;
    std::string errorRun;
    std::string errorText;
    long long rowsAtError = -1;
};

// Notes, for every question, whether the batch's status window was still on screen, and the
// count that `rows` gives then.
class ProgressWatcher : public ScriptedAnswerer {
public:
    explicit ProgressWatcher(std::function<long long()> rows = [] { return 0; })
        : rows(std::move(rows)) {}
    using ScriptedAnswerer::Dialog;
    using ScriptedAnswerer::MessageBox;
    int MessageBox(const MessageRequest& request) override {
        Note();
        return ScriptedAnswerer::MessageBox(request);
    }
    int Dialog(QDialog& dialog) override {
        Note();
        return ScriptedAnswerer::Dialog(dialog);
    }
    std::vector<bool> shownAtQuestion;
    std::vector<long long> rowsAtQuestion;

private:
    void Note() {
        shownAtQuestion.push_back(Batch::Progress() != nullptr);
        rowsAtQuestion.push_back(rows());
    }
    std::function<long long()> rows;
};

} // namespace

namespace {

TEST_F(Batch, ThreeHousesWholeHouseStoreFourRowsEachAndFinish) {
    Execute("DELETE FROM DOMVIK_Results");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2, 3});
    ProgressWatcher watcher([this] { return Count("SELECT count(*) FROM DOMVIK_Results"); });
    watcher.Message(IDOK);
    frame->Router().Route(ID_CALCULATE_RESULTS);
    ASSERT_EQ(watcher.messages.size(), 1u);
    EXPECT_EQ(watcher.messages[0].text, "Calculations are finished");
    EXPECT_EQ(watcher.messages[0].icon, MsgIcon::Information);
    // Committed before the finish box, where the user may leave the batch waiting.
    EXPECT_EQ(watcher.rowsAtQuestion, std::vector<long long>{12});
    for (long id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ResultKinds(id), wholeHouseKinds);
        EXPECT_EQ(Texts("SELECT Status, Template IS NOT NULL FROM DOMVIK_House WHERE ID = " +
                        std::to_string(id)),
                  (std::vector<std::string>{"1", "1"}));
    }
}

// The status window goes before the finish box, and before the log after an abort.
TEST_F(Batch, TheStatusWindowIsGoneWhenTheBatchReports) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1});
    {
        ProgressWatcher watcher;
        watcher.Message(IDOK);
        list->CalculateSelectedHouses(0);
        EXPECT_EQ(watcher.shownAtQuestion, std::vector<bool>{false});
    }
    Execute("UPDATE DOMVIK_WindowList SET SHGC = 0 WHERE HouseID = 1 AND iWindow = 0");
    Execute("UPDATE DOMVIK_WindowList SET WindowID = 5 WHERE HouseID = 2 AND iWindow = 1");
    Select(*list, {1, 2});
    ProgressWatcher watcher;
    watcher.Dialog([](QDialog& dialog) { dialog.reject(); }).Dialog([](QDialog& dialog) {
        dialog.reject();
    });
    list->CalculateSelectedHouses(0);
    // The error dialog comes while the batch runs; the log after it has ended.
    EXPECT_EQ(watcher.shownAtQuestion, (std::vector<bool>{true, false}));
}

TEST_F(Batch, ByOrientationAsksFirstAndStoresTwentyFourRows) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {2});
    answers.Message(IDCANCEL);
    frame->Router().Route(ID_CALCULATE_BY_ORIENTATION);
    EXPECT_EQ(answers.messages.at(0).caption, "Information");
    EXPECT_EQ(answers.messages.at(0).text,
              "This may take several seconds or minutes depending on your computer. The results "
              "from this calculation show the heating and cooling energy impact from windows by "
              "orientation ");
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results WHERE HouseID = 2"), 0);

    answers.Message(IDOK).Message(IDOK);
    frame->Router().Route(ID_CALCULATE_BY_ORIENTATION);
    const std::vector<std::string> kinds = ResultKinds(2);
    ASSERT_EQ(kinds.size(), 24u);
    EXPECT_EQ(kinds.front(), "1/1");
    EXPECT_EQ(kinds[5], "2/2");
    EXPECT_EQ(kinds.back(), "6/4");
}

// The log names the skipped house by ID and name, a house without one of its window rows too.
TEST_F(Batch, AHouseThatFailsItsChecksIsSkippedAndLogged) {
    struct Case {
        const char* change;
        const char* undo;
        std::string log;
    };
    const std::string houseThreeStored =
        "Calculations are finished: the results of 1 of 2 houses were stored.\r\n\r\n";
    const Case cases[] = {
        {"UPDATE DOMVIK_WindowList SET SHGC = 0 WHERE HouseID = 2 AND iWindow = 0",
         "UPDATE DOMVIK_WindowList SET SHGC = 0.5 WHERE HouseID = 2 AND iWindow = 0",
         "House 2 Phoenix Two-Story: North U-SHGC must be > 0\r\n\r\n" + houseThreeStored},
        {"DELETE FROM DOMVIK_WindowList WHERE HouseID = 2 AND Orientation = 'East'", "",
         "House 2 Phoenix Two-Story: Trouble with WindowList database table: the East row is "
         "missing\r\n\r\n" +
             houseThreeStored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Execute("DELETE FROM DOMVIK_Results");
        Execute(c.change);
        RunHousesTwoAndThree();
        EXPECT_TRUE(ResultKinds(2).empty());
        EXPECT_EQ(ResultKinds(3), wholeHouseKinds);
        EXPECT_EQ(logText, c.log);
        frame->ShowWindowLibrary({});
        if (*c.undo)
            Execute(c.undo);
    }
}

// House 3 is made ready, and refused, while house 2's last program runs: its refusal is logged
// once, at its own turn.
TEST_F(Batch, AHouseRefusedWhileMadeReadyIsLoggedOnceAtItsTurn) {
    Execute("UPDATE DOMVIK_WindowList SET SHGC = 0 WHERE HouseID = 3 AND iWindow = 0");
    RunHousesTwoAndThree();
    EXPECT_EQ(ResultKinds(2), wholeHouseKinds);
    EXPECT_TRUE(ResultKinds(3).empty());
    EXPECT_EQ(logText, "House " +
                           Texts("SELECT ID || ' ' || Name FROM DOMVIK_House WHERE ID = 3")[0] +
                           ": North U-SHGC must be > 0\r\n\r\nCalculations are finished: the "
                           "results of 1 of 2 houses were stored.\r\n\r\n");
}

TEST_F(Batch, ARefusalOfTheSecondHouseEndsTheBatch) {
    struct Case {
        const char* change;
        const char* undo;
        const char* text; // the error text starts with it
    };
    const Case cases[] = {
        {"UPDATE DOMVIK_House SET HouseTypeID = 2 WHERE ID = 2",
         "UPDATE DOMVIK_House SET HouseTypeID = 4 WHERE ID = 2",
         "You have chosen to run the house as an \u201Cexisting\u201D construction, but the "
         "package being used does not have a definition for \u201CWindow for Sizing Calc\"."},
        {"UPDATE DOMVIK_WindowList SET WindowID = 5 WHERE HouseID = 2 AND iWindow = 1",
         "UPDATE DOMVIK_WindowList SET WindowID = 22 WHERE HouseID = 2 AND iWindow = 1",
         "Error: Window ID's 1-12 are not allowed"},
        {"UPDATE LOOKUP_Location SET WeatherFile = 'weather/none.bin' WHERE ID = 3", "",
         "Error: Can't find weather file /"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Execute("DELETE FROM DOMVIK_Results");
        Execute(c.change);
        CInputListView* list = Show();
        ASSERT_TRUE(list);
        Select(*list, {1, 2, 3});
        AnswerSimErrors();
        list->CalculateSelectedHouses(0);
        EXPECT_EQ(errorRun, "2 Phoenix Two-Story");
        EXPECT_EQ(errorText.rfind(c.text, 0), 0u) << errorText;
        EXPECT_EQ(rowsAtError, 4) << "house 1's results were not committed before the error";
        EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
        EXPECT_TRUE(ResultKinds(3).empty());
        EXPECT_TRUE(answers.messages.empty()); // no finish box
        frame->ShowWindowLibrary({});
        if (*c.undo)
            Execute(c.undo);
    }
}

TEST_F(Batch, AHouseWithoutItsLibraryRowIsRefusedAndKeepsItsResults) {
    struct Case {
        const char* change;
        const char* undo;
        const char* line;
    };
    const Case cases[] = {
        {"UPDATE DOMVIK_House SET LocationID = 999 WHERE ID = 2",
         "UPDATE DOMVIK_House SET LocationID = 3 WHERE ID = 2",
         "House 2 Phoenix Two-Story: the location 999 is missing from the library"},
        {"UPDATE DOMVIK_House SET EnvelopePackage = 999 WHERE ID = 2",
         "UPDATE DOMVIK_House SET EnvelopePackage = 1 WHERE ID = 2",
         "House 2 Phoenix Two-Story: the envelope package 999 is missing from the library"},
        {"UPDATE DOMVIK_House SET HouseTypeID = 999 WHERE ID = 2", "",
         "House 2 Phoenix Two-Story: the house type 999 is missing from the library"},
    };
    GiveHouseTwoAnOldResult();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Execute("DELETE FROM DOMVIK_Results WHERE HouseID = 3");
        Execute(c.change);
        RunHousesTwoAndThree();
        ExpectOldResultKeptAndNextHouseRun();
        EXPECT_NE(logText.find(c.line), std::string::npos) << logText;
        frame->ShowWindowLibrary({});
        if (*c.undo)
            Execute(c.undo);
    }
}

// Two blocks with a house between them: only their houses run, and the bar's range is the rows
// from the first block's to the last's.
TEST_F(Batch, SeparateBlocksRunOnlyTheirHouses) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 4});
    const long firstRow = std::min(RowOf(*list, 1), RowOf(*list, 4));
    const long lastRow = std::max(RowOf(*list, 1), RowOf(*list, 4));
    ASSERT_GT(lastRow - firstRow, 1);
    int maximum = -1;
    answers.Message(IDOK);
    EXPECT_TRUE(RunWithTimer(*list, [&] { maximum = Progress()->progressCtrl->maximum(); }));
    EXPECT_EQ(maximum, lastRow - firstRow + 1);
    EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
    EXPECT_EQ(ResultKinds(4), wholeHouseKinds);
    for (long id : {2, 3, 5})
        EXPECT_TRUE(ResultKinds(id).empty()) << id;
}

// The Name heading moves houses 1 and 4 (rows 0 and 3) to rows 1 and 2: they stay selected,
// house 4 stays current, and Delete and the batch act on exactly them.
TEST_F(Batch, AfterASortTheSelectedHousesStaySelectedAndRun) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Click(*list, 1);
    Click(*list, 4, Qt::ControlModifier);
    list->houseGrid.NotifyTopHeadingLeftClick(1, -1, true, nullptr, nullptr, false);
    ASSERT_EQ(Ids(*list), (std::vector<std::string>{"3", "1", "4", "2", "5"}));
    EXPECT_EQ(SelectedIds(*list), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(Cell(*list, 0, list->houseGrid.GetCurrentRow()), "4");

    answers.Message(IDCANCEL);
    list->OnButtonDelete();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Are you sure you want to delete this record?\n\n2 "
                                        "records: 1 - Chicago Ranch, 4 - Minneapolis Masonry");
    answers.Message(IDOK);
    list->CalculateSelectedHouses(0);
    EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
    EXPECT_EQ(ResultKinds(4), wholeHouseKinds);
    for (long id : {2, 3, 5})
        EXPECT_TRUE(ResultKinds(id).empty()) << id;
}

// A copied location keeps its city name; the house runs with the copy's weather file and zone.
TEST_F(Batch, ACopiedLocationRunsWithItsOwnWeatherFile) {
    const std::string weather = "weather/USA_AK_Fairbanks.Intl.AP.702610.bin";
    MoveHouseTwoToCopiedLocation(weather, 8);
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    ASSERT_EQ(Cell(*list, 2, RowOf(*list, 2)), "Phoenix, AZ");
    Select(*list, {2});
    answers.Message(IDOK);
    list->CalculateSelectedHouses(0);
    ASSERT_TRUE(list->calcResults);
    EXPECT_EQ(list->calcResults->weatherFile, (work / "doe2" / weather).string());
    EXPECT_EQ(list->calcResults->climateZone, "8");
    EXPECT_EQ(ResultKinds(2), wholeHouseKinds);
}

// A run that fails keeps the house's earlier results; the log names the house and the batch
// goes on to the next one.
TEST_F(Batch, AFailedRunKeepsTheOldResultsAndTheBatchGoesOn) {
    const auto empty = work.WriteFile("empty.bin", "");
    MoveHouseTwoToCopiedLocation(empty.string(), 2);
    GiveHouseTwoAnOldResult();
    Execute("UPDATE DOMVIK_House SET Status = 7 WHERE ID = 2");
    RunHousesTwoAndThree();
    ExpectOldResultKeptAndNextHouseRun();
    EXPECT_EQ(Texts("SELECT Status FROM DOMVIK_House WHERE ID = 2"), std::vector<std::string>{"7"});
    EXPECT_EQ(logText.rfind("House 2 Phoenix Two-Story: ", 0), 0u) << logText;
    // The report ends the log, after the houses that failed.
    EXPECT_TRUE(logText.ends_with(
        "Calculations are finished: the results of 1 of 2 houses were stored.\r\n\r\n"))
        << logText;
    EXPECT_TRUE(answers.messages.empty());
}

// Another program deletes house 2 while its programs run: its results are not stored, since no
// row may stand for a house that is gone, the log names it, and house 3 is stored.
TEST_F(Batch, AHouseDeletedWhileItRunsGetsNoResultRows) {
    Execute("DELETE FROM DOMVIK_Results");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {2, 3});
    bool deleted = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const CCalcResults* calc = list->calcResults.get();
        if (!deleted && calc && calc->runId.rfind("2 ", 0) == 0 &&
            !CDbBusyWait::ThreadIsWaiting()) {
            Execute("DELETE FROM DOMVIK_House WHERE ID = 2");
            deleted = true;
        }
    });
    timer.start(0);
    AnswerLog();
    list->CalculateSelectedHouses(0);
    timer.stop();
    ASSERT_TRUE(deleted);
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results WHERE HouseID = 2"), 0);
    EXPECT_EQ(ResultKinds(3), wholeHouseKinds);
    EXPECT_NE(logText.find("House 2: the results were not stored: the house is no longer in the "
                           "database (another program deleted it)"),
              std::string::npos)
        << logText;
    EXPECT_TRUE(logText.ends_with("Calculations are finished: the results of 1 of 2 houses were "
                                  "stored; 1 was no longer in the database.\r\n\r\n"))
        << logText;
    EXPECT_EQ(RowOf(*list, 2), -1);
}

// Runs the batch with a timer that calls act once, between two events of the batch's thread,
// as soon as the house with this ID is the one calculated.
void ActWhileHouseRuns(Batch& batch, CInputListView& list, long id,
                       const std::function<void()>& act) {
    bool acted = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const CCalcResults* calc = list.calcResults.get();
        if (!acted && calc && calc->runId.rfind(std::to_string(id) + " ", 0) == 0 &&
            !CDbBusyWait::ThreadIsWaiting()) {
            acted = true;
            act();
        }
    });
    timer.start(0);
    batch.AnswerLog();
    list.CalculateSelectedHouses(0);
    EXPECT_TRUE(acted);
}

// Calculates houses 1 to 4 while another program deletes, as house 1 runs, the houses that
// `where` picks with their window and result rows: each is named in the log as no longer in the
// database, counted in the last line, and leaves the list; no result row is left without its
// house.
void ExpectDeletedHousesAccountedFor(Batch& batch, const std::string& where,
                                     const std::vector<long>& gone, const std::string& end) {
    CInputListView* list = batch.Show();
    ASSERT_TRUE(list);
    batch.Select(*list, {1, 2, 3, 4});
    ActWhileHouseRuns(batch, *list, 1, [&] {
        batch.Execute("BEGIN");
        for (const char* table : {"DOMVIK_Results", "DOMVIK_WindowList"})
            batch.Execute(std::string("DELETE FROM ") + table +
                          " WHERE HouseID IN (SELECT ID FROM DOMVIK_House WHERE " + where + ")");
        batch.Execute("DELETE FROM DOMVIK_House WHERE " + where);
        batch.Execute("COMMIT");
    });
    const std::string& log = batch.logText;
    EXPECT_TRUE(log.ends_with(end)) << log;
    for (long id : gone) {
        // Named at its turn, or at its store when it had been read before it went.
        const std::string house = "House " + std::to_string(id) + ": ";
        EXPECT_TRUE(log.find(house + "not calculated: it is no longer in the database (another "
                                     "program deleted it)") != std::string::npos ||
                    log.find(house + "the results were not stored: the house is no longer in "
                                     "the database") != std::string::npos)
            << log;
        EXPECT_EQ(batch.RowOf(*list, id), -1) << id;
    }
    EXPECT_EQ(batch.Count("SELECT count(*) FROM DOMVIK_Results WHERE HouseID NOT IN "
                          "(SELECT ID FROM DOMVIK_House)"),
              0);
    EXPECT_TRUE(batch.answers.messages.empty()); // the log, not the finish box
}

TEST_F(Batch, HousesDeletedAheadOfTheBatchAreNamedCountedAndLeaveTheList) {
    Execute("DELETE FROM DOMVIK_Results");
    ExpectDeletedHousesAccountedFor(
        *this, "ID IN (3, 4)", {3, 4},
        "Calculations are finished: the results of 2 of 4 houses were stored; 2 were no longer in "
        "the database.\r\n\r\n");
    EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
    EXPECT_EQ(ResultKinds(2), wholeHouseKinds);
}

TEST_F(Batch, AHouseTableEmptiedMidBatchIsAccountedForHouseByHouse) {
    ExpectDeletedHousesAccountedFor(
        *this, "1", {1, 2, 3, 4},
        "Calculations are finished: the results of 0 of 4 houses were stored; 4 were no longer in "
        "the database.\r\n\r\n");
}

// Another program deletes house 2 and makes another under its ID, in Houston with another floor
// area, while house 2 runs: the results of the house calculated are not stored for the new one,
// which is named.
TEST_F(Batch, AHouseReplacedWhileItIsCalculatedGetsNoResults) {
    Execute("DELETE FROM DOMVIK_Results");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {2, 3});
    ActWhileHouseRuns(*this, *list, 2, [&] {
        Execute("BEGIN");
        Execute("CREATE TEMP TABLE NewHouse AS SELECT * FROM DOMVIK_House WHERE ID = 2");
        Execute(
            "CREATE TEMP TABLE NewWindows AS SELECT * FROM DOMVIK_WindowList WHERE HouseID = 2");
        Execute("UPDATE NewHouse SET Name = 'Houston Ranch', LocationID = 2, TotalFloorArea = 300");
        Execute("DELETE FROM DOMVIK_WindowList WHERE HouseID = 2");
        Execute("DELETE FROM DOMVIK_House WHERE ID = 2");
        Execute("INSERT INTO DOMVIK_House SELECT * FROM NewHouse");
        Execute("INSERT INTO DOMVIK_WindowList SELECT * FROM NewWindows");
        Execute("DROP TABLE NewHouse");
        Execute("DROP TABLE NewWindows");
        Execute("COMMIT");
    });
    EXPECT_TRUE(ResultKinds(2).empty());
    EXPECT_EQ(ResultKinds(3), wholeHouseKinds);
    EXPECT_TRUE(logText.ends_with(
        "House 2 Phoenix Two-Story was changed by another program while it was calculated; its "
        "results were not stored\r\n\r\nCalculations are finished: the results of 1 of 2 houses "
        "were stored; 1 was changed by another program while it was calculated.\r\n\r\n"))
        << logText;
    EXPECT_NE(RowOf(*list, 2), -1); // changed, not gone
}

// House 3 is made ready while house 2's last program runs; that program failing is still house
// 2's failure alone, and house 3 runs on its own decks to the results it has when run alone.
TEST_F(Batch, ALastProgramFailingAfterTheNextHouseWasMadeReadyStaysItsHousesFailure) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {3});
    answers.Message(IDOK);
    list->CalculateSelectedHouses(0);
    const auto alone = Texts("SELECT Results FROM DOMVIK_Results WHERE HouseID = 3");
    ASSERT_EQ(alone.size(), 4u);
    Execute("DELETE FROM DOMVIK_Results WHERE HouseID = 3");

    // The built programs, but a simulator that fails on house 2's final deck.
    const std::filesystem::path doe2 = work / "doe2";
    std::filesystem::remove(doe2 / "exe");
    std::filesystem::create_directories(doe2 / "exe");
    for (const auto& entry : std::filesystem::directory_iterator(BuiltDoe2() / "exe"))
        if (entry.path().filename() != "doesim")
            std::filesystem::create_symlink(entry.path(), doe2 / "exe" / entry.path().filename());
    work.WriteFile("doe2/exe/doesim",
                   "#!/bin/sh\ngrep -q '\"2 Phoenix' input2.tmp && ! grep -q 'Key_Calc *0' "
                   "input2.tmp && exit 3\nexec " +
                       (BuiltDoe2() / "exe/doesim").string() + " \"$@\"\n");
    std::filesystem::permissions(doe2 / "exe/doesim", std::filesystem::perms::owner_all);
    GiveHouseTwoAnOldResult();
    RunHousesTwoAndThree();
    ExpectOldResultKeptAndNextHouseRun();
    EXPECT_EQ(Texts("SELECT Results FROM DOMVIK_Results WHERE HouseID = 3"), alone);
    EXPECT_EQ(logText, "House 2 Phoenix Two-Story: DOE-2 program " +
                           (doe2 / "exe/doesim").string() +
                           " ended with code 3\r\n\r\nCalculations are finished: the results of 1 "
                           "of 2 houses were stored.\r\n\r\n");
}

// House 2 is stored while house 3's first program runs. A store that fails there (a table gone,
// a file that has become read-only) names house 2 with the cause, stops house 3's program and
// ends the batch, with nothing of house 3 stored or logged.
TEST_F(Batch, AStoreThatFailsBehindTheNextHouseEndsTheBatchNamingItsHouse) {
    struct Case {
        const char* name;
        std::function<void(CInputListView&)> change;
        const char* cause; // the log's cause starts with it
    };
    const Case cases[] = {
        // A connection that may only read fails its writes as a read-only file does.
        {"read-only", [](CInputListView& list) { list.viewDb.Execute("PRAGMA query_only = 1"); },
         "the database file is read-only)"},
        {"table gone",
         [this](CInputListView&) {
             Execute("ALTER TABLE DOMVIK_Results RENAME TO Results_Elsewhere");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CInputListView* list = Show();
        ASSERT_TRUE(list);
        Execute("UPDATE DOMVIK_House SET Status = 7 WHERE ID = 3");
        c.change(*list);
        Select(*list, {2, 3});
        AnswerLog();
        list->CalculateSelectedHouses(0);
        EXPECT_EQ(logText.rfind(std::string("House 2 Phoenix Two-Story: the results could not be "
                                            "stored (") +
                                    c.cause,
                                0),
                  0u)
            << logText;
        EXPECT_EQ(logText.find("House 3"), std::string::npos) << logText;
        EXPECT_TRUE(logText.ends_with(
            "Calculations were stopped: the results of 0 of 2 houses were stored.\r\n\r\n"))
            << logText;
        EXPECT_EQ(Texts("SELECT Status FROM DOMVIK_House WHERE ID = 3"),
                  std::vector<std::string>{"7"});
        EXPECT_TRUE(answers.messages.empty());
        frame->ShowWindowLibrary({});
    }
}

// A database whose changes cannot be saved runs no program: the batch says why before it starts.
TEST_F(Batch, ADatabaseThatCannotBeWrittenRunsNoHouse) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(db).parent_path();
    const struct {
        fs::path readOnly;
        std::string text;
    } cases[] = {
        {db, "The database " + db.string() + " is read-only: changes to it cannot be saved."},
        {folder, "The folder " + folder.string() + " of the database " + db.string() +
                     " cannot be written: changes to the database cannot be saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readOnly);
        CInputListView* list = Show();
        ASSERT_TRUE(list);
        const long long results = Count("SELECT count(*) FROM DOMVIK_Results");
        Select(*list, {1, 2});
        answers.Message(IDOK);
        fs::permissions(c.readOnly,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        list->CalculateSelectedHouses(0);
        fs::permissions(c.readOnly, fs::perms::owner_write, fs::perm_options::add);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, c.text + "\nNo house was calculated.");
        EXPECT_EQ(list->calcResults, nullptr) << "a house was calculated";
        EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results"), results);
        answers.messages.clear();
    }
}

// A house that stops the batch as it is read is named by ID and name, as every line of the log.
TEST_F(Batch, AHouseThatStopsTheBatchIsNamedByIdAndName) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Execute("ALTER TABLE LOOKUP_Location RENAME TO Locations_Elsewhere");
    Select(*list, {2, 3});
    AnswerLog();
    list->CalculateSelectedHouses(0);
    EXPECT_EQ(logText.rfind("House 2 Phoenix Two-Story: the calculation stopped (", 0), 0u)
        << logText;
    EXPECT_EQ(logText.find("House 3"), std::string::npos) << logText;
}

// An abort after a house that was skipped shows the error first, then the log that tells of the
// skipped house.
TEST_F(Batch, AnAbortShowsTheLogOfTheEarlierHouses) {
    Execute("UPDATE DOMVIK_WindowList SET SHGC = 0 WHERE HouseID = 1 AND iWindow = 0");
    Execute("UPDATE DOMVIK_WindowList SET WindowID = 5 WHERE HouseID = 2 AND iWindow = 1");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2, 3});
    AnswerSimErrors();
    AnswerLog();
    list->CalculateSelectedHouses(0);
    EXPECT_EQ(errorText, "Error: Window ID's 1-12 are not allowed");
    EXPECT_EQ(logText.rfind("House 1", 0), 0u) << logText;
    EXPECT_TRUE(ResultKinds(3).empty());
}

TEST_F(Batch, ResultRowsAreWrittenWholeOrNotAtAll) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    CCalcResults results(0);
    results.templateStatus = 1;
    results.templatePathUsed = "t.d2";
    for (int k = 0; k < 4; ++k) {
        results.resultValue[static_cast<size_t>(k)] = std::to_string(k + 1) + ".5";
        results.resultUnits[static_cast<size_t>(k)] = "it's \"MBtu\"";
    }
    list->WriteResultsRows("4", results, 0);
    EXPECT_EQ(Texts("SELECT Results_Units, Results FROM DOMVIK_Results WHERE HouseID = 4 "
                    "ORDER BY rowid LIMIT 1"),
              (std::vector<std::string>{"it's \"MBtu\"", "1.500000"}));
    EXPECT_EQ(Texts("SELECT Status, Template FROM DOMVIK_House WHERE ID = 4"),
              (std::vector<std::string>{"1", "t.d2"}));

    ClearMessageLog();
    results.resultValue[2] = "***";
    results.templatePathUsed.clear();
    list->WriteResultsRows("4", results, 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results WHERE HouseID = 4"), 4);
    EXPECT_EQ(Texts("SELECT Template FROM DOMVIK_House WHERE ID = 4"),
              std::vector<std::string>{"t.d2"});
    EXPECT_NE(messageLogText.find("House 4: result 2 is not a number"), std::string::npos);
    ClearMessageLog();
}

// The values stand in the table as the numbers their texts read as, whatever their form.
TEST_F(Batch, ResultValuesAreStoredAsNumbers) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    CCalcResults results(0);
    results.templateStatus = 0;
    const std::array<std::pair<const char*, const char*>, 4> values = {
        {{" 23.4 ", ""}, {"1e3", "kBtu/h"}, {"-2", ""}, {"", "MBtu"}}};
    for (size_t k = 0; k < values.size(); ++k) {
        results.resultValue[k] = values[k].first;
        results.resultUnits[k] = values[k].second;
    }
    list->WriteResultsRows("4", results, 0);
    EXPECT_EQ(Texts("SELECT typeof(Results) || ' ' || Results || ' ' || "
                    "coalesce(Results_Units, 'NULL') FROM DOMVIK_Results WHERE HouseID = 4 "
                    "ORDER BY rowid"),
              (std::vector<std::string>{"real 23.4 NULL", "real 1000.0 kBtu/h", "real -2.0 NULL",
                                        "real 0.0 MBtu"}));
    EXPECT_EQ(Texts("SELECT Status || ' ' || (Template IS NULL) FROM DOMVIK_House WHERE ID = 4"),
              std::vector<std::string>{"0 1"});
}

TEST_F(Batch, CancelStopsTheBatchAfterTheHouseRunning) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2, 3});
    AnswerLog();
    EXPECT_TRUE(RunWithTimer(*list, [&] {
        Progress()->Control<QAbstractButton>(IDC_SIMULATION_PROGRESS_CANCEL)->click();
    }));
    EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
    EXPECT_TRUE(ResultKinds(2).empty());
    // No finish box after Cancel: the log alone tells what was stored.
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(logText, "Calculations were cancelled: the results of 1 of 3 houses were "
                       "stored.\r\n\r\n");
    EXPECT_FALSE(Progress());
}

// A DOE-2 program that hangs: the window is served meanwhile, Cancel stops the program at once
// with what it started, the house keeps what it had stored and the batch ends as on Cancel.
TEST_F(Batch, CancelStopsAHangingProgramAtOnce) {
    const std::filesystem::path doe2 = work / "doe2";
    std::filesystem::remove(doe2 / "exe"); // the link to the built programs
    WriteHangingProgram(doe2 / "exe/doebdl");
    Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
            "Results_Units, Results) VALUES (1, 1, 1, 'MBtu', 42)");
    const auto results = Texts("SELECT HouseID, Results FROM DOMVIK_Results ORDER BY rowid");
    const auto houses = Texts("SELECT Status, Template FROM DOMVIK_House ORDER BY ID");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2});
    bool cancelled = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!cancelled && NamedProcessGroup(doe2 / "group.txt") != 0) {
            cancelled = true;
            Progress()->Control<QAbstractButton>(IDC_SIMULATION_PROGRESS_CANCEL)->click();
        }
    });
    timer.start(5);
    AnswerLog();
    const auto started = std::chrono::steady_clock::now();
    list->CalculateSelectedHouses(0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(ProcessGroupAlive(doe2 / "group.txt"));
    EXPECT_EQ(TempWorkplace::ReadFile(doe2 / "calls.log"), "doebdl\n"); // house 2 never ran
    EXPECT_EQ(Texts("SELECT HouseID, Results FROM DOMVIK_Results ORDER BY rowid"), results);
    EXPECT_EQ(Texts("SELECT Status, Template FROM DOMVIK_House ORDER BY ID"), houses);
    EXPECT_TRUE(answers.messages.empty()); // no finish box
    // No failed run is logged.
    EXPECT_EQ(logText, "Calculations were cancelled: the results of 0 of 2 houses were "
                       "stored.\r\n\r\n");
    EXPECT_FALSE(Progress());
}

TEST_F(Batch, GuardsHoldOffWhatWouldDisturbTheBatch) {
    frame->show();
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2, 3});
    AnswerLog();
    // A second start, a view switch and a close are held off; the close cancels the batch.
    EXPECT_TRUE(RunWithTimer(*list, [&] {
        frame->Router().Route(ID_CALCULATE_RESULTS);
        frame->ShowHouseForm("1", 0, 0, "");
        frame->close();
        EXPECT_TRUE(frame->isVisible());
    }));
    EXPECT_EQ(Active(), list);
    EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
    EXPECT_TRUE(ResultKinds(2).empty());
    EXPECT_TRUE(answers.messages.empty()); // no finish box after Cancel
    EXPECT_TRUE(logText.starts_with("Calculations were cancelled: the results of 1 of 3"))
        << logText;
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
}

// A request to end the program from outside during a batch cancels it at once, as its Cancel
// does: the house calculated is stored, the log counts it, and the program ends after the batch.
TEST_F(Batch, ARequestToEndTheProgramCancelsTheBatchThenEndsIt) {
    frame->show();
    CTerminationSignals termination;
    termination.Listen(frame.get());
    termination.AnswerWith(frame.get(), frame->EndRequestAnswer());
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2, 3});
    AnswerLog();
    EXPECT_TRUE(RunWithTimer(*list, [] { std::raise(SIGTERM); }));
    EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
    EXPECT_TRUE(ResultKinds(2).empty());
    EXPECT_TRUE(answers.messages.empty()); // no finish box after Cancel
    EXPECT_EQ(logText, "Calculations were cancelled: the results of 1 of 3 houses were "
                       "stored.\r\n\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, 30000));
}

// A by-orientation start during a whole-house batch is held off and changes nothing of it.
TEST_F(Batch, EveryHouseIsStoredByTheModeItsBatchStartedWith) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2});
    answers.Message(IDOK); // the by-orientation question
    answers.Message(IDOK); // the finish box
    EXPECT_TRUE(RunWithTimer(*list, [&] { list->OnCalculateByOrientation(); }));
    EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
    EXPECT_EQ(ResultKinds(2), wholeHouseKinds);
}

TEST_F(Batch, TheProgressDialogTellsOfCancel) {
    CSimulationProgressDlg progress;
    progress.Start(151, 0, 3);
    EXPECT_FALSE(progress.IsCancelRequested());
    progress.reject();
    EXPECT_TRUE(progress.IsCancelRequested());
    EXPECT_TRUE(progress.isVisible());
}

// House 1's results are committed within the commit interval while house 2's first program
// hangs, not only once the batch goes on or ends.
TEST_F(Batch, AHousesResultsAreCommittedWhileTheNextRunHangs) {
    const std::filesystem::path doe2 = work / "doe2";
    // The built programs, but a processor that hangs on house 2's deck.
    std::filesystem::remove(doe2 / "exe");
    std::filesystem::create_directories(doe2 / "exe");
    for (const auto& entry : std::filesystem::directory_iterator(BuiltDoe2() / "exe"))
        if (entry.path().filename() != "doebdl")
            std::filesystem::create_symlink(entry.path(), doe2 / "exe" / entry.path().filename());
    WriteHangingProgram(doe2 / "exe/hang");
    work.WriteFile("doe2/exe/doebdl", "#!/bin/sh\ngrep -q '\"2 Phoenix' input2.tmp && exec "
                                      "exe/hang\nexec " +
                                          (BuiltDoe2() / "exe/doebdl").string() + " \"$@\"\n");
    std::filesystem::permissions(doe2 / "exe/doebdl", std::filesystem::perms::owner_all);
    Execute("DELETE FROM DOMVIK_Results");
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2});
    bool storedDuringRun = false;
    std::chrono::steady_clock::time_point hangingSince;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (NamedProcessGroup(doe2 / "group.txt") == 0 || !Progress() ||
            Progress()->IsCancelRequested())
            return;
        if (hangingSince == std::chrono::steady_clock::time_point())
            hangingSince = std::chrono::steady_clock::now();
        storedDuringRun = ResultKinds(1) == wholeHouseKinds;
        if (storedDuringRun ||
            std::chrono::steady_clock::now() - hangingSince > std::chrono::seconds(20))
            Progress()->Control<QAbstractButton>(IDC_SIMULATION_PROGRESS_CANCEL)->click();
    });
    timer.start(5);
    AnswerLog(); // the cancelled batch's report
    list->CalculateSelectedHouses(0);
    EXPECT_TRUE(storedDuringRun);
    EXPECT_EQ(ResultKinds(1), wholeHouseKinds);
    EXPECT_TRUE(ResultKinds(2).empty());
    EXPECT_FALSE(ProcessGroupAlive(doe2 / "group.txt"));
}

// Another program holds a read transaction across the whole batch: every house's results are
// held, the window is served while their commit waits at the end, and they are stored once the
// reader lets go; or, when the user gives up waiting, each house is named in the log.
TEST_F(Batch, ResultsWaitForABusyDatabaseAndAreNeverLostUnsaid) {
    for (const bool readerLetsGo : {true, false}) {
        SCOPED_TRACE(readerLetsGo ? "the reader lets go" : "the user gives up");
        Execute("DELETE FROM DOMVIK_Results");
        CDbConnection reader;
        BeginOutsideRead(reader);
        CInputListView* list = Show();
        ASSERT_TRUE(list);
        Select(*list, {1, 2, 3});
        int waitingTicks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // A full bar while the reader holds: every house has run and the batch waits to
            // store their results.
            CSimulationProgressDlg* progress = Progress();
            if (!reader.InTransaction() || !progress ||
                progress->progressCtrl->value() != progress->progressCtrl->maximum())
                return;
            if (++waitingTicks == 10) {
                if (readerLetsGo)
                    reader.Execute("COMMIT");
                else
                    progress->Control<QAbstractButton>(IDC_SIMULATION_PROGRESS_CANCEL)->click();
            }
        });
        timer.start(10);
        AnswerWaitedBatchEnd(readerLetsGo);
        list->CalculateSelectedHouses(0);
        timer.stop();
        EXPECT_GE(waitingTicks, 10) << "the window was not served, with a full bar, while the "
                                       "results waited";
        if (readerLetsGo) {
            for (long id : {1, 2, 3})
                EXPECT_EQ(ResultKinds(id), wholeHouseKinds) << "house " << id;
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text, "Calculations are finished");
        } else {
            reader.Execute("COMMIT");
            EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results"), 0);
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_TRUE(logText.ends_with(
                "Calculations are finished: the results of 0 of 3 houses were stored.\r\n\r\n"))
                << logText;
            EXPECT_EQ(answers.messages[0].text,
                      "The results of 3 houses are not stored yet: the database is locked by "
                      "another program.\n\nRetry waits for the database again; Cancel gives "
                      "these results up.");
            for (const std::string& house :
                 Texts("SELECT ID || ' ' || Name FROM DOMVIK_House WHERE ID <= 3"))
                EXPECT_NE(logText.find("House " + house +
                                       ": the results could not be stored (the database "
                                       "is locked by another program)"),
                          std::string::npos)
                    << logText;
        }
        answers.messages.clear();
    }
}

// Another program reads while house 1 runs, so that its results are held, then takes the whole
// file (BEGIN EXCLUSIVE) while house 2 runs, so that house 3 cannot be read, unless it was read
// while house 2's last program ran before the program took the file. The window's timer
// keeps firing while the batch waits for the file; the results of every house are stored once
// the program lets go, or each house held is named when the user gives up.
TEST_F(Batch, AnExclusiveLockHeldAcrossHousesLosesNoResultsAndFreezesNoWindow) {
    for (const bool programLetsGo : {true, false}) {
        SCOPED_TRACE(programLetsGo ? "the program lets go" : "the user gives up");
        Execute("DELETE FROM DOMVIK_Results");
        CDbConnection other;
        BeginOutsideRead(other);
        CInputListView* list = Show();
        ASSERT_TRUE(list);
        Select(*list, {1, 2, 3});
        bool exclusive = false;
        int waitingTicks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            CSimulationProgressDlg* progress = Progress();
            const CCalcResults* calc = list->calcResults.get();
            if (!exclusive && other.InTransaction() && calc && calc->runId.rfind("2 ", 0) == 0 &&
                !CDbBusyWait::ThreadIsWaiting()) {
                // Between two events of this thread: the batch sees no moment without a lock.
                other.Execute("COMMIT");
                other.Execute("BEGIN EXCLUSIVE");
                exclusive = true;
            }
            // House 3 is next: its read waits for the file from now on.
            if (!exclusive || !other.InTransaction() || !progress ||
                progress->progressCtrl->value() < 2)
                return;
            if (++waitingTicks < 30)
                return;
            if (programLetsGo)
                other.Execute("COMMIT");
            else if (!progress->IsCancelRequested())
                progress->Control<QAbstractButton>(IDC_SIMULATION_PROGRESS_CANCEL)->click();
        });
        timer.start(10);
        AnswerWaitedBatchEnd(programLetsGo);
        list->CalculateSelectedHouses(0);
        timer.stop();
        EXPECT_TRUE(exclusive);
        EXPECT_GE(waitingTicks, 30) << "the window was not served while the batch waited";
        if (programLetsGo) {
            for (long id : {1, 2, 3})
                EXPECT_EQ(ResultKinds(id), wholeHouseKinds) << "house " << id;
            EXPECT_EQ(answers.messages.at(0).text, "Calculations are finished");
        } else {
            other.Execute("COMMIT");
            // House 1's results may have been committed before the program took the file, and
            // house 3 may have been read, while house 2's last program ran, before it did; each
            // house that ran is either stored or named, never both, and one not read is not named.
            const std::vector<std::string> names =
                Texts("SELECT ID || ' ' || Name FROM DOMVIK_House WHERE ID <= 3");
            size_t named = 0;
            size_t storedHouses = 0;
            bool houseThreeRan = false;
            for (long id : {1, 2, 3}) {
                SCOPED_TRACE(id);
                const bool isNamed =
                    logText.find("House " + names[id - 1] +
                                 ": the results could not be stored (the "
                                 "database is locked by another program)") != std::string::npos;
                const bool isStored = ResultKinds(id) == wholeHouseKinds;
                named += isNamed;
                storedHouses += isStored;
                if (id == 3)
                    houseThreeRan = isNamed || isStored;
                else
                    EXPECT_NE(isNamed, isStored) << logText;
            }
            EXPECT_GE(named, 1u) << "house 2 ran while the program held the file";
            EXPECT_EQ(answers.messages.at(0).text.rfind(
                          "The results of " + std::to_string(named) +
                              (named == 1 ? " house are" : " houses are") + " not stored yet",
                          0),
                      0u)
                << answers.messages.at(0).text;
            if (!houseThreeRan) {
                EXPECT_EQ(logText.find("House 3"), std::string::npos) << logText;
            }
            EXPECT_TRUE(
                logText.ends_with(std::string(houseThreeRan ? "Calculations are finished"
                                                            : "Calculations were cancelled") +
                                  ": the results of " + std::to_string(storedHouses) +
                                  " of 3 houses were stored.\r\n\r\n"))
                << logText;
        }
        answers.messages.clear();
        frame->ShowWindowLibrary({});
    }
}

// Another program takes the whole file while house 1 runs, once it has been read: house 1's
// results are held and house 2's read waits. Cancel during that wait is answered at once with
// the question about the held results, which are named in the log when given up; the store
// does not take the Cancel back and wait for the file again first.
TEST_F(Batch, CancelDuringTheWaitForALockIsAnsweredAtOnce) {
    Execute("DELETE FROM DOMVIK_Results");
    CDbConnection other;
    other.Open(db.string());
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2});
    bool locked = false;
    std::optional<std::chrono::steady_clock::time_point> clickedAt;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const CCalcResults* calc = list->calcResults.get();
        if (!locked && calc && calc->runId.rfind("1 ", 0) == 0 && !CDbBusyWait::ThreadIsWaiting()) {
            other.Execute("BEGIN EXCLUSIVE");
            locked = true;
        } else if (locked && !clickedAt && CDbBusyWait::ThreadIsWaiting() && Progress()) {
            Progress()->Control<QAbstractButton>(IDC_SIMULATION_PROGRESS_CANCEL)->click();
            clickedAt = std::chrono::steady_clock::now();
        }
    });
    timer.start(5);
    answers.Message(IDCANCEL);
    AnswerLog();
    list->CalculateSelectedHouses(0);
    const auto ended = std::chrono::steady_clock::now();
    timer.stop();
    other.Execute("COMMIT");
    ASSERT_TRUE(clickedAt);
    // Far from both outcomes: at once, or after the batch's 10 s wait for the file.
    EXPECT_LT(ended - *clickedAt, std::chrono::seconds(5));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text.rfind("The results of 1 house are not stored yet", 0), 0u)
        << answers.messages[0].text;
    EXPECT_TRUE(ResultKinds(1).empty());
    const std::string house = Texts("SELECT ID || ' ' || Name FROM DOMVIK_House WHERE ID = 1")[0];
    EXPECT_NE(logText.find("House " + house +
                           ": the results could not be stored (the database is locked by "
                           "another program)"),
              std::string::npos)
        << logText;
    EXPECT_TRUE(logText.ends_with(
        "Calculations were cancelled: the results of 0 of 2 houses were stored.\r\n\r\n"))
        << logText;
}

} // namespace
