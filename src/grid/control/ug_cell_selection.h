#pragma once

#include <vector>

class CUGCtrl;
class CUGGridInfo;
class CUGRedrawList;

// Mode bits of a selection.
namespace UGSelectionMode {
inline constexpr int Cells = 1;         // blocks of cells
inline constexpr int Rows = 2;          // blocks of whole rows
inline constexpr int FirstMatch = 0x10; // IsSelected reports the oldest matching block
} // namespace UGSelectionMode

// The selected blocks of one sheet, oldest first. It answers whether a cell is selected, lists
// the selected cells row by row, and gives the box that all blocks span.
class CUGCellSelection {
public:
    CUGCellSelection(CUGCtrl* ctrl, CUGGridInfo* gridInfo);
    ~CUGCellSelection();
    CUGCellSelection(const CUGCellSelection&) = delete;
    CUGCellSelection& operator=(const CUGCellSelection&) = delete;

    int SetMode(int value);
    int GetMode() const { return mode; }
    int Clear();
    int StartBlock(int col, long row);
    int ExtendBlock(int col, long row);
    int GetBlockStart(int* col, long* row) const;

    // The updates a move of the current cell makes, by what caused it: the keyboard, a left
    // press with its mouse-key flags, a right press, or a drag or scroll.
    int SelectByKeys(int col, long row);
    int SelectWithFlags(int col, long row, int flags);
    int SelectIfNotSelected(int col, long row);
    int ExtendToCell(int col, long row);

    int IsSelected(int col, long row, int* blockIndex = nullptr) const;
    int GetFirstSelected(int* col, long* row);
    int GetNextSelected(int* col, long* row);
    int GetSelectedRange(int* startCol, long* startRow, int* endCol, long* endRow) const;
    int MarkSelectionForRedraw(CUGRedrawList* list) const;

    // Keeps the selection on its rows after they were put in a new order: row r now stands at
    // newRowOf[r]; rows past its end stayed where they were. The newest block's start cell
    // keeps a block of its own, the newest, so that the next extension starts from it.
    int FollowRows(const std::vector<long>& newRowOf);
    // Where a row went by such an order.
    static long MovedRow(const std::vector<long>& newRowOf, long row);

private:
    struct Block {
        int startColumn;
        int endColumn;
        long startRow;
        long endRow;
        int left;
        int right;
        long top;
        long bottom;
        int selectedValue;
    };
    void SetBounds(Block& block) const;
    void ReplaceWithBlock(int col, long row);
    bool ScanFrom(long row, int col, int* outCol, long* outRow);

    std::vector<Block> blocks;
    bool started = false;
    int mode = 0;
    int redrawCount = 0;
    bool blockPending = false;
    int enumLeft = 0;
    long enumTop = 0;
    int enumRight = 0;
    long enumBottom = 0;
    int enumNextColumn = 0;
    long enumRow = 0;
    bool enumActive = false;
    CUGCtrl* ctrl;
    CUGGridInfo* gridInfo;
    int lastHandledColumn = -1;
    long lastHandledRow = -1;
    int blockStartColumn = 0;
    long blockStartRow = 0;
};
