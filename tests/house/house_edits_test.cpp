#include "house/house_form_fixture.h"
#include "platform/db_statement.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"
#include "resources/yes_no_dlg_template.h"
#include "results/input_list_view.h"
#include "results/input_results_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// The form on a shown, active frame, so that the focus moves as the user moves it.
struct HouseEdits : HouseFormFixture {
    HouseEdits() {
        frame->show();
        QApplication::setActiveWindow(frame.get());
        Focus(windowRows[0].area);
    }
    void Focus(int id) {
        form.Control(id)->setFocus();
        QCoreApplication::processEvents();
    }
    void Type(int id, const char* text) {
        Focus(id);
        QTest::keyClicks(form.Control(id), text);
    }
    void Pick(int listId, int index) {
        form.Control<QComboBox>(listId)->setCurrentIndex(index);
        Q_EMIT form.Control<QComboBox>(listId)->activated(index);
    }
};

TEST_F(HouseEdits, DroppingTheResultsOrMarkingTheHouse) {
    struct Case {
        const char* name;
        std::function<void(HouseEdits&)> act;
        bool drops;
        bool marks;
    };
    const WindowRowIds& east = windowRows[1];
    const Case cases[] = {
        {"tabbing through unchanged edits",
         [&](HouseEdits& t) {
             t.Focus(east.area);
             t.Focus(east.uFactor);
             t.Focus(1067);
         },
         false, false},
        {"typing an area, then leaving",
         [&](HouseEdits& t) {
             t.Type(east.area, "1");
             t.Focus(east.uFactor);
         },
         true, true},
        {"a floor-area keystroke", [](HouseEdits& t) { t.Type(1067, "1"); }, true, true},
        {"a solar gain pick", [](HouseEdits& t) { t.Pick(windowRows[4].solarGain, 2); }, true,
         true},
        {"the name", [](HouseEdits& t) { t.Type(1206, "x"); }, false, true},
        {"the description", [](HouseEdits& t) { t.Type(1066, "x"); }, false, true},
        {"a rate", [](HouseEdits& t) { t.Type(1205, "5"); }, false, true},
        {"the lock box",
         [](HouseEdits& t) { QTest::mouseClick(t.form.Control(1196), Qt::LeftButton); }, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Focus(windowRows[0].area);
        const CCalcResults* before = inside.calcResults.get();
        ASSERT_FALSE(form.recordModified);
        c.act(*this);
        Focus(windowRows[0].area);
        EXPECT_EQ(inside.calcResults.get() != before, c.drops);
        EXPECT_EQ(form.recordModified, c.marks);
    }
}

TEST_F(HouseEdits, ARefusedValueKeepsTheFlagsForTheNextLeave) {
    const WindowRowIds& east = windowRows[1];
    form.Control<QCheckBox>(1196)->setChecked(false);
    inside.ApplyWindowLock();
    inside.ApplyTypeReadOnly();
    Type(windowRows[4].uFactor, "x");
    answers.Message(IDOK);
    const CCalcResults* before = inside.calcResults.get();
    Focus(east.area);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Please enter a number.");
    EXPECT_TRUE(inside.valueEdited);
    EXPECT_EQ(inside.calcResults.get(), before);
    SetText(windowRows[4].uFactor, "0.5");
    Focus(east.uFactor);
    EXPECT_FALSE(inside.valueEdited);
    EXPECT_NE(inside.calcResults.get(), before);
}

TEST_F(HouseEdits, WindowTypePicks) {
    const WindowRowIds& north = windowRows[0];
    const WindowRowIds& skylight = windowRows[4];
    // "User defined" keeps the values and makes them editable.
    Pick(north.typeList, 0);
    EXPECT_EQ(Edit(north.uFactor), "0.299");
    EXPECT_FALSE(ReadOnly(north.uFactor));
    // A library window shows its values with 2 decimals, read-only; the lock copies them.
    auto* list = form.Control<QComboBox>(north.typeList);
    Pick(north.typeList, list->findText("13:", Qt::MatchStartsWith));
    const std::string u = Edit(north.uFactor);
    EXPECT_EQ(u.substr(u.find('.') + 1).size(), 2u);
    EXPECT_TRUE(ReadOnly(north.uFactor));
    EXPECT_TRUE(ReadOnly(north.shgc));
    for (size_t o = 1; o <= 3; ++o)
        EXPECT_EQ(Edit(windowRows[o].uFactor), u);
    // The Skylight shows its own library window's values.
    auto* skylightList = form.Control<QComboBox>(skylight.typeList);
    Pick(skylight.typeList, skylightList->findText("36:", Qt::MatchStartsWith));
    EXPECT_NE(Edit(skylight.uFactor), u);
    EXPECT_TRUE(ReadOnly(skylight.uFactor));
}

// A row without a type has no library values to keep: it is typed in, whatever runs after the
// display.
TEST_F(HouseEdits, ARowWithoutATypeStaysEditable) {
    Execute("DELETE FROM DOMVIK_WindowList WHERE HouseID = 1 AND Orientation = 'East'");
    Execute("UPDATE DOMVIK_House SET WindowLock = 0 WHERE ID = 1");
    Restart();
    const WindowRowIds& east = windowRows[1];
    ASSERT_EQ(form.Control<QComboBox>(east.typeList)->currentIndex(), -1);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"shown", [] {}},
        {"after a solar gain pick", [&] { Pick(east.solarGain, 1); }},
        {"after a North value typed", [&] { Type(windowRows[0].shgc, "1"); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        EXPECT_FALSE(ReadOnly(east.uFactor));
        EXPECT_FALSE(ReadOnly(east.shgc));
    }
}

TEST_F(HouseEdits, TheLockFollowsNorth) {
    // Typing a North U-factor changes East, South and West at once, never the Skylight.
    const std::string skylight = Edit(windowRows[4].uFactor);
    Pick(windowRows[0].typeList, 0);
    Type(windowRows[0].uFactor, "9");
    for (size_t o = 1; o <= 3; ++o)
        EXPECT_EQ(Edit(windowRows[o].uFactor), Edit(windowRows[0].uFactor));
    EXPECT_EQ(Edit(windowRows[4].uFactor), skylight);
}

TEST_F(HouseEdits, TickingTheLock) {
    // East differs from North in every value. Equal areas ask nothing; unequal ones ask, and
    // only Yes copies them too.
    struct Case {
        const char* name;
        bool equalAreas;
        int button; // of the area question; 0: not asked
        bool areasCopied;
    };
    const Case cases[] = {{"equal areas", true, 0, true},
                          {"Yes", false, IDOK, true},
                          {"No", false, IDC_YES_NO_NO, false},
                          {"Cancel", false, IDCANCEL, false}};
    const WindowRowIds& north = windowRows[0];
    const WindowRowIds& east = windowRows[1];
    auto index = [this](int listId) { return form.Control<QComboBox>(listId)->currentIndex(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto* lock = form.Control<QCheckBox>(1196);
        ASSERT_TRUE(lock->isChecked());
        QTest::mouseClick(lock, Qt::LeftButton);
        Pick(east.typeList, 0);
        Pick(east.solarGain, index(north.solarGain) + 1);
        SetText(east.uFactor, "0.9");
        SetText(east.shgc, "0.1");
        SetText(east.airLeakage, "0.7");
        for (size_t o = 1; o <= 3; ++o)
            SetText(windowRows[o].area, c.equalAreas ? Edit(north.area) : "7");
        if (c.button)
            answers.Press(c.button);
        QTest::mouseClick(lock, Qt::LeftButton);
        EXPECT_EQ(answers.dialogTitles.size(), c.button ? 1u : 0u);
        answers.dialogTitles.clear();
        EXPECT_EQ(Edit(east.area), c.areasCopied ? Edit(north.area) : "7");
        for (int column : {0, 1, 2})
            EXPECT_EQ(Edit((&east.uFactor)[column]), Edit((&north.uFactor)[column]));
        EXPECT_EQ(index(east.typeList), index(north.typeList));
        EXPECT_EQ(index(east.solarGain), index(north.solarGain));
    }
    // Unticking leaves East as copied and re-enables it; the library type keeps its values
    // read-only.
    const std::string copied = Edit(east.uFactor);
    QTest::mouseClick(form.Control(1196), Qt::LeftButton);
    EXPECT_TRUE(form.Control(east.typeList)->isEnabled());
    EXPECT_TRUE(form.Control(east.solarGain)->isEnabled());
    EXPECT_EQ(Edit(east.uFactor), copied);
    ASSERT_GT(index(east.typeList), 0);
    EXPECT_TRUE(ReadOnly(east.uFactor));
    EXPECT_TRUE(ReadOnly(east.shgc));
    EXPECT_FALSE(ReadOnly(east.airLeakage));
}

TEST_F(HouseEdits, PercentModeTotal) {
    theSettings.windowAreaAsPercent = true;
    form.RefreshView();
    const char* shares[] = {"5", "5", "5", "5", ""};
    for (size_t o = 0; o < windowRows.size(); ++o)
        SetText(windowRows[o].area, shares[o]);
    // Typed into the empty Skylight area without leaving another edit first.
    QTest::keyClicks(form.Control(windowRows[4].area), "0");
    Focus(windowRows[3].area);
    EXPECT_EQ(Edit(1252), "20.0% of floor area");
}

TEST_F(HouseEdits, TypedRatesAgainstTheLibraryRate) {
    // Gas rates: Illinois 1.25, U.S. Average 1.42, and one below 1, read at the typed decimals.
    Execute("INSERT INTO LOOKUP_GasRates (ID, Name, Rate) VALUES (90, 'Below One', 0.85)");
    struct Case {
        const char* rate;
        const char* typed;
        bool keepsLibrary;
    };
    const Case cases[] = {{"Illinois", "1.25", true},  {"Illinois", "1.2500", true},
                          {"Illinois", "1.2", false},  {"Illinois", "1", false},
                          {"Below One", "0.85", true}, {"Below One", "0.850", true},
                          {"Below One", ".85", false}, {"U.S. Average", "1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " " + c.typed);
        Restart();
        auto* list = form.Control<QComboBox>(1143);
        if (Selected(1143) != c.rate)
            Pick(1143, list->findText(c.rate));
        ASSERT_EQ(Selected(1143), c.rate);
        const int32_t libraryId = inside.houseRecordset->GasCostID;
        SetText(1205, c.typed);
        EXPECT_EQ(Selected(1143), c.keepsLibrary ? c.rate : "User defined");
        EXPECT_EQ(inside.houseRecordset->GasCostID, c.keepsLibrary ? libraryId : -1);
        EXPECT_TRUE(form.recordModified);
    }
}

TEST_F(HouseEdits, LeavingATypedRateRefillsTheCosts) {
    // Stored whole-house results of 10.5 each; the heating cost follows the gas rate.
    for (int type = 1; type <= 4; ++type)
        Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                "Results_Units, Results) VALUES (1, 1, " +
                std::to_string(type) + ", 'MBtu', 10.5)");
    form.RefreshView();
    const std::string before = TextOf(inside.wholeHousePage, 1078);
    Focus(1205);
    form.Control<QLineEdit>(1205)->selectAll();
    QTest::keyClicks(form.Control(1205), "9");
    EXPECT_EQ(TextOf(inside.wholeHousePage, 1078), before);
    Focus(windowRows[0].area);
    EXPECT_NE(TextOf(inside.wholeHousePage, 1078), before);
    EXPECT_EQ(TextOf(inside.wholeHousePage, 1076), "10.5");
}

TEST_F(HouseEdits, EnterMovesTheFocusOn) {
    Focus(windowRows[0].area);
    QTest::keyClick(form.Control(windowRows[0].area), Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), form.Control(windowRows[0].area));
    EXPECT_TRUE(form.isVisible());
}

// Enter goes on from the control that has the focus, also after a window edit had it: the
// typing that follows never lands in a window value.
TEST_F(HouseEdits, EnterMovesOnFromTheFocusedControlNotFromAWindowEditVisitedBefore) {
    struct Case {
        const char* name;
        int id;
        std::function<void(HouseEdits&)> beforeEnter;
    };
    const Case cases[] = {
        {"the name", IDC_HOUSE_NAME, {}},
        {"the floor area", IDC_FLOOR_AREA, {}},
        {"the location list", IDC_LOCATION, {}},
        {"the house list, after another house was chosen in it", IDC_HOUSE_ID_LIST,
         [](HouseEdits& t) { t.Pick(IDC_HOUSE_ID_LIST, 1); }},
    };
    const WindowRowIds& skylight = windowRows[4];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = form.Control(c.id);
        Focus(c.id);
        QTest::keyClick(control, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, control);
        Focus(skylight.area);
        Focus(c.id);
        if (c.beforeEnter)
            c.beforeEnter(*this);
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

// A push button with the focus takes Enter as a press.
TEST_F(HouseEdits, EnterOnAFocusedButtonPressesIt) {
    answers.Press(IDCANCEL); // the window picker of the North row
    Focus(windowRows[0].pickButton);
    QTest::keyClick(form.Control(windowRows[0].pickButton), Qt::Key_Return);
    EXPECT_TRUE(answers.Done());
}

TEST_F(HouseEdits, EnterInTheDescriptionBreaksTheLine) {
    // The window rows of house 1 as stored, one text.
    const auto storedRows = [this] {
        CDbStatement query = form.viewDb.Prepare(
            "SELECT group_concat(iWindow || ' ' || quote(WindowID) || ' ' || quote(Area) || ' ' || "
            "quote(Ufactor) || ' ' || quote(SHGC) || ' ' || quote(Infiltration) || ' ' || "
            "quote(SolarGainControl), '; ') FROM (SELECT * FROM DOMVIK_WindowList WHERE HouseID = "
            "1 ORDER BY iWindow)");
        CDbStatement::ResetOnExit reset(query);
        return query.Step() ? query.Column(0).AsText() : std::string();
    };
    const std::string rowsBefore = storedRows();
    // A window edit visited last, as the Enter of a one-line edit would go back to it.
    Focus(windowRows[4].area);
    Focus(IDC_DESCRIPTION);
    auto* description = form.Control<QPlainTextEdit>(IDC_DESCRIPTION);
    const QString before = description->toPlainText();
    QTest::keyClick(description, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClick(description, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(description, Qt::Key_Enter);
    QTest::keyClicks(description, "3");
    EXPECT_EQ(QApplication::focusWidget(), description);
    EXPECT_EQ(description->toPlainText(), before + "\n\n\n3");
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_EQ(storedRows(), rowsBefore);
    CDbStatement query = form.viewDb.Prepare("SELECT Description FROM DOMVIK_House WHERE ID = 1");
    CDbStatement::ResetOnExit reset(query);
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.Column(0).AsText(), (before + "\n\n\n3").toStdString());
    EXPECT_EQ(QApplication::focusWidget(), description);
}

// An area typed while another field holds a value the exchange refuses: its leave is refused,
// and the next leave that succeeds takes it into the total, as the save does.
TEST_F(HouseEdits, TheTotalTakesAnAreaWhoseLeaveWasRefused) {
    const std::string before = Edit(IDC_TOTAL_WINDOW_AREA);
    Focus(windowRows[1].area);
    form.Control<QLineEdit>(windowRows[1].area)->selectAll();
    QTest::keyClicks(form.Control(windowRows[1].area), "95");
    SetText(windowRows[0].airLeakage, "abc");
    answers.Message(IDOK);
    Focus(windowRows[1].uFactor);
    ASSERT_TRUE(answers.Done());
    EXPECT_EQ(QApplication::focusWidget(), form.Control(windowRows[0].airLeakage));
    EXPECT_EQ(Edit(IDC_TOTAL_WINDOW_AREA), before);
    form.Control<QLineEdit>(windowRows[0].airLeakage)->selectAll();
    QTest::keyClicks(form.Control(windowRows[0].airLeakage), "0.1");
    Focus(windowRows[1].uFactor);
    const std::string afterLeave = Edit(IDC_TOTAL_WINDOW_AREA);
    EXPECT_NE(afterLeave, before);
    // The save shows the stored total again, with its decimals.
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_EQ(std::to_string(std::lround(std::stod(Edit(IDC_TOTAL_WINDOW_AREA)))), afterLeave);
}

// A number stored by another program that its rule refuses, untouched by the user, is named in
// one box when the house is shown, and never again while it is shown (a save, a re-read). No
// click takes the focus to it: what is typed lands where the user put the focus, List View
// leaves at the first click, and a save keeps the number as stored. Its edit shows the mark
// where no float holds it in the units shown.
TEST_F(HouseEdits, AStoredNumberTheRuleRefusesIsNamedWhenShownAndNeverTakesTheFocus) {
    struct Case {
        const char* table;
        const char* column;
        const char* where;
        const char* value; // SQL
        int edit;
        const char* shown;
        const char* refusal;
    };
    const Case cases[] = {
        {"DOMVIK_House", "ElectCost", "ID = 1", "'nan'", IDC_ELECTRIC_COST, "***",
         "Electric Cost is not a number."},
        {"DOMVIK_House", "GasCost", "ID = 1", "1e999", IDC_GAS_COST, "***",
         "Gas Cost is too large to be stored."},
        // Just above the largest float: a conversion to float would round it down to it.
        {"DOMVIK_House", "ElectCost", "ID = 1", "3.4028235e38", IDC_ELECTRIC_COST, "***",
         "Electric Cost is too large to be stored."},
        {"DOMVIK_WindowList", "Infiltration", "HouseID = 1 AND Orientation = 'South'", "200",
         windowRows[2].airLeakage, nullptr, "South Air Leakage must be from 0 to 20 cfm/ft2."},
        // 3.3e38 m2 fits a float, but not in square feet.
        {"DOMVIK_House", "TotalFloorArea", "ID = 1", "3.3e38", IDC_FLOOR_AREA, "***",
         "Floor Area is too large to be stored."},
    };
    // The house's own rates, not a library's.
    Execute("UPDATE DOMVIK_House SET ElecCostID = -1, GasCostID = -1 WHERE ID = 1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const std::string where = std::string(" FROM ") + c.table + " WHERE " + c.where;
        CDbValue before;
        {
            CDbStatement query = form.viewDb.Prepare(std::string("SELECT ") + c.column + where);
            CDbStatement::ResetOnExit reset(query);
            ASSERT_TRUE(query.Step());
            before = query.Column(0);
        }
        const std::string update =
            std::string("UPDATE ") + c.table + " SET " + c.column + " = ?1 WHERE " + c.where;
        Execute(std::string("UPDATE ") + c.table + " SET " + c.column + " = " + c.value +
                " WHERE " + c.where);
        const std::string stored = Stored(std::string("SELECT ") + c.column + where);
        answers.Message(IDOK);
        Restart();
        Focus(windowRows[0].area);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, RefusedStoredNote(1, c.refusal));
        if (c.shown) {
            EXPECT_EQ(Edit(c.edit), c.shown);
        }
        const std::string heldText = Edit(c.edit);
        for (int id : {windowRows[1].area, IDC_HOUSE_NAME, windowRows[3].shgc, windowRows[0].area,
                       IDC_FLOOR_AREA, IDC_HOUSE_NAME}) {
            Focus(id);
            EXPECT_EQ(QApplication::focusWidget(), form.Control(id)) << id;
        }
        QTest::keyClicks(QApplication::focusWidget(), "x");
        EXPECT_EQ(Edit(IDC_HOUSE_NAME), "Chicago Ranchx");
        EXPECT_EQ(Edit(c.edit), heldText);
        // The save and its re-read name nothing again; the number stays as stored.
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        QCoreApplication::processEvents();
        EXPECT_EQ(answers.messages.size(), 1u);
        EXPECT_FALSE(form.recordModified);
        EXPECT_EQ(Stored(std::string("SELECT ") + c.column + where), stored);
        answers.messages.clear();

        CDbStatement restore = form.viewDb.Prepare(update);
        restore.Bind(1, before);
        restore.Run();
        Execute("UPDATE DOMVIK_House SET Name = 'Chicago Ranch' WHERE ID = 1");
    }
    // List View is a click elsewhere too: the first one leaves.
    Execute("UPDATE DOMVIK_House SET ElectCost = 'nan', GasCost = 1e999, TotalFloorArea = 3.3e38 "
            "WHERE ID = 1");
    answers.Message(IDOK);
    Restart();
    Focus(windowRows[0].area);
    Focus(IDC_HOUSE_NAME);
    ASSERT_TRUE(answers.Done());
    EXPECT_EQ(answers.messages[0].text,
              RefusedStoredNote(1, "Floor Area is too large to be stored.\n"
                                   "Electric Cost is not a number.\n"
                                   "Gas Cost is too large to be stored."));
    QTest::mouseClick(form.Control(IDC_LIST_VIEW), Qt::LeftButton);
    EXPECT_TRUE(dynamic_cast<CInputListView*>(Active()));
    EXPECT_EQ(answers.messages.size(), 1u);
}

// A library rate that is no number shows as the mark beside the rate the house chose, is named
// once, and never goes into the house: a save keeps the house's own cost until another rate is
// picked or one is typed, and a calculation refuses the rate on show.
TEST_F(HouseEdits, ALibraryRateThatIsNoNumberNeverGoesIntoTheHouse) {
    struct Case {
        const char* rate; // SQL
        const char* shownRate;
    };
    const Case cases[] = {{"1e39", "***"},         {"NULL", "***"},  {"1e999", "***"},
                          {"3.4028235e38", "***"}, {"'abc'", "***"}, {"0.2", "0.200"}};
    const auto costs = [this] {
        return Stored("SELECT ElecCostID || ' ' || quote(ElectCost) || ' ' || GasCostID || ' ' || "
                      "quote(GasCost) FROM DOMVIK_House WHERE ID = 1");
    };
    Execute("UPDATE DOMVIK_House SET ElecCostID = 3, ElectCost = 0.14, GasCostID = 3, "
            "GasCost = 1.93 WHERE ID = 1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Execute(std::string("UPDATE LOOKUP_GasRates SET Rate = ") + c.rate + " WHERE ID = 3");
        Execute(std::string("UPDATE LOOKUP_ElectricRates SET Rate = ") + c.rate + " WHERE ID = 3");
        const bool sound = std::string(c.shownRate) != "***";
        if (!sound)
            answers.Message(IDOK);
        Restart();
        Focus(windowRows[0].area);
        EXPECT_EQ(Selected(IDC_ELECTRIC_RATE_LIST), "Arizona");
        EXPECT_EQ(Selected(IDC_GAS_RATE_LIST), "Arizona");
        EXPECT_EQ(Edit(IDC_ELECTRIC_COST), c.shownRate);
        EXPECT_EQ(Edit(IDC_GAS_COST), c.shownRate);
        if (!sound) {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text,
                      RefusedStoredNote(1, "Electric Cost: the library rate Arizona cannot be "
                                           "used as it is stored. The house keeps its own cost "
                                           "of 0.140 until you pick another rate or type one.\n"
                                           "Gas Cost: the library rate Arizona cannot be used as "
                                           "it is stored. The house keeps its own cost of 1.930 "
                                           "until you pick another rate or type one."));
            answers.messages.clear();
            // The calculation takes the rate on show.
            answers.Message(IDOK);
            Route(ID_CALCULATE_RESULTS);
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_NE(answers.messages[0].text.find("Gas Cost is "), std::string::npos);
            answers.messages.clear();
        }
        // A rename stores the costs as they were, or a sound library rate as today.
        Type(IDC_HOUSE_NAME, "x");
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        QCoreApplication::processEvents();
        EXPECT_TRUE(answers.messages.empty());
        EXPECT_EQ(costs(), sound ? "'3 0.2 3 0.2'" : "'3 0.14 3 1.93'");
        if (!sound) {
            // A typed gas cost is the house's own; the electric cost stays as it was.
            form.Control<QLineEdit>(IDC_GAS_COST)->selectAll();
            Type(IDC_GAS_COST, "2.05");
            EXPECT_EQ(Selected(IDC_GAS_RATE_LIST), "User defined");
            ASSERT_TRUE(Route(ID_SAVE_RECORD));
            EXPECT_EQ(costs(), "'3 0.14 -1 2.05'");
            // Picking "User defined" shows the house's own cost in place of the mark.
            Pick(IDC_ELECTRIC_RATE_LIST, 0);
            EXPECT_EQ(Edit(IDC_ELECTRIC_COST), "0.140");
            ASSERT_TRUE(Route(ID_SAVE_RECORD));
            EXPECT_EQ(costs(), "'-1 0.14 -1 2.05'");
        }
        Execute("UPDATE DOMVIK_House SET Name = 'Chicago Ranch', ElecCostID = 3, ElectCost = 0.14, "
                "GasCostID = 3, GasCost = 1.93 WHERE ID = 1");
    }
}

// A stored window area that fits a float in square metres but not in square feet shows the mark,
// and an area typed elsewhere makes a total that shows it too, not the total stored before.
TEST_F(HouseEdits, AnAreaBeyondSinglePrecisionAsShownCountsInTheTotalAsTheMark) {
    Execute("UPDATE DOMVIK_WindowList SET Area = 3.3e38 WHERE HouseID = 1 AND "
            "Orientation = 'North'");
    answers.Message(IDOK); // named once, when the house is shown
    Restart();
    EXPECT_EQ(Edit(windowRows[0].area), "***");
    Type(windowRows[1].area, "1");
    Focus(IDC_HOUSE_NAME);
    Focus(windowRows[1].uFactor);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              RefusedStoredNote(1, "North Area is too large to be stored."));
    EXPECT_EQ(Edit(IDC_TOTAL_WINDOW_AREA), "***");
    EXPECT_EQ(QApplication::focusWidget(), form.Control(windowRows[1].uFactor));
}

// Text pasted into a one-line edit keeps what stands before its first line break.
TEST_F(HouseEdits, APastedNameKeepsItsFirstLine) {
    Focus(IDC_HOUSE_NAME);
    auto* name = form.Control<QLineEdit>(IDC_HOUSE_NAME);
    name->setText("Ranch");
    name->setCursorPosition(0);
    QApplication::clipboard()->setText("Big\nsecond line\r\nthird ");
    name->paste();
    EXPECT_EQ(name->text(), "BigRanch");
    EXPECT_EQ(inside.houseRecordset->Name, "BigRanch");
}

TEST_F(HouseEdits, ListViewAsksAndGoesBack) {
    Type(1206, "x");
    answers.Message(IDCANCEL);
    inside.OnButtonListView();
    EXPECT_EQ(Active(), &form);
    answers.Message(IDNO);
    inside.OnButtonListView();
    auto* list = dynamic_cast<CInputListView*>(Active());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->startIdText, "1");
}

TEST_F(HouseEdits, ListViewGoesBackToTheResultsList) {
    form.origin = 7;
    inside.OnButtonListView();
    auto* results = dynamic_cast<CInputResultsView*>(Active());
    ASSERT_TRUE(results);
    EXPECT_EQ(results->startId, "1");
    EXPECT_EQ(results->viewType, 7);
}

} // namespace
