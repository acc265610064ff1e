/*
 * Tests the lists of electric and gas rates: their headings and formatted costs, sorting, the way
 * to the detail view and back, and deleting and copying. The two lists share a base class, so most
 * tests run the same steps over rateCases. OpenList picks the frame call by table name and
 * remembers the choice in electric, so that a later step can open the matching detail view.
 * Changes to the tables come before OpenList, because the grid is filled when the list opens.
 */
#include "library_fixture.h"

#include "libraries/electric_rates_detail_view.h"
#include "libraries/electric_rates_view.h"
#include "libraries/gas_rates_detail_view.h"
#include "libraries/gas_rates_view.h"
#include "resources/view_forms.h"

#include <QLineEdit>
#include <QPointer>

namespace {

// What differs between the two libraries. The cost is kept as the text the grid shows, with three
// decimals, and is turned into a number where a test needs its value.
struct RateCase {
    const char* table;
    const char* heading;
    const char* caption;
    const char* alaskaCost; // row 2 of the sample rates
};
const RateCase rateCases[] = {
    {"LOOKUP_ElectricRates", "Electric Cost ($/kWh)", "Electric Rate Library", "0.240"},
    {"LOOKUP_GasRates", "Gas Cost ($/Therm)", "Gas Rate Library", "1.160"},
};

struct RateLists : LibraryFixture {
    bool electric = true;

    // Sets electric first, since the choice of the frame call depends on it. The start ID selects
    // the current row; without one the first row is current.
    CRatesView* OpenList(const RateCase& c, const std::string& startId = {}) {
        electric = std::string(c.table) == "LOOKUP_ElectricRates";
        electric ? frame->ShowElectricRateLibrary(startId) : frame->ShowGasRateLibrary(startId);
        return ActiveAs<CRatesView>();
    }
    // A cell without text may give a null pointer, which is read as an empty string. Row -1 gives
    // the headings.
    static std::string Text(CUGCtrl& grid, int col, long row) {
        const char* text = grid.GetCellText(col, row);
        return text ? text : "";
    }
};

TEST_F(RateLists, ShowEveryRateWithItsCostToThreeDecimals) {
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(c.table);
        CRatesView* list = OpenList(c);
        ASSERT_TRUE(list);
        MyCug& grid = list->grid;
        EXPECT_EQ(frame->windowTitle().toStdString(),
                  std::string("Domvik - ") + c.caption + " (" + db.string() + ")");
        EXPECT_EQ(Text(grid, 0, -1), "ID");
        EXPECT_EQ(Text(grid, 1, -1), "Name");
        EXPECT_EQ(Text(grid, 2, -1), c.heading);
        // Rows count from 0, so row 1 is the second rate, Alaska with ID 2.
        ASSERT_EQ(grid.GetRowCount(), 16);
        EXPECT_EQ(Text(grid, 0, 1), "2");
        EXPECT_EQ(Text(grid, 1, 1), "Alaska");
        EXPECT_EQ(Text(grid, 2, 1), c.alaskaCost);
        EXPECT_EQ(grid.GetCurrentRow(), 0);
    }
}

// A cost that cannot be shown, stored by another program, shows the mark in the list and in the
// detail view, never "nan" or a number it is not.
TEST_F(RateLists, ACostThatCannotBeShownShowsTheMark) {
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(c.table);
        side.Execute(std::string("INSERT INTO ") + c.table +
                     " (ID, Name, Rate) VALUES (90, 'Endless', 9e999)");
        CRatesView* list = OpenList(c);
        ASSERT_TRUE(list);
        MyCug& grid = list->grid;
        // ID 90 is above the sample IDs and stands in the last row, which makes sure that the cell
        // checked next belongs to the inserted rate.
        ASSERT_EQ(Text(grid, 0, grid.GetRowCount() - 1), "90");
        EXPECT_EQ(Text(grid, 2, grid.GetRowCount() - 1), "***");
        electric ? frame->ShowElectricRateDetail("90", "") : frame->ShowGasRateDetail("90", "");
        auto* detail = ActiveAs<CRatesDetailView>();
        ASSERT_TRUE(detail);
        const int costId = electric ? IDC_ELECTRIC_RATE_COST : IDC_GAS_RATE_COST;
        EXPECT_EQ(detail->Control<QLineEdit>(costId)->text().toStdString(), "***");
    }
}

TEST_F(RateLists, IdAndCostSortByValue) {
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(c.table);
        side.Execute(std::string("DELETE FROM ") + c.table);
        // Chosen so that sorting by text would give another order: as text, 10.000 comes before
        // 2.000, and the IDs 10 and 100 come before 9.
        side.Execute(std::string("INSERT INTO ") + c.table +
                     " (ID, Name, Rate) VALUES (10, 'a', 2), (9, 'b', 10), (100, NULL, 0.5)");
        CRatesView* list = OpenList(c);
        MyCug& grid = list->grid;
        // Row 2 is the rate with ID 100, as nothing has been sorted yet.
        EXPECT_EQ(Text(grid, 1, 2), ""); // a NULL name
        grid.SortOnColumn(2, 1);
        EXPECT_EQ(Text(grid, 2, 0) + " " + Text(grid, 2, 1) + " " + Text(grid, 2, 2),
                  "0.500 2.000 10.000");
        grid.SortOnColumn(0, 1);
        EXPECT_EQ(Text(grid, 0, 0) + " " + Text(grid, 0, 1) + " " + Text(grid, 0, 2), "9 10 100");
    }
}

TEST_F(RateLists, DetailedViewHandsIdAndCostAndListViewSelectsTheRowAgain) {
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(c.table);
        QPointer<CRatesView> list = OpenList(c);
        list->grid.MoveToRow(RowOf(list->grid, "2"));
        list->OnButtonDetailedView();
        auto* detail = ActiveAs<CRatesDetailView>();
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->idText, "2");
        // The cost arrives as a number, not as the shown text: 0.240 in the list is 0.24 here.
        EXPECT_DOUBLE_EQ(detail->rate, std::stod(c.alaskaCost));

        detail->OnButtonListView();
        EXPECT_TRUE(answers.messages.empty());
        CRatesView* back = ActiveAs<CRatesView>();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->startIdText, "2");
        EXPECT_EQ(Text(back->grid, 0, back->grid.GetCurrentRow()), "2");
    }
}

TEST_F(RateLists, ADoubleClickOpensTheCurrentRow) {
    CRatesView* list = OpenList(rateCases[1]);
    list->grid.MoveToRow(4);
    // Posted instead of sent, so the view handles it when DeliverPosted runs the queue. Qt owns
    // the event from here on and deletes it.
    QCoreApplication::postEvent(list, new CGridMessageEvent(WM_GRID_DBLCLK, 4, 1));
    DeliverPosted();
    auto* detail = ActiveAs<CGasRatesDetailView>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->idText, Text(list->grid, 0, 4));
}

// The rate tables protect no rows: Delete stays enabled outside developer mode.
TEST_F(RateLists, DeleteIsEnabledOnEveryRate) {
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(c.table);
        CRatesView* list = OpenList(c);
        // The first row and one further down, so that both the state after opening and the one
        // after a move are covered.
        for (long row : {0L, 4L}) {
            list->grid.MoveToRow(row);
            DeliverPosted();
            EXPECT_TRUE(list->deleteButton->isEnabled()) << "row " << row;
        }
    }
}

TEST_F(RateLists, OneConfirmationDeletesSeveralRates) {
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(c.table);
        answers.messages.clear();
        CRatesView* list = OpenList(c);
        // Grid rows 1, 2 and 5 hold the IDs 2, 3 and 6, as the confirmation text lists them.
        Select(list->grid, {1, 2, 5});
        answers.Message(IDOK);
        list->OnButtonDelete();
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, "Are you sure you want to delete this record?\n\n3 "
                                            "records: 2 - Alaska, 3 - Arizona, 6 - Florida");
        // Three of 16 rates are gone, which leaves 13. Row 1 was the first one deleted, and ID 4
        // has moved up into it.
        EXPECT_EQ(list->grid.GetRowCount(), 13);
        // The row that took the place of the first one deleted.
        EXPECT_EQ(Text(list->grid, 0, list->grid.GetCurrentRow()), "4");
        EXPECT_EQ(Value(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE ID IN (2, 3, 6)")
                      .AsInteger(),
                  0);
    }
}

TEST_F(RateLists, ACopyKeepsNameAndRateAndReplacesAnOverwrittenRow) {
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(c.table);
        const std::string table = c.table;
        // The doubled quote is SQL for a single one. The rate has four decimals, one more than the
        // list shows, so a copy made from the cell text would store 0.081 and fail.
        side.Execute("UPDATE " + table + " SET Name = 'It''s \"x\"', Rate = 0.0812 WHERE ID = 2");
        CRatesView* list = OpenList(c);
        list->grid.MoveToRow(RowOf(list->grid, "2"));
        Select(list->grid, {RowOf(list->grid, "2")});
        AnswerNewId("5"); // a taken ID, overwritten
        list->OnButtonCopy();
        EXPECT_EQ(Row(table, 5), (std::vector<std::string>{"5", "It's \"x\"", "0.0812"}));
        // Overwriting ID 5 replaces a row and adds none, so the count stays at 16.
        EXPECT_EQ(list->grid.GetRowCount(), 16);
        EXPECT_TRUE(answers.messages.empty());
    }
}

} // namespace
