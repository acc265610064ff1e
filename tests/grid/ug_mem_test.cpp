/*
 * Checks an in-memory store of grid cells, first alone and then behind a live grid. The bare-store
 * tests make a few chosen calls and then thousands of random ones, with a vector model changed in
 * step and compared after each operation. The fixture tests fill two columns, the second holding
 * the original row numbers, so that a sort shows where each row came from. Both parts rest on two
 * rules: a write replaces the whole stored cell, while a read merges what is stored into the
 * caller's cell. Negative rows and columns are headings, with places of their own.
 */
#include "grid/data/ug_mem.h"

#include "grid/grid_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Writes a cell that carries a text and the data type that SetText sets with it. As SetCell
// replaces what was stored, a second Store to the same place also drops properties such as a
// parameter or an alignment.
void Store(CUGMem& mem, int col, long row, const char* text) {
    CUGCell cell;
    cell.SetText(text);
    mem.SetCell(col, row, &cell);
}

// The stored text, "-" for a stored node without a cell or text, "none" when nothing is there.
std::string Read(CUGMem& mem, int col, long row) {
    // A new cell for each read: GetCell leaves alone what the store does not hold, so a reused
    // cell could show the text of an earlier read.
    CUGCell cell;
    if (mem.GetCell(col, row, &cell) != 0) {
        return "none";
    }
    return cell.GetText() != nullptr ? cell.GetText() : "-";
}

// GetCell answers 1 for a place that holds nothing and 0 for a stored cell. One write to column 2
// of row 5 must make that cell readable without making cells appear in the rows above it or in the
// columns to its left.
TEST(UGMem, StoringCreatesTheRowsAndColumnsOnTheWay) {
    CUGMem mem;
    CUGCell cell;
    EXPECT_EQ(mem.GetCell(0, 0, &cell), 1);
    Store(mem, 2, 5, "x");
    EXPECT_EQ(Read(mem, 2, 5), "x");
    EXPECT_EQ(Read(mem, 0, 5), "none"); // the node exists but holds no cell
    for (long row = 0; row < 5; ++row) {
        EXPECT_EQ(Read(mem, 0, row), "none") << row;
    }
    // Reading merges only what is stored into the caller's cell.
    CUGCell target;
    // Alignment is set in the caller's cell and absent from the store, so it has to survive the
    // read, while the text comes from the store.
    target.SetAlignment(UGAlign::Right);
    EXPECT_EQ(mem.GetCell(2, 5, &target), 0);
    EXPECT_EQ(target.GetAlignment(), UGAlign::Right);
    EXPECT_STREQ(target.GetText(), "x");
}

TEST(UGMem, StoringReplacesTheStoredProperties) {
    CUGMem mem;
    CUGCell first;
    first.SetText("a");
    first.SetAlignment(UGAlign::Center);
    mem.SetCell(0, 0, &first);
    // Holds a parameter and nothing else. After it is stored, the earlier text must read as null
    // and the earlier alignment as 0, which shows that SetCell does not merge as GetCell does.
    CUGCell second;
    second.SetParam(9);
    mem.SetCell(0, 0, &second);
    CUGCell read;
    ASSERT_EQ(mem.GetCell(0, 0, &read), 0);
    EXPECT_EQ(read.GetText(), nullptr);
    EXPECT_EQ(read.GetAlignment(), 0);
    EXPECT_EQ(read.GetParam(), 9);
}

// Four writes on both sides of zero, in mixed order, must not land on each other. The last check
// reads column 0 of row 3, where only the side heading at column -1 was written, so a heading must
// not show up as data.
TEST(UGMem, HeadingCellsLiveBeforeRowAndColumnZero) {
    CUGMem mem;
    Store(mem, 0, 0, "data");
    Store(mem, 0, -2, "upper heading");
    Store(mem, -1, 3, "side");
    Store(mem, 1, -1, "heading");
    EXPECT_EQ(Read(mem, 0, 0), "data");
    EXPECT_EQ(Read(mem, 0, -2), "upper heading");
    EXPECT_EQ(Read(mem, 1, -1), "heading");
    EXPECT_EQ(Read(mem, -1, 3), "side");
    EXPECT_EQ(Read(mem, 0, 3), "none");
}

// Rows 0 to 3 hold their own numbers, so a text tells which row moved. Inserting at 1 gives 0,
// blank, 1, 2, 3; deleting row 0 then gives blank, 1, 2, 3. The heading at row -1 has to keep its
// place through both.
TEST(UGMem, InsertAndDeleteRowsShiftTheRowsAfter) {
    CUGMem mem;
    for (long row = 0; row < 4; ++row) {
        Store(mem, 0, row, std::to_string(row).c_str());
    }
    Store(mem, 0, -1, "h");
    EXPECT_EQ(mem.InsertRow(1), 0);
    EXPECT_EQ(Read(mem, 0, 1), "none");
    EXPECT_EQ(Read(mem, 0, 2), "1");
    EXPECT_EQ(Read(mem, 0, 4), "3");
    EXPECT_EQ(mem.InsertRow(40), 0); // no such row: nothing happens
    EXPECT_EQ(Read(mem, 0, 5), "none");

    EXPECT_EQ(mem.DeleteRow(0), 0);
    EXPECT_EQ(Read(mem, 0, 0), "none");
    EXPECT_EQ(Read(mem, 0, 1), "1");
    EXPECT_EQ(Read(mem, 0, -1), "h");
    EXPECT_EQ(mem.DeleteRow(3), 0); // the last row
    EXPECT_EQ(Read(mem, 0, 2), "2");
    EXPECT_EQ(Read(mem, 0, 3), "none");
    // Deleting a row past the end answers 0 like a successful delete, so the result does not tell
    // whether a row was removed.
    EXPECT_EQ(mem.DeleteRow(17), 0);
}

// Row 0 ends at column 2 and row 1 at column 3, so one DeleteColumn(2) meets both cases: the
// deleted column is the last node of one row and lies inside the other.
TEST(UGMem, DeletingAColumnKeepsTheLastNodeOfARow) {
    CUGMem mem;
    for (int col = 0; col < 3; ++col) {
        Store(mem, col, 0, ("a" + std::to_string(col)).c_str());
    }
    for (int col = 0; col < 4; ++col) {
        Store(mem, col, 1, ("b" + std::to_string(col)).c_str());
    }
    EXPECT_EQ(mem.DeleteColumn(2), 0);
    // Row 0's column 2 was its last node: it stays, empty.
    EXPECT_EQ(Read(mem, 1, 0), "a1");
    EXPECT_EQ(Read(mem, 2, 0), "none");
    // Writing past the emptied node must still work: the row grows from the node that stayed.
    Store(mem, 3, 0, "a3");
    EXPECT_EQ(Read(mem, 3, 0), "a3");
    // Row 1's later column moved left.
    EXPECT_EQ(Read(mem, 2, 1), "b3");
    EXPECT_EQ(Read(mem, 3, 1), "none");

    // Row 1 is b0, b1, b3 at this point and becomes b0, blank, b1, b3, so b1 is found at column 2.
    EXPECT_EQ(mem.InsertColumn(1), 0);
    EXPECT_EQ(Read(mem, 1, 1), "none");
    EXPECT_EQ(Read(mem, 2, 1), "b1");
    EXPECT_EQ(mem.DeleteCell(2, 1), 0);
    EXPECT_EQ(Read(mem, 2, 1), "none");
    // Unlike the row calls, DeleteCell reports a place past the end of the row with 1.
    EXPECT_EQ(mem.DeleteCell(9, 1), 1);
    EXPECT_EQ(mem.DeleteAll(), 0);
    EXPECT_EQ(Read(mem, 0, 0), "none");
    // With all rows gone, the column calls have no row to work on and answer 1.
    EXPECT_EQ(mem.DeleteColumn(0), 1);
    EXPECT_EQ(mem.InsertColumn(0), 1);
}

TEST(UGMem, PreviousNonBlankColumnSkipsEmptyCells) {
    CUGMem mem;
    Store(mem, 0, 0, "source");
    // An empty text is stored here, and column 2 has a node without a cell. The search has to pass
    // over both kinds of blank to get from column 3 to column 0.
    Store(mem, 1, 0, "");
    Store(mem, 3, 0, "own");
    int col = 3;
    EXPECT_EQ(mem.GetPrevNonBlankColumn(&col, 0), 0);
    EXPECT_EQ(col, 0);
    col = 7; // past the row's last node: the walk starts from its end
    EXPECT_EQ(mem.GetPrevNonBlankColumn(&col, 0), 0);
    EXPECT_EQ(col, 3);
    // Nothing lies to the left of column 0, so the answer is 1. The starting column itself is not
    // a candidate, although it holds a text.
    col = 0;
    EXPECT_EQ(mem.GetPrevNonBlankColumn(&col, 0), 1);
    // Row 4 was never stored, which gives the same answer as a row without a text to the left.
    col = 2;
    EXPECT_EQ(mem.GetPrevNonBlankColumn(&col, 4), 1);
}

// What a read shows of a cell: its text ("-" without one) and the other properties it has set.
std::string Describe(const CUGCell& cell) {
    // The properties are added in a fixed order, so two cells compare equal as strings when their
    // text and these four properties agree. A text cell from SetText(\"7\") gives \"7 type 1\".
    std::string out = cell.GetText() != nullptr ? cell.GetText() : "-";
    // The flags are tested instead of the values, so a property that is set to 0 still differs
    // from one that is not set.
    const uint32_t flags = cell.GetPropertyFlags();
    if ((flags & UGProp::DataType) != 0) {
        out += " type " + std::to_string(cell.GetDataType());
    }
    if ((flags & UGProp::DecimalPlaces) != 0) {
        out += " places " + std::to_string(cell.GetDecimalPlaces());
    }
    if ((flags & UGProp::Param) != 0) {
        out += " param " + std::to_string(cell.GetParam());
    }
    if ((flags & UGProp::Alignment) != 0) {
        out += " align " + std::to_string(cell.GetAlignment());
    }
    return out;
}

// Reads through a new cell for the same reason as Read, and keeps \"none\" for a place without a
// cell apart from \"-\", a cell without a text.
std::string Describe(CUGMem& mem, int col, long row) {
    CUGCell cell;
    return mem.GetCell(col, row, &cell) != 0 ? "none" : Describe(cell);
}

// A cell of one of the forms a store meets: a short or a long text, a number with decimal
// places, a text with a property beside it, a text without its data type.
void Dress(CUGCell& cell, int form, int step) {
    // The step number goes into the text, so a cell that ends up in the wrong place is recognised
    // by the step that wrote it.
    const std::string text = std::to_string(step);
    switch (form) {
    case 0:
        cell.SetText(text.c_str());
        break;
    case 1:
        cell.SetText((text + " is longer than a short text").c_str());
        break;
    case 2:
        // The eighths need three decimals, such as 0.125 for step 1, while two places are set, so
        // number and places have to survive the store together.
        cell.SetDecimalPlaces(2);
        cell.SetNumber(step / 8.0);
        break;
    case 3:
        cell.SetText(text.c_str());
        cell.SetParam(step);
        break;
    case 4:
        cell.SetAlignment(UGAlign::Right);
        cell.SetText((text + " with a long text and a property").c_str());
        break;
    default:
        cell.SetText(text.c_str());
        // Leaves the text flag alone, which takes away the data type that SetText had set.
        // Describe then gives the text without \" type 1\".
        cell.SetPropertyFlags(UGProp::Text);
        break;
    }
}

// The store against a plain model of rows of column slots, over a long run of random operations
// on cells of every form, with and without properties beyond their text.
TEST(UGMem, RandomOperationsMatchAPlainModel) {
    using Row = std::vector<std::optional<std::string>>;
    // A slot without a value is a node that holds no cell; the string \"-\" is a cell stored
    // without properties. The two must stay apart because GetCell answers 1 for the first and 0
    // for the second.
    std::vector<Row> model;
    Row heading{std::string("h0 type 1"), std::nullopt, std::string("h2 type 1")}; // row -1
    CUGMem mem;
    Store(mem, 0, -1, "h0");
    Store(mem, 2, -1, "h2");
    // A fixed seed and a plain remainder give the same sequence with every standard library. The
    // standard distributions may differ between libraries, and a failing step number could then
    // not be repeated elsewhere.
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 6000; ++step) {
        const int col = pick(6);
        const long row = pick(14);
        const size_t r = static_cast<size_t>(row);
        const size_t c = static_cast<size_t>(col);
        // Three of the seven numbers store a cell, so the table keeps filling up against the row,
        // column and cell deletions.
        switch (pick(7)) {
        case 0:
        case 1:
        case 2: {
            CUGCell cell;
            Dress(cell, pick(6), step);
            // Now and then no cell at all: a cell without properties is stored.
            const bool none = pick(10) == 0;
            mem.SetCell(col, row, none ? nullptr : &cell);
            // Rows up to r are made without slots, and only the written row is widened to c. The
            // length of each row has to follow the store's, because a column deletion treats the
            // last slot differently.
            if (model.size() <= r) {
                model.resize(r + 1);
            }
            if (model[r].size() <= c) {
                model[r].resize(c + 1);
            }
            model[r][c] = none ? "-" : Describe(cell);
            break;
        }
        case 3:
            mem.InsertRow(row);
            // An insert at or past the end changes nothing, as in the store; growing the model
            // here would put later rows out of step.
            if (r < model.size()) {
                model.insert(model.begin() + row, Row{});
            }
            break;
        case 4:
            mem.DeleteRow(row);
            if (r < model.size()) {
                model.erase(model.begin() + row);
            }
            break;
        case 5:
            mem.DeleteCell(col, row);
            if (r < model.size() && c < model[r].size()) {
                // Only the value goes, and the slot stays. Shortening the row would change which
                // column counts as its last.
                model[r][c].reset();
            }
            break;
        default:
            if (pick(2) == 0) {
                mem.DeleteColumn(col);
                // The heading row joins the model for the length of the loop, so that it goes
                // through the same column rules as the data rows.
                model.push_back(heading);
                for (Row& cells : model) {
                    // With three slots, deleting column 2 empties the slot and the length stays 3,
                    // while deleting column 1 erases it and leaves 2. A row that has slots
                    // therefore keeps at least one.
                    if (c + 1 == cells.size()) {
                        cells[c].reset();
                    } else if (c < cells.size()) {
                        cells.erase(cells.begin() + col);
                    }
                }
            } else {
                mem.InsertColumn(col);
                model.push_back(heading);
                for (Row& cells : model) {
                    // Rows that end before the column are not widened: with two slots, an insert
                    // at column 1 gives three, and one at column 2 changes nothing.
                    if (c < cells.size()) {
                        cells.insert(cells.begin() + col, std::nullopt);
                    }
                }
            }
            heading = model.back(); // the heading row takes the column changes too
            model.pop_back();
            break;
        }
        // The probe ranges, 16 rows and 8 columns, go beyond the 14 and 6 that the operations use,
        // so reads past the end are tried too.
        const long probeRow = pick(16);
        const int probeCol = pick(8);
        const size_t pr = static_cast<size_t>(probeRow);
        const size_t pc = static_cast<size_t>(probeCol);
        // The tests run from row to slot to value, as each makes the next index valid.
        const bool stored = pr < model.size() && pc < model[pr].size() && model[pr][pc];
        ASSERT_EQ(Describe(mem, probeCol, probeRow), stored ? *model[pr][pc] : "none")
            << "step " << step;
        // The nearest column to the left with a text, where a probe cell's text may spill.
        int expected = -1;
        // The condition compares before it decrements, so the walk starts one to the left of its
        // bound. Probing column 3 visits 2, 1, 0; probing column 7 of a four-slot row visits 3
        // down to 0; an unstored row gives 0 and no pass.
        for (size_t left = pr < model.size() ? std::min(pc, model[pr].size()) : 0; left-- > 0;) {
            // A leading dash marks a description without a text. Step numbers are not negative, so
            // they cannot be taken for it.
            if (model[pr][left] && model[pr][left]->front() != '-') {
                expected = static_cast<int>(left);
                break;
            }
        }
        int prev = probeCol;
        ASSERT_EQ(mem.GetPrevNonBlankColumn(&prev, probeRow), expected < 0 ? 1 : 0) << step;
        // A search that finds nothing must leave the caller's column as it was.
        ASSERT_EQ(prev, expected < 0 ? probeCol : expected) << "step " << step;
    }
    // Row -1 is compared once at the end: the row operations must not have touched it, while the
    // column operations must have moved its cells.
    for (size_t c = 0; c < 8; ++c) {
        const bool stored = c < heading.size() && heading[c];
        EXPECT_EQ(Describe(mem, static_cast<int>(c), -1), stored ? *heading[c] : "none") << c;
    }
}

// Finding and sorting go through the grid that owns the source.
class UGMemGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests do not use a
        // grid that was not attached.
        ASSERT_EQ(form.attached, 1);
        grid().SetColumnCount(2, false);
    }
    CUGCtrl& grid() { return *form.grid; }
    CUGMem& mem() { return *form.Info().defaultDataSource; }
    // A null entry leaves column 0 of its row unstored, which differs from an empty text. Column 1
    // gets the row number in every case and so serves as the row's identity after a sort.
    void Fill(const std::vector<const char*>& column0) {
        grid().SetRowCount(static_cast<long>(column0.size()), false);
        for (size_t row = 0; row < column0.size(); ++row) {
            if (column0[row] != nullptr) {
                grid().SetCellText(0, static_cast<long>(row), column0[row]);
            }
            grid().SetCellText(1, static_cast<long>(row), std::to_string(row).c_str());
        }
    }
    // Joins the column into one string with \"~\" for a cell without a text, so one comparison
    // checks the order of all rows. Each entry is followed by a blank, the last one too.
    std::string Column(int col) {
        std::string out;
        for (long row = 0; row < grid().GetRowCount(); ++row) {
            const char* text = grid().GetCellText(col, row);
            out += (text != nullptr ? text : "~");
            out += ' ';
        }
        return out;
    }
    GridForm form;
};

// The flags combine as bits: 1 accepts a part of the text, 2 ignores case and 4 searches upwards.
// The search leaves the start row first and comes back to it last.
TEST_F(UGMemGridTest, FindNextWrapsAndVisitsEveryRowOnce) {
    Fill({"apple", "Pear", "grape", "pear"});
    struct Case {
        const char* text;
        long start;
        int flags;
        long found; // -1: not found
    };
    // \"ap\" upwards from row 0 shows the wrap: row 3 holds \"pear\", which has no \"ap\", and row
    // 2 holds \"grape\", which has. A start at -1 lies before the sheet, so row 0 is tested first.
    const Case cases[] = {
        {"pear", 1, 0, 3},      // whole text, case kept
        {"pear", 3, 0, 3},      // the start cell is tested last
        {"PEAR", 3, 2, 1},      // case ignored, wraps past the last row
        {"ap", 0, 1, 2},        // part of the text
        {"ap", 2, 1 | 4, 0},    // upwards
        {"ap", 0, 1 | 4, 2},    // upwards from row 0 goes on at the last row
        {"plum", 2, 1 | 2, -1}, // nothing matches
        {"Pear", -1, 0, 1},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        int col = 0;
        long row = c.start;
        const int result = mem().FindNext(&text, &col, &row, c.flags);
        if (c.found < 0) {
            EXPECT_EQ(result, 1) << c.text;
            // The caller's row is unchanged after a failed search, so the position can be used
            // again.
            EXPECT_EQ(row, c.start);
        } else {
            EXPECT_EQ(result, 0) << c.text;
            EXPECT_EQ(row, c.found) << c.text << " from " << c.start;
            EXPECT_EQ(col, 0);
        }
    }
}

TEST_F(UGMemGridTest, FindSkipsHeadingsUnstoredRowsAndCellsWithoutText) {
    Fill({"a", nullptr, "b"});
    // The heading has the wanted text too, so a search that included row -1 could stop there
    // instead of at row 2.
    grid().SetCellText(0, -1, "b");
    std::string text = "b";
    int col = 0;
    long row = 0;
    EXPECT_EQ(mem().FindFirst(&text, &col, &row, 0), 0);
    EXPECT_EQ(row, 2);
    // Across every column: the first cell of the sheet is tested first.
    text = "0";
    col = 1;
    row = 2;
    // Flag 8 searches every column. The position passed in is the last row of column 1, yet \"0\"
    // is found in row 0, so FindFirst does not start from there.
    EXPECT_EQ(mem().FindFirst(&text, &col, &row, 8), 0);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 0);
    text = "none";
    col = 1;
    row = 2;
    EXPECT_EQ(mem().FindFirst(&text, &col, &row, 8), 1);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
}

// Ascending is 1 and descending 2. A cell without a text sorts before every text, so it comes
// first in the one and last in the other.
TEST_F(UGMemGridTest, SortIsStableAndUsesLaterKeysOnlyForTies) {
    Fill({"b", "a", nullptr, "b", "a"});
    grid().SetCellText(0, -1, "zz heading");
    EXPECT_EQ(grid().SortOnColumn(0, 1), 0);
    EXPECT_EQ(Column(0), "~ a a b b ");
    EXPECT_EQ(Column(1), "2 1 4 0 3 "); // equal keys keep their order
    EXPECT_STREQ(grid().GetCellText(0, -1), "zz heading");

    // Starts from the order the first sort left, 2 1 4 0 3. Turning the comparison round must not
    // turn ties round: the two \"b\" rows stay 0 before 3.
    EXPECT_EQ(grid().SortOnColumn(0, 2), 0);
    EXPECT_EQ(Column(0), "b b a a ~ ");
    EXPECT_EQ(Column(1), "0 3 1 4 2 ");

    // Column 1 now decides among equal texts, also descending, so the \"b\" rows become 3, 0 and
    // the \"a\" rows 4, 1.
    int keys[] = {0, 1};
    EXPECT_EQ(grid().SortOnColumns(keys, 2, 2), 0);
    EXPECT_EQ(Column(1), "3 0 4 1 2 ");
    // The grid has columns 0 and 1, so key 2 is refused with 1, although the key before it is
    // valid.
    int bad[] = {0, 2};
    EXPECT_EQ(grid().SortOnColumns(bad, 2, 1), 1);
}

TEST_F(UGMemGridTest, SortLeavesRowsPastTheRowCountAlone) {
    Fill({"c", "b", "a"});
    // Lowering the count hides the third row without deleting its cell. The sort may exchange rows
    // 0 and 1 only, and \"a\" must still be in row 2 when the count goes up again.
    grid().SetRowCount(2, false);
    grid().SortOnColumn(0, 1);
    EXPECT_EQ(Column(0), "b c ");
    grid().SetRowCount(3, false);
    EXPECT_STREQ(grid().GetCellText(0, 2), "a");
}

TEST_F(UGMemGridTest, SortKeepsEveryCellOfTheRowsItMoves) {
    Fill({"c", "a", "b is a text longer than a short one"});
    CUGCell cell;
    grid().GetCell(0, 0, &cell);
    cell.SetParam(7);
    grid().SetCell(0, 0, &cell);
    // Naming a column twice is allowed: the second key finds the same ties as the first and
    // changes nothing.
    int twice[] = {0, 0};
    EXPECT_EQ(grid().SortOnColumns(twice, 2, 1), 0);
    EXPECT_EQ(Column(0), "a b is a text longer than a short one c ");
    EXPECT_EQ(Column(1), "1 2 0 ");
    grid().GetCell(0, 2, &cell);
    EXPECT_EQ(cell.GetParam(), 7);

    // Column 1 holds different numbers, so it settles the order alone: 2, 1, 0 puts \"c\", which
    // came from row 0, last.
    int keys[] = {1, 0};
    EXPECT_EQ(grid().SortOnColumns(keys, 2, 2), 0);
    EXPECT_EQ(Column(0), "b is a text longer than a short one a c ");
    grid().GetCell(0, 2, &cell);
    EXPECT_EQ(cell.GetParam(), 7);
}

// Whether a cell holds only its text or more, the grid's read-modify-write keeps the rest.
TEST_F(UGMemGridTest, ACellKeepsItsTextWhenItGainsOrLosesAProperty) {
    Fill({"a", "a text longer than a short one"});
    const QColor back(1, 2, 3);
    for (long row = 0; row < 2; ++row) {
        CUGCell cell;
        // SetCell replaces the stored cell, so the text has to be read in before the colour is
        // added; otherwise the write would drop it.
        grid().GetCell(0, row, &cell);
        cell.SetBackColor(back);
        grid().SetCell(0, row, &cell);
    }
    EXPECT_STREQ(grid().GetCellText(0, 0), "a");
    EXPECT_STREQ(grid().GetCellText(0, 1), "a text longer than a short one");

    // Changing the text alone goes to a cell that has a colour by now, and the colour has to stay.
    grid().SetCellText(0, 1, "b");
    CUGCell cell;
    grid().GetCell(0, 1, &cell);
    EXPECT_STREQ(cell.GetText(), "b");
    EXPECT_EQ(cell.GetBackColor(), back);

    // Clearing the flag takes the colour out of what is stored. The next read goes into this same
    // cell, whose flag is off, so the property could return only from the store.
    cell.SetPropertyFlags(cell.GetPropertyFlags() & ~UGProp::BackColor);
    grid().SetCell(0, 1, &cell);
    grid().GetCell(0, 1, &cell);
    EXPECT_STREQ(cell.GetText(), "b");
    EXPECT_EQ(cell.HasProperty(UGProp::BackColor), 0);
}

TEST_F(UGMemGridTest, NumbersSortByValue) {
    Fill({"10", "9", "100"});
    for (long row = 0; row < 3; ++row) {
        CUGCell cell;
        grid().GetCell(0, row, &cell);
        // Type 2 makes the sort compare values. As texts the order would be 10, 100, 9.
        cell.SetDataType(2);
        grid().SetCell(0, row, &cell);
    }
    grid().SortOnColumn(0, 1);
    EXPECT_EQ(Column(0), "9 10 100 ");
}

// The source's columns move while the grid's stay put, so each grid column's sourceColumn has to
// follow its data. After the insert at 1, grid column 1 reads source column 2 and still shows
// \"0\"; the delete takes it back to 1.
TEST_F(UGMemGridTest, ColumnInsertAndDeleteKeepGridColumnsOnTheirData) {
    Fill({"a", "b"});
    grid().SetColumnCount(3, false);
    grid().SetCellText(2, 0, "c");
    EXPECT_EQ(mem().InsertColumn(1), 0);
    EXPECT_EQ(form.Info().columns[0].sourceColumn, 0);
    EXPECT_EQ(form.Info().columns[1].sourceColumn, 2);
    EXPECT_STREQ(grid().GetCellText(1, 0), "0");
    EXPECT_STREQ(grid().GetCellText(2, 0), "c");
    EXPECT_EQ(mem().DeleteColumn(1), 0);
    EXPECT_EQ(form.Info().columns[1].sourceColumn, 1);
    EXPECT_STREQ(grid().GetCellText(1, 0), "0");
}

} // namespace
