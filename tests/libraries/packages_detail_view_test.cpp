/*
 * Exercises the package detail form: filling its combos from LOOKUP_Construction, showing a
 * package, saving, stepping through the records and returning to the list. Edits are made by
 * setting a widget and emitting the signal a user would cause, saves by routing the command, and
 * results are read from the widgets or with SQL. Constructions are stored by name and the sizing
 * window by ID. A construction without a selection therefore blocks the save, while no window is
 * valid and stored as 0. Protection locks the form except in developer mode.
 */
#include "library_fixture.h"

#include "libraries/packages_detail_view.h"
#include "libraries/packages_view.h"
#include "resources/command_ids.h"
#include "resources/view_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

template <class Fixture> struct PackageFormT : Fixture {
    CPackagesDetailView* Open(const std::string& id, const std::string& name = {}) {
        // Apart from the ID and perhaps the name, the arguments stay empty. The tests still expect
        // the package's constructions to appear, so the form has to read them from the database by
        // ID.
        this->frame->ShowPackageDetail(id, name, "", "", "", "", "", "");
        return this->template ActiveAs<CPackagesDetailView>();
    }
    static std::vector<std::string> Items(const QComboBox& combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo.count(); ++i)
            items.push_back(combo.itemText(i).toStdString());
        return items;
    }
    static std::string Shown(const QComboBox& combo) { return combo.currentText().toStdString(); }
    // Chooses the entry with this text as the user does (the selection-change notification).
    static void Choose(QComboBox& combo, const std::string& text) {
        const int index = combo.findText(QString::fromStdString(text));
        // A failed ASSERT leaves just this helper; the calling test goes on with the old
        // selection.
        ASSERT_GE(index, 0) << text;
        combo.setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // it is sent by hand.
        Q_EMIT combo.activated(index);
    }
    static void Type(QLineEdit& edit, const std::string& text) {
        edit.setText(QString::fromStdString(text));
        // setText emits textChanged but not textEdited, so the signal for a user's edit is sent by
        // hand.
        Q_EMIT edit.textEdited(edit.text());
    }
    // The result tells whether the command was handled, not whether a save succeeded: a refused
    // save still gives true, a disabled record command false.
    bool Run(int command) { return this->frame->Router().Route(command); }
};
using PackageForm = PackageFormT<LibraryFixture>;
using DeveloperPackageForm = PackageFormT<DeveloperLibraryFixture>;

TEST_F(PackageForm, ConstructionsAreOrderedByTheNumberAfterTheFirstCharacter) {
    const std::string longName = "R7 " + std::string(57, 'x'); // kept whole
    // The number is read after the first character: R3, R11 and R19 give 3, 11 and 19, where text
    // order would put R11 and R19 before R3. "Uninsulated" has no number there and comes first.
    // The long name counts as 7 and so follows R2.
    const struct {
        std::vector<std::string> rows; // in table order
        std::vector<std::string> listed;
    } cases[] = {
        {{"R19", "R11", "R3"}, {"R3", "R11", "R19"}},
        {{"R3", "Uninsulated", "R11"}, {"Uninsulated", "R3", "R11"}},
        {{longName, "R2"}, {"R2", longName}},
    };
    CPackagesDetailView* form = Open("2");
    QComboBox combo;
    for (const auto& c : cases) {
        // The type is emptied for each case but the combo is used again, so the fill must also
        // remove the entries of the case before.
        side.Execute("DELETE FROM LOOKUP_Construction WHERE Type = 'Bflr'");
        for (const auto& name : c.rows)
            side.Execute("INSERT INTO LOOKUP_Construction (Name, Type) VALUES ('" + name +
                         "', 'Bflr')");
        form->FillConstructionCombo("Bflr", combo);
        EXPECT_EQ(Items(combo), c.listed) << c.rows.front();
    }
    // The sample's ceilings, R-11 counting as -11.
    form->FillConstructionCombo("Ceil", combo);
    // After the R comes "-49" or "-11", read with its sign. -49 is the smallest, so the highest
    // rating leads the list.
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"R-49 Attic", "R-38 Attic", "R-30 Attic",
                                                      "R-19 Attic", "R-11 Attic"}));
}

TEST_F(PackageForm, EveryConstructionOfATypeIsListed) {
    // i = 1 inserts R101 and i = 101 inserts R1, so the table order is the reverse of the numeric
    // one. Together with the sample's five ceilings this makes 106 entries.
    for (int i = 1; i <= 101; ++i)
        side.Execute("INSERT INTO LOOKUP_Construction (Name, Type) VALUES ('R" +
                     std::to_string(102 - i) + "', 'Ceil')");
    CPackagesDetailView* form = Open("2");
    ASSERT_EQ(form->ceilCombo->count(), 106);
    // The package's own ceiling must still be found and selected among the many added ones.
    EXPECT_EQ(Shown(*form->ceilCombo), "R-11 Attic");
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(PackageForm, ShowsThePackagesConstructionsAndSizingWindow) {
    CPackagesDetailView* form = Open("2", "Hot Climate, Existing");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Control<QLineEdit>(1135)->text(), "2");
    EXPECT_EQ(form->nameEdit->text(), "Hot Climate, Existing");
    EXPECT_EQ(Shown(*form->ceilCombo), "R-11 Attic");
    for (QComboBox* combo :
         {form->wallCombo, form->cslabCombo, form->bwallCombo, form->bflrCombo, form->flrCombo})
        EXPECT_EQ(Shown(*combo), "Uninsulated");
    EXPECT_EQ(Shown(*form->baseWindowCombo), "Single, Aluminum frame");
    // The item data is the window's ID, which is what a save writes to the Window column.
    EXPECT_EQ(form->GetSelectedItemData(), 1901);
    // The empty first entry is the choice of no window.
    EXPECT_EQ(Items(*form->baseWindowCombo),
              (std::vector<std::string>{"", "Single, Aluminum frame", "Double, Wood/vinyl frame",
                                        "Single, Wood frame"}));
    EXPECT_FALSE(form->recordModified);
}

TEST_F(PackageForm, AProtectedPackageIsReadOnlyAndNeverWritten) {
    CPackagesDetailView* form = Open("2");
    EXPECT_EQ(form->protectedState, 1);
    EXPECT_TRUE(form->nameEdit->isReadOnly());
    EXPECT_FALSE(form->ceilCombo->isEnabled());
    EXPECT_FALSE(form->baseWindowCombo->isEnabled());
    EXPECT_FALSE(form->protectedCheck->isEnabled());
    // The row is changed behind the open form, which still shows "R-11 Attic". Had the row stayed
    // the same, a save that wrote the form's values back would look just like one that wrote
    // nothing.
    side.Execute("UPDATE DOMVIK_Package SET Ceil = 'Changed elsewhere' WHERE ID = 2");
    form->recordModified = true;
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(Value("SELECT Ceil FROM DOMVIK_Package WHERE ID = 2").AsText(), "Changed elsewhere");
    // The save drops the flag although nothing was written, so leaving the form does not ask about
    // an edit that cannot be kept.
    EXPECT_FALSE(form->recordModified);

    // An unprotected package is editable, but its Protected box stays disabled.
    side.Execute("UPDATE DOMVIK_Package SET Protected = 0 WHERE ID = 3");
    // Going through the list makes the next Open start a new form, which reads the protection just
    // changed.
    frame->ShowPackageLibrary("");
    form = Open("3");
    EXPECT_FALSE(form->nameEdit->isReadOnly());
    EXPECT_TRUE(form->ceilCombo->isEnabled());
    EXPECT_FALSE(form->protectedCheck->isEnabled());
}

TEST_F(DeveloperPackageForm, SavesTheFormAndTheProtectedFlag) {
    CPackagesDetailView* form = Open("2", "Hot Climate, Existing");
    EXPECT_TRUE(form->protectedCheck->isEnabled());
    EXPECT_FALSE(form->nameEdit->isReadOnly());
    // An apostrophe ends a text literal in SQL, so this name survives only if the save passes it
    // on properly. The double quotes must come back unchanged as well.
    Type(*form->nameEdit, "Mike's \"hot\" package");
    EXPECT_TRUE(form->recordModified);
    Choose(*form->ceilCombo, "R-49 Attic");
    Choose(*form->baseWindowCombo, "Double, Wood/vinyl frame");
    form->protectedCheck->click();
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    EXPECT_FALSE(form->recordModified);
    // The whole row is compared, so columns that no step here touches, such as the description,
    // must survive the save. The window appears as its ID 2905 and the cleared protection as 0.
    EXPECT_EQ(Row("DOMVIK_Package", 2),
              (std::vector<std::string>{
                  "2", "Mike's \"hot\" package", "R-49 Attic", "Uninsulated", "Uninsulated",
                  "Uninsulated", "Uninsulated", "Uninsulated", "Uninsulated", "2905",
                  "Typical house built before 1980, climate zones 1 and 2", "0"}));
}

TEST_F(DeveloperPackageForm, NoSizingWindowIsSavedAsZero) {
    CPackagesDetailView* form = Open("1");
    // Index 0 is the empty entry, a valid choice. It differs from -1, no selection at all, which
    // is refused for a construction.
    EXPECT_EQ(form->baseWindowCombo->currentIndex(), 0);
    EXPECT_EQ(Shown(*form->baseWindowCombo), "");
    Type(*form->nameEdit, "Renamed");
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(Value("SELECT [Window] FROM DOMVIK_Package WHERE ID = 1").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT Name FROM DOMVIK_Package WHERE ID = 1").AsText(), "Renamed");

    Choose(*form->baseWindowCombo, "Double, Wood/vinyl frame");
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    EXPECT_EQ(Value("SELECT [Window] FROM DOMVIK_Package WHERE ID = 1").AsInteger(), 2905);
}

TEST_F(DeveloperPackageForm, MissingChoicesOrNameAreRefused) {
    // A stored name that its type does not list.
    side.Execute("UPDATE DOMVIK_Package SET Wall = 'R-99 Wall' WHERE ID = 2");
    // Read after the update, so the unlisted wall name is part of what both refused saves must
    // leave in place.
    const auto before = Row("DOMVIK_Package", 2);
    CPackagesDetailView* form = Open("2");
    // A stored name missing from the list must not fall back to another entry, since a save would
    // then silently replace the wall.
    EXPECT_EQ(form->wallCombo->currentIndex(), -1);
    form->recordModified = true;
    answers.Message(IDOK);
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "All fields must be filled in");
    EXPECT_TRUE(form->recordModified);

    // With the wall now valid, the empty name is the one remaining reason for the second refusal.
    // The messages are not cleared in between, hence index 1 below.
    Choose(*form->wallCombo, "R-13 Wall");
    Type(*form->nameEdit, "");
    answers.Message(IDOK);
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].text, "All fields must be filled in");
    EXPECT_EQ(Row("DOMVIK_Package", 2), before);
}

TEST_F(PackageForm, AFormWithoutPackageInsertsOneAndThenUpdatesIt) {
    side.Execute("DELETE FROM DOMVIK_Package");
    // With the table empty, ID 0 matches no package: the combos are filled but nothing is
    // selected.
    CPackagesDetailView* form = Open("0");
    EXPECT_EQ(form->ceilCombo->currentIndex(), -1);
    EXPECT_EQ(form->ceilCombo->count(), 5);
    Type(*form->nameEdit, "First");
    // The six constructions have to be chosen, whereas the window is left alone and must be stored
    // as 0.
    for (QComboBox* combo : {form->ceilCombo, form->wallCombo, form->cslabCombo, form->bwallCombo,
                             form->bflrCombo, form->flrCombo})
        Choose(*combo, combo->itemText(0).toStdString());
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    EXPECT_TRUE(answers.messages.empty());
    // The form takes over the ID of the inserted package. Without it, the second save would insert
    // again and the count below would be 2.
    EXPECT_EQ(form->idText, "1");
    EXPECT_EQ(Value("SELECT count(*) FROM DOMVIK_Package").AsInteger(), 1);
    // In SQL, || gives NULL as soon as one operand is NULL, so this text also proves that the
    // window and the protection were written as 0. "R-49 Attic" is the first ceiling in the list's
    // order.
    EXPECT_EQ(Value("SELECT Ceil || '|' || [Window] || '|' || Protected FROM DOMVIK_Package "
                    "WHERE ID = 1")
                  .AsText(),
              "R-49 Attic|0|0");

    Type(*form->nameEdit, "Second");
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(Value("SELECT count(*) FROM DOMVIK_Package").AsInteger(), 1);
    EXPECT_EQ(Value("SELECT Name FROM DOMVIK_Package WHERE ID = 1").AsText(), "Second");
}

TEST_F(PackageForm, RecordCommandsStepThroughThePackages) {
    // Package 9 has a neighbour on both sides, so both directions start enabled, and one step
    // forward reaches the last package.
    CPackagesDetailView* form = Open("9");
    EXPECT_TRUE(form->navPrev);
    EXPECT_TRUE(form->navNext);
    EXPECT_TRUE(Run(ID_RECORD_NEXT));
    EXPECT_EQ(form->idText, "10");
    EXPECT_EQ(form->nameText, "Cold Climate, Existing");
    // Both the member and the widget are checked: stepping must refresh what the form shows, not
    // just the record it stands on.
    EXPECT_EQ(form->nameEdit->text(), "Cold Climate, Existing");
    EXPECT_EQ(Shown(*form->ceilCombo), "R-30 Attic");
    EXPECT_FALSE(form->navNext);
    EXPECT_FALSE(Run(ID_RECORD_NEXT)); // disabled on the last package
    EXPECT_TRUE(Run(ID_RECORD_FIRST));
    EXPECT_EQ(form->idText, "1");
    // Package 1 has no window, so the combo must return to its empty entry and not keep what
    // another package had selected.
    EXPECT_EQ(Shown(*form->baseWindowCombo), "");
    EXPECT_FALSE(form->navPrev);
    EXPECT_FALSE(Run(ID_RECORD_PREV));
    EXPECT_FALSE(form->recordModified);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(DeveloperPackageForm, ListViewAsksOnceAndNoDropsTheEdit) {
    CPackagesDetailView* form = Open("4");
    const auto before = Row("DOMVIK_Package", 4);
    Type(*form->nameEdit, "Dropped");
    // The single reply is No, which both drops the edit and lets the form close. A second question
    // would show in the message count.
    answers.Message(IDNO);
    form->Control<QAbstractButton>(IDC_LIST_VIEW)->click();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Do you want to save changes?");
    auto* list = ActiveAs<CPackagesView>();
    ASSERT_TRUE(list);
    // The list must come back with the package just left as its current row.
    EXPECT_STREQ(list->grid.GetCellText(0, list->grid.GetCurrentRow()), "4");
    EXPECT_EQ(Row("DOMVIK_Package", 4), before);
}

} // namespace
