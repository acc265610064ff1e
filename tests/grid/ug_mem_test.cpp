#include "grid/data/ug_mem.h"

#include "grid/grid_fixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

void Store(CUGMem& mem, int col, long row, const char* text) {
    CUGCell cell;
    cell.SetText(text);
    mem.SetCell(col, row, &cell);
}

// The stored text, "-" for a stored node without a cell or text, "none" when nothing is there.
std::string Read(CUGMem& mem, int col, long row) {
    CUGCell cell;
    if (mem.GetCell(col, row, &cell) != 0) {
        return "none";
    }
    return cell.GetText() != nullptr ? cell.GetText() : "-";
}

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
    CUGCell second;
    second.SetParam(9);
    mem.SetCell(0, 0, &second);
    CUGCell read;
    ASSERT_EQ(mem.GetCell(0, 0, &read), 0);
    EXPECT_EQ(read.GetText(), nullptr);
    EXPECT_EQ(read.GetAlignment(), 0);
    EXPECT_EQ(read.GetParam(), 9);
}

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
    EXPECT_EQ(mem.DeleteRow(17), 0);
}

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
    Store(mem, 3, 0, "a3");
    EXPECT_EQ(Read(mem, 3, 0), "a3");
    // Row 1's later column moved left.
    EXPECT_EQ(Read(mem, 2, 1), "b3");
    EXPECT_EQ(Read(mem, 3, 1), "none");

    EXPECT_EQ(mem.InsertColumn(1), 0);
    EXPECT_EQ(Read(mem, 1, 1), "none");
    EXPECT_EQ(Read(mem, 2, 1), "b1");
    EXPECT_EQ(mem.DeleteCell(2, 1), 0);
    EXPECT_EQ(Read(mem, 2, 1), "none");
    EXPECT_EQ(mem.DeleteCell(9, 1), 1);
    EXPECT_EQ(mem.DeleteAll(), 0);
    EXPECT_EQ(Read(mem, 0, 0), "none");
    EXPECT_EQ(mem.DeleteColumn(0), 1);
    EXPECT_EQ(mem.InsertColumn(0), 1);
}

TEST(UGMem, PreviousNonBlankColumnSkipsEmptyCells) {
    CUGMem mem;
    Store(mem, 0, 0, "source");
    Store(mem, 1, 0, "");
    Store(mem, 3, 0, "own");
    int col = 3;
    EXPECT_EQ(mem.GetPrevNonBlankColumn(&col, 0), 0);
    EXPECT_EQ(col, 0);
    col = 7; // past the row's last node: the walk starts from its end
    EXPECT_EQ(mem.GetPrevNonBlankColumn(&col, 0), 0);
    EXPECT_EQ(col, 3);
    col = 0;
    EXPECT_EQ(mem.GetPrevNonBlankColumn(&col, 0), 1);
    col = 2;
    EXPECT_EQ(mem.GetPrevNonBlankColumn(&col, 4), 1);
}

// The store against a plain model of rows of column slots, over a long run of random operations
// that walk the cursor back and forth.
TEST(UGMem, RandomOperationsMatchAPlainModel) {
    using Row = std::vector<std::optional<std::string>>;
    std::vector<Row> model;
    Row heading{std::string("h0"), std::nullopt, std::string("h2")}; // row -1
    CUGMem mem;
    Store(mem, 0, -1, "h0");
    Store(mem, 2, -1, "h2");
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 3000; ++step) {
        const int col = pick(6);
        const long row = pick(14);
        const std::string text = std::to_string(step);
        const size_t r = static_cast<size_t>(row);
        const size_t c = static_cast<size_t>(col);
        switch (pick(7)) {
        case 0:
        case 1:
        case 2:
            Store(mem, col, row, text.c_str());
            if (model.size() <= r) {
                model.resize(r + 1);
            }
            if (model[r].size() <= c) {
                model[r].resize(c + 1);
            }
            model[r][c] = text;
            break;
        case 3:
            mem.InsertRow(row);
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
                model[r][c].reset();
            }
            break;
        default:
            if (pick(2) == 0) {
                mem.DeleteColumn(col);
                model.push_back(heading);
                for (Row& cells : model) {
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
                    if (c < cells.size()) {
                        cells.insert(cells.begin() + col, std::nullopt);
                    }
                }
            }
            heading = model.back(); // the heading row takes the column changes too
            model.pop_back();
            break;
        }
        const long probeRow = pick(16);
        const int probeCol = pick(8);
        const size_t pr = static_cast<size_t>(probeRow);
        const size_t pc = static_cast<size_t>(probeCol);
        const bool stored = pr < model.size() && pc < model[pr].size() && model[pr][pc];
        ASSERT_EQ(Read(mem, probeCol, probeRow), stored ? *model[pr][pc] : "none")
            << "step " << step;
    }
    for (size_t c = 0; c < 8; ++c) {
        const bool stored = c < heading.size() && heading[c];
        EXPECT_EQ(Read(mem, static_cast<int>(c), -1), stored ? *heading[c] : "none") << c;
    }
}

// Finding and sorting go through the grid that owns the source.
class UGMemGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(form.attached, 1);
        grid().SetColumnCount(2, false);
    }
    CUGCtrl& grid() { return *form.grid; }
    CUGMem& mem() { return *form.Info().defaultDataSource; }
    void Fill(const std::vector<const char*>& column0) {
        grid().SetRowCount(static_cast<long>(column0.size()), false);
        for (size_t row = 0; row < column0.size(); ++row) {
            if (column0[row] != nullptr) {
                grid().SetCellText(0, static_cast<long>(row), column0[row]);
            }
            grid().SetCellText(1, static_cast<long>(row), std::to_string(row).c_str());
        }
    }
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

TEST_F(UGMemGridTest, FindNextWrapsAndVisitsEveryRowOnce) {
    Fill({"apple", "Pear", "grape", "pear"});
    struct Case {
        const char* text;
        long start;
        int flags;
        long found; // -1: not found
    };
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

TEST_F(UGMemGridTest, SortIsStableAndUsesLaterKeysOnlyForTies) {
    Fill({"b", "a", nullptr, "b", "a"});
    grid().SetCellText(0, -1, "zz heading");
    EXPECT_EQ(grid().SortOnColumn(0, 1), 0);
    EXPECT_EQ(Column(0), "~ a a b b ");
    EXPECT_EQ(Column(1), "2 1 4 0 3 "); // equal keys keep their order
    EXPECT_STREQ(grid().GetCellText(0, -1), "zz heading");

    EXPECT_EQ(grid().SortOnColumn(0, 2), 0);
    EXPECT_EQ(Column(0), "b b a a ~ ");
    EXPECT_EQ(Column(1), "0 3 1 4 2 ");

    int keys[] = {0, 1};
    EXPECT_EQ(grid().SortOnColumns(keys, 2, 2), 0);
    EXPECT_EQ(Column(1), "3 0 4 1 2 ");
    int bad[] = {0, 2};
    EXPECT_EQ(grid().SortOnColumns(bad, 2, 1), 1);
}

TEST_F(UGMemGridTest, SortLeavesRowsPastTheRowCountAlone) {
    Fill({"c", "b", "a"});
    grid().SetRowCount(2, false);
    grid().SortOnColumn(0, 1);
    EXPECT_EQ(Column(0), "b c ");
    grid().SetRowCount(3, false);
    EXPECT_STREQ(grid().GetCellText(0, 2), "a");
}

TEST_F(UGMemGridTest, NumbersSortByValue) {
    Fill({"10", "9", "100"});
    for (long row = 0; row < 3; ++row) {
        CUGCell cell;
        grid().GetCell(0, row, &cell);
        cell.SetDataType(2);
        grid().SetCell(0, row, &cell);
    }
    grid().SortOnColumn(0, 1);
    EXPECT_EQ(Column(0), "9 10 100 ");
}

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
