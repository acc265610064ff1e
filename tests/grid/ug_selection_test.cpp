/*
 * Tests how a grid keeps track of what is selected and what has to be redrawn. A selection is a
 * list of blocks: StartBlock adds one, ExtendBlock moves the end of the latest, and the mode
 * decides whether a block means cells or whole rows. Changing a block marks cells in the cell
 * area's redraw list, so that only the difference is painted. The last tests add the mouse rules
 * on top, first through flags and then with real clicks. The pointer list is checked separately.
 */
#include "grid/control/ug_cell_selection.h"
#include "grid/control/ug_ptr_list.h"
#include "grid/control/ug_redraw_list.h"
#include "grid/grid_fixture.h"
#include "grid/windows/ug_grid.h"
#include "platform/virtual_keys.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Room is added ten places at a time, when an Add finds none left: 0, 10 with the first and 20
// with the eleventh. Add returns the index of the new entry.
TEST(UGPtrList, GrowsByTenAndKeepsParams) {
    CUGPtrList<int> list;
    // The values live on the stack, so the list can only refer to them; it must not delete what it
    // is given.
    int values[11] = {};
    EXPECT_EQ(list.GetCapacity(), 0);
    EXPECT_EQ(list.Add(&values[0], 5, "a name longer than sixteen bytes"), 0);
    EXPECT_EQ(list.GetCapacity(), 10);
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(list.Add(&values[i]), i);
    }
    EXPECT_EQ(list.GetCapacity(), 10);
    EXPECT_EQ(list.Add(&values[10]), 10);
    EXPECT_EQ(list.GetCapacity(), 20);
    EXPECT_EQ(list.GetCount(), 11);
    EXPECT_EQ(list.GetPointer(10), &values[10]);
    // Eleven entries are in use, so index 11 gives null even though the capacity is 20.
    EXPECT_EQ(list.GetPointer(11), nullptr);
    EXPECT_EQ(list.GetParam(0), 5);
    EXPECT_EQ(list.SetParam(0, 6), 0);
    EXPECT_EQ(list.GetParam(0), 6);
    // SetParam tells two bad indexes apart: 2 for a place within the capacity that has no entry, 1
    // for one beyond the capacity. GetParam answers 0 for a bad index, which looks like a stored
    // 0.
    EXPECT_EQ(list.SetParam(15, 1), 2); // allocated but free
    EXPECT_EQ(list.SetParam(20, 1), 1);
    EXPECT_EQ(list.GetParam(-1), 0);
}

TEST(UGRedrawList, MarksRangesAndDrawnCells) {
    CUGRedrawList list;
    EXPECT_FALSE(list.IsMarked(0, 0));
    // The arguments are start column, start row, end column, end row, with both ends included.
    // Together with cell (5,7) the marks span columns 1 to 5 and rows 1 to 7.
    list.AddRange(1, 1, 2, 2);
    list.AddCell(5, 7);
    EXPECT_TRUE(list.IsMarked(2, 2));
    EXPECT_TRUE(list.IsMarked(5, 7));
    EXPECT_FALSE(list.IsMarked(3, 3)); // inside the bounding box but in no range
    EXPECT_FALSE(list.IsMarked(6, 7));
    // Drawn cells are recorded apart from marked ones, and Clear has to empty both, or cells of
    // the next round would pass for drawn.
    list.MarkDrawn(1, 1);
    EXPECT_TRUE(list.IsDrawn(1, 1));
    EXPECT_FALSE(list.IsDrawn(1, 2));
    list.Clear();
    EXPECT_FALSE(list.IsMarked(2, 2));
    EXPECT_FALSE(list.IsDrawn(1, 1));

    // AddRange keeps ranges separate, whereas MergeRange widens the last one to cover both: rows 3
    // and 8 of column 0 also mark row 5, which was in neither call.
    list.MergeRange(0, 3, 0, 3);
    list.MergeRange(0, 8, 0, 8);
    EXPECT_TRUE(list.IsMarked(0, 5)); // one range (0,3)-(0,8)
    EXPECT_FALSE(list.IsMarked(1, 5));
}

class UGSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(6, false);
        grid().SetRowCount(10, false);
    }
    CUGCtrl& grid() { return *form.grid; }
    CUGCellSelection& selection() { return *grid().GetSelection(); }
    // GetFirstSelected starts the walk and GetNextSelected goes on from where the selection
    // stands, until a result other than 0 ends it. One string then shows cells, order and
    // duplicates.
    std::string Enumerate() {
        std::string out;
        int col = 0;
        long row = 0;
        for (int result = selection().GetFirstSelected(&col, &row); result == 0;
             result = selection().GetNextSelected(&col, &row)) {
            out += "(" + std::to_string(col) + "," + std::to_string(row) + ")";
        }
        return out;
    }
    GridForm form;
};

// Without a block the walk still gives the current cell once, so callers need no special case.
// Calls that need a real block refuse: GetSelectedRange with 2, ExtendBlock and GetBlockStart with
// 1.
TEST_F(UGSelectionTest, WithoutBlocksTheCurrentCellIsTheSelection) {
    grid().MoveToCell(2, 3);
    int col = 0;
    long row = 0;
    EXPECT_EQ(selection().GetFirstSelected(&col, &row), 0);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(selection().GetNextSelected(&col, &row), 1);
    int endCol = 0;
    long endRow = 0;
    EXPECT_EQ(selection().GetSelectedRange(&col, &row, &endCol, &endRow), 2);
    EXPECT_EQ(selection().ExtendBlock(1, 1), 1);
    EXPECT_EQ(selection().GetBlockStart(&col, &row), 1);
}

TEST_F(UGSelectionTest, EnumerationScansRowByRow) {
    grid().MoveToCell(1, 1);
    selection().SetMode(UGSelectionMode::Cells);
    selection().StartBlock(1, 1);
    selection().ExtendBlock(2, 2);
    selection().StartBlock(4, 1);
    // The order follows the sheet and not the blocks: (4,1) from the second block comes before row
    // 2 of the first.
    EXPECT_EQ(Enumerate(), "(1,1)(2,1)(4,1)(1,2)(2,2)");
    int col = 0;
    long row = 0;
    // The start given is that of the latest block, hence column 4.
    EXPECT_EQ(selection().GetBlockStart(&col, &row), 0);
    EXPECT_EQ(col, 4);
}

TEST_F(UGSelectionTest, WholeRowBlocksSpanEveryColumn) {
    grid().SetColumnCount(3, false);
    selection().SetMode(UGSelectionMode::Rows);
    // The column passed does not limit the block in row mode: a start at column 1 still selects
    // columns 0 to 2.
    selection().StartBlock(1, 5);
    selection().StartBlock(2, 7);
    grid().MoveToCell(0, 5);
    EXPECT_EQ(Enumerate(), "(0,5)(1,5)(2,5)(0,7)(1,7)(2,7)");
    int startCol = 0;
    int endCol = 0;
    long startRow = 0;
    long endRow = 0;
    // The range is the box around all blocks. It runs from row 5 to row 7, although row 6 is not
    // selected, so it cannot replace the enumeration.
    EXPECT_EQ(selection().GetSelectedRange(&startCol, &startRow, &endCol, &endRow), 0);
    EXPECT_EQ(startCol, 0);
    EXPECT_EQ(endCol, 2);
    EXPECT_EQ(startRow, 5);
    EXPECT_EQ(endRow, 7);
}

TEST_F(UGSelectionTest, OverlappingBlocksReportTheLaterOneUnlessAskedForTheFirst) {
    for (int mode :
         {UGSelectionMode::Cells, UGSelectionMode::Cells | UGSelectionMode::FirstMatch}) {
        selection().SetMode(mode);
        // Block 0 covers (0,0) to (2,2) and block 1 covers (1,1) to (3,3), so cell (2,2) lies in
        // both and the mode has to choose.
        selection().StartBlock(0, 0);
        selection().ExtendBlock(2, 2);
        selection().StartBlock(1, 1);
        selection().ExtendBlock(3, 3);
        int block = -1;
        EXPECT_EQ(selection().IsSelected(2, 2, &block), 1);
        EXPECT_EQ(block, (mode & UGSelectionMode::FirstMatch) ? 0 : 1);
        block = -1;
        EXPECT_EQ(selection().IsSelected(5, 5, &block), 0);
        // A miss writes 0, which is also the number of the first block, so only the return value
        // tells whether the cell is selected.
        EXPECT_EQ(block, 0);
    }
}

TEST_F(UGSelectionTest, ExtendingMarksOnlyTheRowsBetweenOldAndNewEnd) {
    selection().SetMode(UGSelectionMode::Cells);
    selection().StartBlock(1, 1);
    selection().ExtendBlock(2, 3);
    CUGRedrawList& list = grid().GetCellArea()->RedrawList();
    // Starting and extending the block above left marks of their own, which would hide what the
    // next call adds.
    list.Clear();
    // The end moves from row 3 to row 6, so rows 3 to 6 of columns 1 and 2 are marked. Row 2 was
    // selected before and after and needs no painting.
    selection().ExtendBlock(2, 6);
    EXPECT_TRUE(list.IsMarked(1, 3));
    EXPECT_TRUE(list.IsMarked(2, 6));
    EXPECT_FALSE(list.IsMarked(1, 2));
    EXPECT_FALSE(list.IsMarked(3, 4));
    EXPECT_FALSE(list.IsMarked(1, 7));
}

// No flag replaces the selection, Shift moves the end of the block and Control adds a block. Shift
// to (3,3) after (1,1) therefore takes in (2,2), which was not clicked.
TEST_F(UGSelectionTest, MouseFlagsAddExtendOrReplace) {
    selection().SetMode(UGSelectionMode::Cells);
    selection().SelectWithFlags(1, 1, 0);
    selection().SelectWithFlags(3, 3, static_cast<int>(MK::Shift));
    EXPECT_EQ(selection().IsSelected(2, 2), 1);
    selection().SelectWithFlags(5, 5, static_cast<int>(MK::Control));
    EXPECT_EQ(selection().IsSelected(2, 2), 1);
    EXPECT_EQ(selection().IsSelected(5, 5), 1);
    selection().SelectIfNotSelected(5, 5); // a right press on a selected cell keeps it all
    EXPECT_EQ(selection().IsSelected(2, 2), 1);
    // The cell is outside the selection, so this acts as a plain click and drops both earlier
    // blocks.
    selection().SelectIfNotSelected(0, 9);
    EXPECT_EQ(selection().IsSelected(2, 2), 0);
    EXPECT_EQ(selection().IsSelected(0, 9), 1);
}

TEST_F(UGSelectionTest, APlainClickLeavesTheClickedRowAloneSelected) {
    grid().SetWholeRowSelection(true);
    grid().EnableMultipleSelection(true);
    // Sends a real click into the cell area, three pixels inside the cell so as to miss its
    // borders. The cell must be in view for its rectangle to be a usable target.
    const auto click = [this](long row, Qt::KeyboardModifiers modifiers) {
        CRect rect;
        grid().GetCellRect(1, row, &rect);
        QTest::mouseClick(grid().GetCellArea(), Qt::LeftButton, modifiers,
                          QPoint(rect.left + 3, rect.top + 3));
    };
    // Appends the row numbers without a separator, which is readable because the ten rows have one
    // digit each.
    const auto selectedRows = [this] {
        std::string rows;
        for (long row = 0; row < grid().GetRowCount(); ++row)
            if (selection().IsSelected(0, row))
                rows += std::to_string(row);
        return rows;
    };
    click(2, Qt::NoModifier);
    click(5, Qt::ControlModifier);
    // Two rows have to be selected, with row 5 current, before the plain click; otherwise the
    // click on the current row would have nothing to clear.
    ASSERT_EQ(selectedRows(), "25");
    ASSERT_EQ(grid().GetCurrentRow(), 5);
    // On the current row, and on another one.
    click(5, Qt::NoModifier);
    EXPECT_EQ(selectedRows(), "5");
    click(7, Qt::ControlModifier);
    click(2, Qt::NoModifier);
    EXPECT_EQ(selectedRows(), "2");
}

} // namespace
