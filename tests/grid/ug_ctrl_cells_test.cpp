/*
 * The grid's setters are called here without mouse or keyboard, and results are read back through
 * the getters and straight from the sheet info, so a wrong derived value such as a frozen width
 * shows up too. Tests start from three columns of 75 pixels and four rows of 20, with headings 40
 * wide and 20 high. Cells are read in two ways: GetCell gives what is stored, while
 * GetEffectiveCell starts from the defaults, lays the stored cell over them and then runs its
 * hooks.
 */
#include "grid/data/ug_mem.h"
#include "grid/grid_fixture.h"

#include <gtest/gtest.h>

namespace {

class UGCtrlCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes the framework skip the test body, which would mean
        // nothing on an unattached grid.
        ASSERT_EQ(form.attached, 1);
        grid().SetColumnCount(3, false);
        grid().SetRowCount(4, false);
    }
    CUGCtrl& grid() { return *form.grid; }
    CUGGridInfo& gi() { return form.Info(); }
    // Joins the source column numbers in display order, one digit each: "012" is the untouched
    // order of three columns.
    std::string Order() {
        std::string out;
        for (const CUGColumnInfo& column : gi().columns) {
            out += std::to_string(column.sourceColumn);
        }
        return out;
    }
    GridForm form;
};

TEST_F(UGCtrlCellsTest, CountsRefuseBadValues) {
    EXPECT_EQ(grid().SetRowCount(-1, false), 1);
    EXPECT_EQ(grid().GetRowCount(), 4);
    EXPECT_EQ(grid().SetColumnCount(32001, false), 1);
    EXPECT_EQ(grid().SetColumnCount(-1, false), 1);
    EXPECT_EQ(grid().GetColumnCount(), 3);
    EXPECT_EQ(grid().SetDefaultRowHeight(0), 1);
    EXPECT_EQ(grid().SetDefaultRowHeight(1025), 1);
    EXPECT_EQ(grid().SetDefaultColumnWidth(-1), 1);
    EXPECT_EQ(grid().SetTopHeadingHeight(1025), 1);
    EXPECT_EQ(grid().SetTopHeadingRowCount(65), 1);
    // Heading rows and columns are numbered from -1 downwards, so with one heading row -2 does not
    // exist, and 0 is no heading. Result 1 means a bad index, 2 a good index with a bad size.
    EXPECT_EQ(grid().SetTopHeadingRowHeight(-2, 10), 1);
    EXPECT_EQ(grid().SetTopHeadingRowHeight(-1, 1025), 2);
    EXPECT_EQ(grid().SetSideHeadingColumnWidth(0, 10), 1);
    EXPECT_EQ(grid().SetSideHeadingColumnWidth(-1, -1), 2);
    EXPECT_EQ(grid().SetFrozenColumnCount(4), 1);
    EXPECT_EQ(grid().SetFrozenRowCount(5), 1);
    EXPECT_EQ(grid().SetColumnDefaultCell(3, gi().gridDefaultCell.get()), 1);
}

TEST_F(UGCtrlCellsTest, NewColumnsTakeTheSheetDefaults) {
    gi().gridDefaultCell->SetAlignment(UGAlign::Right);
    grid().SetDefaultColumnWidth(50);
    // Growing from 3 to 5 creates columns 3 and 4, which take the new width and alignment, while
    // column 2 keeps 75 and alignment 0.
    grid().SetColumnCount(5, false);
    EXPECT_EQ(grid().GetColumnWidth(2), 75);
    EXPECT_EQ(grid().GetColumnWidth(4), 50);
    EXPECT_EQ(gi().columns[4].sourceColumn, 4);
    CUGCell cell;
    EXPECT_EQ(grid().GetColumnDefaultCell(4, &cell), 0);
    EXPECT_EQ(cell.GetAlignment(), UGAlign::Right);
    EXPECT_EQ(grid().GetColumnDefaultCell(2, &cell), 0);
    EXPECT_EQ(cell.GetAlignment(), 0);
}

TEST_F(UGCtrlCellsTest, ColumnWidthsOutsideTheColumns) {
    EXPECT_EQ(grid().GetColumnWidth(3), 1); // not a width
    EXPECT_EQ(grid().SetColumnWidth(3, 20), 1);
    EXPECT_EQ(grid().SetColumnWidth(-1, 60), 1); // still changes the side heading
    EXPECT_EQ(grid().GetSideHeadingWidth(), 60);
    EXPECT_EQ(gi().sideHeadingColumnWidths[0], 60);
    EXPECT_EQ(gi().cellAreaRect.left, 60);
    // A 75-pixel column counts as 76 in this total, 60 + 228 = 288, unlike in the frozen width,
    // where two columns make 150.
    EXPECT_EQ(grid().ComputeFullWidth(false), 60 + 3 * 76);
    EXPECT_EQ(grid().ComputeFullWidth(true), 60 + 3 * 76 + gi().vScrollWidth);
}

TEST_F(UGCtrlCellsTest, RowHeightsPerRowOrUniform) {
    grid().SetRowHeight(1, 30);
    EXPECT_EQ(grid().GetRowHeight(1), 30);
    EXPECT_EQ(grid().GetRowHeight(4), 0);
    // A missing row is ignored with result 0, where SetColumnWidth answers 1 for a missing column.
    EXPECT_EQ(grid().SetRowHeight(9, 30), 0);
    EXPECT_EQ(grid().ComputeFullHeight(false), 20 + 3 * 20 + 30);

    // Uniform mode uses the default height, so row 1 reads 20 instead of its own 30. That 30 does
    // not come back: leaving the mode gives all four rows the height then in force, 25.
    grid().SetUniformRowHeight(true);
    EXPECT_EQ(grid().GetRowHeight(1), 20);
    grid().SetRowHeight(2, 25); // sets every row
    EXPECT_EQ(grid().GetRowHeight(0), 25);
    grid().SetUniformRowHeight(false);
    EXPECT_EQ(gi().rowHeights, std::vector<int>(4, 25));

    grid().SetRowCount(64001, false);
    EXPECT_TRUE(gi().uniformRowHeight);
    grid().SetRowCount(10, false);
    EXPECT_TRUE(gi().uniformRowHeight); // stays until asked otherwise
    EXPECT_EQ(grid().ComputeFullHeight(true), 20 + 10 * 25 + gi().hScrollHeight);
}

TEST_F(UGCtrlCellsTest, HeadingSizesRescaleTheirRowsAndColumns) {
    grid().SetTopHeadingRowCount(2);
    EXPECT_EQ(gi().topHeadingRowHeights, std::vector<int>({20, 20}));
    grid().SetTopHeadingRowHeight(-2, 10);
    EXPECT_EQ(grid().SetTopHeadingHeight(61), 0);
    // Row -1 is entry 0. Heights 20 and 10 scaled from 30 to 61 would be 40.67 and 20.33; the
    // whole numbers 41 and 20 keep the sum at exactly 61.
    EXPECT_EQ(gi().topHeadingRowHeights, std::vector<int>({41, 20}));
    EXPECT_EQ(gi().cellAreaRect.top, 61);
    grid().SetTopHeadingRowHeight(-1, 0);
    grid().SetTopHeadingRowHeight(-2, 0);
    EXPECT_EQ(grid().SetTopHeadingHeight(31), 0); // nothing to scale: shared evenly
    EXPECT_EQ(gi().topHeadingRowHeights, std::vector<int>({16, 15}));
}

TEST_F(UGCtrlCellsTest, FrozenRowsAndColumnsFollowTheirSizes) {
    EXPECT_EQ(grid().SetFrozenColumnCount(2), 0);
    EXPECT_EQ(gi().frozenWidth, 150);
    EXPECT_EQ(gi().leftColumn, 2);
    grid().SetColumnWidth(0, 10);
    EXPECT_EQ(gi().frozenWidth, 85);
    EXPECT_EQ(grid().SetFrozenRowCount(2), 0);
    EXPECT_EQ(gi().frozenHeight, 40);
    EXPECT_EQ(gi().topRow, 2);
    // One row has to stay unfrozen: 2 rows leave 1 frozen row, and 1 column further down leaves
    // none.
    grid().SetRowCount(2, false); // frozen rows shrink with the rows
    EXPECT_EQ(gi().frozenRowCount, 1);
    EXPECT_EQ(gi().frozenHeight, 20);
    grid().SetColumnCount(1, false);
    EXPECT_EQ(gi().frozenColumnCount, 0);
}

TEST_F(UGCtrlCellsTest, CellTextShortcuts) {
    grid().SetCellText(1, 2, "text");
    EXPECT_STREQ(grid().GetCellText(1, 2), "text");
    EXPECT_EQ(grid().GetCellText(3, 2), nullptr); // past the columns, whatever was read before
    EXPECT_EQ(grid().GetCellText(0, 0), nullptr);
    EXPECT_EQ(grid().SetCellText(3, 0, "lost"), 1);

    CUGCell styled;
    styled.SetAlignment(UGAlign::Right);
    grid().SetCell(0, 0, &styled);
    // Writing text into a styled cell replaces the text and leaves the alignment set before.
    grid().SetCellText(0, 0, "kept style");
    CUGCell read;
    EXPECT_EQ(grid().GetCell(0, 0, &read), 0);
    EXPECT_EQ(read.GetAlignment(), UGAlign::Right);

    struct Case {
        const char* text;
        const char* shown;
        short decimals;
    };
    const Case cases[] = {
        {"12", "12", 0}, {"3.50", "3.50", 2}, {"", "0", 0}, {"-0.125", "-0.125", 3}};
    // The digits after the point in the text set the decimal places, trailing zero included:
    // "3.50" gives 2.
    for (const Case& c : cases) {
        grid().SetCellNumberFromText(2, 1, c.text);
        CUGCell cell;
        grid().GetCell(2, 1, &cell);
        EXPECT_STREQ(cell.GetText(), c.shown) << c.text;
        EXPECT_EQ(cell.GetDataType(), 2);
        EXPECT_EQ(cell.GetDecimalPlaces(), c.decimals);
    }
}

TEST_F(UGCtrlCellsTest, EffectiveCellLaysStoredPropertiesOverDefaults) {
    CUGCell columnDefault;
    columnDefault.SetAlignment(UGAlign::Right);
    columnDefault.SetBackColor(QColor(1, 2, 3));
    grid().SetColumnDefaultCell(1, &columnDefault);
    CUGCell stored;
    stored.SetBackColor(QColor(9, 9, 9));
    stored.SetText("value");
    grid().SetCell(1, 0, &stored);

    CUGCell cell;
    cell.SetParam(4); // whatever the caller's cell held is cleared
    // The stored cell sets no alignment, so the column default's Right shows through. Both set a
    // background, and the stored one wins. The caller's param 4 gives way to -1, the reading of a
    // param that nothing set.
    grid().GetEffectiveCell(1, 0, &cell);
    EXPECT_EQ(cell.GetAlignment(), UGAlign::Right);
    EXPECT_EQ(cell.GetBackColor(), QColor(9, 9, 9));
    EXPECT_STREQ(cell.GetText(), "value");
    EXPECT_EQ(cell.GetParam(), -1);

    // The plain read sees only what is stored.
    grid().GetCell(1, 0, &cell);
    EXPECT_EQ(cell.GetAlignment(), 0);

    // Heading positions start from the heading default cell.
    grid().SetCellText(1, -1, "Heading");
    EXPECT_STREQ(grid().GetCellText(1, -1), "Heading");
    grid().GetEffectiveCell(1, -1, &cell);
    EXPECT_STREQ(cell.GetText(), "Heading");
    EXPECT_EQ(cell.GetBorderStyle(), UGBorder::Raised);
    EXPECT_EQ(cell.GetAlignment(), UGAlign::Center | UGAlign::VCenter);

    // Rows past the row count are not read from the store.
    grid().SetCellText(0, 7, "stale");
    grid().GetEffectiveCell(0, 7, &cell);
    EXPECT_EQ(cell.GetText(), nullptr);
}

class TagObject : public CUGCellObject {
public:
    // Adding to the param exposes the order: run after the stored 1 is laid in, this gives 101;
    // run before, the stored 1 would replace the sum.
    void AdjustCell(CUGCell* cell) override { cell->SetParam(cell->GetParam() + 100); }
};

TEST_F(UGCtrlCellsTest, EffectiveCellRunsTheCellHooksLast) {
    TagObject object;
    CUGCell linked;
    linked.SetText("from link");
    CUGCell stored;
    stored.SetParam(1);
    stored.SetText("own");
    stored.SetCellObject(&object);
    stored.SetLinkedCell(&linked);
    grid().SetCell(0, 0, &stored);
    CUGCell cell;
    grid().GetEffectiveCell(0, 0, &cell);
    EXPECT_EQ(cell.GetParam(), 101);
    // The linked cell is laid over the stored one and replaces its text. It sets no param, so the
    // stored one remains.
    EXPECT_STREQ(cell.GetText(), "from link");
}

TEST_F(UGCtrlCellsTest, RemoveRowDeletesTheStoredRow) {
    for (long row = 0; row < 4; ++row) {
        grid().SetCellText(0, row, std::to_string(row).c_str());
    }
    EXPECT_EQ(grid().RemoveRow(4), 1);
    EXPECT_EQ(grid().RemoveRow(1), 0);
    EXPECT_EQ(grid().GetRowCount(), 3);
    // Rows below the removed one move up, so the old row 2 answers at 1.
    EXPECT_STREQ(grid().GetCellText(0, 1), "2");
}

TEST_F(UGCtrlCellsTest, MoveColumnCarriesTheColumnData) {
    struct Case {
        int from;
        int to;
        bool before;
        int result;
        const char* order;
    };
    const Case cases[] = {
        {2, 3, true, 0, "012"},  {2, 2, false, 0, "012"},  {1, 2, true, 0, "012"},
        {0, 2, false, 0, "120"}, {2, 0, true, 0, "201"},   {0, 1, false, 0, "102"},
        {3, 0, true, 1, "012"},  {0, -1, false, 0, "012"},
    };
    // The flag picks the side of the target: 0 after 2 gives "120", 2 before 0 gives "201". Moves
    // that end where the column already stands answer 0, and "after -1" means the front. A new
    // form per case keeps one move from building on the last.
    for (const Case& c : cases) {
        GridForm fresh;
        fresh.grid->SetColumnCount(3, false);
        EXPECT_EQ(fresh.grid->MoveColumn(c.from, c.to, c.before), c.result)
            << c.from << "->" << c.to;
        std::string order;
        for (const CUGColumnInfo& column : fresh.Info().columns) {
            order += std::to_string(column.sourceColumn);
        }
        EXPECT_EQ(order, c.order) << c.from << "->" << c.to << (c.before ? " before" : " after");
    }

    grid().SetCellText(0, 0, "first");
    grid().SetColumnWidth(0, 33);
    grid().MoveColumn(0, 2, false);
    // Position 2 now shows source column 0, so it has to give that column's text and width.
    EXPECT_STREQ(grid().GetCellText(2, 0), "first");
    EXPECT_EQ(grid().GetColumnWidth(2), 33);
    EXPECT_EQ(Order(), "120");
}

} // namespace
