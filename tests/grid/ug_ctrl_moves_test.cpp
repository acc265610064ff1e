/*
 * Moving, selecting and editing are exercised here through calls on the grid and clicks on the
 * cell area, whose coordinates start at the first cell and not at the headings. The first fixture
 * has more rows than its window can show, so that paging and scrolling have an effect; the second
 * uses a small sheet and a grid that records edit and menu notifications. Steps within a test
 * build on the state the earlier ones left, so their order matters.
 */
#include "grid/control/ug_cell_selection.h"
#include "grid/grid_fixture.h"
#include "grid/windows/ug_edit.h"
#include "grid/windows/ug_grid.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Placeholder 302 x 202: 4 columns of 60 and 30 rows of 20 leave a cell area of
// (260 - scroll bar) x 180 pixels.
class UGMovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(4, false);
        for (int col = 0; col < 4; ++col) {
            grid().SetColumnWidth(col, 60);
        }
        grid().SetRowCount(30, false);
        grid().LayoutComponents();
    }
    CUGCtrl& grid() { return *form.grid; }
    CUGGridInfo& gi() { return form.Info(); }
    GridForm form;
};

TEST_F(UGMovesTest, HitTestsAndRectanglesFollowFrozenAndScrolledCells) {
    grid().SetColumnCount(8, false);
    for (int col = 4; col < 8; ++col) {
        grid().SetColumnWidth(col, 60);
    }
    grid().LayoutComponents();
    grid().SetFrozenColumnCount(1);
    grid().SetFrozenRowCount(1);
    // Freezing moves the first scrolled column and row, so it has to come before these two calls.
    grid().SetLeftColumn(2);
    grid().SetTopRow(5);
    EXPECT_EQ(gi().leftColumn, 2);
    EXPECT_EQ(gi().topRow, 5);
    CRect rect;
    grid().GetCellRect(0, 0, &rect);
    EXPECT_EQ(rect, CRect(0, 0, 60, 20));
    // Column 1 and rows 1 to 4 are scrolled away, so column 2 follows column 0 at x 60 and row 5
    // follows row 0 at y 20.
    grid().GetCellRect(2, 5, &rect);
    EXPECT_EQ(rect, CRect(60, 20, 120, 40));
    grid().GetCellRect(3, 7, &rect);
    EXPECT_EQ(rect, CRect(120, 60, 180, 80));

    struct Case {
        int x;
        int y;
        int result;
        int col;
        long row;
    };
    const Case cases[] = {
        {10, 10, 0, 0, 0},   {70, 25, 0, 2, 5},    {130, 65, 0, 3, 7},
        {-1, 10, 1, -9, -9}, {10, 170, 1, -9, -9}, {250, 10, 1, -9, -9},
    };
    for (const Case& c : cases) {
        // -9 is a marker: a miss has to leave both outputs untouched. The points at y 170 and x
        // 250 miss because the scroll bars take that space.
        int col = -9;
        long row = -9;
        EXPECT_EQ(grid().GetCellFromPoint(c.x, c.y, &col, &row), c.result) << c.x << "," << c.y;
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
}

TEST_F(UGMovesTest, StepsAndPages) {
    struct Case {
        int kind;
        long row;
    };
    // A page of 180 pixels holds 9 rows: a page down goes to the last full row of it.
    const Case moves[] = {{3, 8},  {3, 16}, {2, 8}, {1, 9}, {0, 8},
                          {5, 29}, {3, 29}, {4, 0}, {9, 0}, {2, 0}};
    // Each case starts from the row the last one left. Kinds 0 and 1 step up and down, 2 and 3
    // page, 4 and 5 go to the ends, and 9 moves nothing. The second page down reaches 16 because
    // row 8 becomes the top row and 8 + 8 is the last full one.
    for (const Case& c : moves) {
        grid().MoveRowBy(c.kind);
        EXPECT_EQ(grid().GetCurrentRow(), c.row) << "kind " << c.kind;
    }
    grid().ScrollRowsBy(3);
    EXPECT_EQ(gi().topRow, 8);
    EXPECT_EQ(grid().GetCurrentRow(), 0); // scrolling leaves the current cell
    grid().ScrollRowsBy(5);
    EXPECT_EQ(gi().topRow, gi().maxTopRow);
    grid().MoveColumnBy(5);
    EXPECT_EQ(grid().GetCurrentColumn(), 3);
    grid().MoveColumnBy(2); // all columns fit in a page
    EXPECT_EQ(grid().GetCurrentColumn(), 0);
}

TEST_F(UGMovesTest, JoinedCellsMoveAsOneBlock) {
    CUGCell origin;
    origin.SetJoinInfo(1, 1, 2); // columns 0..1, rows 2..4
    grid().SetCell(0, 2, &origin);
    for (long row = 2; row <= 4; ++row) {
        for (int col = 0; col <= 1; ++col) {
            if (row == 2 && col == 0) {
                continue;
            }
            CUGCell part;
            // A part stores flag 0 and the way back to the origin: (1, 4) gets -1 and -2, which
            // leads to (0, 2).
            part.SetJoinInfo(0, -col, 2 - row);
            grid().SetCell(col, row, &part);
        }
    }
    int col = 1;
    long row = 4;
    int endCol = 0;
    long endRow = 0;
    EXPECT_EQ(grid().GetJoinRange(&col, &row, &endCol, &endRow), 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(endCol, 1);
    EXPECT_EQ(endRow, 4);
    col = 2;
    // (2, 2) lies beside the block: 2 means not joined, while the 1 at the end of this test means
    // joins are switched off.
    EXPECT_EQ(grid().GetJoinStartCell(&col, &row), 2);

    CRect rect;
    // Asking for a part yields the whole block: 2 x 60 wide, with rows 2 to 4 from y 40 to 100.
    grid().GetCellRect(1, 3, &rect);
    EXPECT_EQ(rect, CRect(0, 40, 120, 100));

    grid().MoveToRow(1);
    grid().MoveToRow(3); // entering the block lands on its start
    EXPECT_EQ(grid().GetCurrentRow(), 2);
    grid().MoveToRow(3); // going on down leaves it
    EXPECT_EQ(grid().GetCurrentRow(), 5);

    gi().joinsEnabled = false;
    col = 1;
    row = 4;
    EXPECT_EQ(grid().GetJoinStartCell(&col, &row), 1);
}

TEST_F(UGMovesTest, ClicksBuildAMultipleRowSelection) {
    grid().SetWholeRowSelection(true);
    grid().EnableMultipleSelection(true);
    QWidget* area = grid().GetCellArea();
    // Rows are 20 high, so y 30, 70 and 110 hit rows 1, 3 and 5. Control adds a block, and Shift
    // stretches the newest one from 3 to 5.
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 70));
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 110));
    CUGCellSelection& selection = *grid().GetSelection();
    std::string rows;
    int col = 0;
    long row = 0;
    for (int result = selection.GetFirstSelected(&col, &row); result == 0;
         result = selection.GetNextSelected(&col, &row)) {
        // Whole rows are selected, so a row turns up once per column; taking column 0 alone lists
        // it once.
        if (col == 0) {
            rows += std::to_string(row) + " ";
        }
    }
    EXPECT_EQ(rows, "1 3 4 5 ");
    EXPECT_EQ(grid().GetCurrentRow(), 3); // the start of the newest block

    // A plain click drops the older blocks and selects row 7, column 2 included.
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 150));
    EXPECT_EQ(grid().IsCellSelected(0, 3), 0);
    EXPECT_EQ(grid().IsCellSelected(2, 7), 1);
    EXPECT_EQ(grid().GetCurrentRow(), 7);
    grid().ClearSelection();
    EXPECT_EQ(grid().IsCellSelected(0, 7), 0);
    EXPECT_EQ(grid().SetCurrentCellDrawMode(4), 1);
    EXPECT_EQ(grid().SetCurrentCellDrawMode(2), 0);
}

class EditingGrid : public CUGCtrl {
public:
    int QueryAcceptEdit(int, long, QWidget*, const char* text, bool) override {
        return std::string(text != nullptr ? text : "") != "refused";
    }
    int QueryShowMenu(int, long, int) override { return showMenu; }
    void NotifyMenuCommand(int col, long row, int section, int itemId) override {
        commands.push_back({col, static_cast<int>(row), section, itemId});
    }
    void NotifyEditEnded(int col, long row) override {
        ended.push_back({col, static_cast<int>(row)});
    }
    int showMenu = 1;
    std::vector<std::vector<int>> commands;
    std::vector<std::vector<int>> ended;
};

class UGEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(3, false);
        grid().SetRowCount(4, false);
        grid().SetCellText(1, 1, "old");
    }
    EditingGrid& grid() { return *form.grid; }
    QString EditorText() { return grid().GetEditor()->toPlainText(); }
    GridFormT<EditingGrid> form;
};

TEST_F(UGEditTest, TypingStartsTheEditWithThatCharacter) {
    // The typed character replaces the old text in the editor, but the cell keeps "old" until the
    // edit is stored.
    EXPECT_EQ(grid().StartEdit(1, 1, 'x'), 0);
    EXPECT_TRUE(grid().IsEditing());
    EXPECT_EQ(grid().GetCurrentColumn(), 1);
    EXPECT_EQ(grid().GetCurrentRow(), 1);
    EXPECT_EQ(EditorText(), "x");
    EXPECT_TRUE(grid().GetEditor()->isVisible());
    EXPECT_EQ(grid().GetEditor()->parentWidget(), grid().GetCellArea());
    // The cell starts at (75, 20), and the editor is one pixel smaller each way than its 75 x 20.
    EXPECT_EQ(grid().GetEditor()->geometry(), QRect(75, 20, 74, 19));

    // With the second argument true the edit is dropped: it closes without storing "x", and its
    // end is still notified.
    EXPECT_EQ(grid().FinishEdit("x", true, false, 0, 0), 1);
    EXPECT_FALSE(grid().IsEditing());
    EXPECT_FALSE(grid().GetEditor()->isVisible());
    EXPECT_STREQ(grid().GetCellText(1, 1), "old");
    EXPECT_EQ(grid().ended, std::vector<std::vector<int>>({{1, 1}}));
}

TEST_F(UGEditTest, FinishingStoresMovesOnOrKeepsTheEditOpen) {
    ASSERT_EQ(grid().StartEdit(1, 3, 0), 0);
    EXPECT_EQ(EditorText(), "");
    // A refused text answers 0 and keeps the edit open on (1, 3), so the move to row 4 does not
    // happen.
    EXPECT_EQ(grid().FinishEdit("refused", false, true, 1, 4), 0);
    EXPECT_TRUE(grid().IsEditing());
    EXPECT_EQ(grid().GetCellText(1, 3), nullptr);

    // Past the last row the edit goes on in row 0.
    EXPECT_EQ(grid().FinishEdit("new", false, true, 1, 4), 1);
    EXPECT_STREQ(grid().GetCellText(1, 3), "new");
    EXPECT_TRUE(grid().IsEditing());
    EXPECT_EQ(grid().GetEditRow(), 0);
    EXPECT_EQ(grid().GetCurrentRow(), 0);
    EXPECT_EQ(grid().FinishEdit("", false, false, 0, 0), 1);
    EXPECT_STREQ(grid().GetCellText(1, 0), "");
    EXPECT_FALSE(grid().IsEditing());
}

TEST_F(UGEditTest, ReadOnlyCellsAndTheCornerAreNotEdited) {
    CUGCell cell;
    cell.SetReadOnly(1);
    grid().SetCell(2, 2, &cell);
    // A refusal must not leave a half-open edit, neither in the state nor as a visible editor.
    EXPECT_EQ(grid().StartEdit(2, 2, 0), 1);
    EXPECT_FALSE(grid().IsEditing());
    EXPECT_FALSE(grid().GetEditor()->isVisible());
    EXPECT_EQ(grid().StartEdit(-1, -1, 0), 1);
}

TEST_F(UGEditTest, PopupMenuReportsItsCommands) {
    QPoint point(20, 20);
    // The menu is empty in the first three calls, so their answers show the order of the checks:
    // menu disabled 1, refused by QueryShowMenu 2, empty 3.
    EXPECT_EQ(grid().ShowPopupMenu(1, 1, &point, 1), 1);
    form.Info().popupMenuEnabled = true;
    grid().showMenu = 0;
    EXPECT_EQ(grid().ShowPopupMenu(1, 1, &point, 1), 2);
    grid().showMenu = 1;
    EXPECT_EQ(grid().ShowPopupMenu(1, 1, &point, 1), 3); // nothing in it
    QAction* command = grid().GetPopupMenu()->addAction("Copy");
    command->setData(1001);
    QAction* plain = grid().GetPopupMenu()->addAction("Other");
    plain->setData(5);
    EXPECT_EQ(grid().ShowPopupMenu(2, 3, &point, 1), 0);
    // ShowPopupMenu has already returned, so a command arrives later and has to carry the cell and
    // section of that call. The item with data 5 is not reported.
    command->trigger();
    plain->trigger();
    grid().GetPopupMenu()->close();
    EXPECT_EQ(grid().commands, std::vector<std::vector<int>>({{2, 3, 1, 1001}}));
}

} // namespace
