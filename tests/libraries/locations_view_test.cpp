/*
 * Checks the location list: what its rows show, how they sort, what the detail view is handed,
 * when Delete is enabled and what a copy writes. Tests open the list through the main frame, act
 * on the grid or a button, and compare cell texts or database rows. Grid cells are addressed by
 * column and then row, with row -1 as the heading. The same helpers serve an ordinary and a
 * developer fixture, since protection binds just the former.
 */
#include "library_fixture.h"

#include "libraries/locations_detail_view.h"
#include "libraries/locations_view.h"

#include <QPushButton>

namespace {

template <class Fixture> struct LocationListT : Fixture {
    CLocationsView* Open(const std::string& startId = {}) {
        this->frame->ShowLocationLibrary(startId);
        return this->template ActiveAs<CLocationsView>();
    }
    // Joins the cells with bars so that empty ones stay countable: location 3 without city, zone
    // and existing package reads "3||||Hot Climate, New|...".
    static std::string RowText(CUGCtrl& grid, long row) {
        std::string texts;
        for (int col = 0; col < grid.GetColumnCount(); ++col) {
            const char* text = grid.GetCellText(col, row);
            // A null cell text is turned into an empty one, because std::string must not be built
            // from a null pointer.
            texts += std::string(col ? "|" : "") + (text ? text : "");
        }
        return texts;
    }
    // Copies the location with this ID onto newId (which may be taken); messages that the copy
    // shows are answered with OK.
    void Copy(CLocationsView& list, long id, long newId, int messages = 0) {
        this->Select(list.grid, {this->RowOf(list.grid, std::to_string(id))});
        // The replies are queued in the order in which the copy asks for them, the new ID before
        // any message, and all before the button handler runs.
        this->AnswerNewId(std::to_string(newId));
        for (int i = 0; i < messages; ++i)
            this->answers.Message(IDOK);
        list.OnButtonCopy();
    }
};
using LocationList = LocationListT<LibraryFixture>;
using DeveloperLocationList = LocationListT<DeveloperLibraryFixture>;

TEST_F(LocationList, ShowsPackagesAndFoundationsByNameAndNothingForWhatIsMissing) {
    side.Execute("UPDATE LOOKUP_Location SET ExistingPackage = 99, CityName = NULL, "
                 "ClimateZone = NULL, WeatherFile = NULL WHERE ID = 3");
    CLocationsView* list = Open();
    ASSERT_TRUE(list);
    // The count stays at 17 although package 99 does not exist: a lookup that finds nothing must
    // blank the cell, not drop the row.
    EXPECT_EQ(list->grid.GetRowCount(), 17);
    EXPECT_EQ(RowText(list->grid, -1), "ID|City Name|Climate Zone|Existing Package|New Package|"
                                       "Default Foundation|Weather File");
    EXPECT_EQ(RowText(list->grid, 0),
              "0|Baltimore, MD|4|Mixed Climate, Existing|Mixed Climate, New|Crawlspace|"
              "weather/USA_MD_Baltimore-Washington.Intl.Marshall.AP.724060.bin");
    EXPECT_EQ(RowText(list->grid, RowOf(list->grid, "3")), "3||||Hot Climate, New|Slab-On-Grade|");
}

TEST_F(LocationList, ClimateZoneSortsByValue) {
    // Zone 10 tells the two orders apart: compared as text, "10" comes before "8" and would not
    // lead a descending sort.
    side.Execute("UPDATE LOOKUP_Location SET ClimateZone = 10 WHERE ID = 1");
    CLocationsView* list = Open();
    list->grid.SortOnColumn(2, 2); // descending
    EXPECT_STREQ(list->grid.GetCellText(2, 0), "10");
    EXPECT_STREQ(list->grid.GetCellText(2, 1), "8");
}

TEST_F(LocationList, DetailedViewHandsIdCityAndWeatherFile) {
    CLocationsView* list = Open("5");
    list->OnButtonDetailedView();
    auto* detail = ActiveAs<CLocationsDetailView>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->idText, "5");
    EXPECT_EQ(detail->cityName, "Las Vegas, NV");
    EXPECT_EQ(detail->weatherFile, "weather/USA_NV_Las.Vegas-McCarran.Intl.AP.723860.bin");
}

// Delete follows the location in the current row: 0 and 1 are protected, 3 and 5 are not.
template <class Fixture> void CheckDeleteButton(Fixture& test, bool developer) {
    CLocationsView* list = test.Open("1");
    CUGCtrl& grid = list->grid;
    const auto enabledOn = [&](const std::string& id) {
        grid.MoveToRow(test.RowOf(grid, id));
        // Posted messages are delivered before the button is read, so that an update posted by the
        // row move has taken effect.
        test.DeliverPosted();
        return list->deleteButton->isEnabled();
    };
    EXPECT_EQ(list->deleteButton->isEnabled(), developer); // after the first fill
    // The rows alternate between unprotected and protected, so in ordinary mode the expected state
    // flips at each step and a button that was not updated shows up.
    EXPECT_TRUE(enabledOn("3"));
    EXPECT_EQ(enabledOn("0"), developer);
    EXPECT_TRUE(enabledOn("5"));

    // A heading click keeps location 0 current wherever it moves, and Delete follows it.
    grid.MoveToRow(test.RowOf(grid, "0"));
    test.DeliverPosted();
    const auto sortOn = [&](int col) {
        list->grid.NotifyTopHeadingLeftClick(col, -1, true, nullptr, nullptr, false);
        test.DeliverPosted();
        EXPECT_STREQ(grid.GetCellText(0, grid.GetCurrentRow()), "0") << "column " << col;
        EXPECT_EQ(list->deleteButton->isEnabled(), developer) << "column " << col;
    };
    sortOn(1);
    // Albuquerque in row 0 proves that the sort moved Baltimore, location 0, away from there.
    // Without such a move, finding location 0 still current would prove nothing. Sorting by ID
    // later brings it back to the top.
    ASSERT_STREQ(grid.GetCellText(1, 0), "Albuquerque, NM");
    sortOn(1);
    sortOn(0);
    ASSERT_STREQ(grid.GetCellText(0, 0), "0");
}

TEST_F(LocationList, DeleteIsDisabledOnAProtectedRow) {
    CheckDeleteButton(*this, false);
}

TEST_F(DeveloperLocationList, DeleteStaysEnabledInDeveloperMode) {
    CheckDeleteButton(*this, true);
}

TEST_F(LocationList, ACopyKeepsEveryColumnButIdAndProtection) {
    CLocationsView* list = Open();
    Copy(*list, 0, 40);
    auto expected = Row("LOOKUP_Location", 0);
    // The ID is the first column and the protection the last. These are the two that may differ,
    // and the copy of a protected location is itself unprotected.
    expected.front() = "40";
    expected.back() = "0";
    EXPECT_EQ(Row("LOOKUP_Location", 40), expected);
    EXPECT_EQ(list->grid.GetRowCount(), 18);
    EXPECT_STREQ(list->grid.GetCellText(0, list->grid.GetCurrentRow()), "40");
}

TEST_F(LocationList, ACopyOntoAProtectedLocationIsRefused) {
    const auto before = Row("LOOKUP_Location", 1);
    CLocationsView* list = Open();
    // The final 1 queues an OK for the single message that the refusal shows.
    Copy(*list, 3, 1, 1);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Record 1 is protected and cannot be overwritten.");
    EXPECT_EQ(Row("LOOKUP_Location", 1), before);
}

TEST_F(DeveloperLocationList, ACopyReplacesAProtectedLocationInDeveloperMode) {
    CLocationsView* list = Open();
    Copy(*list, 3, 1);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(Value("SELECT CityName FROM LOOKUP_Location WHERE ID = 1").AsText(), "Phoenix, AZ");
    // The replaced record's protection is not kept: location 1 had 1 here, and the copy writes 0.
    EXPECT_EQ(Value("SELECT Protected FROM LOOKUP_Location WHERE ID = 1").AsInteger(), 0);
}

} // namespace
