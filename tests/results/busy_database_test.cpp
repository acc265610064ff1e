// Another program holds the whole database file (BEGIN EXCLUSIVE) while the user saves, deletes
// or switches views: the window is served meanwhile, the program goes on, nothing is changed, and
// the message names the action that failed.

#include "house_list_fixture.h"

#include "platform/db_busy_wait.h"
#include "resources/command_ids.h"
#include "resources/input_results_view_template.h"
#include "resources/input_view_template.h"
#include "results/input_results_view.h"
#include "support/window_stall_watch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

struct BusyDatabase : HouseList {
    // The houses as stored; read only while the other program lets the file be read.
    std::vector<std::string> Houses() {
        return Texts("SELECT ID, Name FROM DOMVIK_House ORDER BY ID");
    }
    // Runs the action while the other program holds the whole file, and returns the longest time
    // the window was not served meanwhile.
    std::chrono::nanoseconds LongestStallWhileTaken(const std::function<void()>& action) {
        other.Open(db.string());
        other.Execute("BEGIN EXCLUSIVE");
        CWindowStallWatch watch;
        watch.Start();
        action();
        watch.Stop();
        if (other.InTransaction()) // the program may have let go meanwhile
            other.Execute("COMMIT");
        return watch.Longest();
    }

    std::string Failure(const std::string& action) {
        return action + " failed: the database is locked by another program. Nothing was changed";
    }

    CDbConnection other;
    // A shorter wait than the program's, so that the test need not wait as long.
    CDbBusyWait::Scope shortWait{
        {.limit = std::chrono::milliseconds(600), .serveInput = false, .giveUp = {}}};
    ProcessEndCatcher endCatcher; // an ending program fails the test with ProcessEnded
};

TEST_F(BusyDatabase, ADeleteChangesNothingAndSaysWhichDeleteFailed) {
    const std::vector<std::string> houses = Houses();
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {2});
    answers.Message(IDOK).Message(IDOK); // the delete question, then the failure
    EXPECT_LT(LongestStallWhileTaken([&] { list->OnButtonDelete(); }),
              std::chrono::milliseconds(100));
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].text, Failure("Deleting the selected records") + ".");
    EXPECT_EQ(Houses(), houses);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(BusyDatabase, ASaveKeepsTheEditAndChangesNothing) {
    const std::vector<std::string> houses = Houses();
    auto* form = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(form);
    form->Control<QLineEdit>(IDC_HOUSE_NAME)->setText("Renamed while locked");
    form->recordModified = true;
    answers.Message(IDOK);
    EXPECT_LT(LongestStallWhileTaken([&] { frame->Router().Route(ID_SAVE_RECORD); }),
              std::chrono::milliseconds(100));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, Failure("Saving the house") + "; your edit is kept.");
    EXPECT_EQ(Houses(), houses);
    EXPECT_TRUE(form->recordModified);
    EXPECT_EQ(form->Control<QLineEdit>(IDC_HOUSE_NAME)->text(), "Renamed while locked");
}

// From the results view, and from the house list to the house form, which reopens the file.
TEST_F(BusyDatabase, AViewSwitchStaysOnTheViewShownAndTheProgramGoesOn) {
    for (const bool fromResults : {true, false}) {
        SCOPED_TRACE(fromResults ? "from the results view" : "from the house list");
        if (fromResults)
            frame->ShowResultLibrary({}, 7);
        else
            Show();
        CBaseView* shown = Active();
        answers.Message(IDOK);
        EXPECT_LT(LongestStallWhileTaken([&] { frame->Router().Route(ID_LIBRARIES_HOUSE); }),
                  std::chrono::milliseconds(100));
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, Failure("Opening the House Library") + ".");
        EXPECT_EQ(Active(), shown);
        answers.messages.clear();
        // Once the file is free the switch works.
        frame->Router().Route(ID_LIBRARIES_HOUSE);
        EXPECT_TRUE(dynamic_cast<CInputView*>(Active()));
        EXPECT_TRUE(answers.messages.empty());
    }
}

// A results list chosen while another program holds the file: the window is served while the
// houses wait for the file, and the grid ends up holding the chosen list's houses once the program
// lets go, or, when it keeps the file, the houses of the list shown before, under its name again.
TEST_F(BusyDatabase, AResultsListChosenMeanwhileShowsItsHousesOrTheListBefore) {
    for (const bool programLetsGo : {true, false}) {
        SCOPED_TRACE(programLetsGo ? "the program lets go" : "the program keeps the file");
        frame->ShowResultLibrary({}, 7);
        auto* view = dynamic_cast<CInputResultsView*>(Active());
        ASSERT_TRUE(view);
        const auto ids = [view] {
            std::vector<std::string> shown;
            for (long row = 0; row < view->grid.GetRowCount(); ++row)
                shown.emplace_back(view->grid.GetCellText(0, row));
            return shown;
        };
        const std::vector<std::string> all = ids();
        ASSERT_EQ(all.size(), 5u);
        auto* combo = view->Control<QComboBox>(IDC_RESULTS_LIST_NAME);
        combo->setCurrentIndex(combo->findText("Cold Climates"));
        // The program lets go as soon as the view waits for the file, well within the wait.
        const CDbBusyWait::Scope wait({.limit = programLetsGo ? std::chrono::milliseconds(30000)
                                                              : std::chrono::milliseconds(600),
                                       .serveInput = false,
                                       .giveUp = {}});
        QTimer letGo;
        QObject::connect(&letGo, &QTimer::timeout, [&] {
            if (view->viewDb.IsWaiting() && other.InTransaction())
                other.Execute("COMMIT");
        });
        if (programLetsGo)
            letGo.start(10);
        else
            answers.Message(IDOK);
        EXPECT_LT(LongestStallWhileTaken([&] { view->OnSelchangeListName(); }),
                  std::chrono::milliseconds(100));
        letGo.stop();
        if (programLetsGo) {
            EXPECT_TRUE(answers.messages.empty());
            EXPECT_EQ(combo->currentText(), "Cold Climates");
            EXPECT_EQ(ids(), (std::vector<std::string>{"1", "4"}));
        } else {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text,
                      Failure("Showing the results list \"Cold Climates\"") + ".");
            EXPECT_EQ(combo->currentText(), "All");
            EXPECT_EQ(ids(), all);
        }
        answers.messages.clear();
        frame->Router().Route(ID_LIBRARIES_HOUSE);
    }
}

} // namespace
