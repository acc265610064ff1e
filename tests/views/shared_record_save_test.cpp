// A record that another program (a second copy of this one, say) changes while a view shows it:
// the save writes nothing until the user has chosen, naming what changed; Save Over It writes the
// whole record as the user saw it, Show Stored drops the edit, Cancel keeps it.

#include "platform/db_connection.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"
#include "resources/view_forms.h"
#include "views/view_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct SharedRecordSave : ViewFixture {
    // The other program, on the same file.
    CDbConnection other;

    SharedRecordSave() { other.Open(db.string()); }

    // A row's columns as SQLite quotes them: 'text', NULL or a number.
    std::string Quoted(const std::string& table, long id, const std::vector<std::string>& columns) {
        std::string select = "''";
        for (const std::string& column : columns)
            select += " || ' " + column + "=' || quote(" + column + ")";
        CDbStatement query = other.Prepare("SELECT " + select + " FROM " + table +
                                           " WHERE ID = " + std::to_string(id));
        const CDbStatement::ResetOnExit reset(query);
        return query.Step() ? query.Column(0).AsText() : "no row";
    }
};

struct Case {
    const char* record; // as the question names it
    const char* table;
    long id;
    std::function<void(CMainFrame&)> show;
    int nameEdit;
    const char* nameColumn;
    // Set before the view shows the record: values the user does not touch.
    std::vector<std::string> before;
    // The other program's change while the view shows it, and the fields the question names.
    std::vector<std::string> change;
    const char* changed;
    // The columns compared: each must hold, after Save Over It, what the view read.
    std::vector<std::string> columns;
};

std::vector<Case> Cases() {
    const auto showHouseTwo = [](CMainFrame& f) {
        f.ShowHouseLibrary("2", 0);
        f.ShowHouseForm("2", 0, 0, "");
    };
    return {
        {"House 2",
         "DOMVIK_House",
         2,
         showHouseTwo,
         IDC_HOUSE_NAME,
         "Name",
         {"UPDATE DOMVIK_House SET ElecCostID = -1, ElectCost = 'nan' WHERE ID = 2"},
         {"UPDATE DOMVIK_House SET TotalFloorArea = 278.70912 WHERE ID = 2"},
         "Floor Area",
         {"TotalFloorArea", "ElecCostID", "ElectCost", "GasCost", "Description"}},
        // Deleted and made again under the same ID, with other values.
        {"House 2",
         "DOMVIK_House",
         2,
         showHouseTwo,
         IDC_HOUSE_NAME,
         "Name",
         {},
         {"CREATE TEMP TABLE h AS SELECT * FROM DOMVIK_House WHERE ID = 2",
          "DELETE FROM DOMVIK_House WHERE ID = 2",
          "UPDATE h SET TotalFloorArea = 99.9, TotalWindowArea = 9.9",
          "INSERT INTO DOMVIK_House SELECT * FROM h", "DROP TABLE h",
          "UPDATE DOMVIK_WindowList SET Area = 2.0 WHERE HouseID = 2 AND iWindow = 0"},
         "Floor Area, Total Window Area, North Area",
         {"TotalFloorArea", "TotalWindowArea", "Description"}},
        {"Window 13",
         "LOOKUP_Window",
         13,
         [](CMainFrame& f) { f.ShowWindowDetail("13"); },
         IDC_WINDOW_NAME,
         "Name",
         {"UPDATE LOOKUP_Window SET Protected = 0, Ufactor = 'nan' WHERE ID = 13"},
         {"UPDATE LOOKUP_Window SET SHGC = 0.123 WHERE ID = 13"},
         "SHGC",
         {"Ufactor", "SHGC", "Width", "Height", "Area"}},
        {"Electric rate 1",
         "LOOKUP_ElectricRates",
         1,
         [](CMainFrame& f) { f.ShowElectricRateDetail("1", ""); },
         IDC_RATE_NAME,
         "Name",
         {},
         {"UPDATE LOOKUP_ElectricRates SET Rate = 0.5 WHERE ID = 1"},
         "Electric Cost",
         {"Rate"}},
        {"Location 1",
         "LOOKUP_Location",
         1,
         [](CMainFrame& f) { f.ShowLocationDetail("1", "", ""); },
         IDC_CITY_NAME,
         "CityName",
         {"UPDATE LOOKUP_Location SET Protected = 0 WHERE ID = 1"},
         {"UPDATE LOOKUP_Location SET WeatherFile = "
          "'weather/USA_TX_Houston-Bush.Intercontinental.AP.722430.bin', ClimateZone = 7 WHERE ID "
          "= 1"},
         "IECC / ASHRAE Climate Zone, Weather File Name",
         {"WeatherFile", "ClimateZone"}},
        {"Package 1",
         "DOMVIK_Package",
         1,
         [](CMainFrame& f) { f.ShowPackageDetail("1", "", "", "", "", "", "", ""); },
         IDC_PACKAGE_NAME,
         "Name",
         {"UPDATE DOMVIK_Package SET Protected = 0 WHERE ID = 1"},
         {"UPDATE DOMVIK_Package SET Wall = 'R-11 Wall' WHERE ID = 1"},
         "Wall",
         {"Wall", "Ceil"}},
    };
}

TEST_F(SharedRecordSave, AChangeByAnotherProgramIsNeverMixedIntoTheSave) {
    const struct {
        const char* name;
        int answer;
    } answersGiven[] = {{"cancel", IDCANCEL}, {"show stored", IDNO}, {"save over it", IDYES}};
    for (const Case& c : Cases()) {
        for (const auto& given : answersGiven) {
            SCOPED_TRACE(std::string(c.record) + " (" + c.change.front() + "), " + given.name);
            // Each round on the record as the sample holds it.
            const std::vector<std::string> kept = {c.table, "DOMVIK_WindowList"};
            for (size_t k = 0; k < kept.size(); ++k) {
                const std::string copy = "temp.kept" + std::to_string(k);
                other.Execute("DROP TABLE IF EXISTS " + copy);
                other.Execute("CREATE TABLE " + copy + " AS SELECT * FROM " + kept[k]);
            }
            for (const std::string& sql : c.before)
                other.Execute(sql);
            // A view made afresh, which reads the record as the file holds it now.
            frame->ShowHouseLibrary("1", 0);
            c.show(*frame);
            CBaseView* view = Active();
            ASSERT_TRUE(view);
            const std::string asRead = Quoted(c.table, c.id, c.columns);
            const std::string nameAsRead = Quoted(c.table, c.id, {c.nameColumn});

            for (const std::string& sql : c.change)
                other.Execute(sql);
            const std::string theirs = Quoted(c.table, c.id, c.columns);
            ASSERT_NE(theirs, asRead);

            auto* name = view->Control<QLineEdit>(c.nameEdit);
            name->setFocus();
            name->end(false);
            QTest::keyClicks(name, " mine");
            const QString typed = name->text();
            ASSERT_TRUE(view->recordModified);
            answers.Message(given.answer);
            frame->Router().Route(ID_SAVE_RECORD);

            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text,
                      std::string(c.record) + " was changed by another program since it was " +
                          "shown (" + c.changed +
                          "). Nothing was saved.\n\nSave your version over it, show the stored "
                          "version (your edit is dropped), or cancel (your edit is kept)?");
            EXPECT_EQ(answers.messages[0].yesText, "&Save Over It");
            EXPECT_EQ(answers.messages[0].noText, "S&how Stored");
            answers.messages.clear();

            const std::string storedName = Quoted(c.table, c.id, {c.nameColumn});
            const std::string stored = Quoted(c.table, c.id, c.columns);
            if (given.answer == IDYES) {
                // The whole record as the user saw it: untouched values exactly as read.
                EXPECT_EQ(stored, asRead);
                EXPECT_EQ(storedName,
                          " " + std::string(c.nameColumn) + "='" + typed.toStdString() + "'");
                EXPECT_FALSE(view->recordModified);
            } else {
                // Nothing written; the edit kept, or dropped for the stored record.
                EXPECT_EQ(stored, theirs);
                EXPECT_EQ(storedName, nameAsRead);
                EXPECT_EQ(view->recordModified, given.answer == IDCANCEL);
                EXPECT_EQ(name->text() == typed, given.answer == IDCANCEL);
            }
            // The edit kept asks again at its next save; else a save of the record as shown
            // writes it with no question.
            view->recordModified = true;
            if (given.answer == IDCANCEL)
                answers.Message(IDCANCEL);
            frame->Router().Route(ID_SAVE_RECORD);
            EXPECT_EQ(answers.messages.size(), given.answer == IDCANCEL ? 1u : 0u);
            EXPECT_EQ(view->recordModified, given.answer == IDCANCEL);
            answers.messages.clear();

            view->recordModified = false;
            for (size_t k = 0; k < kept.size(); ++k) {
                other.Execute("DELETE FROM " + kept[k]);
                other.Execute("INSERT INTO " + kept[k] + " SELECT * FROM temp.kept" +
                              std::to_string(k));
            }
        }
    }
}

} // namespace
