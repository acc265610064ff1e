/*
 * Keeps the selected cells of one sheet as a list of rectangular blocks, the newest last. A move
 * of the current cell starts a block, extends the newest one or replaces the whole selection with
 * a single cell. StartBlock must come before ExtendBlock, which keeps the start cell and moves the
 * opposite corner. A listing runs from GetFirstSelected through GetNextSelected, which share a
 * scan position that Clear and FollowRows cancel. Changed cells go to the cell area's redraw list,
 * and Clear repaints the whole grid once a second block or an extension has been counted.
 */
#include "grid/control/ug_cell_selection.h"

#include "grid/control/ug_ctrl.h"
#include "grid/control/ug_redraw_list.h"
#include "grid/windows/ug_grid.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

// Bits of the flags given to SelectWithFlags. A value of 12 has both set and counts as Control,
// which is tested first.
constexpr int MouseShift = 4;
constexpr int MouseControl = 8;

} // namespace

CUGCellSelection::CUGCellSelection(CUGCtrl* owner, CUGGridInfo* sheet)
    : ctrl(owner), gridInfo(sheet) {
}

CUGCellSelection::~CUGCellSelection() {
    redrawCount = 0; // a sheet going away repaints nothing
    Clear();
}

int CUGCellSelection::SetMode(int value) {
    // The bounds of a block depend on the mode, so blocks made under the old mode are dropped
    // first.
    Clear();
    mode = value;
    return 0;
}

int CUGCellSelection::Clear() {
    started = false;
    if (!blocks.empty()) {
        blocks.clear();
        // The blocks are already gone here, so the repaint shows no selection. A count of 1 means
        // a single unextended block, whose redraw is left to the caller, as in ReplaceWithBlock.
        if (redrawCount > 1 && ctrl != nullptr) {
            ctrl->RedrawGrid();
        }
    }
    enumActive = false;
    redrawCount = 0;
    lastHandledColumn = -1;
    lastHandledRow = -1;
    return 0;
}

// Start and end keep the direction of the selection while the bounds are sorted: columns 5 to 2
// give left 2 and right 5. Row mode widens the block to all columns but leaves its start and end
// columns alone.
void CUGCellSelection::SetBounds(Block& block) const {
    block.left = std::min(block.startColumn, block.endColumn);
    block.right = std::max(block.startColumn, block.endColumn);
    block.top = std::min(block.startRow, block.endRow);
    block.bottom = std::max(block.startRow, block.endRow);
    if ((mode & UGSelectionMode::Rows) != 0) {
        block.left = 0;
        block.right = ctrl != nullptr ? ctrl->GetColumnCount() - 1 : 0;
    }
    block.selectedValue = 1;
}

int CUGCellSelection::StartBlock(int col, long row) {
    blockStartColumn = col;
    blockStartRow = row;
    started = true;
    Block block{col, col, row, row, col, col, row, row, 1};
    SetBounds(block);
    blocks.push_back(block);
    // The first extension of this block adds one more to redrawCount, so even a single block that
    // was extended counts 2 and makes Clear repaint the grid.
    blockPending = true;
    ++redrawCount;
    return 0;
}

int CUGCellSelection::ExtendBlock(int col, long row) {
    if (!started || blocks.empty()) {
        return 1;
    }
    Block& block = blocks.back();
    const Block old = block;
    block.endColumn = col;
    block.endRow = row;
    SetBounds(block);
    if (blockPending) {
        blockPending = false;
        ++redrawCount;
    }
    const int left = std::min(old.left, block.left);
    const int right = std::max(old.right, block.right);
    const long top = std::min(old.top, block.top);
    const long bottom = std::max(old.bottom, block.bottom);
    if (ctrl != nullptr) {
        CUGRedrawList& list = ctrl->GetCellArea()->RedrawList();
        // Only the strip between the old and the new end can change. A block over columns 2 to 4
        // whose end goes from row 5 to row 8 marks rows 5 to 8 of those columns.
        if (old.endRow != row) {
            list.AddRange(left, std::min(old.endRow, row), right, std::max(old.endRow, row));
        }
        if (old.endColumn != col) {
            list.AddRange(std::min(old.endColumn, col), top, std::max(old.endColumn, col), bottom);
        }
    }
    return 0;
}

int CUGCellSelection::GetBlockStart(int* col, long* row) const {
    if (!started) {
        return 1;
    }
    *col = blockStartColumn;
    *row = blockStartRow;
    return 0;
}

// Row -1, which stands for no handled row, is outside the order too and comes back unchanged.
long CUGCellSelection::MovedRow(const std::vector<long>& newRowOf, long row) {
    return row >= 0 && static_cast<size_t>(row) < newRowOf.size()
               ? newRowOf[static_cast<size_t>(row)]
               : row;
}

int CUGCellSelection::FollowRows(const std::vector<long>& newRowOf) {
    const auto moved = [&newRowOf](long row) { return MovedRow(newRowOf, row); };
    lastHandledRow = moved(lastHandledRow);
    // The scan position and its box belong to the old row order, so a listing has to begin again.
    enumActive = false;
    if (blocks.empty()) {
        return 0;
    }
    // The newest block shrinks to its start row at the new place but keeps its columns. It is
    // copied now because the list is rebuilt below.
    Block anchor = blocks.back();
    anchor.startRow = anchor.endRow = anchor.top = anchor.bottom = moved(blockStartRow);

    // Each selected row of each block, where it went, as one span of columns.
    struct Span {
        int left;
        int right;
        long row;
        // The default comparison goes by left, right, then row. Sorting therefore puts rows of the
        // same columns next to each other, which the joining below relies on.
        auto operator<=>(const Span&) const = default;
    };
    std::vector<Span> spans;
    for (const Block& block : blocks) {
        for (long row = block.top; row <= block.bottom; ++row) {
            spans.push_back({block.left, block.right, moved(row)});
        }
    }
    std::sort(spans.begin(), spans.end());
    // Overlapping blocks yield the same span more than once; one copy is enough.
    spans.erase(std::unique(spans.begin(), spans.end()), spans.end());

    // Neighbouring rows of the same columns join into one block again.
    blocks.clear();
    const Span anchorSpan{anchor.left, anchor.right, anchor.startRow};
    for (const Span& span : spans) {
        // The anchor row is left out here and added last. If rows 3, 4 and 5 move to 7, 2 and 8
        // and the start row was 3, the blocks become 2, 8 and finally 7.
        if (span == anchorSpan) {
            continue;
        }
        if (!blocks.empty()) {
            Block& last = blocks.back();
            if (last.left == span.left && last.right == span.right && last.bottom + 1 == span.row) {
                last.endRow = last.bottom = span.row;
                continue;
            }
        }
        blocks.push_back({span.left, span.right, span.row, span.row, span.left, span.right,
                          span.row, span.row, 1});
    }
    blocks.push_back(anchor);
    blockStartRow = anchor.startRow;
    blockPending = anchor.startColumn == anchor.endColumn;
    // A clear repaints the whole grid unless one single-row block is left.
    redrawCount = blocks.size() > 1 || !blockPending ? 2 : 1;
    return 0;
}

void CUGCellSelection::ReplaceWithBlock(int col, long row) {
    if (ctrl != nullptr) {
        // The old range must be marked before Clear drops the blocks it is computed from.
        MarkSelectionForRedraw(&ctrl->GetCellArea()->RedrawList());
    }
    Clear();
    StartBlock(col, row);
}

int CUGCellSelection::SelectByKeys(int col, long row) {
    if (col == lastHandledColumn && row == lastHandledRow) {
        return 0;
    }
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    // Shift is tested before Control here, the other way round than in SelectWithFlags. With no
    // block started, ExtendBlock changes nothing.
    if (keys & Qt::ShiftModifier) {
        ExtendBlock(col, row);
    } else if (keys & Qt::ControlModifier) {
        StartBlock(col, row);
    } else {
        ReplaceWithBlock(col, row);
    }
    return 0;
}

int CUGCellSelection::SelectWithFlags(int col, long row, int flags) {
    // A plain click always leaves its cell alone selected, also on the cell handled last.
    const bool plain = (flags & (MouseControl | MouseShift)) == 0;
    if (!plain && col == lastHandledColumn && row == lastHandledRow) {
        return 0;
    }
    // ReplaceWithBlock resets this pair through Clear, so it outlasts the call only for Control
    // and Shift presses.
    lastHandledColumn = col;
    lastHandledRow = row;
    if ((flags & MouseControl) != 0) {
        StartBlock(col, row);
    } else if ((flags & MouseShift) != 0) {
        ExtendBlock(col, row);
    } else {
        ReplaceWithBlock(col, row);
    }
    return 0;
}

int CUGCellSelection::SelectIfNotSelected(int col, long row) {
    // A press inside the selection leaves all its blocks as they are.
    if (IsSelected(col, row) == 0) {
        ReplaceWithBlock(col, row);
    }
    return 0;
}

int CUGCellSelection::ExtendToCell(int col, long row) {
    if (col != lastHandledColumn || row != lastHandledRow) {
        ExtendBlock(col, row);
    }
    return 0;
}

// The newest matching block wins unless the mode has FirstMatch. An index of 0 is also stored when
// no block matches, so the return value has to be checked first.
int CUGCellSelection::IsSelected(int col, long row, int* blockIndex) const {
    if (blocks.empty()) {
        return 0;
    }
    int result = 0;
    int found = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        if (col >= b.left && col <= b.right && row >= b.top && row <= b.bottom) {
            result = b.selectedValue;
            found = static_cast<int>(i);
            if ((mode & UGSelectionMode::FirstMatch) != 0) {
                break;
            }
        }
    }
    if (blockIndex != nullptr) {
        *blockIndex = found;
    }
    return result;
}

bool CUGCellSelection::ScanFrom(long row, int col, int* outCol, long* outRow) {
    // Starting past enumRight just moves on to the next row. In a box of columns 1 to 3, a hit in
    // column 3 stores 4 as the next column, so the following call goes on at column 1 one row
    // down.
    for (; row <= enumBottom; ++row, col = enumLeft) {
        for (; col <= enumRight; ++col) {
            if (IsSelected(col, row) != 0) {
                *outCol = col;
                *outRow = row;
                enumNextColumn = col + 1;
                enumRow = row;
                return true;
            }
        }
    }
    return false;
}

int CUGCellSelection::GetFirstSelected(int* col, long* row) {
    // Without blocks the current cell stands in for the selection. No listing is active then, so
    // GetNextSelected ends at once.
    if (blocks.empty()) {
        *col = ctrl->GetCurrentColumn();
        *row = ctrl->GetCurrentRow();
        return 0;
    }
    enumActive = true;
    // The box grows from the current cell, which need not be selected itself, since ScanFrom tests
    // each cell. A cell covered by several blocks is listed once.
    enumLeft = enumRight = ctrl->GetCurrentColumn();
    enumTop = enumBottom = ctrl->GetCurrentRow();
    for (const Block& b : blocks) {
        enumLeft = std::min(enumLeft, b.left);
        enumRight = std::max(enumRight, b.right);
        enumTop = std::min(enumTop, b.top);
        enumBottom = std::max(enumBottom, b.bottom);
    }
    return ScanFrom(enumTop, enumLeft, col, row) ? 0 : 1;
}

int CUGCellSelection::GetNextSelected(int* col, long* row) {
    if (!enumActive) {
        return 1;
    }
    return ScanFrom(enumRow, enumNextColumn, col, row) ? 0 : 1;
}

// The box can hold unselected cells: blocks on rows 1 to 2 and 8 to 9 give rows 1 to 9. With no
// blocks the result is 2 and the outputs stay untouched.
int CUGCellSelection::GetSelectedRange(int* startCol, long* startRow, int* endCol,
                                       long* endRow) const {
    if (blocks.empty()) {
        return 2;
    }
    int left = blocks.front().left;
    int right = blocks.front().right;
    long top = blocks.front().top;
    long bottom = blocks.front().bottom;
    for (const Block& b : blocks) {
        left = std::min(left, b.left);
        right = std::max(right, b.right);
        top = std::min(top, b.top);
        bottom = std::max(bottom, b.bottom);
    }
    *startCol = left;
    *startRow = top;
    *endCol = right;
    *endRow = bottom;
    return 0;
}

int CUGCellSelection::MarkSelectionForRedraw(CUGRedrawList* list) const {
    int startCol = 0;
    int endCol = 0;
    long startRow = 0;
    long endRow = 0;
    const int result = GetSelectedRange(&startCol, &startRow, &endCol, &endRow);
    if (result == 0 && list != nullptr) {
        list->AddRange(startCol, startRow, endCol, endRow);
    }
    return result;
}
