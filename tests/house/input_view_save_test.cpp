#include "app/app_settings.h"
#include "app/input_pref.h"
#include "app/number_format.h"
#include "app/units.h"
#include "engine/result_text.h"
#include "house/house_form_fixture.h"
#include "platform/db_connection.h"
#include "resources/command_ids.h"
#include "resources/input_pref_template.h"
#include "resources/input_view_template.h"
#include "support/built_doe2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <tuple>
#include <vector>

namespace {

struct HouseSave : HouseFormFixture {
    // Every statement the form's connection runs, with the values bound to it.
    std::vector<std::string> statements;

    HouseSave() { Trace(); }

    // Records the statements from here on (a restart opens the connection again).
    void Trace() {
        statements.clear();
        sqlite3_trace_v2(
            form.viewDb.Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* context, void* statement, void* text) {
                std::string traced = static_cast<const char*>(text);
                // A trigger's statements come as comments; the others with their values.
                if (traced.rfind("--", 0) != 0) {
                    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
                    traced = expanded;
                    sqlite3_free(expanded);
                }
                static_cast<HouseSave*>(context)->statements.push_back(traced);
                return 0;
            },
            this);
    }
    // The statements that change the file or its transaction (not the triggers they start).
    std::vector<std::string> Writes() const {
        std::vector<std::string> writes;
        for (const std::string& s : statements)
            if (s.rfind("SELECT", 0) != 0 && s.rfind("select", 0) != 0 &&
                s.rfind("PRAGMA", 0) != 0 && s.rfind("--", 0) != 0)
                writes.push_back(s);
        return writes;
    }

    std::string Window(int orientation, const char* column) {
        return Stored(std::string("SELECT ") + column +
                      " FROM DOMVIK_WindowList WHERE HouseID = 1 AND iWindow = " +
                      std::to_string(orientation));
    }
    // Result rows of house 1 in the order they were written: "orientation type units value".
    std::vector<std::string> ResultRows() {
        CDbStatement query = form.viewDb.Prepare(
            "SELECT Results_Orientation || ' ' || Results_Type || ' ' || quote(Results_Units) || "
            "' ' || Results FROM DOMVIK_Results WHERE HouseID = 1 ORDER BY Results_ID");
        CDbStatement::ResetOnExit reset(query);
        std::vector<std::string> rows;
        while (query.Step())
            rows.push_back(query.Column(0).AsText());
        return rows;
    }
    // Results of the form's own, as a calculation leaves them.
    void CalculatedResults(short mode) {
        inside.calcResults = std::make_unique<CCalcResults>(mode);
        for (size_t i = 0; i < (mode == 1 ? 24u : 4u); ++i) {
            inside.calcResults->resultValue[i] = std::to_string(i + 1) + ".5";
            inside.calcResults->resultUnits[i] = i % 4 < 2 ? "MBtu" : "kBtu/h";
        }
        inside.calcResults->SetResultsCurrent(true);
        inside.resultsPageMode = mode;
        form.recordModified = true;
    }
    void Check(int id, bool on) { form.Control<QCheckBox>(id)->setChecked(on); }
    void Select(int listId, const std::string& text) {
        auto* list = form.Control<QComboBox>(listId);
        if (list->findText(QString::fromStdString(text)) < 0)
            list->addItem(QString::fromStdString(text));
        list->setCurrentIndex(list->findText(QString::fromStdString(text)));
    }
    void SetDescription(const std::string& text) {
        form.Control<QPlainTextEdit>(IDC_DESCRIPTION)->setPlainText(QString::fromStdString(text));
        inside.OnChangeDescription();
    }
};

TEST_F(HouseSave, TheStatementsOfHouseOne) {
    unitSystem = 1;
    Restart();
    Trace();
    form.recordModified = true;
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    std::vector<std::string> writes = Writes();
    // The reading back that follows the save holds a read transaction of its own.
    const auto saved = std::find(writes.begin(), writes.end(), "COMMIT");
    ASSERT_NE(saved, writes.end());
    EXPECT_EQ(std::vector<std::string>(saved + 1, writes.end()),
              (std::vector<std::string>{"BEGIN", "COMMIT"}));
    writes.erase(saved + 1, writes.end());
    // The house shows no stored results, so the sheet has its four pages: 24 result rows.
    ASSERT_EQ(writes.size(), 2u + 1u + 1u + 5u + 1u + 24u);
    EXPECT_EQ(writes.front(), "BEGIN IMMEDIATE") << "one transaction";
    EXPECT_EQ(writes.back(), "COMMIT");
    writes.erase(writes.begin());
    // Every value as the form read it: the house row's and the window rows' alike.
    const std::vector<std::string> expected = {
        "UPDATE DOMVIK_House SET Name = 'Chicago Ranch', LocationID = 11, HouseTypeID = 0, "
        "EnvelopePackage = 7, FoundationType = 0, HVACSystemType = 0, TotalFloorArea = 167.2, "
        "TotalWindowArea = 20.0, ElecCostID = 8, ElectCost = 0.15, GasCostID = 8, GasCost = "
        "1.25, Description = 'One-story new frame house with a full basement', Template = NULL, "
        "WindowLock = 1, Status = 1 WHERE ID = 1",
        "DELETE FROM DOMVIK_WindowList WHERE HouseID = 1",
        "INSERT INTO DOMVIK_WindowList (HouseID, iWindow, WindowID, Orientation, Area, Ufactor, "
        "SHGC, Infiltration, SolarGainControl) VALUES (1, 0, 21, 'North', 5.0, 1.7, 0.4, 1.02, 1)",
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(writes[i], expected[i]);
    EXPECT_EQ(writes[7], "delete from DOMVIK_Results where HouseID = 1");
    EXPECT_EQ(writes[8], "INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, "
                         "Results_Type, Results_Units, Results) VALUES (1, 1, 1, NULL, 0.0)");
    // No results on show: null units and 0.
    CDbStatement rows = form.viewDb.Prepare(
        "SELECT count(*) FROM DOMVIK_Results WHERE HouseID = 1 AND Results = 0 AND "
        "Results_Units IS NULL");
    CDbStatement::ResetOnExit reset(rows);
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Column(0).AsInteger(), 24);
}

TEST_F(HouseSave, StoredValues) {
    struct Case {
        const char* name;
        int units; // 0 IP, 1 SI display
        bool percent;
        std::function<void(HouseSave&)> edit;
        std::vector<std::pair<std::string, std::string>> stored; // (expression, quoted value)
    };
    const auto column = [](const char* name) {
        return std::string("SELECT ") + name + " FROM DOMVIK_House WHERE ID = 1";
    };
    const auto window = [](int o, const char* name) {
        return std::string("SELECT ") + name +
               " FROM DOMVIK_WindowList WHERE HouseID = 1 AND iWindow = " + std::to_string(o);
    };
    const WindowRowIds& north = windowRows[0];
    const Case cases[] = {
        {"quotes in the name and description",
         1,
         false,
         [](HouseSave& t) {
             t.SetText(IDC_HOUSE_NAME, "O'Brien \"Two\" Story");
             t.SetDescription("It's a \"ranch\"; -- not SQL");
         },
         {{column("Name"), "'O''Brien \"Two\" Story'"},
          {column("Description"), "'It''s a \"ranch\"; -- not SQL'"}}},
        {"an empty description and template",
         1,
         false,
         [](HouseSave& t) { t.SetDescription(""); },
         {{column("Description"), "NULL"}, {column("Template"), "NULL"}}},
        {"SI areas and a typed rate, with many decimals",
         1,
         false,
         [](HouseSave& t) {
             t.SetText(IDC_FLOOR_AREA, "150.123456");
             t.SetText(IDC_ELECTRIC_COST, "0.123456");
         },
         {{column("TotalFloorArea"), "150.12346"},
          {column("ElectCost"), "0.123456"},
          {column("ElecCostID"), "-1"},
          {column("GasCostID"), "8"}}},
        {"IP areas in square metres",
         0,
         false,
         [](HouseSave& t) { t.SetText(IDC_FLOOR_AREA, "1800"); },
         {{column("TotalFloorArea"), "167.21942"}}},
        {"the lock box off",
         1,
         false,
         [](HouseSave& t) { t.Check(IDC_WINDOW_LOCK, false); },
         {{column("WindowLock"), "0"}}},
        {"IP window values converted",
         0,
         false,
         [&](HouseSave& t) {
             t.Check(IDC_WINDOW_LOCK, false);
             t.SetText(north.area, "50");
             t.SetText(north.uFactor, "0.65");
             t.SetText(north.shgc, "0.5");
         },
         {{window(0, "Area"), "4.644984"},
          {window(0, "Ufactor"), "3.691084"},
          {window(0, "SHGC"), "0.5"}}},
        {"SI window values as typed",
         1,
         false,
         [&](HouseSave& t) {
             t.Check(IDC_WINDOW_LOCK, false);
             t.SetText(north.area, "4.6");
             t.SetText(north.uFactor, "3.69");
             t.SetText(north.airLeakage, "0.2");
         },
         {{window(0, "Area"), "4.6"},
          {window(0, "Ufactor"), "3.69"},
          {window(0, "Infiltration"), "0.2"}}},
        {"a percent of the floor area",
         1,
         true,
         [&](HouseSave& t) {
             t.Check(IDC_WINDOW_LOCK, false);
             t.SetText(IDC_FLOOR_AREA, "150");
             t.SetText(north.area, "10");
         },
         {{window(0, "Area"), "15.0"}}},
        {"window IDs of the type texts",
         1,
         false,
         [](HouseSave& t) {
             t.Check(IDC_WINDOW_LOCK, false);
             t.form.Control<QComboBox>(windowRows[1].typeList)->setCurrentIndex(0);
             t.form.Control<QComboBox>(windowRows[2].typeList)->setCurrentIndex(-1);
             t.Select(windowRows[3].typeList, "12 : x");
             t.form.Control<QComboBox>(windowRows[4].solarGain)->setCurrentIndex(2);
         },
         {{window(0, "WindowID"), "21"},
          {window(1, "WindowID"), "-1"},
          {window(2, "WindowID"), "-1"},
          {window(3, "WindowID"), "12"},
          {window(4, "SolarGainControl"), "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unitSystem = c.units;
        theSettings.windowAreaAsPercent = c.percent;
        Restart();
        c.edit(*this);
        form.recordModified = true;
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        EXPECT_TRUE(answers.messages.empty()) << answers.messages.back().text;
        EXPECT_FALSE(form.recordModified);
        for (const auto& [sql, value] : c.stored)
            EXPECT_EQ(Stored(sql), value) << sql;
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM DOMVIK_WindowList WHERE HouseID = 1"), "5");
    }
}

// Listed by name, each entry still saves its own ID.
TEST_F(HouseSave, ASolarGainPickSavesTheIdOfItsDescription) {
    ListSolarGainControlsByName();
    Restart();
    auto* list = form.Control<QComboBox>(windowRows[4].solarGain);
    ASSERT_EQ(list->itemText(0).toStdString(), "Exterior Shades or Awnings") << "listed by name";
    for (int i = 0; i < list->count(); ++i) {
        const std::string description = list->itemText(i).toStdString();
        SCOPED_TRACE(description);
        list->setCurrentIndex(i);
        form.recordModified = true;
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        EXPECT_EQ(Window(4, "SolarGainControl"),
                  Stored("SELECT ID FROM LOOKUP_SolarGainControl WHERE Description = '" +
                         description + "'"));
    }
}

TEST_F(HouseSave, UntouchedWindowValuesKeepTheirStoredNumbers) {
    // Stored values the edits can show only rounded, in either display.
    const auto storeFirstNumbers = [this] {
        Execute("UPDATE DOMVIK_WindowList SET Area = (CASE iWindow WHEN 0 THEN 5.0 WHEN 2 THEN "
                "7.0 WHEN 4 THEN 0.0 ELSE 4.0 END), Ufactor = 1.65, SHGC = 0.4567, Infiltration "
                "= 1.234567 WHERE HouseID = 1");
    };
    storeFirstNumbers();
    using Cell = std::pair<int, std::string>; // (orientation, column)
    const auto storedWindowValues = [this] {
        std::map<Cell, std::string> values;
        for (int o = 0; o < 5; ++o)
            for (const char* column : {"Area", "Ufactor", "SHGC", "Infiltration"})
                values[{o, column}] = Window(o, column);
        return values;
    };
    const std::map<Cell, std::string> before = storedWindowValues();
    ASSERT_EQ(before.at({0, "Area"}), "5.0");
    ASSERT_EQ(before.at({0, "Infiltration"}), "1.234567");

    struct Case {
        const char* name;
        bool percent;
        std::function<void(HouseSave&)> edit;
        std::map<Cell, double> changed; // the values expected to change, in SI
    };
    const Case cases[] = {
        {"only the name edited", false, [](HouseSave&) {}, {}},
        {"one U-factor edited",
         false,
         [](HouseSave& t) { t.SetText(windowRows[4].uFactor, "0.3"); },
         {{{4, "Ufactor"}, FromIPUnits(0.3, 3)}}},
        {"a library type picked: the library's values, not the rounded texts",
         false,
         [](HouseSave& t) {
             auto* list = t.form.Control<QComboBox>(windowRows[4].typeList);
             list->setCurrentIndex(list->findText("18:", Qt::MatchStartsWith));
             t.inside.OnSelchangeSkylightType();
             ASSERT_EQ(TextOf(t.form, windowRows[4].uFactor), "0.49");
         },
         {{{4, "Ufactor"}, 2.78}, {{4, "SHGC"}, 0.57}}},
        {"the units switched to SI, then the name edited",
         false,
         [](HouseSave& t) {
             t.answers.Dialog([](QDialog& dialog) {
                 auto& pref = dynamic_cast<CInputPref&>(dialog);
                 pref.Control<QAbstractButton>(IDC_PREF_SI)->click();
                 pref.Control<QAbstractButton>(IDOK)->click();
             });
             t.form.OnPreferences();
             ASSERT_EQ(unitSystem, 1);
             ASSERT_EQ(TextOf(t.form, windowRows[0].shgc), "0.457");
         },
         {}},
        {"percent of the floor area, only the name edited", true, [](HouseSave&) {}, {}},
        {"percent of the floor area, the floor area edited",
         true,
         [](HouseSave& t) {
             ASSERT_EQ(TextOf(t.form, windowRows[0].area), "2.99");
             t.SetText(IDC_FLOOR_AREA, "2000");
         },
         // The percentages on show now stand for shares of the new floor area.
         {{{0, "Area"}, FromIPUnits(2000, AREA_QUANTITY) * 0.0299},
          {{1, "Area"}, FromIPUnits(2000, AREA_QUANTITY) * 0.0239},
          {{2, "Area"}, FromIPUnits(2000, AREA_QUANTITY) * 0.0419},
          {{3, "Area"}, FromIPUnits(2000, AREA_QUANTITY) * 0.0239}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unitSystem = 0;
        theSettings.windowAreaAsPercent = c.percent;
        storeFirstNumbers();
        Restart();
        c.edit(*this);
        SetText(IDC_HOUSE_NAME, c.name);
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        EXPECT_FALSE(form.recordModified);
        const std::map<Cell, std::string> after = storedWindowValues();
        for (const auto& [cell, value] : before) {
            const std::string where = std::to_string(cell.first) + " " + cell.second;
            if (c.changed.count(cell))
                EXPECT_NEAR(std::stod(after.at(cell)), c.changed.at(cell), 1e-4) << where;
            else
                EXPECT_EQ(after.at(cell), value) << where;
        }
    }
}

TEST_F(HouseSave, UntouchedHouseNumbersKeepTheirStoredValues) {
    const char* const columns[] = {"TotalFloorArea", "ElectCost", "GasCost"};
    const auto storedNumbers = [&] {
        std::map<std::string, std::string> values;
        for (const char* column : columns)
            values[column] =
                Stored(std::string("SELECT ") + column + " FROM DOMVIK_House WHERE ID = 1");
        return values;
    };
    struct Case {
        const char* name;
        int units;
        std::function<void(HouseSave&)> edit;
        std::map<std::string, double> changed; // the values expected to change, internal units
    };
    const Case cases[] = {
        {"IP, only the name edited", 0, [](HouseSave&) {}, {}},
        {"SI, only the name edited", 1, [](HouseSave&) {}, {}},
        {"IP, the floor area edited",
         0,
         [](HouseSave& t) { t.SetText(IDC_FLOOR_AREA, "1800"); },
         {{"TotalFloorArea", FromIPUnits(1800, AREA_QUANTITY)}}},
        {"SI, both rates edited",
         1,
         [](HouseSave& t) {
             t.SetText(IDC_ELECTRIC_COST, "0.2");
             t.SetText(IDC_GAS_COST, "1.5");
         },
         {{"ElectCost", 0.2}, {"GasCost", 1.5}}},
    };
    // 204.4 m2 is not a whole float: five decimals of its single-precision value read 204.39999.
    for (const std::string floorArea : {"158.0", "204.4"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", floor area " + floorArea);
            // Numbers that both displays show only rounded; user-defined rates keep their own.
            Execute("UPDATE DOMVIK_House SET TotalFloorArea = " + floorArea +
                    ", ElectCost = 0.11234, ElecCostID = -1, GasCost = 1.23456, GasCostID = -1 "
                    "WHERE ID = 1");
            const std::map<std::string, std::string> before = storedNumbers();
            unitSystem = c.units;
            Restart();
            c.edit(*this);
            SetText(IDC_HOUSE_NAME, c.name);
            ASSERT_TRUE(Route(ID_SAVE_RECORD));
            EXPECT_FALSE(form.recordModified);
            const std::map<std::string, std::string> after = storedNumbers();
            for (const auto& [column, value] : before) {
                if (c.changed.count(column))
                    EXPECT_NEAR(std::stod(after.at(column)), c.changed.at(column), 1e-4) << column;
                else
                    EXPECT_EQ(after.at(column), value) << column;
            }
        }
    }
}

// A number that another program stored and its rule refuses, in the house row or a window row: a
// save of the house renamed stores the name and leaves every other column as the file holds it;
// the number typed over with a good one is stored, with a bad one refused by name, unwritten.
TEST_F(HouseSave, AStoredNumberTheRuleRefusesIsKeptUntilTypedOver) {
    struct Case {
        const char* table;
        const char* column;
        const char* where;
        const char* value; // SQL
        int edit;
        const char* good;
        const char* goodStored; // quoted
        const char* bad;
        const char* refusal;
    };
    const Case cases[] = {
        {"DOMVIK_House", "ElectCost", "ID = 1", "'nan'", IDC_ELECTRIC_COST, "0.2", "0.2", "2000",
         "Electric Cost must be from 0 to 1000 $/kWh."},
        {"DOMVIK_House", "ElectCost", "ID = 1", "1e999", IDC_ELECTRIC_COST, "0.2", "0.2", "-1",
         "Electric Cost must be from 0 to 1000 $/kWh."},
        {"DOMVIK_WindowList", "Infiltration", "HouseID = 1 AND iWindow = 2", "200",
         windowRows[2].airLeakage, "0.5", "2.539937", "25",
         "South Air Leakage must be from 0 to 20 cfm/ft2."},
        {"DOMVIK_WindowList", "Ufactor", "HouseID = 1 AND iWindow = 4", "'nan'",
         windowRows[4].uFactor, "0.5", "2.839296", "30",
         "Skylight U-factor must be from 0 to 5 Btu/h-ft2-F."},
    };
    // Every column of house 1's row and window rows but the name, as SQLite quotes them.
    const auto storedRows = [this] {
        std::vector<std::string> rows;
        for (const char* table : {"DOMVIK_House", "DOMVIK_WindowList"}) {
            std::string quoted = "''";
            CDbStatement columns = form.viewDb.Prepare(
                std::string("SELECT name FROM pragma_table_info('") + table + "')");
            while (columns.Step())
                if (const std::string name = columns.Column(0).AsText(); name != "Name")
                    quoted += " || ' " + name + "=' || quote(" + name + ")";
            CDbStatement query = form.viewDb.Prepare("SELECT " + quoted + " FROM " + table +
                                                     (std::string(table) == "DOMVIK_House"
                                                          ? " WHERE ID = 1"
                                                          : " WHERE HouseID = 1 ORDER BY iWindow"));
            while (query.Step())
                rows.push_back(query.Column(0).AsText());
        }
        return rows;
    };
    // The house's own rates, typed-in windows in the unlocked rows.
    Execute("UPDATE DOMVIK_House SET ElecCostID = -1, GasCostID = -1, WindowLock = 0 WHERE ID = 1");
    Execute("UPDATE DOMVIK_WindowList SET WindowID = -1 WHERE HouseID = 1");
    unitSystem = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        const std::string where = std::string(" FROM ") + c.table + " WHERE " + c.where;
        const std::string goodBefore = Stored(std::string("SELECT ") + c.column + where);
        Execute(std::string("UPDATE ") + c.table + " SET " + c.column + " = " + c.value +
                " WHERE " + c.where);
        const std::vector<std::string> before = storedRows();
        const std::string cell = std::string("SELECT ") + c.column + where;

        Restart();
        SetText(IDC_HOUSE_NAME, "Renamed");
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        EXPECT_TRUE(answers.messages.empty()) << answers.messages.front().text;
        EXPECT_EQ(Stored("SELECT Name FROM DOMVIK_House WHERE ID = 1"), "'Renamed'");
        EXPECT_EQ(storedRows(), before);

        Restart();
        const auto stamp = form.viewDb.ChangeStamp();
        SetText(c.edit, c.bad);
        form.recordModified = true;
        answers.Message(IDOK);
        Route(ID_SAVE_RECORD);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, c.refusal);
        EXPECT_EQ(form.viewDb.ChangeStamp(), stamp);
        answers.messages.clear();

        SetText(c.edit, c.good);
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        EXPECT_TRUE(answers.messages.empty()) << answers.messages.front().text;
        EXPECT_EQ(Stored(cell), c.goodStored);
        Execute(std::string("UPDATE ") + c.table + " SET " + c.column + " = " + goodBefore +
                " WHERE " + c.where);
    }
}

TEST_F(HouseSave, ResultRowsByPageMode) {
    CalculatedResults(0);
    Route(ID_SAVE_RECORD);
    EXPECT_EQ(ResultRows(), (std::vector<std::string>{"1 1 'MBtu' 1.5", "1 2 'MBtu' 2.5",
                                                      "1 3 'kBtu/h' 3.5", "1 4 'kBtu/h' 4.5"}));
    // Shown again as stored: the whole-house page alone, the results current.
    EXPECT_EQ(inside.resultsSheet->count(), 1);
    EXPECT_TRUE(inside.calcResults->resultsCurrent);

    CalculatedResults(1);
    inside.calcResults->resultValue[23] = "N/A";
    Route(ID_SAVE_RECORD);
    const std::vector<std::string> rows = ResultRows();
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[4], "2 1 'MBtu' 5.5");
    EXPECT_EQ(rows[23], "6 4 'kBtu/h' 0.0");
    EXPECT_EQ(inside.resultsSheet->count(), 4);

    // An edit that drops the results stores as many rows, empty, which read as not current.
    inside.SetModified();
    Route(ID_SAVE_RECORD);
    const std::vector<std::string> empty = ResultRows();
    ASSERT_EQ(empty.size(), 24u);
    for (const std::string& row : empty)
        EXPECT_EQ(row.substr(row.size() - 9), " NULL 0.0") << row;
    CCalcResults loaded(1);
    bool current = true;
    CrsHouse::LoadResults("1", &loaded, &current);
    EXPECT_FALSE(current);
    EXPECT_FALSE(inside.calcResults->resultsCurrent);
}

// The pages' values, whole house first, for comparing one showing of a house with the next.
std::vector<std::string> PageValues(const CInputViewProbe& inside) {
    const CWholeHousePage& house = inside.wholeHousePage;
    std::vector<std::string> values = {house.annualCooling, house.annualHeating,
                                       house.peakCooling,   house.peakHeating,
                                       house.totalCost,     house.coolingPerArea};
    for (const CWindowResultsPage* page :
         {static_cast<const CWindowResultsPage*>(&inside.annualEnergyPage),
          static_cast<const CWindowResultsPage*>(&inside.energyCostPage),
          static_cast<const CWindowResultsPage*>(&inside.peakEnergyPage)})
        for (const auto& row : page->values)
            values.insert(values.end(), row.begin(), row.end());
    return values;
}

TEST_F(HouseSave, ACalculationIsStoredAndShownAgain) {
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    theSettings.multicalcPrompt = false;
    Route(ID_CALCULATE_RESULTS);
    ASSERT_TRUE(inside.calcResults->resultsCurrent) << inside.calcResults->errorText;
    const std::array<std::string, 4> units = {
        inside.calcResults->resultUnits[0], inside.calcResults->resultUnits[1],
        inside.calcResults->resultUnits[2], inside.calcResults->resultUnits[3]};
    Route(ID_SAVE_RECORD);
    std::vector<std::string> rows = ResultRows();
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const std::string head = "1 " + std::to_string(i + 1) + " '" + units[i] + "' ";
        ASSERT_EQ(rows[i].substr(0, head.size()), head);
        EXPECT_NEAR(std::stod(rows[i].substr(head.size())),
                    std::stod(inside.calcResults->resultValue[i]), 1e-3);
    }

    // By orientation: 24 rows, and the house shows the same numbers after Next and Previous.
    Route(ID_CALCULATE_BY_ORIENTATION);
    ASSERT_TRUE(inside.calcResults->resultsCurrent) << inside.calcResults->errorText;
    Route(ID_SAVE_RECORD);
    EXPECT_EQ(ResultRows().size(), 24u);
    EXPECT_EQ(ResultRows().back().substr(0, 4), "6 4 ");
    const std::vector<std::string> shown = PageValues(inside);
    Route(ID_RECORD_NEXT);
    ASSERT_EQ(inside.houseRecordset->ID, 2);
    Route(ID_RECORD_PREV);
    ASSERT_EQ(inside.houseRecordset->ID, 1);
    EXPECT_EQ(inside.resultsSheet->count(), 4);
    EXPECT_TRUE(inside.calcResults->resultsCurrent);
    EXPECT_EQ(PageValues(inside), shown);
    EXPECT_TRUE(answers.Done());
}

TEST_F(HouseSave, NothingModifiedWritesNothing) {
    const auto stamp = form.viewDb.ChangeStamp();
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_EQ(form.viewDb.ChangeStamp(), stamp);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(HouseSave, ARefusedStatementChangesNothing) {
    CalculatedResults(0);
    Route(ID_SAVE_RECORD);
    const std::vector<std::string> oldResults = ResultRows();
    const std::string oldArea = Window(0, "Area");
    Execute("CREATE TRIGGER refuse_results BEFORE INSERT ON DOMVIK_Results BEGIN "
            "SELECT RAISE(ABORT, 'results are kept read-only'); END");

    SetText(IDC_HOUSE_NAME, "Renamed");
    Check(IDC_WINDOW_LOCK, false);
    SetText(windowRows[0].area, "9");
    answers.Message(IDOK);
    Route(ID_SAVE_RECORD);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_NE(answers.messages[0].text.find("results are kept read-only"), std::string::npos)
        << answers.messages[0].text;
    EXPECT_EQ(Stored("SELECT Name FROM DOMVIK_House WHERE ID = 1"), "'Chicago Ranch'");
    EXPECT_EQ(Window(0, "Area"), oldArea);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM DOMVIK_WindowList WHERE HouseID = 1"), "5");
    EXPECT_EQ(ResultRows(), oldResults);
    EXPECT_FALSE(form.viewDb.InTransaction());
    EXPECT_TRUE(form.recordModified);
    EXPECT_EQ(TextOf(form, IDC_HOUSE_NAME), "Renamed");

    // The next Record command asks again; Cancel stays on the house with its edits.
    answers.Message(IDCANCEL);
    Route(ID_RECORD_NEXT);
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].text, "Do you want to save changes?");
    EXPECT_EQ(inside.houseRecordset->ID, 1);
}

TEST_F(HouseSave, AnAreaThatIsNoNumberIsRefusedBeforeAnyStatement) {
    unitSystem = 1;
    Restart();
    frame->show();
    QApplication::setActiveWindow(frame.get());
    const auto stamp = form.viewDb.ChangeStamp();
    SetText(windowRows[2].area, "0.4, 0.5");
    form.recordModified = true;
    answers.Message(IDOK);
    Route(ID_SAVE_RECORD);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Please enter a number.");
    EXPECT_EQ(QApplication::focusWidget(), form.Control(windowRows[2].area));
    EXPECT_EQ(form.viewDb.ChangeStamp(), stamp);
    EXPECT_TRUE(form.recordModified);

    // Yes at Next: the save is refused again and the form stays on the house with the edits.
    answers.Message(IDYES).Message(IDOK);
    Route(ID_RECORD_NEXT);
    ASSERT_EQ(answers.messages.size(), 3u);
    EXPECT_EQ(answers.messages[2].text, "Please enter a number.");
    EXPECT_EQ(inside.houseRecordset->ID, 1);
    EXPECT_EQ(TextOf(form, windowRows[2].area), "0.4, 0.5");
    EXPECT_EQ(form.viewDb.ChangeStamp(), stamp);
}

TEST_F(HouseSave, ANumberBeyondTheColumnsRangeIsRefusedBeforeAnyStatement) {
    frame->show();
    QApplication::setActiveWindow(frame.get());
    // A number too large for the columns is refused naming its field, a text that is none as such.
    // Below zero a number is named by its lower bound, however large.
    const std::tuple<int, std::string, std::string> fields[] = {
        {IDC_FLOOR_AREA, "Floor Area", "Floor Area must be from 100 to 20000 ft2."},
        {windowRows[1].area, "East Area", "East Area must be from 0 to 10000 ft2."},
        {windowRows[3].uFactor, "West U-factor", "West U-factor must be above 0."}};
    for (const auto& [id, field, lowest] : fields)
        for (const char* text : {"1e300", "-1e300", "inf", "nan"}) {
            SCOPED_TRACE(std::to_string(id) + " " + text);
            Restart();
            Check(IDC_WINDOW_LOCK, false);
            inside.ApplyWindowLock();
            const auto stamp = form.viewDb.ChangeStamp();
            SetText(id, text);
            form.recordModified = true;
            answers.Message(IDOK);
            Route(ID_SAVE_RECORD);
            ASSERT_EQ(answers.messages.size(), 1u);
            const std::string refusal = std::string(text) == "1e300"
                                            ? field + " is too large to be stored."
                                        : std::string(text) == "-1e300" ? lowest
                                                                        : "Please enter a number.";
            EXPECT_EQ(answers.messages[0].text, refusal);
            EXPECT_EQ(QApplication::focusWidget(), form.Control(id));
            EXPECT_EQ(form.viewDb.ChangeStamp(), stamp);
            EXPECT_TRUE(form.recordModified);
            // Nor does the form show a total or a share made of it.
            inside.UpdateTotalWindowArea();
            EXPECT_EQ(TextOf(form, IDC_WINDOW_AREA_SHARE).find("NaN"), std::string::npos);
            EXPECT_LT(TextOf(form, IDC_TOTAL_WINDOW_AREA).size(), 10u);
            answers.messages.clear();
            form.recordModified = false;
        }
}

TEST_F(HouseSave, TheFormShowsTheHouseAsStored) {
    unitSystem = 1;
    Restart();
    SetText(IDC_HOUSE_NAME, "Phoenix \"Two\" Story");
    SetText(IDC_FLOOR_AREA, "150.123456");
    form.recordModified = true;
    Route(ID_SAVE_RECORD);
    auto* list = form.Control<QComboBox>(IDC_HOUSE_ID_LIST);
    EXPECT_EQ(list->currentText().toStdString(), "1 - Phoenix \"Two\" Story");
    EXPECT_EQ(list->findText("1 - Chicago Ranch"), -1);
    EXPECT_EQ(TextOf(form, IDC_FLOOR_AREA), "150.123");
    EXPECT_EQ(inside.houseRecordset->Name, "Phoenix \"Two\" Story");
    EXPECT_FALSE(form.recordModified);
}

// A name stored with a line break (by an older version or another program) shows its first
// line: a save that changed only the description stores the name as it was, a typed one replaces
// it.
TEST_F(HouseSave, AStoredNameWithALineBreakIsKeptUntilTheUserChangesIt) {
    Execute("UPDATE DOMVIK_House SET Name = 'Phoenix' || char(10) || 'Two-Story' WHERE ID = 1");
    Restart();
    EXPECT_EQ(Edit(IDC_HOUSE_NAME), "Phoenix");
    SetDescription("Described");
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_EQ(Stored("SELECT Name || '/' || Description FROM DOMVIK_House WHERE ID = 1"),
              "'Phoenix\nTwo-Story/Described'");
    SetText(IDC_HOUSE_NAME, "Phoenix Two-Story");
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_EQ(Stored("SELECT Name FROM DOMVIK_House WHERE ID = 1"), "'Phoenix Two-Story'");
}

TEST_F(HouseSave, AWindowValueTypedJustNowCountsAsLeft) {
    // Saved at once, or at Next's save question, whose box takes the focus from the form's window.
    for (const bool byNext : {false, true}) {
        SCOPED_TRACE(byNext ? "Next, Yes" : "Save");
        unitSystem = 1;
        Restart();
        frame->show();
        QApplication::setActiveWindow(frame.get());
        CalculatedResults(0);
        Check(IDC_WINDOW_LOCK, false);
        inside.ApplyWindowLock();
        QWidget* area = form.Control(windowRows[2].area);
        area->setFocus();
        QCoreApplication::processEvents();
        static_cast<QLineEdit*>(area)->selectAll();
        QTest::keyClicks(area, "10");
        if (byNext) {
            QApplication::setActiveWindow(nullptr);
            QCoreApplication::processEvents();
            answers.Message(IDYES);
            ASSERT_TRUE(Route(ID_RECORD_NEXT));
        } else {
            Route(ID_SAVE_RECORD);
            EXPECT_FALSE(form.recordModified);
        }
        // The total counts the new area, and the results that no longer fit are not stored.
        EXPECT_EQ(Stored("SELECT TotalWindowArea FROM DOMVIK_House WHERE ID = 1"), "23.0");
        for (const std::string& row : ResultRows())
            EXPECT_EQ(row.substr(row.size() - 9), " NULL 0.0") << row;
    }
}

// Saved from the edit typed in just now, whose leave the save takes first: a stored rate that is
// no number, left as it is, stops neither.
TEST_F(HouseSave, AValueTypedJustNowIsSavedBesideAStoredRateThatIsNoNumber) {
    Execute("UPDATE DOMVIK_House SET ElecCostID = -1, ElectCost = 'nan', WindowLock = 0 WHERE ID "
            "= 1");
    unitSystem = 1;
    Restart();
    frame->show();
    QApplication::setActiveWindow(frame.get());
    auto* area = form.Control<QLineEdit>(windowRows[2].area);
    // The first leave, of the edit focused at the start, names the rate once.
    answers.Message(IDOK);
    area->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(answers.Done());
    answers.messages.clear();
    area->setFocus();
    area->selectAll();
    QTest::keyClicks(area, "10");
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_TRUE(answers.messages.empty()) << answers.messages.front().text;
    EXPECT_FALSE(form.recordModified);
    EXPECT_EQ(Window(2, "Area"), "10.0");
    EXPECT_EQ(Stored("SELECT ElectCost FROM DOMVIK_House WHERE ID = 1"), "'nan'");
}

TEST_F(HouseSave, ClosingWithEditsAsks) {
    frame->show();
    struct Case {
        const char* name;
        std::vector<int> answers;
        bool closes;
    };
    SetText(windowRows[0].area, "x");
    const Case cases[] = {
        {"Cancel", {IDCANCEL}, false},
        {"Yes with a refused value", {IDYES, IDOK}, false},
        {"No", {IDNO}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.recordModified = true;
        for (int answer : c.answers)
            answers.Message(answer);
        EXPECT_EQ(frame->close(), c.closes);
        EXPECT_EQ(answers.messages.at(answers.messages.size() - c.answers.size()).text,
                  "Do you want to save changes?");
    }
}

// A house whose five rows are typed in and free of the lock, on a shown, active frame in the SI
// display, so that every value edit takes typing and the texts are stored as typed.
struct TypedHouse : HouseSave {
    TypedHouse() {
        unitSystem = 1;
        Execute("UPDATE DOMVIK_WindowList SET WindowID = -1, Ufactor = 2.0, SHGC = 0.5 WHERE "
                "HouseID = 1");
        Execute("UPDATE DOMVIK_House SET WindowLock = 0 WHERE ID = 1");
        Restart();
        frame->show();
        QApplication::setActiveWindow(frame.get());
    }
    // Types over the field's text and stays in it.
    void TypeOver(int id, const std::string& text) {
        QWidget* field = form.Control(id);
        field->setFocus();
        QCoreApplication::processEvents();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        else
            static_cast<QPlainTextEdit*>(field)->selectAll();
        QTest::keyClicks(field, QString::fromStdString(text));
    }
    // The results of a calculation are stored, not the empty ones of a dropped run.
    void ExpectCalculatedResultsStored() {
        const std::vector<std::string> rows = ResultRows();
        ASSERT_EQ(rows.size(), 4u);
        for (const std::string& row : rows)
            EXPECT_EQ(row.find("NULL"), std::string::npos) << row;
    }
    // The whole-house calculation from the menu, the focus staying in its field.
    void CalculateWithoutLeaving() {
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(Route(ID_CALCULATE_RESULTS));
        ASSERT_TRUE(inside.calcResults);
        EXPECT_TRUE(inside.calcResults->resultsCurrent) << inside.calcResults->errorText;
        field->setFocus();
    }
};

TEST_F(TypedHouse, WhatIsTypedIsSavedWithoutLeavingTheField) {
    struct Field {
        int id;
        const char* typed;
        std::string stored; // SQL for the stored value of house 1
    };
    std::vector<Field> fields = {
        {IDC_HOUSE_NAME, "Typed name", "SELECT Name FROM DOMVIK_House WHERE ID = 1"},
        {IDC_DESCRIPTION, "Typed text", "SELECT Description FROM DOMVIK_House WHERE ID = 1"},
        {IDC_FLOOR_AREA, "150.5", "SELECT TotalFloorArea FROM DOMVIK_House WHERE ID = 1"},
        {IDC_ELECTRIC_COST, "0.2", "SELECT ElectCost FROM DOMVIK_House WHERE ID = 1"},
        {IDC_GAS_COST, "0.9", "SELECT GasCost FROM DOMVIK_House WHERE ID = 1"},
    };
    const char* values[] = {"6.5", "0.5", "0.25", "0.7"};
    const char* columns[] = {"Area", "Ufactor", "SHGC", "Infiltration"};
    for (size_t o = 0; o < windowRows.size(); ++o) {
        const WindowRowIds& row = windowRows[o];
        const int ids[] = {row.area, row.uFactor, row.shgc, row.airLeakage};
        for (size_t v = 0; v < 4; ++v)
            fields.push_back({ids[v], values[v],
                              std::string("SELECT ") + columns[v] +
                                  " FROM DOMVIK_WindowList WHERE HouseID = 1 AND iWindow = " +
                                  std::to_string(o)});
    }
    const auto storedText = [this](const Field& f) {
        const std::string text = Stored(f.stored);
        return text.front() == '\'' ? text.substr(1, text.size() - 2)
                                    : FormatFixed(std::stod(text), 4);
    };
    for (const bool byNext : {false, true})
        for (const Field& f : fields) {
            SCOPED_TRACE(std::to_string(f.id) + (byNext ? " then Next, Yes" : " then Save"));
            Restart();
            TypeOver(f.id, f.typed);
            const std::string expected = std::isdigit(static_cast<unsigned char>(f.typed[0]))
                                             ? FormatFixed(std::stod(f.typed), 4)
                                             : std::string(f.typed);
            if (byNext) {
                answers.Message(IDYES);
                ASSERT_TRUE(Route(ID_RECORD_NEXT));
                ASSERT_EQ(answers.messages.size(), 1u);
                EXPECT_EQ(answers.messages[0].text, "Do you want to save changes?");
                EXPECT_NE(inside.houseRecordset->ID, 1);
                answers.messages.clear();
                inside.houseRecordset->FindID(1);
            } else {
                ASSERT_TRUE(Route(ID_SAVE_RECORD));
                EXPECT_TRUE(answers.messages.empty());
                EXPECT_FALSE(form.recordModified);
            }
            EXPECT_EQ(storedText(f), expected);
        }
}

TEST_F(TypedHouse, AFloorAreaThatDoesNotFitLeavesTheShareTotalAsShown) {
    theSettings.windowAreaAsPercent = true;
    Restart();
    const std::string total = TextOf(form, IDC_TOTAL_WINDOW_AREA);
    for (const char* typed : {"1e300", "1e39"}) {
        SCOPED_TRACE(typed);
        TypeOver(IDC_FLOOR_AREA, typed);
        answers.Message(IDOK);
        form.Control(IDC_HOUSE_NAME)->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, "Floor Area is too large to be stored.");
        EXPECT_EQ(TextOf(form, IDC_TOTAL_WINDOW_AREA), total);
        answers.messages.clear();
    }
}

// Values the calculation cannot use or a column cannot hold: refused with a message that names
// the field, the focus back on it, nothing stored, and no other question asked meanwhile, when the
// field is left, at Save and at Calculate, in either way of entering areas.
TEST_F(TypedHouse, ValuesThatCannotBeUsedAreRefusedNamingTheField) {
    struct Case {
        int id;
        const char* typed;
        const char* refusal;
        bool lock;
        bool percent;
    };
    const Case cases[] = {
        {IDC_ELECTRIC_COST, "-0.5", "Electric Cost must be from 0 to 1000 $/kWh.", false, false},
        {IDC_ELECTRIC_COST, "3e38", "Electric Cost must be from 0 to 1000 $/kWh.", false, false},
        {IDC_GAS_COST, "-1", "Gas Cost must be from 0 to 1000 $/Therm.", false, false},
        {IDC_ELECTRIC_COST, "1e39", "Electric Cost is too large to be stored.", false, false},
        {IDC_GAS_COST, "1e39", "Gas Cost is too large to be stored.", false, false},
        {windowRows[4].shgc, "1.5", "Skylight SHGC must be from 0 to 1.", false, false},
        {windowRows[1].uFactor, "0", "East U-factor must be above 0.", false, false},
        {windowRows[0].uFactor, "1e-30", "North U-factor must be above 0.", false, false},
        {windowRows[2].uFactor, "28.4", "South U-factor must be from 0 to 28.393 W/m2-C.", false,
         false},
        {windowRows[0].area, "1e300", "North Area is too large to be stored.", true, false},
        {IDC_FLOOR_AREA, "1e300", "Floor Area is too large to be stored.", false, false},
        {IDC_FLOOR_AREA, "0", "Floor Area must be from 9.29 to 1857.993 m2.", false, false},
        {IDC_FLOOR_AREA, "-100", "Floor Area must be from 9.29 to 1857.993 m2.", false, false},
        {IDC_FLOOR_AREA, "0", "Floor Area must be from 9.29 to 1857.993 m2.", false, true},
        {IDC_FLOOR_AREA, "-100", "Floor Area must be from 9.29 to 1857.993 m2.", false, true},
        {windowRows[1].area, "-20", "East Area must be from 0 to 928.997 m2.", false, false},
        {windowRows[4].area, "930", "Skylight Area must be from 0 to 928.997 m2.", false, false},
        {windowRows[1].area, "-20", "East Area must be from 0 to 555.62 %.", false, true},
        {windowRows[3].airLeakage, "-1", "West Air Leakage must be from 0 to 101.6 l/s-m2.", false,
         false},
        {windowRows[0].airLeakage, "-1", "North Air Leakage must be from 0 to 101.6 l/s-m2.", true,
         true},
    };
    enum class Way { Leave, Save, Calculate };
    for (const Way way : {Way::Leave, Way::Save, Way::Calculate})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.id) +
                         (c.percent ? " as a share" : "") +
                         (way == Way::Leave  ? ", left"
                          : way == Way::Save ? ", saved"
                                             : ", calculated"));
            theSettings.windowAreaAsPercent = c.percent;
            Restart();
            Check(IDC_WINDOW_LOCK, c.lock);
            inside.ApplyWindowLock();
            const auto stamp = form.viewDb.ChangeStamp();
            const std::string total = TextOf(form, IDC_TOTAL_WINDOW_AREA);
            TypeOver(c.id, c.typed);
            answers.Message(IDOK);
            if (way == Way::Leave) {
                form.Control(IDC_HOUSE_NAME)->setFocus();
                QCoreApplication::processEvents();
            } else {
                Route(way == Way::Save ? ID_SAVE_RECORD : ID_CALCULATE_RESULTS);
            }
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text, c.refusal);
            EXPECT_EQ(QApplication::focusWidget(), form.Control(c.id));
            EXPECT_EQ(form.viewDb.ChangeStamp(), stamp);
            EXPECT_TRUE(form.recordModified);
            // A refused floor area does not reach the shares: the areas and their total stay.
            if (c.id == IDC_FLOOR_AREA) {
                EXPECT_EQ(TextOf(form, IDC_TOTAL_WINDOW_AREA), total);
            }
            EXPECT_LT(TextOf(form, IDC_TOTAL_WINDOW_AREA).size(), 10u);
            answers.messages.clear();
            form.recordModified = false;
        }
}

// A U-factor at the simulator's bound, typed in IP, shows in SI as the bound there: the house
// is saved again as shown, and the text typed into another row is taken too. The calculation
// hands the simulator the bound for both.
TEST_F(TypedHouse, AUFactorAtTheBoundIsTypedBackInEitherUnitSystem) {
    unitSystem = 0;
    Restart();
    TypeOver(windowRows[0].uFactor, "5");
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_TRUE(answers.messages.empty());
    unitSystem = 1;
    Restart();
    EXPECT_EQ(TextOf(form, windowRows[0].uFactor), "28.393");
    TypeOver(windowRows[1].uFactor, "28.393");
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_FALSE(form.recordModified);
    EXPECT_EQ(Window(1, "Ufactor"), "28.393");
    CalculateWithoutLeaving();
    EXPECT_EQ(inside.calcResults->uFactor[0], "5.000000");
    EXPECT_EQ(inside.calcResults->uFactor[1], "5.000000");
}

// In percent mode the window areas are shares of the floor area: a floor area the rule refuses,
// typed now or stored earlier, never turns them into shares of itself.
TEST_F(TypedHouse, ARefusedFloorAreaLeavesTheStoredAreas) {
    const auto areas = [this] {
        std::vector<std::string> stored;
        for (int o = 0; o < 5; ++o)
            stored.push_back(Window(o, "Area"));
        return stored;
    };
    theSettings.windowAreaAsPercent = true;
    Restart();
    const std::vector<std::string> before = areas();
    const std::string floorArea = TextOf(form, IDC_FLOOR_AREA);
    TypeOver(IDC_FLOOR_AREA, "0");
    answers.Message(IDOK);
    form.Control(IDC_HOUSE_NAME)->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.messages.size(), 1u);
    TypeOver(IDC_FLOOR_AREA, floorArea);
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_FALSE(form.recordModified);
    EXPECT_EQ(areas(), before);

    // A floor area of 0 stored by an earlier version: its shares show 0, and a new floor area
    // makes no shares of them. The house's showing names the floor area first.
    Execute("UPDATE DOMVIK_House SET TotalFloorArea = 0 WHERE ID = 1");
    answers.Message(IDOK);
    Restart();
    TypeOver(IDC_FLOOR_AREA, "150");
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].text,
              RefusedStoredNote(1, "Floor Area must be from 9.29 to 1857.993 m2."));
    ASSERT_TRUE(Route(ID_SAVE_RECORD));
    EXPECT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(Stored("SELECT TotalFloorArea FROM DOMVIK_House WHERE ID = 1"), "150.0");
    EXPECT_EQ(areas(), before);
}

// Whatever leads to a save, the stored total is the sum of the window areas stored with it.
TEST_F(TypedHouse, TheStoredTotalIsTheSumOfTheStoredAreas) {
    const auto expectTotalIsSum = [this] {
        const double total =
            std::stod(Stored("SELECT TotalWindowArea FROM DOMVIK_House WHERE ID = 1"));
        const double sum =
            std::stod(Stored("SELECT sum(Area) FROM DOMVIK_WindowList WHERE HouseID = 1"));
        EXPECT_NEAR(total, sum, 1e-4);
        return sum;
    };
    struct Case {
        const char* name;
        bool percent;
        std::function<void(TypedHouse&)> edit;
    };
    const Case cases[] = {
        {"a refusal then a fix", false,
         [](TypedHouse& t) {
             t.TypeOver(windowRows[4].uFactor, "0");
             t.TypeOver(windowRows[4].area, "10");
             t.answers.Message(IDOK);
             t.form.Control(IDC_HOUSE_NAME)->setFocus(); // "Ufactor must be above 0."
             QCoreApplication::processEvents();
             t.TypeOver(windowRows[4].uFactor, "2");
             t.TypeOver(windowRows[4].shgc, "0.4");
             ASSERT_TRUE(t.Route(ID_SAVE_RECORD));
         }},
        {"Calculate without leaving the field", false,
         [](TypedHouse& t) {
             t.TypeOver(windowRows[1].area, "9.3");
             t.CalculateWithoutLeaving();
             ASSERT_TRUE(t.Route(ID_SAVE_RECORD));
             t.ExpectCalculatedResultsStored();
         }},
        {"Calculate, then the save question of Next", false,
         [](TypedHouse& t) {
             t.TypeOver(windowRows[1].area, "9.3");
             t.CalculateWithoutLeaving();
             t.answers.Message(IDYES);
             ASSERT_TRUE(t.Route(ID_RECORD_NEXT));
             t.ExpectCalculatedResultsStored();
         }},
        {"percent mode edited", true,
         [](TypedHouse& t) {
             t.TypeOver(windowRows[2].area, "3.33");
             t.TypeOver(IDC_FLOOR_AREA, "151.7");
             ASSERT_TRUE(t.Route(ID_SAVE_RECORD));
         }},
        {"percent mode unedited", true,
         [](TypedHouse& t) {
             t.TypeOver(IDC_HOUSE_NAME, "Renamed");
             ASSERT_TRUE(t.Route(ID_SAVE_RECORD));
         }},
    };
    if (!Doe2ProgramsBuilt())
        GTEST_SKIP() << "the DOE-2 programs are not built";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theSettings.windowAreaAsPercent = c.percent;
        // A stored total that is not the sum, as an earlier version could leave it.
        Execute("UPDATE DOMVIK_House SET TotalWindowArea = 1.5 WHERE ID = 1");
        Restart();
        c.edit(*this);
        const double sum = expectTotalIsSum();
        EXPECT_NE(sum, 1.5);
        answers.messages.clear();
    }
}

} // namespace
