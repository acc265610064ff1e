/*
 * Pins down which notifications a CUGCtrl sends, in what order, and what its move and scroll
 * functions answer: 0 for done, 1 when a target past the end clamps to the cell that is already
 * current, 2 when refused. A recording subclass turns the overridden hooks into text entries; a
 * test acts on the grid and compares the entries gathered since the last look. Fill has to run
 * before the action under test, because it empties the log of what the sizing itself sent. The
 * last tests let a data source veto moves and check the default cell comparison.
 */
#include "grid/data/ug_mem.h"
#include "grid/grid_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A grid that records its notifications in order and can refuse moves and scrolls.
class RecordingGrid : public CUGCtrl {
public:
    void NotifyColumnChanged(int oldCol, int newCol) override {
        Log("col " + std::to_string(oldCol) + ">" + std::to_string(newCol));
    }
    void NotifyRowChanged(long oldRow, long newRow) override {
        Log("row " + std::to_string(oldRow) + ">" + std::to_string(newRow));
    }
    // The parameters come as both columns, then both rows, but the entry pairs them as cells:
    // columns 2 and 2 with rows 0 and 3 read "cell 2,0>2,3".
    void NotifyCellChanged(int oldCol, int newCol, long oldRow, long newRow) override {
        Log("cell " + std::to_string(oldCol) + "," + std::to_string(oldRow) + ">" +
            std::to_string(newCol) + "," + std::to_string(newRow));
    }
    void NotifyLeftColumnChanged(int oldCol, int newCol) override {
        Log("left " + std::to_string(oldCol) + ">" + std::to_string(newCol));
    }
    void NotifyTopRowChanged(long oldRow, long newRow) override {
        Log("top " + std::to_string(oldRow) + ">" + std::to_string(newRow));
    }
    void NotifyMovedPastLastRow(long rowCount, long rowsPast, long rowsfound) override {
        Log("past " + std::to_string(rowCount) + "," + std::to_string(rowsPast) + "," +
            std::to_string(rowsfound));
    }
    // Answering 0 is a veto: the move functions then return 2, send no notification and leave the
    // current cell where it was.
    int QueryCanMoveCurrentCell(int, long, int, long) override { return allowMoves ? 1 : 0; }
    int QueryCanScrollView(int, int, long, long) override { return allowScroll ? 1 : 0; }
    // The hook runs early enough to alter what is stored: the 42 set here is what a later GetCell
    // reads back.
    void NotifyCellStoring(int col, long row, CUGCell* cell) override {
        Log("storing " + std::to_string(col) + "," + std::to_string(row));
        cell->SetParam(42);
    }
    // Recolours the cell on every call but logs only on request, so tests that do not look at
    // fetches need not expect entries for them.
    void NotifyCellFetched(int col, long row, CUGCell* cell) override {
        if (logFetches) {
            Log("fetched " + std::to_string(col) + "," + std::to_string(row));
        }
        cell->SetTextColor(QColor(255, 0, 0));
    }
    void NotifyGridCreated() override { Log("created"); }
    void NotifySheetSetup(int sheet) override { Log("setup " + std::to_string(sheet)); }

    // Hands over the entries and leaves the log empty, so an expectation covers only what happened
    // since the previous call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    bool allowMoves = true;
    bool allowScroll = true;
    bool logFetches = false;

private:
    void Log(std::string entry) { log.push_back(std::move(entry)); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class UGCtrlNotifyTest : public ::testing::Test {
protected:
    RecordingGrid& grid() { return *form.grid; }
    CUGGridInfo& gi() { return form.Info(); }
    // Columns 0..3 of 75 pixels, rows of 20 pixels; the cell area is 260 x 180 without bars.
    void Fill(int columns, long rows) {
        grid().SetColumnCount(columns, false);
        grid().SetRowCount(rows, false);
        // Sizing a new grid makes cell (0, 0) current and logs that. Without dropping those
        // entries here, they would show up in the first expectation of the test.
        grid().Take();
    }
    // gtest builds a new fixture for each test, so no current cell, flag or log entry carries over
    // from one test to the next.
    GridFormT<RecordingGrid> form;
};

TEST_F(UGCtrlNotifyTest, AttachingReportsCreationThenTheFirstSheet) {
    EXPECT_EQ(grid().Take(), Log({"created", "setup 0"}));
}

TEST_F(UGCtrlNotifyTest, FirstColumnsAndRowsMakeTheFirstCellCurrent) {
    grid().Take();
    grid().SetColumnCount(3, false);
    // With columns but no rows yet, the column alone becomes current, so the cell entry still
    // names row -1.
    EXPECT_EQ(grid().Take(), Log({"col -1>0", "cell -1,-1>0,-1"}));
    grid().SetRowCount(5, false);
    EXPECT_EQ(grid().Take(), Log({"row -1>0", "cell 0,-1>0,0"}));
    EXPECT_EQ(grid().GetCurrentRow(), 0);
    EXPECT_EQ(grid().GetCurrentColumn(), 0);
}

TEST_F(UGCtrlNotifyTest, MovesFireOnlyForWhatChanged) {
    Fill(3, 5);
    EXPECT_EQ(grid().MoveToColumn(2), 0);
    EXPECT_EQ(grid().Take(), Log({"col 0>2", "cell 0,0>2,0"}));
    EXPECT_EQ(grid().MoveToRow(3), 0);
    EXPECT_EQ(grid().Take(), Log({"row 0>3", "cell 2,0>2,3"}));
    EXPECT_EQ(grid().MoveToCell(1, 1), 0);
    // A move in both directions reports the column, then the row, and then one combined cell
    // entry, not two.
    EXPECT_EQ(grid().Take(), Log({"col 2>1", "row 3>1", "cell 2,3>1,1"}));
    // Moving to the cell that is already current counts as success but sends nothing.
    EXPECT_EQ(grid().MoveToCell(1, 1), 0);
    EXPECT_EQ(grid().MoveToRow(1), 0);
    EXPECT_EQ(grid().Take(), Log());
}

TEST_F(UGCtrlNotifyTest, RefusedMovesAnswerTwoAndStayPut) {
    Fill(3, 5);
    grid().allowMoves = false;
    EXPECT_EQ(grid().MoveToRow(2), 2);
    EXPECT_EQ(grid().MoveToColumn(2), 2);
    EXPECT_EQ(grid().MoveToCell(2, 2), 2);
    EXPECT_EQ(grid().GetCurrentRow(), 0);
    EXPECT_EQ(grid().GetCurrentColumn(), 0);
    EXPECT_EQ(grid().Take(), Log());

    // Refusing to scroll refuses a move that would have to scroll.
    grid().allowMoves = true;
    grid().allowScroll = false;
    // The view ends are set by hand. Row 3 lies before bottomRow and needs no scrolling; row 4 is
    // bottomRow itself, so reaching it would scroll and is refused.
    gi().bottomRow = 4;
    gi().rightColumn = 3;
    EXPECT_EQ(grid().MoveToRow(3), 0);
    EXPECT_EQ(grid().MoveToRow(4), 2);
    EXPECT_EQ(grid().SetTopRow(1), 2);
    EXPECT_EQ(grid().GetCurrentRow(), 3);
}

TEST_F(UGCtrlNotifyTest, MovesPastTheEndsAreClamped) {
    Fill(3, 5);
    EXPECT_EQ(grid().MoveToRow(10), 0);
    // Row 10 is 6 rows past the last row, 4, of a grid with 5 rows. This notice comes first, then
    // the ordinary entries for the clamped move.
    EXPECT_EQ(grid().Take(), Log({"past 5,6,0", "row 0>4", "cell 0,0>0,4"}));
    // The clamped target is now the current row, so the answer is 1 and no row entry follows, yet
    // the attempt to pass the end is still reported.
    EXPECT_EQ(grid().MoveToRow(10), 1);
    EXPECT_EQ(grid().Take(), Log({"past 5,6,0"}));
    EXPECT_EQ(grid().MoveToRow(-3), 0);
    EXPECT_EQ(grid().GetCurrentRow(), 0);
    EXPECT_EQ(grid().MoveToColumn(7), 0);
    EXPECT_EQ(grid().GetCurrentColumn(), 2);
    EXPECT_EQ(grid().MoveToColumn(7), 1);
    EXPECT_EQ(grid().MoveToColumn(-1), 0);
    EXPECT_EQ(grid().GetCurrentColumn(), 0);
}

TEST_F(UGCtrlNotifyTest, MovingBelowTheViewScrollsJustEnough) {
    Fill(3, 30);
    // 180 pixels of cell area hold 9 rows of 20.
    EXPECT_EQ(grid().MoveToRow(12), 0);
    // Row 12 becomes the last of 9 full rows: 12 - 9 + 1 = 4. The scroll is reported after the row
    // and cell entries.
    EXPECT_EQ(gi().topRow, 4);
    EXPECT_EQ(grid().Take(), Log({"row 0>12", "cell 0,0>0,12", "top 0>4"}));
    // Row 2 is above the top row 4, so the view goes up just until row 2 is its top row.
    EXPECT_EQ(grid().MoveToRow(2), 0);
    EXPECT_EQ(gi().topRow, 2);
    EXPECT_EQ(grid().MoveToRow(29), 0);
    EXPECT_EQ(gi().topRow, gi().maxTopRow);
    EXPECT_EQ(grid().SetTopRow(100), 0);
    EXPECT_EQ(gi().topRow, gi().maxTopRow);
    EXPECT_EQ(grid().SetTopRow(-5), 0);
    EXPECT_EQ(gi().topRow, 0);
}

TEST_F(UGCtrlNotifyTest, TheViewEndsWithTheLastFullRows) {
    struct Case {
        int areaHeight;
        bool uniform;
        long maxTopRow;
    };
    // A 95 pixel area shows 4 full rows of 20 at the end.
    const Case cases[] = {{95, true, 6}, {95, false, 6}, {100, true, 5}, {10, true, 9}};
    for (const Case& c : cases) {
        // The form is 22 pixels higher than the cell area that the case asks for.
        GridForm form(302, c.areaHeight + 20 + 2);
        CUGCtrl& grid = *form.grid;
        grid.SetColumnCount(2, false);
        grid.SetUniformRowHeight(c.uniform);
        grid.SetRowCount(10, false);
        grid.LayoutComponents();
        // A horizontal scroll bar would take height from the cell area and spoil the expected
        // maxTopRow, so its absence is checked first.
        ASSERT_EQ(form.Info().hScrollRect.Height(), 0);
        // At 95 pixels 4 of the 10 rows fit, giving 10 - 4 = 6; at 100 pixels 5 fit. At 10 pixels
        // not even one row fits, but the last row, 9, can still be the top one.
        EXPECT_EQ(form.Info().maxTopRow, c.maxTopRow) << c.areaHeight;
        grid.MoveToRow(9);
        EXPECT_EQ(form.Info().topRow, c.maxTopRow) << c.areaHeight;
    }
}

TEST_F(UGCtrlNotifyTest, RowCountChangesReportOnlyRealMoves) {
    Fill(3, 30);
    // Scrolls the view to top row 12, since rows 12 to 20 are the 9 that fit.
    grid().MoveToRow(20);
    grid().Take();
    grid().SetRowCount(10, false); // below the current row: no row notification
    EXPECT_EQ(grid().GetCurrentRow(), 9);
    EXPECT_EQ(gi().topRow, 1);
    EXPECT_EQ(grid().Take(), Log({"top 12>1"}));
    // Losing all rows sets the current row to -1 without a row notification; only the scroll back
    // to 0 is reported.
    grid().SetRowCount(0, false);
    EXPECT_EQ(grid().GetCurrentRow(), -1);
    EXPECT_EQ(grid().Take(), Log({"top 1>0"}));
    grid().SetRowCount(3, false);
    EXPECT_EQ(grid().Take(), Log({"row -1>0", "cell 0,-1>0,0"}));
}

TEST_F(UGCtrlNotifyTest, StoringAndFetchingMayChangeTheCell) {
    Fill(2, 2);
    CUGCell cell;
    cell.SetText("x");
    grid().SetCell(1, 0, &cell);
    EXPECT_EQ(grid().Take(), Log({"storing 1,0"}));
    grid().logFetches = true;
    CUGCell read;
    // GetCell reads the stored cell without the fetch hook, hence the empty log; GetEffectiveCell
    // below runs the hook and shows its red text.
    grid().GetCell(1, 0, &read);
    EXPECT_EQ(read.GetParam(), 42);
    EXPECT_EQ(grid().Take(), Log());
    grid().GetEffectiveCell(1, 0, &read);
    EXPECT_EQ(read.GetTextColor(), QColor(255, 0, 0));
    EXPECT_EQ(grid().Take(), Log({"fetched 1,0"}));
    grid().GetEffectiveCell(1, 5, &read); // past the rows: nothing fetched
    EXPECT_EQ(grid().Take(), Log());
}

// A store that vetoes every column move.
class PinnedColumnSource : public CUGMem {
public:
    int OnCanMove(int oldCol, long, int newCol, long) override { return oldCol == newCol ? 1 : 0; }
};

TEST_F(UGCtrlNotifyTest, DataSourceMayRefuseColumnMoves) {
    Fill(3, 3);
    PinnedColumnSource source;
    source.SetControl(&grid());
    gi().dataSource = &source;
    EXPECT_EQ(grid().MoveToColumn(1), 2);
    EXPECT_EQ(grid().MoveToCell(2, 1), 2);
    EXPECT_EQ(grid().MoveToRow(1), 0);
    // The grid outlives the local source, so it must be pointed back at its default store before
    // the source is destroyed.
    gi().dataSource = gi().defaultDataSource.get();
}

TEST(UGCtrlCompare, DefaultComparisonOrdersMissingTextAndTypes) {
    GridForm form;
    CUGCtrl& grid = *form.grid;
    CUGCell noText;
    CUGCell empty;
    empty.SetText("");
    CUGCell nine;
    nine.SetText("9");
    CUGCell ten;
    ten.SetText("10");
    CUGCell nineNumber;
    nineNumber.SetText("9");
    nineNumber.SetDataType(2);
    struct Case {
        CUGCell* a;
        CUGCell* b;
        int flags;
        int result;
    };
    // Flag 1 compares a with b, flag 2 exchanges them first. The type of the first operand then
    // decides how: as text "9" comes after "10", as a number 9 comes before 10. A missing cell or
    // missing text sorts before "9".
    const Case cases[] = {
        {nullptr, nullptr, 1, 0},   {nullptr, &nine, 1, -1},    {&nine, nullptr, 1, 1},
        {&noText, &nine, 1, -1},    {&noText, &noText, 1, 0},   {&empty, &nine, 1, -1},
        {&nine, &ten, 1, 1},        {&nineNumber, &ten, 1, -1}, {&ten, &nineNumber, 2, -1},
        {&nineNumber, &ten, 2, -1}, // after the exchange the text cell decides: "10" < "9"
        {&noText, &nine, 2, 1},     {&ten, &ten, 2, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(grid.CompareCells(cases[i].a, cases[i].b, cases[i].flags), cases[i].result)
            << "case " << i;
    }
}

} // namespace
