// Another program holds the whole database file (BEGIN EXCLUSIVE) while the user saves, copies,
// deletes, changes the preferences or switches views: the window is served meanwhile, the program
// goes on, and the message names the action that failed and says exactly what was changed, which
// the file bears out.

#include "house_list_fixture.h"

#include "app/input_pref.h"
#include "platform/db_busy_wait.h"
#include "platform/ini_profile.h"
#include "resources/command_ids.h"
#include "resources/get_new_record_id_template.h"
#include "resources/input_pref_template.h"
#include "resources/input_results_view_template.h"
#include "resources/input_view_template.h"
#include "resources/view_forms.h"
#include "results/input_results_view.h"
#include "support/ticks_during_waits.h"
#include "views/get_new_record_id.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <chrono>
#include <exception>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace {

struct BusyDatabase : HouseList {
    // The houses as stored; read only while the other program lets the file be read.
    std::vector<std::string> Houses() {
        return Texts("SELECT ID, Name FROM DOMVIK_House ORDER BY ID");
    }
    // Runs the action while the other program holds the whole file, and returns how many times
    // the window was served while the action waited for the file. A wait ends as busy once the
    // window has been served servedTicks times in it, whatever the machine's speed; a window
    // frozen in the wait is never served, and the wait runs to its limit.
    int TicksServedWhileTaken(const std::function<void()>& action) {
        Take();
        const CTicksDuringWaits ticks;
        const CDbBusyWait::Scope untilServed(
            {.limit = std::chrono::seconds(60), .serveInput = false, .giveUp = [&ticks] {
                 return ticks.Count() >= servedTicks;
             }});
        action();
        if (other.InTransaction()) // the program may have let go meanwhile
            other.Execute("COMMIT");
        return ticks.Count();
    }
    static constexpr int servedTicks = 10;

    std::string Busy(const std::string& action) {
        return action + " failed: the database is locked by another program.";
    }
    std::string Failure(const std::string& action) { return Busy(action) + " Nothing was changed"; }
    // Takes the whole file from now until LetGo, as another program would.
    void Take() {
        if (!other.IsOpen())
            other.Open(db.string());
        other.Execute("BEGIN EXCLUSIVE");
    }
    void LetGo() { other.Execute("COMMIT"); }

    // The values of every row as the other program reads them while it holds the file.
    std::vector<std::string> TextsOfOther(const std::string& sql) {
        std::vector<std::string> texts;
        CDbRecordset rs(&other);
        rs.Open(sql);
        for (; !rs.IsEOF(); rs.MoveNext())
            texts.push_back(rs.GetFieldValue(0).AsText());
        return texts;
    }

    // A record a view renames: its row, how it is shown, and the view's name edit.
    struct RenamedRecord {
        const char* table;
        long id;
        const char* nameColumn;
        bool protectable; // a library row, protected until it is freed for editing
        std::function<void()> show;
        int nameEdit;

        std::string Where() const { return " WHERE ID = " + std::to_string(id); }
        std::string StoredName() const {
            return "SELECT " + std::string(nameColumn) + " FROM " + table + Where();
        }
    };
    // The package, window, location and electric rate, each on its detail view.
    std::vector<RenamedRecord> LibraryRecords() {
        return {
            {"DOMVIK_Package", 1, "Name", true,
             [this] { frame->ShowPackageDetail("1", "", "", "", "", "", "", ""); },
             IDC_PACKAGE_NAME},
            {"LOOKUP_Window", 13, "Name", true, [this] { frame->ShowWindowDetail("13"); },
             IDC_WINDOW_NAME},
            {"LOOKUP_Location", 1, "CityName", true,
             [this] { frame->ShowLocationDetail("1", "", ""); }, IDC_CITY_NAME},
            {"LOOKUP_ElectricRates", 1, "Name", false,
             [this] { frame->ShowElectricRateDetail("1", ""); }, IDC_RATE_NAME},
        };
    }
    // Frees a library record for editing and shows it; the view that shows it.
    CBaseView* ShowForRename(const RenamedRecord& record) {
        if (record.protectable)
            Execute("UPDATE " + std::string(record.table) + " SET Protected = 0" + record.Where());
        record.show();
        return Active();
    }

    // The house form on house 2, opened from the house list as the user opens it.
    void ShowHouseTwo() {
        Show();
        frame->ShowHouseForm("2", 0, 0, "");
    }

    CDbConnection other;
    // A shorter wait than the program's, so that the test need not wait as long.
    CDbBusyWait::Scope shortWait{
        {.limit = std::chrono::milliseconds(600), .serveInput = false, .giveUp = {}}};
    ProcessEndCatcher endCatcher; // an ending program fails the test with ProcessEnded
};

// Taken before the delete reads the first row: a delete of several rows names how many.
TEST_F(BusyDatabase, ADeleteChangesNothingAndSaysWhichDeleteFailed) {
    const std::vector<std::string> houses = Houses();
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    for (const bool several : {false, true}) {
        const std::string action = several ? "Deleting 3 records" : "Deleting the selected records";
        SCOPED_TRACE(action);
        several ? Select(*list, {2, 3, 4}) : Select(*list, {2});
        answers.messages.clear();
        answers.Message(IDOK).Message(IDOK); // the delete question, then the failure
        EXPECT_GE(TicksServedWhileTaken([&] { list->OnButtonDelete(); }), servedTicks);
        ASSERT_EQ(answers.messages.size(), 2u);
        EXPECT_EQ(answers.messages[1].text, Failure(action) + ".");
        EXPECT_EQ(Houses(), houses);
        EXPECT_EQ(Ids(*list), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    }
}

// A view that lets another program in once, just before it next reads its records (a list's
// refill).
template <class View> class InterruptedQuery : public View {
public:
    void QueryTable() override {
        if (beforeQuery)
            std::exchange(beforeQuery, {})();
        View::QueryTable();
    }
    std::function<void()> beforeQuery;
};

// A house list whose refill and whose delete of a house's dependent rows can let another program
// in at that moment.
class InterruptedHouseList : public InterruptedQuery<CInputListView> {
public:
    void OnDeleteRecord(const std::string& idText) override {
        CInputListView::OnDeleteRecord(idText);
        if (++deletes == 2 && beforeSecondDelete)
            beforeSecondDelete();
    }
    std::function<void()> beforeSecondDelete;
    int deletes = 0;
};

// The other program reads the file while the delete runs, so that the delete cannot be committed
// after its second house: every house stays, and the message says so.
TEST_F(BusyDatabase, AMultiRecordDeleteIsWholeOrNothing) {
    const std::vector<std::string> houses = Houses();
    InterruptedHouseList list;
    list.OnInitialUpdate();
    Select(list, {2, 3, 4});
    list.beforeSecondDelete = [this] {
        other.Open(db.string());
        other.Execute("BEGIN");
        other.Execute("SELECT count(*) FROM DOMVIK_House");
    };
    answers.Message(IDOK).Message(IDOK); // the delete question, then the failure
    list.OnButtonDelete();
    other.Execute("COMMIT");
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].text, Failure("Deleting 3 records") + ".");
    EXPECT_EQ(Houses(), houses);
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_WindowList WHERE HouseID IN (2, 3, 4)"), 15);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// The other program takes the file while the user chooses the second copy's ID.
TEST_F(BusyDatabase, ACopyStoppedBetweenRecordsNamesTheCopiesMadeAndThoseNot) {
    CInputListView* list = Show();
    ASSERT_TRUE(list);
    Select(*list, {1, 2, 3});
    // Taken before the copy: the ID lookup fails under the copy's name.
    answers.Message(IDOK);
    Take();
    list->OnButtonCopy();
    LetGo();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, Failure("Copying the selected records") + ".");
    answers.messages.clear();

    const auto answerId = [this](const char* id, std::function<void()> then = {}) {
        answers.Dialog([id, then](QDialog& dialog) {
            auto& dlg = dynamic_cast<CGetNewRecordID&>(dialog);
            dlg.Control<QLineEdit>(IDC_NEW_RECORD_ID)->setText(id);
            dlg.Control<QAbstractButton>(IDC_NEW_RECORD_AUTOINCREMENT)->setChecked(false);
            dlg.Control<QAbstractButton>(IDOK)->click();
            if (then)
                then();
        });
    };
    answerId("10");
    answerId("20", [this] { Take(); });
    answers.Message(IDOK);
    list->OnButtonCopy();
    LetGo();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              Busy("Copying record 2") +
                  " 1 record was copied before it, to ID 10; the remaining 2 records selected "
                  "were not copied. Reading the list again failed: the database is locked by "
                  "another program. The list stays empty until it is opened again with the List "
                  "View button of the house form.");
    EXPECT_EQ(Texts("SELECT ID FROM DOMVIK_House WHERE ID >= 10"),
              (std::vector<std::string>{"10"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_WindowList WHERE HouseID = 10"), 5);
    EXPECT_EQ(list->houseGrid.GetRowCount(), 0);
}

// The other program takes the file between the delete and the refill of the list.
TEST_F(BusyDatabase, AListThatCannotBeReadAgainShowsNoRowAndAGoneHouseIsNotOpened) {
    InterruptedHouseList list;
    list.OnInitialUpdate();
    Select(list, {3});
    list.beforeQuery = [this] { Take(); };
    answers.Message(IDOK).Message(IDOK);
    list.OnButtonDelete();
    LetGo();
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].text,
              "Record 3 was deleted. Reading the list again failed: the database is locked by "
              "another program. The list stays empty until it is opened again with the List View "
              "button of the house form.");
    EXPECT_EQ(Texts("SELECT ID FROM DOMVIK_House"), (std::vector<std::string>{"1", "2", "4", "5"}));
    EXPECT_EQ(list.houseGrid.GetRowCount(), 0);
    EXPECT_TRUE(list.houseGrid.GetCurrentRow() < 0);

    // A list read before the delete still shows house 3: its Detailed View opens nothing.
    CInputListView* shown = Show();
    ASSERT_TRUE(shown);
    Execute("DELETE FROM DOMVIK_House WHERE ID = 4");
    answers.messages.clear();
    answers.Message(IDOK);
    shown->houseGrid.MoveToRow(RowOf(*shown, 4));
    shown->OnButtonDetailedView();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              "House 4 is no longer in the database: it was deleted since the list was read.");
    EXPECT_EQ(Active(), shown);

    // While the file is taken the Detailed View names the house it opens.
    answers.messages.clear();
    answers.Message(IDOK);
    shown->houseGrid.MoveToRow(RowOf(*shown, 2));
    Take();
    shown->OnButtonDetailedView();
    LetGo();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, Failure("Opening house 2") + ".");
    EXPECT_EQ(Active(), shown);
}

TEST_F(BusyDatabase, ASaveKeepsTheEditAndChangesNothing) {
    const std::vector<std::string> houses = Houses();
    auto* form = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(form);
    form->Control<QLineEdit>(IDC_HOUSE_NAME)->setText("Renamed while locked");
    form->recordModified = true;
    answers.Message(IDOK);
    EXPECT_GE(TicksServedWhileTaken([&] { frame->Router().Route(ID_SAVE_RECORD); }), servedTicks);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, Failure("Saving the house") + "; your edit is kept.");
    EXPECT_EQ(Houses(), houses);
    EXPECT_TRUE(form->recordModified);
    EXPECT_EQ(form->Control<QLineEdit>(IDC_HOUSE_NAME)->text(), "Renamed while locked");
}

// A package or a window of the library, renamed on its detail view and saved while the file is
// taken: the save names itself, the name typed stays and is still to be saved, the file keeps
// the stored one.
TEST_F(BusyDatabase, ALibrarySaveKeepsTheEditAndChangesNothing) {
    const char* actions[] = {"Saving the package", "Saving the window", "Saving the location",
                             "Saving the rate"};
    const std::vector<RenamedRecord> records = LibraryRecords();
    ASSERT_EQ(records.size(), std::size(actions));
    for (size_t i = 0; i < records.size(); ++i) {
        const RenamedRecord& c = records[i];
        SCOPED_TRACE(c.table);
        const std::string stored = c.StoredName();
        const std::vector<std::string> before = Texts(stored);
        CBaseView* view = ShowForRename(c);
        ASSERT_TRUE(view);
        auto* name = view->Control<QLineEdit>(c.nameEdit);
        name->selectAll();
        QTest::keyClicks(name, "Renamed while locked");
        ASSERT_TRUE(view->recordModified);
        answers.messages.clear();
        answers.Message(IDOK);
        EXPECT_GE(TicksServedWhileTaken([&] { frame->Router().Route(ID_SAVE_RECORD); }),
                  servedTicks);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, Failure(actions[i]) + "; your edit is kept.");
        EXPECT_EQ(Texts(stored), before);
        EXPECT_TRUE(view->recordModified);
        EXPECT_EQ(name->text(), "Renamed while locked");
        // Once the file is free the edit is saved.
        frame->Router().Route(ID_SAVE_RECORD);
        EXPECT_EQ(Texts(stored), (std::vector<std::string>{"Renamed while locked"}));
        EXPECT_FALSE(view->recordModified);
    }
}

// Lets another program in once, as soon as a change is committed on the connection: between a
// save and its reading back.
class TakenAfterCommit {
public:
    TakenAfterCommit(CDbConnection& db, std::function<void()> take)
        : db(db), take(std::move(take)), changes(sqlite3_total_changes(db.Handle())) {
        sqlite3_trace_v2(db.Handle(), SQLITE_TRACE_PROFILE, &AfterStatement, this);
    }
    ~TakenAfterCommit() { sqlite3_trace_v2(db.Handle(), 0, nullptr, nullptr); }
    TakenAfterCommit(const TakenAfterCommit&) = delete;
    TakenAfterCommit& operator=(const TakenAfterCommit&) = delete;

private:
    static int AfterStatement(unsigned, void* context, void*, void*) {
        auto& self = *static_cast<TakenAfterCommit*>(context);
        sqlite3* handle = self.db.Handle();
        if (!self.take || !sqlite3_get_autocommit(handle) ||
            sqlite3_total_changes(handle) == self.changes)
            return 0;
        try {
            std::exchange(self.take, {})();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the other program could not take the file: " << error.what();
        }
        return 0;
    }

    CDbConnection& db;
    std::function<void()> take;
    const int changes;
};

// The text a control shows: an edit's, or a combo box's current one.
std::string Shown(const CBaseView& view, int id) {
    if (auto* combo = view.Control<QComboBox>(id))
        return combo->currentText().toStdString();
    return view.Control<QLineEdit>(id)->text().toStdString();
}

// The save is committed; before the view reads the record back, another program takes the file.
// The message says the record was saved; the view stays on it, showing what was saved, with
// nothing half read; it reads the record again once the file is free, and the next edit is saved.
TEST_F(BusyDatabase, AViewWhoseSaveWasNotReadBackStaysOnTheRecordAndSavesTheNextEdit) {
    struct Case {
        RenamedRecord record;
        int idControl;
        int otherControl;         // a control the failed reading back must leave as it was
        const char* idShownAfter; // the ID control once the record was read again
        const char* changeTold;   // what is said of the record changed meanwhile
    };
    const std::vector<RenamedRecord> library = LibraryRecords();
    const Case cases[] = {
        {library[0], IDC_RECORD_ID, IDC_PACKAGE_CEIL, "1",
         "Package 1 was changed by another program (Name); it is shown as stored now."},
        {library[1], IDC_WINDOW_ID, IDC_WINDOW_UFACTOR, "13",
         "Window 13 was changed by another program (Name); it is shown as stored now."},
        {library[2], IDC_RECORD_ID, IDC_CLIMATE_ZONE, "1",
         "Location 1 was changed by another program (Name); it is shown as stored now."},
        {library[3], IDC_RECORD_ID, IDC_ELECTRIC_RATE_COST, "1",
         "Electric rate 1 was changed by another program (Rate Name); it is shown as stored now."},
        {{"DOMVIK_House", 2, "Name", false, [this] { frame->ShowHouseForm("2", 0, 0, ""); },
          IDC_HOUSE_NAME},
         IDC_HOUSE_ID_LIST,
         IDC_FLOOR_AREA,
         "2 - Changed meanwhile",
         "House 2 was changed by another program (Name); it is shown as stored now."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.table);
        const std::string stored = c.record.StoredName();
        CBaseView* view = ShowForRename(c.record);
        ASSERT_TRUE(view);
        const std::string idShown = Shown(*view, c.idControl);
        const std::string otherShown = Shown(*view, c.otherControl);
        auto* name = view->Control<QLineEdit>(c.record.nameEdit);
        name->selectAll();
        QTest::keyClicks(name, "Saved before the lock");
        answers.messages.clear();
        answers.Message(IDOK);
        {
            const TakenAfterCommit taken(view->viewDb, [this] { Take(); });
            frame->Router().Route(ID_SAVE_RECORD);
        }
        ASSERT_TRUE(other.InTransaction());
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text,
                  Busy("Showing the saved record") + " The record was saved.");
        EXPECT_EQ(TextsOfOther(stored), (std::vector<std::string>{"Saved before the lock"}));
        EXPECT_FALSE(view->recordModified);
        EXPECT_EQ(Shown(*view, c.idControl), idShown);
        EXPECT_EQ(Shown(*view, c.otherControl), otherShown);
        EXPECT_EQ(name->text(), "Saved before the lock");
        EXPECT_FALSE(view->viewDb.InTransaction());
        EXPECT_FALSE(theApp.sharedDb.InTransaction());

        // The other program changes the record and lets go: the view shows it as it is now and
        // says so.
        other.Execute("UPDATE " + std::string(c.record.table) + " SET " + c.record.nameColumn +
                      " = 'Changed meanwhile'" + c.record.Where());
        if (c.changeTold)
            answers.Message(IDOK);
        LetGo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == "Changed meanwhile"; }, 10000));
        EXPECT_EQ(Shown(*view, c.idControl), c.idShownAfter);
        EXPECT_FALSE(view->recordModified);
        if (c.changeTold) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return answers.messages.size() == 2; }, 10000));
            EXPECT_EQ(answers.messages.back().text, c.changeTold);
            answers.messages.pop_back();
        }

        name->selectAll();
        QTest::keyClicks(name, "Saved again");
        frame->Router().Route(ID_SAVE_RECORD);
        EXPECT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(Texts(stored), (std::vector<std::string>{"Saved again"}));
        EXPECT_FALSE(view->recordModified);
    }
}

// The house form's save is committed but not read back while another program holds the file;
// the user types meanwhile, and the other program changes the floor area before it lets go: the
// next save writes nothing over that change unasked, and names it.
TEST_F(BusyDatabase, AnEditTypedWhileTheSaveWaitsToBeReadBackIsNotMixedWithAnotherProgramsChange) {
    ShowHouseTwo();
    auto* view = Active();
    ASSERT_TRUE(view);
    auto* name = view->Control<QLineEdit>(IDC_HOUSE_NAME);
    name->selectAll();
    QTest::keyClicks(name, "Saved before the lock");
    answers.Message(IDOK);
    {
        const TakenAfterCommit taken(view->viewDb, [this] { Take(); });
        frame->Router().Route(ID_SAVE_RECORD);
    }
    ASSERT_EQ(answers.messages.size(), 1u);
    answers.messages.clear();

    QTest::keyClicks(name, ", typed meanwhile");
    ASSERT_TRUE(view->recordModified);
    other.Execute("UPDATE DOMVIK_House SET TotalFloorArea = 99.5 WHERE ID = 2");
    LetGo();

    answers.Message(IDCANCEL);
    frame->Router().Route(ID_SAVE_RECORD);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text.substr(0, 69),
              "House 2 was changed by another program since it was shown (Floor Area");
    EXPECT_EQ(Texts("SELECT TotalFloorArea || ' ' || Name FROM DOMVIK_House WHERE ID = 2"),
              (std::vector<std::string>{"99.5 Saved before the lock"}));
    EXPECT_TRUE(view->recordModified);
}

// The house form's saved house, on house 2, which another program deletes before the save, or
// right after its commit while it holds the file: nothing is written for the house that is gone,
// the form stays on it, names it, and keeps the user's edit; no other house takes its place, nor
// the next save.
TEST_F(BusyDatabase, TheHouseFormNeverWritesForAHouseGoneNorMovesToAnother) {
    const std::string saveRefused =
        "Saving the house failed: house 2 is no longer in the database (another program deleted "
        "it). Nothing was changed; your edit is kept.";
    const struct {
        const char* name;
        bool goneBeforeSave;
        std::vector<std::string> told;
    } cases[] = {
        {"deleted before the save", true, {saveRefused}},
        {"deleted once the save was committed",
         false,
         {Busy("Showing the saved record") + " The record was saved.",
          "House 2 is no longer in the database (another program deleted it). The form keeps "
          "what it shows; a save of it is refused.",
          saveRefused}},
    };
    const std::vector<std::string> otherHouses = Texts("SELECT * FROM DOMVIK_House WHERE ID <> 2");
    Execute("CREATE TEMP TABLE houseTwo AS SELECT * FROM DOMVIK_House WHERE ID = 2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Execute("INSERT OR REPLACE INTO DOMVIK_House SELECT * FROM temp.houseTwo");
        ShowHouseTwo();
        auto* form = dynamic_cast<CInputView*>(Active());
        ASSERT_TRUE(form);
        auto* name = form->Control<QLineEdit>(IDC_HOUSE_NAME);
        auto* list = form->Control<QComboBox>(IDC_HOUSE_ID_LIST);
        answers.messages.clear();
        name->selectAll();
        QTest::keyClicks(name, "Renamed");
        if (c.goneBeforeSave) {
            Execute("DELETE FROM DOMVIK_House WHERE ID = 2");
        } else {
            answers.Message(IDOK).Message(IDOK);
            {
                const TakenAfterCommit taken(form->viewDb, [this] { Take(); });
                frame->Router().Route(ID_SAVE_RECORD);
            }
            other.Execute("DELETE FROM DOMVIK_House WHERE ID = 2");
            LetGo();
            ASSERT_TRUE(QTest::qWaitFor([&] { return answers.messages.size() == 2; }, 10000));
            EXPECT_FALSE(form->recordModified);
            name->selectAll();
            QTest::keyClicks(name, "Renamed again");
        }
        const std::string typed = name->text().toStdString();
        // What the file holds of house 2 now, which the refused save must leave as it is.
        const auto rowsOfHouse = [this] {
            std::vector<std::string> rows =
                Texts("SELECT rowid, * FROM DOMVIK_WindowList WHERE HouseID = 2");
            for (std::string& result :
                 Texts("SELECT rowid, * FROM DOMVIK_Results WHERE HouseID = 2"))
                rows.push_back(std::move(result));
            return rows;
        };
        const std::vector<std::string> before = rowsOfHouse();
        answers.Message(IDOK);
        frame->Router().Route(ID_SAVE_RECORD);
        std::vector<std::string> told;
        for (const auto& message : answers.messages)
            told.push_back(message.text);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(rowsOfHouse(), before);
        EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_House WHERE ID = 2"), 0);
        EXPECT_EQ(Texts("SELECT * FROM DOMVIK_House WHERE ID <> 2"), otherHouses);
        // The form still shows house 2 with the edit, and no other house.
        EXPECT_EQ(Active(), form);
        EXPECT_EQ(name->text().toStdString(), typed);
        EXPECT_TRUE(form->recordModified);
        EXPECT_TRUE(list->currentIndex() < 0 || list->currentText().startsWith("2 - "))
            << list->currentText().toStdString();
        form->recordModified = false;
    }
}

// The house form's save is not read back while another program holds the file; meanwhile the
// user puts the caret into the floor area and at the end of the description and opens the ID
// list. Once the file is free the house is read again with the values on show: the caret, the
// open list and its highlight stay, and what the user types next lands where the caret is.
TEST_F(BusyDatabase, AHouseReadAgainWithTheValuesOnShowLeavesTheUsersEdit) {
    ShowHouseTwo();
    auto* form = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(form);
    auto* name = form->Control<QLineEdit>(IDC_HOUSE_NAME);
    auto* floor = form->Control<QLineEdit>(IDC_FLOOR_AREA);
    auto* description = form->Control<QPlainTextEdit>(IDC_DESCRIPTION);
    auto* list = form->Control<QComboBox>(IDC_HOUSE_ID_LIST);
    name->selectAll();
    QTest::keyClicks(name, "Saved before the lock");
    answers.Message(IDOK);
    {
        const TakenAfterCommit taken(form->viewDb, [this] { Take(); });
        frame->Router().Route(ID_SAVE_RECORD);
    }
    ASSERT_EQ(answers.messages.size(), 1u);

    const QString floorText = floor->text();
    const int caret = floorText.indexOf('.') + 1; // after the decimal point
    floor->setCursorPosition(caret);
    QTextCursor end = description->textCursor();
    end.movePosition(QTextCursor::End);
    description->setTextCursor(end);
    list->showPopup();
    const int highlighted = 3;
    list->view()->setCurrentIndex(list->model()->index(highlighted, 0));
    // Another house is renamed meanwhile: the list shows it once the house was read again.
    other.Execute("UPDATE DOMVIK_House SET Name = 'Renamed meanwhile' WHERE ID = 4");
    LetGo();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list->itemText(3) == "4 - Renamed meanwhile"; }, 10000));
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_TRUE(list->view()->isVisible());
    EXPECT_EQ(list->view()->currentIndex().row(), highlighted);
    EXPECT_EQ(list->currentText(), "2 - Saved before the lock");
    list->hidePopup();
    EXPECT_EQ(floor->cursorPosition(), caret);
    EXPECT_EQ(description->textCursor().position(), description->toPlainText().size());

    QTest::keyClicks(floor, "9");
    frame->show();
    frame->activateWindow();
    description->setFocus(); // the description takes what the user types in it
    ASSERT_TRUE(QTest::qWaitFor([&] { return description->hasFocus(); }, 10000));
    QTest::keyClicks(description, " typed");
    const QString floorTyped = floorText.left(caret) + "9" + floorText.mid(caret);
    EXPECT_EQ(floor->text(), floorTyped);
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_FALSE(form->recordModified);
    // The house read back shows the number typed; the description has the words at its end.
    EXPECT_EQ(floor->text(), floorTyped);
    EXPECT_EQ(Texts("SELECT Description LIKE '% typed' FROM DOMVIK_House WHERE ID = 2"),
              std::vector<std::string>{"1"});
}

// A number saved, whose reading back met the lock, then typed back to the text the view showed
// before that save: the next save stores it, although the view has not read the record again.
TEST_F(BusyDatabase, ANumberTypedBackAfterASaveNotReadBackIsSaved) {
    struct Case {
        const char* table;
        long id;
        const char* column;
        std::function<void()> show;
        int edit;
    };
    const Case cases[] = {
        {"LOOKUP_ElectricRates", 1, "Rate", [this] { frame->ShowElectricRateDetail("1", ""); },
         IDC_ELECTRIC_RATE_COST},
        {"LOOKUP_Window", 13, "Ufactor", [this] { frame->ShowWindowDetail("13"); },
         IDC_WINDOW_UFACTOR},
    };
    Execute("UPDATE LOOKUP_Window SET Protected = 0 WHERE ID = 13");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string row =
            std::string(c.table) + " WHERE ID = " + std::to_string(c.id) + " AND ";
        const std::string before =
            Texts("SELECT " + std::string(c.column) + " FROM " + row + "1").at(0);
        const auto storedAsBefore = [&] {
            return Count("SELECT count(*) FROM " + row + "abs(" + c.column + " - " + before +
                         ") < 0.001") == 1;
        };
        c.show();
        CBaseView* view = Active();
        ASSERT_TRUE(view);
        auto* edit = view->Control<QLineEdit>(c.edit);
        const QString shown = edit->text();
        edit->selectAll();
        QTest::keyClicks(edit, "0.5");
        answers.messages.clear();
        answers.Message(IDOK);
        {
            const TakenAfterCommit taken(view->viewDb, [this] { Take(); });
            frame->Router().Route(ID_SAVE_RECORD);
        }
        ASSERT_EQ(answers.messages.size(), 1u);
        edit->selectAll();
        QTest::keyClicks(edit, shown);
        LetGo();
        ASSERT_FALSE(storedAsBefore());
        frame->Router().Route(ID_SAVE_RECORD);
        EXPECT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(storedAsBefore());
        EXPECT_FALSE(view->recordModified);
    }
}

// A change of units refused while the file is taken is forgotten: the form keeps its units, and
// the settings file written at exit keeps the old ones.
TEST_F(BusyDatabase, PreferencesRefusedAreNotWrittenAtExit) {
    unitSystem = 1;
    theSettings.windowAreaAsPercent = false;
    answers.Dialog([](QDialog& dialog) {
        auto& pref = dynamic_cast<CInputPref&>(dialog);
        pref.Control<QAbstractButton>(IDC_PREF_IP)->click();
        pref.Control<QAbstractButton>(IDC_PREF_AREA_PERCENT)->click();
        pref.Control<QAbstractButton>(IDOK)->click();
    });
    answers.Message(IDOK);
    EXPECT_GE(TicksServedWhileTaken([&] { frame->Router().Route(ID_PREFERENCES); }), servedTicks);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, Failure("Changing the preferences") + ".");
    EXPECT_EQ(unitSystem, 1);
    EXPECT_FALSE(theSettings.windowAreaAsPercent);
    EXPECT_EQ(frame->StatusPane(1)->text(), "SI");
    theApp.SaveSettings();
    EXPECT_EQ(CIniProfile(iniFile).Read("Domvik", "UnitSystem"), "1");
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
        Take();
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
        EXPECT_GE(TicksServedWhileTaken([&] { frame->Router().Route(ID_LIBRARIES_HOUSE); }),
                  servedTicks);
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
        QTimer letGo;
        QObject::connect(&letGo, &QTimer::timeout, [&] {
            if (view->viewDb.IsWaiting() && other.InTransaction())
                other.Execute("COMMIT");
        });
        if (programLetsGo)
            letGo.start(10);
        else
            answers.Message(IDOK);
        const int ticks = TicksServedWhileTaken([&] { view->OnSelchangeListName(); });
        letGo.stop();
        if (programLetsGo) {
            // The timer that let go fired in the wait: that the list came shows it was served.
            EXPECT_TRUE(answers.messages.empty());
            EXPECT_EQ(combo->currentText(), "Cold Climates");
            EXPECT_EQ(ids(), (std::vector<std::string>{"1", "4"}));
        } else {
            EXPECT_GE(ticks, servedTicks);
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
