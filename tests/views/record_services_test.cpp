/*
 * Checks how a list view copies and deletes the rows selected in its grid, with the questions,
 * refusals and transactions on the way. GridListView supplies the table-specific parts: it fills
 * the grid, copies one row and notes which dependents it was told to remove. A test opens it on a
 * table, selects grid rows, queues the answers in the order the questions will come, and only then
 * calls the service, which runs the dialogs before it returns. The results are read from the
 * recorded proposals, questions and messages, and from the IDs that the view reads again after a
 * change. The last test uses the real house list instead.
 */
#include "record_id_answers.h"
#include "view_fixture.h"

#include "app/message_dialogs.h"
#include "grid/control/ug_cell_selection.h"
#include "grid/my_cug.h"
#include "platform/db_recordset.h"
#include "resources/get_new_record_id_template.h"
#include "results/input_list_view.h"
#include "views/get_new_record_id.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace {

// A small list view over one table: its grid shows the IDs in column 0, and a copy takes every
// column of the row.
class GridListView : public CBaseView {
public:
    // The grid gets one column only, for the IDs; the copy reads the other columns from the table,
    // not from the grid.
    explicit GridListView(std::string table) : CBaseView(form), table(std::move(table)) {
        grid = new MyCug;
        grid->AttachToDialogControl(Controls(), gridId);
        grid->SetColumnCount(1, false);
    }

    // The order matters: the recordset and the query both work on the database opened first. The
    // query here also means that the count of queries is 1 before a test does anything.
    void OnInitialUpdate() override {
        OpenViewDb();
        OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(), "[" + table + "]");
        QueryTable();
    }
    // Reads the IDs in ascending order into ids and into the grid alike, so row n of the grid is
    // ids[n] and ids.back() is the largest ID.
    void QueryTable() override {
        ++queries;
        ids.clear();
        CDbRecordset rs(&viewDb);
        rs.Open("SELECT ID FROM [" + table + "] ORDER BY ID");
        for (; !rs.IsEOF(); rs.MoveNext())
            ids.push_back(rs.GetFieldValue(0).AsInteger());
        // The rows have to exist before their texts are set. A table without rows leaves an empty
        // grid.
        grid->SetRowCount(static_cast<long>(ids.size()), false);
        for (size_t row = 0; row < ids.size(); ++row)
            grid->SetCellText(0, static_cast<long>(row), std::to_string(ids[row]).c_str());
    }
    // Copies every column of the row, as the list views do: wholly on viewDb, inside the
    // service's transaction.
    void CopyRecord(long oldId, long newId) override {
        // Noted before any other work, so that a copy that fails later is recorded as well.
        copiedInTransaction.push_back(viewDb.InTransaction());
        auto source = OpenCopySource(table, oldId, newId);
        std::string columns;
        std::string values;
        // Builds two lists in the same column order, with the new ID in place of the old one.
        // Copying 2 to 101 in a table of ID, Name and Rate gives the columns "[ID], [Name],
        // [Rate]" and the values "101, [Name], [Rate]", selected from the row with ID 2.
        for (int i = 0; i < source->GetFieldCount(); ++i) {
            // The brackets keep a column name with a space or a reserved word usable in the SQL.
            const std::string name = "[" + source->GetFieldName(i) + "]";
            columns += (columns.empty() ? "" : ", ") + name;
            values +=
                (values.empty() ? "" : ", ") + (name == "[ID]" ? std::to_string(newId) : name);
        }
        viewDb.Execute("INSERT INTO [" + table + "] (" + columns + ") SELECT " + values +
                       " FROM [" + table + "] WHERE ID = " + std::to_string(oldId));
        // Fails on purpose after the new row has been inserted, so that there is something to roll
        // back.
        if (failCopyTo == newId)
            viewDb.Execute("INSERT INTO no_such_table VALUES (1)");
    }
    void OnDeleteRecord(const std::string& idText) override { deletedDependents.push_back(idText); }

    // Selects these rows, each as its own block (all columns when the grid selects whole rows).
    void Select(std::initializer_list<long> rows) {
        // Takes row numbers counted from 0, not IDs; RowOf translates. Without multiple selection
        // a later block could not be added to the earlier ones.
        grid->EnableMultipleSelection(true);
        grid->ClearSelection();
        for (long row : rows)
            grid->GetSelection()->StartBlock(0, row);
    }
    // For an ID that is not there this gives the number of rows, one past the last row.
    long RowOf(long id) const {
        return static_cast<long>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
    // Looks at the IDs of the last QueryTable, not at the table itself, so a change made directly
    // by SQL is seen only after another query.
    bool Has(long id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

    std::string table;
    MyCug* grid;
    std::vector<long long> ids;
    std::vector<std::string> deletedDependents;
    int queries = 0;
    // No copy goes to -1, so by default no copy is made to fail.
    long failCopyTo = -1;
    std::vector<bool> copiedInTransaction;

private:
    static constexpr int gridId = 100;
    static constexpr DlgItem items[] = {{gridId, DlgClass::Custom, "", 0, 0, 200, 100}};
    static constexpr DlgTemplate form{9998, "", 200, 100, items};
};

// Written over the fixture type so that the same helpers serve the ordinary mode and the developer
// mode.
template <class Fixture> struct RecordServicesT : RecordIdAnswersT<Fixture> {
    // The view is not put into the frame; the test owns it and destroys it at its end.
    std::unique_ptr<GridListView> Open(const std::string& table) {
        auto view = std::make_unique<GridListView>(table);
        view->OnInitialUpdate();
        return view;
    }
    // Fits only tables with the columns ID, Name and Rate. The query afterwards brings the new row
    // into the grid and into ids.
    void AddRate(GridListView& view, long id) {
        view.viewDb.Execute("INSERT INTO [" + view.table + "] (ID, Name, Rate) VALUES (" +
                            std::to_string(id) + ", 'added', 1)");
        view.QueryTable();
    }
};

using RecordServices = RecordServicesT<ViewFixture>;
using DeveloperRecordServices = RecordServicesT<DeveloperViewFixture>;

// The buttons of the yes/no question, as AnswerQuestion clicks them.
constexpr int yesButton = IDOK;
constexpr int noButton = 3;
constexpr int yesToAllButton = 4;

TEST_F(RecordServices, AnIdTypedIntoTheOpenedDialogReplacesTheProposalAndEnterTakesIt) {
    auto view = Open("LOOKUP_GasRates");
    view->Select({0});
    answers.Dialog([](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        // The result is left unchecked; what counts is the focus, tested next.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&dialog, 1000);
        auto* edit = dynamic_cast<CGetNewRecordID&>(dialog).Control<QLineEdit>(IDC_NEW_RECORD_ID);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        // The whole proposal has to be selected, or the typed digits would be added to it instead
        // of replacing it.
        EXPECT_EQ(edit->selectedText(), edit->text());
        QTest::keyClicks(QApplication::focusWidget(), "500");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    view->CopySelectedRecords(*view->grid, "LOOKUP_GasRates");
    EXPECT_TRUE(view->Has(500));
    EXPECT_FALSE(view->Has(17)); // the proposal
}

TEST_F(RecordServices, IdDialogAcceptsOnlyWholeNumbersInRange) {
    auto view = Open("LOOKUP_ElectricRates");
    const std::string outOfRange = "Please enter an integer between 1 and 999999999.";
    struct Case {
        const char* text;
        std::string refusal; // empty when accepted
    };
    // The values 0 and 1000000000 lie just outside the range, 1 and 999999999 are its ends, and
    // "12x" gets a message of its own because it is no number.
    const Case cases[] = {{"0", outOfRange},
                          {"1000000000", outOfRange},
                          {"12x", "Please enter an integer."},
                          {"1", ""},
                          {"999999999", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        answers.messages.clear();
        bool overwrite = true; // no overwrite question for ID 1
        bool autoIncrement = true;
        const bool accepted = c.refusal.empty();
        // Captures by reference, which holds because the handler runs within the PromptNewRecordID
        // call of the same pass.
        answers.Dialog([&](QDialog& dialog) {
            auto& dlg = dynamic_cast<CGetNewRecordID&>(dialog);
            dlg.Control<QLineEdit>(IDC_NEW_RECORD_ID)->setText(c.text);
            // Queued before the click, because OK shows the refusal at once. The dialog stays open
            // after it, so Cancel has to close it.
            if (!accepted)
                answers.Message(IDOK); // the refusal
            dlg.Control<QAbstractButton>(IDOK)->click();
            if (!accepted)
                dlg.Control<QAbstractButton>(IDCANCEL)->click();
        });
        const long id = view->PromptNewRecordID(&overwrite, 17, &autoIncrement);
        // A cancelled dialog gives -1, which no accepted ID can be.
        EXPECT_EQ(id, accepted ? std::stol(c.text) : -1);
        if (accepted) {
            EXPECT_TRUE(answers.messages.empty());
        } else {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text, c.refusal);
        }
    }
}

TEST_F(RecordServices, AutomaticNumberingAroundATakenId) {
    auto view = Open("LOOKUP_ElectricRates");
    AddRate(*view, 101);
    view->Select({0, 1, 2});
    // The first row goes to 100. The second meets 101, is answered No and moves on to 102, and the
    // third gets 103.
    AnswerId("100");
    AnswerQuestion(noButton);
    view->CopySelectedRecords(*view->grid, "LOOKUP_ElectricRates");
    EXPECT_EQ(proposals.at(0), "102"); // the largest ID plus one
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Record 101 already exists. Overwrite it?");
    for (long id : {100L, 101L, 102L, 103L})
        EXPECT_TRUE(view->Has(id)) << id;
    // The 16 rows of the table, the added 101 and three copies: nothing was overwritten.
    EXPECT_EQ(view->ids.size(), 16u + 1 + 3);
}

TEST_F(RecordServices, YesToAllHoldsForOneCopyOnly) {
    auto view = Open("LOOKUP_GasRates");
    AddRate(*view, 101);
    AddRate(*view, 102);
    view->Select({0, 1, 2});
    AnswerId("100");
    // Asked for 101, the first taken number after 100; the answer then covers 102 as well.
    AnswerQuestion(yesToAllButton);
    view->CopySelectedRecords(*view->grid, "LOOKUP_GasRates");
    EXPECT_EQ(questions.size(), 1u); // 102 overwritten without a question
    EXPECT_EQ(view->ids.back(), 102);

    // 100 and 101 both exist from the copy before, and the earlier Yes to All must not answer for
    // them.
    view->Select({0, 1});
    AnswerId("100");
    AnswerQuestion(yesButton); // asked again in the next copy
    view->CopySelectedRecords(*view->grid, "LOOKUP_GasRates");
    EXPECT_EQ(questions.size(), 2u);
}

TEST_F(RecordServices, WithoutNumberingEachRowAsksAndCancelKeepsTheRowsDone) {
    auto view = Open("LOOKUP_ElectricRates");
    view->Select({0, 1, 2});
    // Turns the numbering off, so each of the three rows opens its own dialog. The next proposal
    // follows the ID just used: 201 after 200, and 301 after 300.
    AnswerId("200", false, false);
    AnswerId("300"); // the boxes as left: numbering off
    AnswerId("", std::nullopt, std::nullopt, IDCANCEL);
    // Taken right before the copy, so the difference counts only the refresh that the copy itself
    // causes.
    const int queriesBefore = view->queries;
    view->CopySelectedRecords(*view->grid, "LOOKUP_ElectricRates");
    ASSERT_EQ(proposals.size(), 3u);
    EXPECT_EQ(proposals[1], "201");
    EXPECT_EQ(proposals[2], "301");
    EXPECT_TRUE(view->Has(200) && view->Has(300));
    EXPECT_EQ(view->ids.size(), 18u);
    EXPECT_EQ(view->queries, queriesBefore + 1); // the rows done are shown
}

TEST_F(RecordServices, ReservedWindowIdsAreRefusedForEveryRow) {
    auto view = Open("LOOKUP_Window");
    view->Select({0, 1});
    // Two rows need four dialogs: 5 is refused and 500 taken for the first row, then 7 is refused
    // and 600 taken for the second. Each refusal needs its message answer between the dialogs.
    AnswerId("5");
    answers.Message(IDOK);
    AnswerId("500", false);
    AnswerId("7"); // typed for the second row
    answers.Message(IDOK);
    AnswerId("600");
    view->CopySelectedRecords(*view->grid, "LOOKUP_Window");
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[0].text, "Window ID's between 1 and 12 are not allowed do to "
                                        "conflicts with DOE-2 simulation");
    EXPECT_EQ(proposals.at(1), "5"); // asked again with the refused ID
    EXPECT_EQ(proposals.at(3), "7");
    EXPECT_TRUE(view->Has(500) && view->Has(600));
}

TEST_F(RecordServices, ACopyOntoItsOwnIdIsRefused) {
    auto view = Open("LOOKUP_GasRates");
    view->Select({view->RowOf(3)});
    // Overwriting is allowed here, so the refusal comes from the ID being the source's own, not
    // from its being taken.
    AnswerId("3", std::nullopt, true);
    answers.Message(IDOK);
    view->CopySelectedRecords(*view->grid, "LOOKUP_GasRates");
    EXPECT_EQ(answers.messages.at(0).text, "Record 3 cannot be copied onto itself.");
    EXPECT_TRUE(view->Has(3));
}

TEST_F(RecordServices, AFailedCopyLeavesNothingOfThatRow) {
    auto view = Open("LOOKUP_GasRates");
    // Row 0 is copied to 100 and stays. The insert of 101 is undone with its transaction, and the
    // third row is not tried, so 102 never appears.
    view->failCopyTo = 101;
    view->Select({0, 1, 2});
    AnswerId("100");
    answers.Message(IDOK); // the engine's complaint
    view->CopySelectedRecords(*view->grid, "LOOKUP_GasRates");
    EXPECT_TRUE(view->Has(100));
    EXPECT_FALSE(view->Has(101));
    EXPECT_FALSE(view->Has(102));
}

// Copies locations 1, 2 and 3 onto 4, 5 and 6 (overwriting allowed) where 5 is protected;
// gives the city names of 1 to 6 after the copy. The refusal, when expected, is answered.
template <class Fixture>
std::vector<std::string> CopyOntoProtectedLocation(Fixture& test, bool refusal) {
    auto view = test.Open("LOOKUP_Location");
    // The comparison gives 1 for ID 5 and 0 for the others, so this one statement also clears
    // protection set elsewhere in the table.
    view->viewDb.Execute("UPDATE LOOKUP_Location SET Protected = (ID = 5)");
    view->Select({view->RowOf(1), view->RowOf(2), view->RowOf(3)});
    // Numbering goes on from 4, which pairs 1 with 4, 2 with 5 and 3 with 6.
    test.AnswerId("4", std::nullopt, true);
    if (refusal)
        test.answers.Message(IDOK);
    view->CopySelectedRecords(*view->grid, "LOOKUP_Location");
    std::vector<std::string> names;
    CDbRecordset rs(&view->viewDb);
    // The order by ID puts the name of location n at index n - 1, on which the callers'
    // comparisons rest.
    rs.Open("SELECT CityName FROM LOOKUP_Location WHERE ID IN (1, 2, 3, 4, 5, 6) ORDER BY ID");
    for (; !rs.IsEOF(); rs.MoveNext())
        names.push_back(rs.GetFieldValue(0).AsText());
    return names;
}

TEST_F(RecordServices, AProtectedRowIsNotOverwrittenAndTheCopyGoesOn) {
    const auto names = CopyOntoProtectedLocation(*this, true);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Record 5 is protected and cannot be overwritten.");
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[3], names[0]); // 4 replaced by 1
    EXPECT_NE(names[4], names[1]); // 5 kept
    EXPECT_EQ(names[5], names[2]); // 3 went on to 6
}

// The same copy as in the test before, but with no refusal queued: 4, 5 and 6 all have to end with
// the names of 1, 2 and 3.
TEST_F(DeveloperRecordServices, DeveloperModeOverwritesProtectedRows) {
    const auto names = CopyOntoProtectedLocation(*this, false);
    EXPECT_TRUE(answers.messages.empty());
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 3, names.end()),
              std::vector<std::string>(names.begin(), names.begin() + 3));
}

TEST_F(RecordServices, ACopyRunsOnTheViewsConnectionInsideTheTransaction) {
    auto view = Open("LOOKUP_GasRates");
    view->Select({0, 1});
    AnswerId("100");
    view->CopySelectedRecords(*view->grid, "LOOKUP_GasRates");
    EXPECT_TRUE(answers.messages.empty()); // no lock met, no complaint
    // One entry for each copied row, both made inside a transaction; the next check shows that
    // none is left open.
    EXPECT_EQ(view->copiedInTransaction, (std::vector<bool>{true, true}));
    EXPECT_FALSE(view->viewDb.InTransaction());
    // Committed: the shared connection of the table recordsets sees both copies.
    CDomVikDaoRecordset rates;
    rates.Open("[LOOKUP_GasRates]");
    EXPECT_TRUE(rates.FindID(100));
    EXPECT_TRUE(rates.FindID(101));
}

TEST_F(RecordServices, ACopyOfARowThatIsGoneSaysSoAndKeepsWhatWasDone) {
    auto view = Open("LOOKUP_GasRates");
    // Only the grid text changes, as if the record had been deleted after the list was filled. The
    // service takes the ID from the grid and so looks for 9999.
    view->grid->SetCellText(0, 1, "9999");
    view->Select({0, 1, 2});
    AnswerId("100");
    answers.Message(IDOK);
    view->CopySelectedRecords(*view->grid, "LOOKUP_GasRates");
    ASSERT_EQ(answers.messages.size(), 1u);
    // The failed row counts among the remaining ones: of three selected, one was copied, which
    // leaves 9999 and the third row.
    EXPECT_EQ(answers.messages[0].text,
              "Copying record 9999 to 101 failed: Record 9999 no longer exists. 1 record was "
              "copied before it, to ID 100; the remaining 2 records selected were not copied.");
    EXPECT_TRUE(view->Has(100));
    EXPECT_FALSE(view->Has(101));
}

// The proposal is one the ID question accepts: past the largest ID of the range, the lowest
// free one (windows past the reserved IDs).
TEST_F(RecordServices, NewIdsAreProposedWithinTheRange) {
    struct Case {
        const char* table;
        const char* rows;     // the rows of the table, as SQL values
        const char* proposal; // none: nothing to copy, nothing asked
    };
    // The proposal is the largest ID plus one while that is allowed. With only window 5 this would
    // be 6, which is reserved, so 13 comes up; 5 and 20 give 21. When the largest ID is at or past
    // the end of the range, the lowest free one is taken: 13, 14 and 16 in use give 15.
    const Case cases[] = {
        {"LOOKUP_Window", "", nullptr},
        {"LOOKUP_Window", "(5, 'x')", "13"},
        {"LOOKUP_Window", "(5, 'x'), (20, 'y')", "21"},
        {"LOOKUP_Window", "(5, 'x'), (999999999, 'y')", "13"},
        {"LOOKUP_Window", "(13, 'a'), (14, 'b'), (16, 'c'), (999999999, 'y')", "15"},
        {"LOOKUP_Window", "(13, 'a'), (2147483647, 'y')", "14"},
        {"LOOKUP_GasRates", "(999999998, 'x')", "999999999"},
        {"LOOKUP_GasRates", "(2, 'a'), (999999999, 'y')", "1"},
        {"LOOKUP_GasRates", "(1, 'a'), (2, 'b'), (999999998, 'x'), (999999999, 'y')", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.rows);
        proposals.clear();
        auto view = Open(c.table);
        // Each case needs a table with just its own rows; the earlier case's rows go here too.
        view->viewDb.Execute(std::string("DELETE FROM ") + c.table);
        if (*c.rows)
            view->viewDb.Execute(std::string("INSERT INTO ") + c.table + " (ID, Name) VALUES " +
                                 c.rows);
        // The grid was filled when the view opened, so it has to be read again after the direct
        // SQL.
        view->QueryTable();
        if (!c.proposal) {
            view->CopySelectedRecords(*view->grid, c.table);
            EXPECT_TRUE(proposals.empty());
            continue;
        }
        // Cancel, since only the proposal matters and no copy should be made.
        AnswerId("", std::nullopt, std::nullopt, IDCANCEL);
        view->CopySelectedRecords(*view->grid, c.table);
        ASSERT_EQ(proposals.size(), 1u);
        EXPECT_EQ(proposals[0], c.proposal);
    }
}

// Numbering that runs past the last ID asks for the next row's ID, proposing the lowest free.
TEST_F(RecordServices, CopiesNeverGetAnIdPastTheRange) {
    auto view = Open("LOOKUP_GasRates");
    view->Select({0, 1, 2});
    // The first two rows take 999999998 and 999999999. The third would need 1000000000, so a
    // second dialog opens.
    AnswerId("999999998");
    AnswerId("500");
    view->CopySelectedRecords(*view->grid, "LOOKUP_GasRates");
    // The table holds 1 to 16: the first 17 is the largest ID plus one, the second is the lowest
    // free ID.
    EXPECT_EQ(proposals, (std::vector<std::string>{"17", "17"}));
    for (long id : {999999998L, 999999999L, 500L})
        EXPECT_TRUE(view->Has(id)) << id;
    EXPECT_EQ(view->ids.back(), 999999999);
    EXPECT_EQ(view->ids.size(), 16u + 3);
}

TEST_F(RecordServices, ProtectedRowsAreSkippedWithOneWarning) {
    auto view = Open("LOOKUP_Location");
    view->viewDb.Execute("UPDATE LOOKUP_Location SET Protected = (ID IN (2, 4))");
    // Rows 1 to 5 hold the IDs 1 to 5 here, as the location table has one lower ID in row 0.
    view->Select({1, 2, 3, 4, 5});
    // The first answer confirms the deletion, the second closes the single warning for both
    // protected rows.
    answers.Message(IDOK).Message(IDOK);
    view->DeleteSelectedRecords(*view->grid, "LOOKUP_Location");
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[0].text,
              "Are you sure you want to delete this record?\n\n5 records: 1, 2, 3, ...");
    EXPECT_EQ(answers.messages[1].text, "Warning: Can't delete protected records");
    EXPECT_EQ(view->ids.size(), 14u);
    EXPECT_TRUE(view->Has(2) && view->Has(4));
    // Dependents are removed only for the records that are really deleted, not for the protected 2
    // and 4.
    EXPECT_EQ(view->deletedDependents, (std::vector<std::string>{"1", "3", "5"}));
}

TEST_F(DeveloperRecordServices, DeveloperModeDeletesProtectedRows) {
    auto view = Open("LOOKUP_Location");
    view->viewDb.Execute("UPDATE LOOKUP_Location SET Protected = 1");
    view->Select({0, 1});
    // Only the confirmation is answered; no warning about protection is expected in this mode.
    answers.Message(IDOK);
    view->DeleteSelectedRecords(*view->grid, "LOOKUP_Location");
    EXPECT_EQ(view->ids.size(), 15u);
}

TEST_F(RecordServices, WholeRowsWithoutProtectionAndRowsWithoutAnId) {
    auto view = Open("LOOKUP_GasRates");
    // Three columns with whole rows selected make each selected row several cells wide; it still
    // has to be deleted and reported only once.
    view->grid->SetColumnCount(3, false);
    view->grid->SetCellText(0, 2, "abc");
    view->grid->SetWholeRowSelection(true);
    view->Select({0, 1, 2});
    answers.Message(IDOK).Message(IDOK);
    view->DeleteSelectedRecords(*view->grid, "LOOKUP_GasRates");
    ASSERT_EQ(answers.messages.size(), 2u); // no protection warning
    // The message counts rows from 1, so grid row 2 is called row 3. Its record stays, and 16 rows
    // less two leave 14.
    EXPECT_EQ(answers.messages[1].text, "Row 3 has no valid record ID and is skipped.");
    EXPECT_EQ(view->deletedDependents, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(view->ids.size(), 14u);

    // Cancelling the confirmation must leave the table as it was.
    answers.Message(IDCANCEL);
    view->Select({0});
    view->DeleteSelectedRecords(*view->grid, "LOOKUP_GasRates");
    EXPECT_EQ(view->ids.size(), 14u);
}

} // namespace

namespace {

TEST_F(RecordServices, HouseListRemovesTheDependentRowsOfAHouse) {
    CInputListView list;
    list.OnInitialUpdate();
    // Gives two houses rows in each dependent table, so that the deletion can be seen to hit one
    // house and spare the other.
    for (const char* sql :
         {"INSERT INTO DOMVIK_WindowList (HouseID, iWindow) VALUES (9005, 0), (9005, 1), (9006, 0)",
          "INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID) VALUES (9001, 'A', 9005), (9002, "
          "'A', 9006)",
          "INSERT INTO DOMVIK_Results (HouseID, Results_ID) VALUES (9005, 1), (9006, 1)"})
        list.viewDb.Execute(sql);
    list.OnDeleteRecord("9005");
    for (const char* table : {"DOMVIK_WindowList", "DOMVIK_ResultsList", "DOMVIK_Results"}) {
        CDbRecordset rs(&list.viewDb);
        // The limit at 9000 leaves out rows that were there before, and DISTINCT folds several
        // rows of a house into one. Exactly one result, 9006, means that 9005 is gone and its
        // neighbour kept.
        rs.Open(std::string("SELECT DISTINCT HouseID FROM ") + table + " WHERE HouseID > 9000");
        ASSERT_FALSE(rs.IsEOF()) << table;
        EXPECT_EQ(rs.GetFieldValue(0).AsInteger(), 9006) << table;
        rs.MoveNext();
        EXPECT_TRUE(rs.IsEOF()) << table;
    }
}

} // namespace
