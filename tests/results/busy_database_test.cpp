// Another program holds the whole database file (BEGIN EXCLUSIVE) while the user saves, deletes
// or switches views: the window is served meanwhile, the program goes on, nothing is changed, and
// the message names the action that failed.

#include "house_list_fixture.h"

#include "platform/db_busy_wait.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"
#include "support/window_stall_watch.h"

#include <QLineEdit>
#include <QTest>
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

// A request to close the program (a termination signal, the window's close box) that comes while
// a save waits is answered once the save has told its outcome: after a failed save, the save
// question comes after the failure is told and Yes saves the edit; after a save that lands once
// the other program lets go, the program closes without a question. The edit is never lost.
TEST_F(BusyDatabase, ACloseDuringASavesWaitIsAnsweredAfterTheSave) {
    for (const bool letGoDuringTheWait : {false, true}) {
        SCOPED_TRACE(letGoDuringTheWait ? "the save lands" : "the save fails");
        frame->show();
        auto* form = dynamic_cast<CInputView*>(Active());
        ASSERT_TRUE(form);
        const std::string name = letGoDuringTheWait ? "Saved at last" : "Saved on closing";
        form->Control<QLineEdit>(IDC_HOUSE_NAME)->setText(QString::fromStdString(name));
        form->recordModified = true;
        other.Open(db.string());
        other.Execute("BEGIN EXCLUSIVE");
        bool closeRequested = false;
        QTimer::singleShot(1, [&] {
            closeRequested = true;
            frame->close();
            if (letGoDuringTheWait)
                other.Execute("COMMIT");
        });
        if (!letGoDuringTheWait)
            answers.Message(IDOK);
        frame->Router().Route(ID_SAVE_RECORD);
        ASSERT_TRUE(closeRequested);
        EXPECT_TRUE(frame->isVisible()) << "closed in the middle of the save";
        if (!letGoDuringTheWait) {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text,
                      Failure("Saving the house") + "; your edit is kept.");
            other.Execute("COMMIT");
            answers.Message(IDYES);
        }
        // Back in the event loop once the save has told its outcome.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, 10000));
        if (!letGoDuringTheWait) {
            ASSERT_EQ(answers.messages.size(), 2u);
            EXPECT_EQ(answers.messages[1].text, "Do you want to save changes?");
        }
        EXPECT_TRUE(answers.Done());
        EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_House WHERE Name = '" + name + "'"), 1);
        answers.messages.clear();
        other.Close();
    }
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

} // namespace
