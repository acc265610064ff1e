/*
 * Drives the house form through its fixture and checks what the controls, the house record and the
 * results sheet hold after each step. A typical test changes database tables with SQL, makes the
 * form read them again by a restart, a refresh or a record command, and then reads the controls by
 * numeric ID. Answers to message boxes are queued before the action that asks, because the
 * question comes up inside that call. Control texts are compared exactly, so number formats such
 * as "5." or "0.150" are part of what is checked.
 */
#include "app/domvik_doc.h"
#include "house/house_form_fixture.h"
#include "platform/db_connection.h"
#include "platform/db_recordset.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct HouseDisplay : HouseFormFixture {
    // Copies the entry texts in list order, so that a test can check positions as well as compare
    // whole lists.
    std::vector<std::string> Items(int listId) const {
        std::vector<std::string> items;
        auto* list = form.Control<QComboBox>(listId);
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->itemText(i).toStdString());
        return items;
    }
    // The action is updated before it is asked, so the answer belongs to the house now shown and
    // not to an earlier update.
    bool Enabled(int command) {
        QAction* action = frame->Router().Action(command);
        frame->Router().Update(action);
        return action->isEnabled();
    }
};

TEST_F(HouseDisplay, StartUpFillsTheListsAndShowsHouseOne) {
    EXPECT_EQ(Items(1005).front(), "Albuquerque, NM");
    // Order is judged without regard to case: "apple" before "Banana" passes, though by character
    // code 'B' (66) comes before 'a' (97). Equal neighbours pass too, since the comparison is
    // strictly less-than.
    EXPECT_TRUE(std::ranges::is_sorted(Items(1014), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) <
               0;
    }));
    EXPECT_EQ(Items(1142).front(), "User defined");
    EXPECT_EQ(Items(1142).at(1), "U.S. Average");
    EXPECT_EQ(Items(1142).at(8), "Illinois");
    EXPECT_EQ(Items(1143).front(), "User defined");
    EXPECT_EQ(Items(1143).size(), Items(1142).size());
    EXPECT_EQ(Items(1016).at(0), "User defined");
    EXPECT_EQ(Items(1016).at(1), "13: Single Clear, Aluminum");
    // Each window row has combo boxes of its own, so their whole contents are held against one
    // reference list, not just the first entry.
    for (const WindowRowIds& row : windowRows) {
        EXPECT_EQ(Items(row.solarGain), Items(1024));
        EXPECT_EQ(Items(row.typeList), Items(1016));
    }

    EXPECT_EQ(Selected(1012), "1 - Chicago Ranch");
    EXPECT_EQ(Selected(1005), "Chicago, IL");
    EXPECT_EQ(Selected(1014), "Cool Climate, New");
    EXPECT_EQ(Selected(1009), "Basement");
    EXPECT_EQ(Selected(1142), "Illinois");
    EXPECT_EQ(Selected(1143), "Illinois");
    EXPECT_EQ(Edit(1204), "0.150");
    EXPECT_EQ(Edit(1205), "1.250");
    EXPECT_EQ(Edit(1206), "Chicago Ranch");

    const WindowRowIds& north = windowRows[0];
    EXPECT_EQ(Selected(north.typeList), "21: Double Low-E Moderate Solar Gain, Wood/Vinyl, Argon");
    EXPECT_EQ(Edit(north.area), "53.822");
    EXPECT_EQ(Edit(north.uFactor), "0.299");
    EXPECT_EQ(Edit(north.shgc), "0.4");
    EXPECT_EQ(Edit(north.airLeakage), "0.2");
    EXPECT_EQ(Selected(north.solarGain), "None");
    // A user-defined type leaves U-factor and SHGC open for typing. A library type makes them
    // read-only, as the skylight of house 4 shows in the record command test.
    const WindowRowIds& skylight = windowRows[4];
    EXPECT_EQ(Selected(skylight.typeList), "User defined");
    EXPECT_FALSE(ReadOnly(skylight.uFactor));
    EXPECT_FALSE(ReadOnly(skylight.shgc));
    // Total and share agree with a floor of about 1800 square feet, the 167.2 m2 read in the SI
    // test: 215 / 1800 is about 12%.
    EXPECT_EQ(Edit(1070), "215");
    EXPECT_EQ(Edit(1252), "12.0% of floor area");

    // The lock is on: East, South and West follow North and cannot be chosen.
    EXPECT_TRUE(form.Control<QCheckBox>(1196)->isChecked());
    // Row 0 is North, which leads, and row 4 is the skylight, which keeps a type of its own while
    // the lock is on. Only rows 1 to 3 are therefore checked.
    for (size_t o = 1; o <= 3; ++o) {
        EXPECT_FALSE(form.Control(windowRows[o].typeList)->isEnabled());
        EXPECT_FALSE(form.Control(windowRows[o].pickButton)->isEnabled());
        EXPECT_FALSE(form.Control(windowRows[o].solarGain)->isEnabled());
    }
    // No stored results: four pages of "?", not current.
    EXPECT_EQ(inside.resultsSheet->count(), 4);
    EXPECT_FALSE(inside.calcResults->resultsCurrent);
    EXPECT_EQ(TextOf(inside.wholeHousePage, 1076), "?");
    // Filling the controls must not count as an edit, or leaving an untouched house would ask
    // about saving.
    EXPECT_FALSE(form.recordModified);
}

TEST_F(HouseDisplay, StartHouseAndEmptyTable) {
    // A start ID that matches no house falls back to the first house, while the existing ID 4
    // below is honoured.
    form.startHouseId = "999";
    Restart();
    EXPECT_EQ(Selected(1012), "1 - Chicago Ranch");
    form.startHouseId = "4";
    Restart();
    EXPECT_EQ(Selected(1012), "4 - Minneapolis Masonry");

    Execute("DELETE FROM DOMVIK_WindowList");
    Execute("DELETE FROM DOMVIK_House");
    // House 4 has just been deleted, so the start ID is cleared and the restart has neither a
    // wanted house nor any stored one. The form must then come up with a default house, numbered
    // 1.
    form.startHouseId.clear();
    Restart();
    EXPECT_EQ(Items(1012), std::vector<std::string>{"1 - Default"});
    EXPECT_EQ(Edit(1206), "Default");
    EXPECT_EQ(form.Control<QPlainTextEdit>(1066)->toPlainText(), "Sample house");
    EXPECT_EQ(Edit(1067), "1500.");
    for (const WindowRowIds& row : windowRows) {
        EXPECT_EQ(Edit(row.area), "50.");
        EXPECT_EQ(Edit(row.uFactor), "0.65");
        EXPECT_EQ(Selected(row.typeList), "User defined");
    }
    EXPECT_EQ(Selected(1005), "Baltimore, MD");
}

TEST_F(HouseDisplay, RecordCommandsAndTheirEnabling) {
    EXPECT_FALSE(Enabled(ID_RECORD_PREV));
    EXPECT_TRUE(Enabled(ID_RECORD_NEXT));
    Route(ID_RECORD_NEXT);
    EXPECT_EQ(Selected(1012), "2 - Phoenix Two-Story");
    EXPECT_EQ(Selected(windowRows[2].solarGain), "Overhang");
    EXPECT_EQ(Selected(windowRows[3].solarGain), "Exterior Shades or Awnings");
    Route(ID_RECORD_LAST);
    EXPECT_EQ(Selected(1012), "5 - Seattle Heat Pump");
    EXPECT_TRUE(Enabled(ID_RECORD_PREV));
    EXPECT_FALSE(Enabled(ID_RECORD_NEXT));

    // Cancel keeps everything; No drops the edits and moves on.
    SetText(1206, "Edited");
    // Stops the test here if the edit went unnoticed, because the answers queued below would then
    // wait for questions that never come.
    ASSERT_TRUE(form.recordModified);
    answers.Message(IDCANCEL);
    Route(ID_RECORD_PREV);
    EXPECT_EQ(Selected(1012), "5 - Seattle Heat Pump");
    EXPECT_EQ(Edit(1206), "Edited");
    EXPECT_TRUE(form.recordModified);
    answers.Message(IDNO);
    Route(ID_RECORD_PREV);
    EXPECT_EQ(Selected(1012), "4 - Minneapolis Masonry");
    EXPECT_FALSE(form.recordModified);
    // After No the enabling is that of the house now shown.
    EXPECT_TRUE(Enabled(ID_RECORD_NEXT));
    EXPECT_EQ(Selected(windowRows[4].typeList),
              "36: Double Low-E Skylight, Aluminum Thermal Break");
    EXPECT_TRUE(ReadOnly(windowRows[4].uFactor));
    EXPECT_TRUE(ReadOnly(windowRows[4].shgc));
}

// Next is enabled at house 4, where the edit is made, and must be disabled at house 5, where the
// move ends. The answer No comes in between, so this catches an enabling state left over from the
// house before.
TEST_F(HouseDisplay, NoAfterEditsAtTheLastHouseLeavesNextDisabled) {
    Route(ID_RECORD_LAST);
    Route(ID_RECORD_PREV);
    SetText(1206, "Edited");
    answers.Message(IDNO);
    Route(ID_RECORD_NEXT);
    EXPECT_EQ(Selected(1012), "5 - Seattle Heat Pump");
    EXPECT_FALSE(Enabled(ID_RECORD_NEXT));
}

TEST_F(HouseDisplay, SiDisplayConvertsEverythingButTheShgc) {
    unitSystem = 1;
    form.RefreshView();
    const WindowRowIds& north = windowRows[0];
    // The expected texts follow from the start-up values: 53.822 x 0.0929 = 5.0 m2, 0.299 x 5.678
    // = 1.70 W/m2-C and 0.2 x 5.08 = 1.02 l/s-m2. The SHGC is a ratio without a unit and stays
    // 0.4.
    EXPECT_EQ(Edit(north.area), "5.");
    EXPECT_EQ(Edit(north.uFactor), "1.7");
    EXPECT_EQ(Edit(north.shgc), "0.4");
    EXPECT_EQ(Edit(north.airLeakage), "1.02");
    EXPECT_EQ(Edit(1067), "167.2");
    EXPECT_EQ(TextOf(form, 1042), "m2");
    EXPECT_EQ(TextOf(form, 1045), "W/m2-C");
    EXPECT_EQ(TextOf(form, 1047), "l/s-m2");
    EXPECT_EQ(TextOf(form, 1209), "m2");
    EXPECT_EQ(TextOf(form, 1040), "m2");
    // Changing units redraws the same house in other figures and must not mark it as edited.
    EXPECT_FALSE(form.recordModified);
}

TEST_F(HouseDisplay, StoredResultsLayOutTheSheet) {
    struct Case {
        const char* name;
        int rows;
        const char* value;
        int pages;
        bool current;
    };
    // Four rows fill one orientation and give a single page; 24 rows fill six orientations and
    // give four pages. Rows that are all zero count as no results: the pages stay at four, but the
    // text is "?" and the results are not current.
    const Case cases[] = {{"whole house", 4, "10.5", 1, true},
                          {"by orientation", 24, "10.5", 4, true},
                          {"all zero", 24, "0", 4, false},
                          {"none", 0, "", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without rows, so what the case before inserted cannot add to its count.
        Execute("DELETE FROM DOMVIK_Results WHERE HouseID = 1");
        // Four result types make up one orientation: i = 5 gives orientation 5 / 4 + 1 = 2 and
        // type 5 % 4 + 1 = 2. With zero rows the loop never runs, so the empty value of the last
        // case never reaches the SQL.
        for (int i = 0; i < c.rows; ++i)
            Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                    "Results_Units, Results) VALUES (1, " +
                    std::to_string(i / 4 + 1) + ", " + std::to_string(i % 4 + 1) + ", 'MBtu', " +
                    c.value + ")");
        form.RefreshView();
        EXPECT_EQ(inside.resultsSheet->count(), c.pages);
        EXPECT_EQ(inside.resultsPageMode, c.pages == 4 ? 1 : 0);
        EXPECT_EQ(inside.calcResults->resultsCurrent, c.current);
        EXPECT_EQ(TextOf(inside.wholeHousePage, 1076), c.current ? "10.5" : "?");
    }
}

TEST_F(HouseDisplay, DisplayCases) {
    // A missing window row; a library rate unlike the stored cost; a typed electric rate.
    Execute("DELETE FROM DOMVIK_WindowList WHERE HouseID = 1 AND Orientation = 'East'");
    // Gas keeps its library rate, so the stored 9.99 must give way to 1.250. Electricity gets ID
    // -1, the user-defined entry, so the stored 0.321 is what shows. The lock is released so that
    // East shows its own missing row instead of following North.
    Execute("UPDATE DOMVIK_House SET GasCost = 9.99, ElecCostID = -1, ElectCost = 0.321, "
            "WindowLock = 0 WHERE ID = 1");
    // The names cover what the two statements above touched: four house columns and the six fields
    // of the East window.
    ShowChangedAgain("Electric Rate, Electric Cost, Gas Cost, Window Lock, East Window Type, East "
                     "Area, East U-factor, East SHGC, East Air Leakage, East Solar Gain Reduction");
    const WindowRowIds& east = windowRows[1];
    for (int id : {east.area, east.uFactor, east.shgc, east.airLeakage})
        EXPECT_EQ(Edit(id), "0.00");
    // A missing row leaves the lists without a selection (-1), which differs from "User defined",
    // an entry in its own right at index 0.
    EXPECT_EQ(form.Control<QComboBox>(east.typeList)->currentIndex(), -1);
    EXPECT_EQ(form.Control<QComboBox>(east.solarGain)->currentIndex(), -1);
    EXPECT_EQ(Selected(1143), "Illinois");
    EXPECT_EQ(Edit(1205), "1.250");
    EXPECT_EQ(Selected(1142), "User defined");
    EXPECT_EQ(Edit(1204), "0.321");

    // Percent mode with a floor area of 0: the shares show 0, while the areas they cannot tell
    // stay and count in the total.
    theSettings.windowAreaAsPercent = true;
    Execute("UPDATE DOMVIK_House SET TotalFloorArea = 0 WHERE ID = 1");
    ShowChangedAgain("Floor Area");
    EXPECT_EQ(Edit(windowRows[0].area), "0.");
    EXPECT_EQ(TextOf(form, 1042), "%");
    // The total stays a real area, lower than the 215 at start-up because East's row is gone.
    EXPECT_EQ(Edit(1070), "172.229");
    // A floor area of 0 gives a share of 0.0% rather than the outcome of a division by zero.
    EXPECT_EQ(Edit(1252), "0.0% of floor area");
}

TEST_F(HouseDisplay, SwitchAfterNoWritesNothingIntoTheNewDatabase) {
    // The copy also holds a house 1, so an edit written after the switch would land in a row that
    // the query below reads.
    const std::filesystem::path other = CopySampleDatabase(work, "Other.db");
    SetText(1206, "Edited");
    answers.Message(IDNO);
    frame->GetDocument().SwitchDatabase(other.string());
    // Exactly one question: once the edits are dropped, the rest of the switch has nothing left to
    // ask about.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_FALSE(form.recordModified);
    EXPECT_EQ(Edit(1206), "Chicago Ranch");
    // Reads the file through a connection of its own, so the check rests on what is stored and not
    // on what the form holds.
    CDbConnection db;
    db.Open(other.string());
    CDbRecordset rs(&db);
    rs.Open("SELECT Name FROM DOMVIK_House WHERE ID = 1");
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Chicago Ranch");
}

TEST_F(HouseDisplay, StoredIdsWithoutARowShowNoSelection) {
    // House 2 is changed while house 1 is on show, so the move to the next house is what reads the
    // unmatched IDs.
    Execute("UPDATE DOMVIK_House SET LocationID = 99, HouseTypeID = 99, EnvelopePackage = 99, "
            "FoundationType = 99, HVACSystemType = 99 WHERE ID = 2");
    Route(ID_RECORD_NEXT);
    for (int list : {1005, 1011, 1014, 1009, 1010})
        EXPECT_EQ(form.Control<QComboBox>(list)->currentIndex(), -1) << list;
}

// Two entries of one name: the HVAC and foundation lists show and pick the house's own row.
TEST_F(HouseDisplay, ListsKnowTheirRowsByIdNotByName) {
    Execute("UPDATE LOOKUP_HVACSystemType SET Description = 'Electric Heat Pump' WHERE ID = 2");
    Execute("UPDATE LOOKUP_Foundation SET Name = 'Crawlspace' WHERE ID = 2");
    Execute("UPDATE DOMVIK_House SET HVACSystemType = 2 WHERE ID = 2");
    // The lists are filled from the lookup tables at start-up, so the renamed rows need a restart
    // to appear.
    Restart();
    Route(ID_RECORD_NEXT);
    auto* hvac = form.Control<QComboBox>(1010);
    auto* foundation = form.Control<QComboBox>(1009);
    // In both lists the position here equals the row's ID, so index 2 is the house's own row. A
    // search by name would stop at the first of the two equal entries.
    EXPECT_EQ(hvac->currentIndex(), 2);
    EXPECT_EQ(foundation->currentIndex(), 2);
    for (int index : {1, 2}) {
        hvac->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand to reach the form's handler.
        Q_EMIT hvac->activated(index);
        foundation->setCurrentIndex(index);
        Q_EMIT foundation->activated(index);
        EXPECT_EQ(inside.houseRecordset->HVACSystemType, index);
        EXPECT_EQ(inside.houseRecordset->FoundationType, index);
    }
}

TEST_F(HouseDisplay, WriteBacksOfTheDisplayStayInTheHouseRecord) {
    // The stored cost differs from the library's rate: the display takes the library's, and the
    // house record keeps it for the next save.
    Execute("UPDATE DOMVIK_House SET ElectCost = 0.5 WHERE ID = 1");
    ShowChangedAgain("Electric Cost");
    // The record now holds the library's 0.15 in place of the stored 0.5. The name is checked as
    // well, to show that the rest of the record was left alone.
    EXPECT_FLOAT_EQ(inside.houseRecordset->ElectCost, 0.15f);
    EXPECT_EQ(inside.houseRecordset->Name, "Chicago Ranch");
}

TEST_F(HouseDisplay, HouseListPicks) {
    auto* list = form.Control<QComboBox>(1012);
    // A name holding " - " finds its house.
    Execute("UPDATE DOMVIK_House SET Name = 'Phoenix - Two' WHERE ID = 2");
    // The list still carries the name read at start-up and has to be filled again to show the new
    // one.
    inside.FillHouseIdList();
    list->setCurrentIndex(1);
    inside.OnSelchangeHouseId();
    // The entry reads "2 - Phoenix - Two". Cutting it at the last separator would give "2 -
    // Phoenix", which is no house number.
    EXPECT_EQ(Edit(1206), "Phoenix - Two");
    // An entry that names no house re-selects the house on show and changes nothing.
    list->addItem("77 - Gone");
    list->setCurrentIndex(list->count() - 1);
    inside.OnSelchangeHouseId();
    EXPECT_EQ(Selected(1012), "2 - Phoenix - Two");
    // Yes whose save is refused (an area that is no number) stays on the house with its edits.
    SetText(1206, "Edited");
    SetText(1020, "x");
    list->setCurrentIndex(0);
    // Two answers are needed, in this order: Yes to the question about saving, then OK to the
    // message that refuses the area.
    answers.Message(IDYES).Message(IDOK);
    inside.OnSelchangeHouseId();
    EXPECT_EQ(Edit(1206), "Edited");
    EXPECT_TRUE(form.recordModified);
    EXPECT_EQ(inside.houseRecordset->ID, 2);
    EXPECT_EQ(Selected(1012), "2 - Phoenix - Two");
    // Yes whose save succeeds shows the house picked, and the list names the saved house anew.
    SetText(1020, "6");
    // The refused save put the list back on house 2, so house 1 has to be picked again.
    list->setCurrentIndex(0);
    answers.Message(IDYES);
    inside.OnSelchangeHouseId();
    EXPECT_EQ(inside.houseRecordset->ID, 1);
    EXPECT_FALSE(form.recordModified);
    // House 2 is no longer on show, so its new name can only be seen in the list, where findText
    // returns -1 for an entry that is absent.
    EXPECT_NE(list->findText("2 - Edited"), -1);
}

TEST_F(HouseDisplay, CancelAtAHousePickPutsTheListBackOnTheHouseShown) {
    auto* list = form.Control<QComboBox>(1012);
    SetText(1206, "Edited");
    ASSERT_TRUE(form.recordModified);
    // The list already stands on the new entry when the handler runs, so on Cancel the handler
    // itself has to move it back.
    list->setCurrentIndex(1);
    answers.Message(IDCANCEL);
    inside.OnSelchangeHouseId();
    EXPECT_EQ(Selected(1012), "1 - Chicago Ranch");
    EXPECT_EQ(Edit(1206), "Edited");
    EXPECT_TRUE(form.recordModified);
    // Picking the same house again asks again and, after No, shows it.
    list->setCurrentIndex(1);
    answers.Message(IDNO);
    inside.OnSelchangeHouseId();
    EXPECT_EQ(inside.houseRecordset->ID, 2);
    EXPECT_EQ(Selected(1012), "2 - Phoenix Two-Story");
}

TEST_F(HouseDisplay, LocationPickOffersTheDefaults) {
    // House 1: "1 Story Frame, New Construction" in Chicago; Miami's new package is offered.
    auto* location = form.Control<QComboBox>(1005);
    location->setCurrentIndex(location->findText("Miami, FL"));
    answers.Message(IDNO).Message(IDNO);
    inside.OnSelchangeLocation();
    // Must hold before the two messages are indexed below.
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[0].text,
              "Do you want to change the Envelope Package to the defaultfor the new Location?");
    EXPECT_EQ(answers.messages[1].text,
              "Do you want to change the foundation type to the default for the new Location?");
    EXPECT_EQ(Selected(1014), "Cool Climate, New");
    // Both offers were declined, so the package stays 7, yet the new location itself is taken and
    // marks the record as modified.
    EXPECT_EQ(inside.houseRecordset->EnvelopePackage, 7);
    EXPECT_EQ(inside.houseRecordset->LocationID, 1);
    EXPECT_TRUE(form.recordModified);
}

// A pick in the package list gives the house the ID of the row picked, also where another row
// has the same name.
TEST_F(HouseDisplay, PackagePickTakesThePickedRowsId) {
    Execute("INSERT INTO DOMVIK_Package (ID, Name) VALUES (90, 'Hot Climate, Existing')");
    Restart();
    auto* package = form.Control<QComboBox>(1014);
    for (const int32_t id : {2, 90}) {
        package->setCurrentIndex(package->findData(id));
        // Both rows read the same, so only the ID can tell them apart. If the added row were not
        // in the list, findData would return -1, the selection would be cleared and the test would
        // end here.
        ASSERT_EQ(Selected(1014), "Hot Climate, Existing");
        inside.OnSelchangeEnvelopePackage();
        EXPECT_EQ(inside.houseRecordset->EnvelopePackage, id);
    }
    EXPECT_TRUE(form.recordModified);
}

TEST_F(HouseDisplay, SetToDefaultsAsksNothing) {
    // Writing to the record directly skips the location handler and its two questions, which
    // leaves any message below to the defaults button.
    inside.houseRecordset->LocationID = 1; // Miami
    inside.OnButtonSetDefaults();
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_TRUE(form.recordModified);
    EXPECT_NE(inside.houseRecordset->EnvelopePackage, 7);
    EXPECT_EQ(Selected(1009), "Slab-On-Grade");
    // Already the defaults: nothing changes, the results stay.
    form.recordModified = false;
    // The address is kept only for comparison: the same object afterwards means that the results
    // were not replaced.
    const CCalcResults* results = inside.calcResults.get();
    inside.OnButtonSetDefaults();
    EXPECT_FALSE(form.recordModified);
    EXPECT_EQ(inside.calcResults.get(), results);
}

// Existing construction is decided by the house type's ID, as the calculation decides it, not
// by the row's Vintage text: a type whose text says otherwise still gets the package that the
// calculation sizes the house by.
TEST_F(HouseDisplay, TheDefaultPackageFollowsTheCalculationsRuleOfExistingConstruction) {
    // The two texts are swapped against what the IDs mean, so a rule that reads Vintage would
    // choose the wrong package in both cases below.
    Execute("UPDATE LOOKUP_HouseType SET Vintage = 'New' WHERE ID = 2");
    Execute("UPDATE LOOKUP_HouseType SET Vintage = 'Existing' WHERE ID = 0");
    Restart();
    inside.houseRecordset->LocationID = 1; // Miami: existing package 2, new package 1
    struct Case {
        int32_t type;
        int32_t package;
        const char* shown;
        // True where the calculation must treat the type as existing construction.
        bool sized;
    };
    for (const Case& c :
         {Case{2, 2, "Hot Climate, Existing", true}, Case{0, 1, "Hot Climate, New", false}}) {
        SCOPED_TRACE(c.type);
        inside.houseRecordset->HouseTypeID = c.type;
        inside.OnButtonSetDefaults();
        EXPECT_EQ(inside.houseRecordset->EnvelopePackage, c.package);
        EXPECT_EQ(Selected(1014), c.shown);
        CCalcResults calc(0);
        calc.houseType = std::to_string(c.type);
        // Asks the calculation's own rule about the same type, so the form and the calculation
        // cannot drift apart unnoticed. For type 2, IsNewConstruction() must be false, which the
        // negation turns into the expected true.
        EXPECT_EQ(!calc.IsNewConstruction(), c.sized);
    }
}

TEST_F(HouseDisplay, RatePicks) {
    inside.calcResults->SetResultsCurrent(true);
    auto* gas = form.Control<QComboBox>(1143);
    gas->setCurrentIndex(0);
    inside.OnSelchangeGasRate();
    // "User defined" is stored as -1 and brings no rate with it, so the 1.250 already shown stays
    // as the starting value.
    EXPECT_EQ(inside.houseRecordset->GasCostID, -1);
    EXPECT_EQ(Edit(1205), "1.250");
    auto* electric = form.Control<QComboBox>(1142);
    electric->setCurrentIndex(electric->findText("Alaska"));
    // Taken after the gas pick, so the comparison below speaks for the electric pick alone.
    const CCalcResults* results = inside.calcResults.get();
    inside.OnSelchangeElectricRate();
    EXPECT_EQ(Edit(1204), "0.240");
    // A library rate sets both the ID and the cost in the record, and the edit field shows the
    // same 0.24 with three decimals.
    EXPECT_EQ(inside.houseRecordset->ElecCostID, 2);
    EXPECT_FLOAT_EQ(inside.houseRecordset->ElectCost, 0.24f);
    // A new rate marks the house as modified but keeps the same results object.
    EXPECT_EQ(inside.calcResults.get(), results);
    EXPECT_TRUE(form.recordModified);
}

} // namespace
