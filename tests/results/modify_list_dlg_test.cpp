/*
 * Tests CModifyListDlg directly and then through the results view's Modify List button. The direct
 * tests open the dialog without a modal loop, move houses between its two grids, type into its
 * fields, call OnOK or the delete button, and compare the whole list table with the expected rows.
 * Nothing is stored before OK or delete, so a cancelled or refused edit must leave the table as it
 * was. Answers to message boxes and modal dialogs are queued before the call that opens them.
 * Field 1165 holds the list name and 1066 the description.
 */
#include "results_view_fixture.h"

#include "grid/windows/ug_grid.h"
#include "platform/db_exception.h"
#include "results/modify_list_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The sample list "Cold Climates" (houses 1 and 4) beside "Zone 3" (house 2, row ID 7).
struct ModifyList : ResultsViewFixture {
    // Row ID 7 leaves a gap after the sample rows 1 and 2, so the expected IDs show whether new
    // rows are numbered from the largest ID left or fill the gap.
    ModifyList() {
        data.Execute("INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID, Description) VALUES"
                     " (7, 'Zone 3', 2, 'Mild')");
    }

    // The database, name and description must be set before OnInitDialog, which loads the grids
    // from them. The caller owns the dialog, and an empty name opens it with no stored list behind
    // it.
    std::unique_ptr<CModifyListDlg> Open(const std::string& name, const std::string& description) {
        auto dialog = std::make_unique<CModifyListDlg>();
        dialog->SetDatabase(&data);
        dialog->SetListName(name);
        dialog->SetListDescription(description);
        dialog->OnInitDialog();
        return dialog;
    }

    // Every stored row as "ID|Name|HouseID|Description", NULL as "-".
    std::vector<std::string> Stored() {
        std::vector<std::string> rows;
        CDbStatement query = data.Prepare(
            "SELECT ID, Name, HouseID, coalesce(Description, '-') FROM DOMVIK_ResultsList"
            " ORDER BY ID");
        while (query.Step())
            rows.push_back(query.Column(0).AsText() + "|" + query.Column(1).AsText() + "|" +
                           query.Column(2).AsText() + "|" + query.Column(3).AsText());
        return rows;
    }
};

std::vector<std::string> GridIds(MyCug& grid) {
    std::vector<std::string> ids;
    // A cell without text gives a null pointer, which must not reach std::string.
    for (long row = 0; row < grid.GetRowCount(); ++row)
        ids.push_back(grid.GetCellText(0, row) ? grid.GetCellText(0, row) : "");
    return ids;
}

void Type(CModifyListDlg& dialog, int id, const char* text) {
    dialog.Control<QLineEdit>(id)->setText(text);
}

// Moves the house with this ID into the list.
void Add(CModifyListDlg& dialog, const std::string& id) {
    const std::vector<std::string> ids = GridIds(dialog.availableGrid);
    dialog.availableGrid.MoveToRow(std::find(ids.begin(), ids.end(), id) - ids.begin());
    dialog.OnButtonAdd();
}

const std::string coldDescription = "Example houses in heating climates";

TEST_F(ModifyList, OpeningAListShowsItsHousesAndTheOthers) {
    // 40000 is above 32767, the largest signed 16-bit value, so an ID narrowed to 16 bits on its
    // way would show up here. It also sorts after 5, as a number and not as text.
    data.Execute("INSERT INTO DOMVIK_House (ID, Name, LocationID) VALUES (40000, 'Big', 3)");
    // House 4 is a member of the list and must stay in it though its location is not found.
    data.Execute("UPDATE DOMVIK_House SET LocationID = 999 WHERE ID = 4");
    auto dialog = Open("Cold Climates", coldDescription);
    EXPECT_EQ(GridIds(dialog->listGrid), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(GridIds(dialog->availableGrid), (std::vector<std::string>{"2", "3", "5", "40000"}));
    // A house without a location row is shown with an empty location.
    EXPECT_STREQ(dialog->listGrid.GetCellText(1, 1), "");
    // Column 0 holds the ID, 1 the location and 2 the name; row 1 is house 4.
    EXPECT_STREQ(dialog->listGrid.GetCellText(2, 1), "Minneapolis Masonry");
    EXPECT_STREQ(dialog->listGrid.GetCellText(1, 0), "Chicago, IL");
}

TEST_F(ModifyList, EscapeInEitherGridCancelsAndWritesNothing) {
    const std::vector<std::string> before = Stored();
    // The pointers to members run the same check on both grids, since the key goes to the cell
    // area that has the focus and not to the dialog itself.
    for (MyCug CModifyListDlg::*grid :
         {&CModifyListDlg::availableGrid, &CModifyListDlg::listGrid}) {
        auto dialog = Open("Cold Climates", coldDescription);
        // Leaves a pending change, so that a cancel which saved it would be noticed.
        Add(*dialog, "2");
        QTest::keyClick((*dialog.*grid).GetCellArea(), Qt::Key_Down);
        // 0 is the result of a dialog that has not been finished, so the arrow key did not close
        // it.
        EXPECT_EQ(dialog->result(), 0) << "the grid keeps its arrow keys";
        QTest::keyClick((*dialog.*grid).GetCellArea(), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), IDCANCEL);
        EXPECT_EQ(Stored(), before);
    }
}

// OK removes the rows of the opened list and inserts one row per house in grid order, numbered
// from the largest ID left. With rows 1 and 2 gone, that is 7, so the new rows are 8 and 9. An
// emptied description is stored as NULL.
TEST_F(ModifyList, OkRewritesTheListAsTheDialogShowsIt) {
    struct Case {
        const char* name;
        std::function<void(CModifyListDlg&)> act;
        std::vector<std::string> stored;
    };
    const std::string zone3 = "7|Zone 3|2|Mild";
    const Case cases[] = {
        {"unchanged: new IDs above the largest left",
         [](CModifyListDlg&) {},
         {zone3, "8|Cold Climates|1|" + coldDescription, "9|Cold Climates|4|" + coldDescription}},
        {"renamed, description emptied",
         [](CModifyListDlg& d) {
             Type(d, 1165, "Cold Zones");
             Type(d, 1066, "");
         },
         {zone3, "8|Cold Zones|1|-", "9|Cold Zones|4|-"}},
        {"renamed only in letter case",
         [](CModifyListDlg& d) { Type(d, 1165, "COLD CLIMATES"); },
         {zone3, "8|COLD CLIMATES|1|" + coldDescription, "9|COLD CLIMATES|4|" + coldDescription}},
        {"a house moved in, one moved out",
         [](CModifyListDlg& d) {
             // The grid holds 1, 4 and 5 after the add; removing row 0 takes out house 1 and
             // leaves 4 and 5 in that order.
             Add(d, "5");
             d.listGrid.MoveToRow(0);
             d.OnButtonRemove();
         },
         {zone3, "8|Cold Climates|4|" + coldDescription, "9|Cold Climates|5|" + coldDescription}},
        {"a new list beside the shown one",
         [](CModifyListDlg& d) {
             // Drops the link to the opened list, whose rows 1 and 2 therefore stay, and starts
             // with no houses and no description.
             d.OnButtonNewList();
             Type(d, 1165, "Mine");
             Add(d, "3");
             Add(d, "5");
         },
         {"1|Cold Climates|1|" + coldDescription, "2|Cold Climates|4|" + coldDescription, zone3,
          "8|Mine|3|-", "9|Mine|5|-"}},
        {"every house, last first",
         [](CModifyListDlg& d) {
             d.OnButtonNewList();
             Type(d, 1165, "Every");
             d.OnButtonAddAll();
             // The houses arrive in reverse order, and the stored IDs 8 to 12 follow that order.
             EXPECT_EQ(GridIds(d.listGrid), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
         },
         {"1|Cold Climates|1|" + coldDescription, "2|Cold Climates|4|" + coldDescription, zone3,
          "8|Every|5|-", "9|Every|4|-", "10|Every|3|-", "11|Every|2|-", "12|Every|1|-"}},
        {"move buttons on empty grids do nothing",
         [](CModifyListDlg& d) {
             // Empties the list first, so the remove that follows has no row to act on. The final
             // add moves house 2 in, giving the list one row to store.
             d.OnButtonRemoveAll();
             d.OnButtonRemove();
             EXPECT_EQ(GridIds(d.listGrid).size(), 0u);
             EXPECT_EQ(GridIds(d.availableGrid).size(), 5u);
             d.OnButtonAdd();
         },
         {zone3, "8|Cold Climates|2|" + coldDescription}},
    };
    for (const Case& c : cases) {
        // Each case needs the same starting table. The savepoint surrounds whatever OnOK writes,
        // so the case can be undone even after a successful save.
        data.Execute("SAVEPOINT edit");
        auto dialog = Open("Cold Climates", coldDescription);
        c.act(*dialog);
        dialog->OnOK();
        EXPECT_EQ(dialog->result(), IDOK) << c.name;
        EXPECT_EQ(Stored(), c.stored) << c.name;
        EXPECT_TRUE(answers.messages.empty()) << c.name;
        // The rollback must come first: it undoes the case but leaves the savepoint open, and
        // releasing the savepoint without it would keep the changes.
        data.Execute("ROLLBACK TO edit");
        data.Execute("RELEASE edit");
    }
}

// Another program deletes house 4 (a member) and house 2 (moved in) while the dialog is open:
// OK writes rows only for the houses still in the file and names the others, so that a house
// made later under their IDs does not join the list.
TEST_F(ModifyList, HousesDeletedWhileTheDialogIsOpenAreLeftOutAndNamed) {
    auto dialog = Open("Cold Climates", coldDescription);
    Add(*dialog, "2");
    // A second connection to the same file stands for the other program. Its deletes are complete
    // before OnOK runs, while the dialog's grids still show both houses.
    CDbConnection other;
    other.Open(db.string());
    other.Execute("DELETE FROM DOMVIK_ResultsList WHERE HouseID IN (2, 4)");
    other.Execute("DELETE FROM DOMVIK_House WHERE ID IN (2, 4)");
    answers.Message(IDOK);
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), IDOK);
    // The delete also took the Zone 3 row of house 2. Once OK has removed the old rows of the
    // list, the table is empty, so numbering starts again at 1.
    EXPECT_EQ(Stored(), std::vector<std::string>{"1|Cold Climates|1|" + coldDescription});
    ASSERT_EQ(answers.messages.size(), 1u);
    // The names come from the dialog's grid, as the houses can no longer be read, and follow its
    // order: 4 was a member, 2 was added after it.
    EXPECT_EQ(answers.messages[0].text,
              "These houses are no longer in the database (another program deleted them) and "
              "were left out of the list 'Cold Climates':\n4 Minneapolis Masonry\n2 Phoenix "
              "Two-Story");
}

TEST_F(ModifyList, RefusalsKeepTheDialogOpenAndWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(CModifyListDlg&)> act;
        const char* message;
    };
    // Names are compared without regard to case, and \"All\" is reserved though no row stores it.
    // The opened list may keep its own name, but after New List that name counts as taken.
    const Case cases[] = {
        {"blank name", [](CModifyListDlg& d) { Type(d, 1165, ""); }, "List Name must not be blank"},
        {"blank name on delete",
         [](CModifyListDlg& d) {
             Type(d, 1165, "");
             d.OnButtonDeleteList();
         },
         "List Name must not be blank"},
        {"another list's name", [](CModifyListDlg& d) { Type(d, 1165, "zone 3"); },
         "The list name 'zone 3' is already in use."},
        {"All", [](CModifyListDlg& d) { Type(d, 1165, "aLL"); },
         "The list name 'aLL' is already in use."},
        {"a new list under a stored name",
         [](CModifyListDlg& d) {
             d.OnButtonNewList();
             Type(d, 1165, "Cold Climates");
         },
         "The list name 'Cold Climates' is already in use."},
    };
    const std::vector<std::string> before = Stored();
    for (const Case& c : cases) {
        answers.Message(IDOK);
        auto dialog = Open("Cold Climates", coldDescription);
        // -1 is a value that no button sets, so finding it afterwards proves that the dialog was
        // not closed.
        dialog->setResult(-1);
        c.act(*dialog);
        // This case has already pressed delete in its action. OK would raise a second message, for
        // which no answer is queued.
        if (std::string(c.name) != "blank name on delete")
            dialog->OnOK();
        EXPECT_EQ(dialog->result(), -1) << c.name;
        ASSERT_EQ(answers.messages.size(), 1u) << c.name;
        EXPECT_EQ(answers.messages[0].text, c.message) << c.name;
        EXPECT_EQ(Stored(), before) << c.name;
        // The count is checked per case, so the messages must not add up.
        answers.messages.clear();
    }
}

// If the refused delete stayed pending, OK would remove the list instead of rewriting it under the
// IDs 8 and 9.
TEST_F(ModifyList, ARefusedDeleteIsForgottenByTheNextOk) {
    answers.Message(IDOK);
    auto dialog = Open("Cold Climates", coldDescription);
    Type(*dialog, 1165, "");
    dialog->OnButtonDeleteList();
    Type(*dialog, 1165, "Cold Climates");
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(Stored(),
              (std::vector<std::string>{"7|Zone 3|2|Mild", "8|Cold Climates|1|" + coldDescription,
                                        "9|Cold Climates|4|" + coldDescription}));
}

TEST_F(ModifyList, DeleteRemovesAStoredListAndWritesNothingForANewOne) {
    auto stored = Open("Cold Climates", coldDescription);
    stored->OnButtonDeleteList();
    EXPECT_EQ(stored->result(), IDOK);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"7|Zone 3|2|Mild"}));

    // The list exists only in the dialog. Delete closes it with IDOK, and neither the typed name
    // nor house 1 reaches the table.
    auto fresh = Open("", "");
    Type(*fresh, 1165, "Unsaved");
    Add(*fresh, "1");
    fresh->OnButtonDeleteList();
    EXPECT_EQ(fresh->result(), IDOK);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"7|Zone 3|2|Mild"}));
}

TEST_F(ModifyList, AFailingInsertLeavesTheStoredListIntact) {
    // House 1 is inserted before house 4, so the failure comes after the old rows are gone and one
    // new row is in. ABORT undoes only the failing statement; the earlier ones must be rolled back
    // by the dialog.
    data.Execute("CREATE TRIGGER RefuseHouse4 BEFORE INSERT ON DOMVIK_ResultsList"
                 " WHEN NEW.HouseID = 4 BEGIN SELECT RAISE(ABORT, 'house 4 refused'); END");
    const std::vector<std::string> before = Stored();
    auto dialog = Open("Cold Climates", coldDescription);
    Type(*dialog, 1165, "Renamed");
    EXPECT_THROW(dialog->OnOK(), CDbException);
    EXPECT_EQ(Stored(), before);
    // The transaction must also be closed, or later writes on this connection would join it.
    EXPECT_FALSE(data.InTransaction());
}

// The view's Modify List button around the editor.
using ModifyListButton = ResultsViewFixture;

TEST_F(ModifyListButton, WithoutStoredListsTheEditorStartsANewListCalledNew) {
    data.Execute("DELETE FROM DOMVIK_ResultsList");
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    std::string shownName;
    // Stays -1 if the dialog never opens, which the check for 5 would reveal.
    long available = -1;
    // Runs while the modal dialog is open inside OnButtonModifyList, so it must close the dialog
    // itself. The cast to a reference throws if a dialog of another type appears.
    answers.Dialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<CModifyListDlg&>(d);
        shownName = dialog.Control<QLineEdit>(1165)->text().toStdString();
        available = dialog.availableGrid.GetRowCount();
        dialog.reject();
    });
    view->OnButtonModifyList();
    EXPECT_EQ(shownName, "New");
    EXPECT_EQ(available, 5);
}

TEST_F(ModifyListButton, AllCannotBeModified) {
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    // Only a message is answered, as the refusal comes before any editor opens.
    answers.Message(IDOK);
    view->OnButtonModifyList();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              "You can't modify the list called 'All'. Select another list to modify.");
}

TEST_F(ModifyListButton, AfterARenameOrDeleteTheComboShowsItsFirstItem) {
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    auto* combo = view->Control<QComboBox>(1156);
    // The second edit depends on the first: it deletes the list \"Frozen\" that the rename
    // created.
    const std::function<void(CModifyListDlg&)> edits[] = {
        [](CModifyListDlg& d) {
            EXPECT_EQ(d.Control<QLineEdit>(1066)->text().toStdString(), coldDescription);
            Type(d, 1165, "Frozen");
            d.OnOK();
        },
        [](CModifyListDlg& d) { d.OnButtonDeleteList(); },
    };
    const char* listShown[] = {"Cold Climates", "Frozen"};
    for (int i = 0; i < 2; ++i) {
        combo->setCurrentIndex(combo->findText(listShown[i]));
        view->OnSelchangeListName();
        // The callback refers to the loop's i, which is fine because the button runs it within the
        // same pass.
        answers.Dialog([&](QDialog& d) { edits[i](dynamic_cast<CModifyListDlg&>(d)); });
        view->OnButtonModifyList();
        // The name selected before no longer exists after either edit. The combo falls back to
        // index 0, here \"All\", and the grid must follow with all five houses.
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(combo->currentText(), "All");
        EXPECT_EQ(ResultsViewFixture::Ids(*view).size(), 5u);
    }
    // With the only stored list deleted, \"All\" is what remains.
    EXPECT_EQ(combo->count(), 1);
}

} // namespace
