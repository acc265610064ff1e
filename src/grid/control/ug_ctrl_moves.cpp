// The current cell and the view: moves, their limits and the notifications they fire.
#include "grid/control/ug_ctrl.h"

#include "grid/control/ug_cell_selection.h"
#include "grid/data/ug_data_source.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_h_scroll.h"
#include "grid/windows/ug_side_hdg.h"
#include "grid/windows/ug_top_hdg.h"
#include "grid/windows/ug_v_scroll.h"

#include <QGuiApplication>
#include <algorithm>

long CUGCtrl::GetCurrentRow() const {
    return gridInfo->currentRow;
}

int CUGCtrl::GetCurrentColumn() const {
    return gridInfo->currentColumn;
}

// Limits of the view

void CUGCtrl::UpdateMaxTopRow() {
    // Runs with the new sizes already in place: the limit is worked out from cellAreaHeight,
    // frozenHeight and the row heights, and the top row is then brought within it.
    CUGGridInfo& gi = *gridInfo;
    const long oldMax = gi.maxTopRow;
    long space = gi.cellAreaHeight - gi.frozenHeight;
    long row = gi.rowCount - 1;
    // Counts back from the last row until a row no longer fits. With 100 rows of 20, none frozen,
    // and 210 pixels, rows 99 to 90 use 200, row 89 takes space to -10, and the limit becomes 90.
    while (row >= gi.frozenRowCount) {
        space -= gi.RowHeight(row);
        if (space < 0) {
            break;
        }
        --row;
    }
    // When not even the last row fits, row + 1 equals rowCount, so the inner min keeps the last
    // row as the limit. The outer max keeps the view behind the frozen rows and also turns the -1
    // of an empty sheet into frozenRowCount.
    gi.maxTopRow = std::max(std::min(row + 1, gi.rowCount - 1), gi.frozenRowCount);
    ClampTopRow();
    // A bar appears or goes when the view starts or stops scrolling.
    if (!inLayout && (oldMax == 0) != (gi.maxTopRow == 0)) {
        // Skipped while inLayout is set, so that a limit computed during a layout does not start
        // another one.
        LayoutComponents();
    }
}

// The same count as for the rows, with widths read straight from columns, which must therefore
// hold columnCount entries. The left column is only ever lowered here, and the view-only update
// reports and paints that change.
void CUGCtrl::UpdateMaxLeftColumn() {
    CUGGridInfo& gi = *gridInfo;
    long space = gi.cellAreaWidth - gi.frozenWidth;
    int col = gi.columnCount - 1;
    while (col >= gi.frozenColumnCount) {
        space -= gi.columns[static_cast<size_t>(col)].width;
        if (space < 0) {
            break;
        }
        --col;
    }
    gi.maxLeftColumn = std::max(std::min(col + 1, gi.columnCount - 1), gi.frozenColumnCount);
    if (gi.leftColumn > gi.maxLeftColumn) {
        gi.leftColumn = gi.maxLeftColumn;
        ApplyCurrentCellMove(false);
    }
}

// Brings the top row back into its range after the limits change. It does not ask
// QueryCanScrollView, because the old position no longer exists to stay at; the current cell is
// left alone.
void CUGCtrl::ClampTopRow() {
    CUGGridInfo& gi = *gridInfo;
    const long clamped = std::max(std::min(gi.topRow, gi.maxTopRow), gi.frozenRowCount);
    if (clamped != gi.topRow) {
        gi.topRow = clamped;
        ApplyCurrentCellMove(false);
    }
}

// Changes topRow and nothing else. The caller must run ApplyCurrentCellMove afterwards, which
// reports the new top row and repaints. Frozen rows are shown at any scroll position, so they need
// no scrolling.
void CUGCtrl::BringTargetRowIntoView() {
    CUGGridInfo& gi = *gridInfo;
    if (gi.targetRow < gi.frozenRowCount) {
        return;
    }
    if (gi.targetRow < gi.topRow) {
        gi.topRow = std::max(gi.targetRow, gi.frozenRowCount);
        return;
    }
    if (gi.targetRow == gi.topRow) {
        return;
    }
    const long space = gi.cellAreaHeight - gi.frozenHeight;
    long newTop = gi.topRow;
    if (gi.uniformRowHeight) {
        // With rows of 20, 210 pixels and target 30 the new top is 30 - 10 + 1 = 21, so that rows
        // 21 to 30 fill 200 pixels and the target is the last full row. The max keeps a zero
        // height from dividing.
        newTop = gi.targetRow - space / std::max(1, gi.defaultRowHeight) + 1;
    } else {
        long left = space;
        long row = gi.targetRow;
        // Adds up rows from the target backwards. With heights 30, 40 and 50 for rows 8, 9 and 10,
        // target 10 and 100 pixels, left goes 50, 10, -20 at row 8, so the new top is 9.
        while (row > gi.topRow) {
            left -= gi.RowHeight(row);
            if (left < 0) {
                break;
            }
            --row;
        }
        // A loop that ends with left still at zero or more has reached the current top row, which
        // means the target already fits and the view stays.
        newTop = left < 0 ? row + 1 : row;
    }
    // The target stays the top row when even it alone does not fit.
    newTop = std::min(newTop, gi.targetRow);
    // Only scrolls forward here, since a target above the view was dealt with before. The cap
    // keeps the view from running past the last page.
    if (newTop > gi.topRow) {
        gi.topRow = std::min(newTop, std::max(gi.maxTopRow, gi.frozenRowCount));
    }
}

// Works on leftColumn as BringTargetRowIntoView does on topRow, but always walks the widths, as
// columns have no uniform-width shortcut. ApplyCurrentCellMove has to follow here too.
void CUGCtrl::BringTargetColumnIntoView() {
    CUGGridInfo& gi = *gridInfo;
    if (gi.targetColumn < gi.frozenColumnCount) {
        return;
    }
    if (gi.targetColumn < gi.leftColumn) {
        gi.leftColumn = std::max(gi.targetColumn, gi.frozenColumnCount);
        return;
    }
    if (gi.targetColumn == gi.leftColumn) {
        return;
    }
    long left = gi.cellAreaWidth - gi.frozenWidth;
    int col = gi.targetColumn;
    while (col > gi.leftColumn) {
        left -= ColumnWidthAt(col);
        if (left < 0) {
            break;
        }
        --col;
    }
    const int newLeft = std::min(left < 0 ? col + 1 : col, gi.targetColumn);
    if (newLeft > gi.leftColumn) {
        gi.leftColumn = std::min(newLeft, std::max(gi.maxLeftColumn, gi.frozenColumnCount));
    }
}

// Moves

int CUGCtrl::ClampRowForMove(long* row) {
    CUGGridInfo& gi = *gridInfo;
    if (*row >= gi.rowCount) {
        // The number of rows asked for beyond the end: row 104 in a sheet of 100 rows gives 5.
        const long past = *row - gi.rowCount + 1;
        long rowsfound = 0;
        gi.dataSource->OnRowsPastEnd(gi.rowCount, past, &rowsfound);
        NotifyMovedPastLastRow(gi.rowCount, past, rowsfound);
        // A target that already stands on the last row has nowhere to go, and the callers pass the
        // 1 on without moving. An empty sheet with target -1 ends here as well, since -1 equals 0
        // - 1.
        if (gi.targetRow == gi.rowCount - 1) {
            return 1;
        }
        *row = gi.rowCount - 1;
    }
    if (*row < 0) {
        *row = 0;
    }
    return 0;
}

// Returns 0 when the row was reached or was already the target, 1 when there is no further row and
// 2 when a query refused.
int CUGCtrl::MoveToRow(long row) {
    CUGGridInfo& gi = *gridInfo;
    // Comes before the first comparison because it can change targetRow, which the tests below and
    // the queries use as the starting point.
    TakeCurrentCellFromAnchor();
    if (row == gi.targetRow) {
        return 0;
    }
    if (ClampRowForMove(&row) != 0) {
        return 1;
    }
    // The join adjustment needs a row inside the sheet, so it follows the clamping. It can lead
    // back to the target, hence the second comparison.
    row = JoinAdjustedRow(row);
    if (row == gi.targetRow) {
        return 0;
    }
    if (QueryCanMoveCurrentCell(gi.targetColumn, gi.targetRow, gi.targetColumn, row) == 0) {
        return 2;
    }
    // The scroll query is asked only for a row outside topRow to bottomRow - 1. It receives the
    // wanted row, not the top row that the view finally takes.
    if ((row >= gi.bottomRow || row < gi.topRow) &&
        QueryCanScrollView(gi.leftColumn, gi.leftColumn, gi.topRow, row) == 0) {
        return 2;
    }
    // The target is written only after both queries have agreed, so a refusal leaves it in place.
    // The view is adjusted next, so that one ApplyCurrentCellMove covers the cell and the scroll
    // together.
    gi.targetRow = row;
    BringTargetRowIntoView();
    ApplyCurrentCellMove();
    return 0;
}

// Has the same return values as MoveToRow, but neither takes the block start first nor adjusts for
// joined cells.
int CUGCtrl::MoveToColumn(int col) {
    CUGGridInfo& gi = *gridInfo;
    if (col == gi.targetColumn) {
        return 0;
    }
    // A column past the end means the last one, unless the target is already there. With 10
    // columns, a request for 40 from column 3 goes to column 9, and from column 9 it returns 1.
    if (col >= gi.columnCount) {
        if (gi.targetColumn == gi.columnCount - 1) {
            return 1;
        }
        col = gi.columnCount - 1;
    }
    if (col < 0) {
        col = 0;
    }
    if (col == gi.targetColumn) {
        return 0;
    }
    // The data source allows the move with exactly 1 and refuses with anything else, whereas the
    // grid's own query refuses only with 0.
    if (gi.dataSource->OnCanMove(gi.targetColumn, gi.targetRow, col, gi.targetRow) != 1) {
        return 2;
    }
    if (QueryCanMoveCurrentCell(gi.targetColumn, gi.targetRow, col, gi.targetRow) == 0) {
        return 2;
    }
    if ((col >= gi.rightColumn || col < gi.leftColumn) &&
        QueryCanScrollView(gi.leftColumn, col, gi.topRow, gi.topRow) == 0) {
        return 2;
    }
    gi.targetColumn = col;
    BringTargetColumnIntoView();
    ApplyCurrentCellMove();
    return 0;
}

int CUGCtrl::MoveToCell(int col, long row) {
    CUGGridInfo& gi = *gridInfo;
    if (col == gi.targetColumn && row == gi.targetRow) {
        // A click on the current cell still applies to the selection.
        if (gi.selectionKeyMode == 1 && gi.multipleSelection && editing == 0) {
            ApplyCurrentCellMove();
        }
        return 0;
    }
    // The row is clamped before the join lookup and the queries, so that they see a row of the
    // sheet.
    if (ClampRowForMove(&row) != 0) {
        return 1;
    }
    // A cell inside a joined block stands for the block's start cell. The result can be ignored,
    // because a failed lookup leaves col and row as they were.
    if (gi.joinsEnabled) {
        GetJoinStartCell(&col, &row);
    }
    if (gi.dataSource->OnCanMove(gi.currentColumn, gi.currentRow, col, row) != 1) {
        return 2;
    }
    if (QueryCanMoveCurrentCell(gi.currentColumn, gi.currentRow, col, row) == 0) {
        return 2;
    }
    // Both directions are tested together, so a diagonal move asks the scroll query once with the
    // column and the row.
    const bool outside =
        row >= gi.bottomRow || row < gi.topRow || col >= gi.rightColumn || col < gi.leftColumn;
    if (outside && QueryCanScrollView(gi.leftColumn, col, gi.topRow, row) == 0) {
        return 2;
    }
    gi.targetColumn = col;
    gi.targetRow = row;
    // Both axes are brought into view before the single ApplyCurrentCellMove, so listeners get one
    // cell change rather than one for the column and another for the row.
    BringTargetColumnIntoView();
    BringTargetRowIntoView();
    ApplyCurrentCellMove();
    return 0;
}

// Scrolls without moving the current cell. Requests outside the range are welcome: with a limit of
// 90, row 500 ends at 90. Returns 2 when the query refuses.
int CUGCtrl::SetTopRow(long row) {
    CUGGridInfo& gi = *gridInfo;
    if (row == gi.topRow) {
        return 0;
    }
    row = std::max(std::min(row, gi.maxTopRow), gi.frozenRowCount);
    if (QueryCanScrollView(gi.leftColumn, gi.leftColumn, gi.topRow, row) == 0) {
        return 2;
    }
    gi.topRow = row;
    ApplyCurrentCellMove(false);
    return 0;
}

int CUGCtrl::SetLeftColumn(int col) {
    CUGGridInfo& gi = *gridInfo;
    if (col == gi.leftColumn) {
        return 0;
    }
    col = std::max(std::min(col, gi.maxLeftColumn), gi.frozenColumnCount);
    // Unlike the cell moves, which pass the wanted cell, this hands the query the limited column
    // that the view will really take.
    if (QueryCanScrollView(gi.leftColumn, col, gi.topRow, gi.topRow) == 0) {
        return 2;
    }
    gi.leftColumn = col;
    ApplyCurrentCellMove(false);
    return 0;
}

// Every move and scroll ends here. It settles the current cell from the target, compares it and
// the view with the values of the last call, reports the differences, updates the windows and then
// stores the new values. Callers set the target or the view first.
void CUGCtrl::ApplyCurrentCellMove(bool targetMoved) {
    CUGGridInfo& gi = *gridInfo;
    // A move of the view alone leaves the current cell and the selection as they are.
    if (targetMoved && (!gi.multipleSelection || editing != 0)) {
        gi.currentColumn = gi.targetColumn;
        gi.currentRow = gi.targetRow;
    } else if (targetMoved) {
        CUGCellSelection& selection = *gi.selection;
        // The key mode decides how the target acts on the selection: by the held keys, by explicit
        // flags, only if it is not yet selected, or, for any other value, by extending to it.
        switch (gi.selectionKeyMode) {
        case 0:
            selection.SelectByKeys(gi.targetColumn, gi.targetRow);
            break;
        case 1:
            selection.SelectWithFlags(gi.targetColumn, gi.targetRow, gi.selectionKeyFlags);
            break;
        case 2:
            selection.SelectIfNotSelected(gi.targetColumn, gi.targetRow);
            break;
        default:
            selection.ExtendToCell(gi.targetColumn, gi.targetRow);
            break;
        }
        // Preset to the target, so that the current cell still gets a value if no block start is
        // filled in. While a block grows, current and target differ: a block starting at row 5 and
        // extended to row 9 has current row 5 and target row 9.
        int col = gi.targetColumn;
        long row = gi.targetRow;
        selection.GetBlockStart(&col, &row);
        gi.currentColumn = col;
        gi.currentRow = row;
    }

    // Copies of the old position, so that each call below reports the same starting cell. The data
    // source hears of a change before the grid's notification does, and the combined cell change
    // follows the column and row ones.
    const int oldCol = gi.lastColumn;
    const long oldRow = gi.lastRow;
    const bool columnChanged = oldCol != gi.currentColumn;
    const bool rowChanged = oldRow != gi.currentRow;
    if (columnChanged) {
        gi.dataSource->OnColumnChange(oldCol, gi.currentColumn);
        NotifyColumnChanged(oldCol, gi.currentColumn);
    }
    if (rowChanged) {
        gi.dataSource->OnRowChange(oldRow, gi.currentRow);
        NotifyRowChanged(oldRow, gi.currentRow);
    }
    if (columnChanged || rowChanged) {
        NotifyCellChanged(oldCol, gi.currentColumn, oldRow, gi.currentRow);
    }
    if (gi.leftColumn != gi.lastLeftColumn) {
        NotifyLeftColumnChanged(gi.lastLeftColumn, gi.leftColumn);
    }
    if (gi.topRow != gi.lastTopRow) {
        NotifyTopRowChanged(gi.lastTopRow, gi.topRow);
    }
    if (columnChanged || rowChanged) {
        CUGCell cell;
        // The old position is -1 before the first move, so there is no cell to leave. The old
        // cell's type is told before the new one's.
        if (oldCol >= 0 && oldRow >= 0) {
            GetEffectiveCell(oldCol, oldRow, &cell);
            GetCellType(cell.GetCellType())->OnCellLeft(oldCol, oldRow, &cell);
        }
        if (gi.currentColumn >= 0 && gi.currentRow >= 0) {
            GetEffectiveCell(gi.currentColumn, gi.currentRow, &cell);
            GetCellType(cell.GetCellType())->OnCellEntered(gi.currentColumn, gi.currentRow, &cell);
        }
    }
    cellArea->RepaintAfterMove();
    sideHeading->OnCellMoved();
    topHeading->OnCellMoved();
    vScrollBar->Update();
    hScrollBar->Update();
    // Stored last, so that the notifications and the window updates above can still compare the
    // old position with the new one.
    gi.lastColumn = gi.currentColumn;
    gi.lastRow = gi.currentRow;
    gi.lastLeftColumn = gi.leftColumn;
    gi.lastTopRow = gi.topRow;
}

// After a sort the current cell and the selection stay with the rows they were on, wherever
// those now stand, and the view follows the current row. It is the same record as before, so
// no row change is reported.
void CUGCtrl::FollowSortedRows(const std::vector<size_t>& sortOrder) {
    if (sortOrder.empty()) {
        return;
    }
    // sortOrder[i] is the old row that now stands at i, and the loop inverts it: {2, 0, 1} gives
    // new rows 1, 2, 0 for old rows 0, 1, 2. It must name each row below its size once.
    std::vector<long> newRowOf(sortOrder.size());
    for (size_t i = 0; i < sortOrder.size(); ++i) {
        newRowOf[sortOrder[i]] = static_cast<long>(i);
    }
    const auto moved = [&newRowOf](long row) { return CUGCellSelection::MovedRow(newRowOf, row); };
    CUGGridInfo& gi = *gridInfo;
    gi.selection->FollowRows(newRowOf);
    gi.currentRow = moved(gi.currentRow);
    // lastRow is mapped along with currentRow. Otherwise ApplyCurrentCellMove would see a
    // difference and report a row change for the same record.
    gi.lastRow = moved(gi.lastRow);
    gi.targetColumn = gi.currentColumn;
    gi.targetRow = gi.currentRow;
    // An edit in progress stays with its record, so the row it belongs to moves as well.
    if (editing != 0) {
        editRow = moved(editRow);
    }
    BringTargetRowIntoView();
    ApplyCurrentCellMove(false);
}

// Selection switches

int CUGCtrl::SetCurrentCellDrawMode(int mode) {
    if (mode < 0 || mode > 3) {
        return 1;
    }
    gridInfo->currentCellDrawMode = mode;
    return 0;
}

int CUGCtrl::SetWholeRowSelection(bool on) {
    gridInfo->wholeRowSelection = on;
    CUGCellSelection& selection = *gridInfo->selection;
    const int mode = selection.GetMode();
    // Exchanges only the Cells and Rows bits; whatever else the mode holds is kept.
    selection.SetMode(on ? (mode & ~UGSelectionMode::Cells) | UGSelectionMode::Rows
                         : (mode & ~UGSelectionMode::Rows) | UGSelectionMode::Cells);
    return 0;
}

int CUGCtrl::EnableMultipleSelection(bool on) {
    gridInfo->multipleSelection = on;
    // Builds the mode afresh from wholeRowSelection, so other mode bits are dropped. Mode 0 goes
    // with multipleSelection being off, when moves bypass the selection altogether.
    const int mode =
        !on ? 0 : (gridInfo->wholeRowSelection ? UGSelectionMode::Rows : UGSelectionMode::Cells);
    return gridInfo->selection->SetMode(mode);
}

int CUGCtrl::SetVerticalScrollMode(int mode) {
    gridInfo->verticalScrollMode = mode;
    vScrollBar->Update();
    return 0;
}

int CUGCtrl::IsCellSelected(int col, long row, int* block) const {
    return gridInfo->selection->IsSelected(col, row, block);
}

CUGCellSelection* CUGCtrl::GetSelection() const {
    return gridInfo->selection.get();
}

int CUGCtrl::ClearSelection() {
    gridInfo->selection->Clear();
    // The target may stand at the far end of the block just cleared. Bringing it back makes the
    // next step start from the current cell.
    gridInfo->targetColumn = gridInfo->currentColumn;
    gridInfo->targetRow = gridInfo->currentRow;
    return 0;
}

int CUGCtrl::RedrawCell(int col, long row) {
    // Negative numbers mean headings. The column is tested first, so a cell negative in both goes
    // to the side heading.
    if (col < 0) {
        sideHeading->repaint();
    } else if (row < 0) {
        topHeading->repaint();
    } else {
        cellArea->RepaintCell(col, row);
    }
    return 0;
}

int CUGCtrl::RedrawRange(int firstCol, long firstRow, int lastCol, long lastRow) {
    cellArea->RepaintRange(firstCol, firstRow, lastCol, lastRow);
    return 0;
}

void CUGCtrl::TakeCurrentCellFromAnchor() {
    CUGGridInfo& gi = *gridInfo;
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    // Shift and Ctrl keep working on the existing block, so only a plain move in key mode 0 falls
    // back to the block start. Current and target are then set together.
    if (gi.selectionKeyMode != 0 || (keys & (Qt::ShiftModifier | Qt::ControlModifier))) {
        return;
    }
    int col = 0;
    long row = 0;
    if (gi.selection->GetBlockStart(&col, &row) == 0) {
        gi.currentColumn = gi.targetColumn = col;
        gi.currentRow = gi.targetRow = row;
    }
}

// Joined blocks

int CUGCtrl::GetJoinStartCell(int* col, long* row) {
    // Returns 1 with joins off and 2 for a cell that is not joined, in both cases leaving col and
    // row untouched.
    if (!gridInfo->joinsEnabled) {
        return 1;
    }
    CUGCell cell;
    GetEffectiveCell(*col, *row, &cell);
    short origin = 0;
    int colOffset = 0;
    long rowOffset = 0;
    if (cell.GetJoinInfo(&origin, &colOffset, &rowOffset) != 0) {
        return 2;
    }
    // In a cell that is not the origin, the offsets lead to the origin: column 4, row 7 with
    // offsets -1 and -2 gives column 3, row 5. The origin's own offsets point to the block's end
    // and must not be added.
    if (origin == 0) {
        *col += colOffset;
        *row += rowOffset;
    }
    return 0;
}

// Moves col and row to the block's start and sets the end from the origin's spans: start 3, 5 with
// spans 1 and 2 ends at 4, 7. On a nonzero result the end values are not set.
int CUGCtrl::GetJoinRange(int* col, long* row, int* endCol, long* endRow) {
    const int result = GetJoinStartCell(col, row);
    if (result != 0) {
        return result;
    }
    CUGCell origin;
    GetEffectiveCell(*col, *row, &origin);
    short isOrigin = 0;
    int colSpan = 0;
    long rowSpan = 0;
    if (origin.GetJoinInfo(&isOrigin, &colSpan, &rowSpan) != 0 || isOrigin == 0) {
        *endCol = *col;
        *endRow = *row;
        return 0;
    }
    *endCol = *col + colSpan;
    *endRow = *row + rowSpan;
    return 0;
}

long CUGCtrl::JoinAdjustedRow(long row) {
    CUGGridInfo& gi = *gridInfo;
    if (!gi.joinsEnabled || gi.targetColumn < 0) {
        return row;
    }
    int startCol = gi.targetColumn;
    long startRow = row;
    int endCol = 0;
    long endRow = 0;
    // A block one row high needs no adjustment; row, start and end coincide.
    if (GetJoinRange(&startCol, &startRow, &endCol, &endRow) != 0 || startRow == endRow) {
        return row;
    }
    // With target 5 in a block of rows 5 to 7, a step to row 6 would snap back to 5 and the key
    // could never leave the block. It goes to row 8 instead. Entering the block from outside goes
    // to its start row.
    const bool leavingDown = row > gi.targetRow && gi.targetRow >= startRow &&
                             gi.targetRow <= endRow && gi.selectionKeyMode == 0;
    if (leavingDown) {
        return std::min(endRow + 1, gi.rowCount - 1);
    }
    return startRow;
}

// Paging

long CUGCtrl::PageRow(long start, bool down, bool scrolling) const {
    const CUGGridInfo& gi = *gridInfo;
    // Rows beyond the ends count with the default height, so the walk can run past them and the
    // caller limits the result. The default height must be above 0, or the loop would not end
    // there.
    auto height = [&](long row) {
        if (row < 0 || row >= gi.rowCount || (scrolling && row >= gi.maxTopRow)) {
            return gi.defaultRowHeight;
        }
        return gi.RowHeight(row);
    };
    long space = gi.cellAreaHeight - gi.frozenHeight - height(start);
    long row = start;
    // With rows of 20 and 200 pixels, a page down from row 10 starts with 180 left, takes nine
    // steps and returns 19. A page up from row 5 returns -4, which the move turns into 0.
    while (true) {
        const long next = down ? row + 1 : row - 1;
        const int h = height(next);
        if (space < h) {
            return row;
        }
        space -= h;
        row = next;
    }
}

int CUGCtrl::PageColumn(int start, bool down) const {
    const CUGGridInfo& gi = *gridInfo;
    auto width = [&](int col) {
        if (col < 0) {
            return gi.defaultColumnWidth;
        }
        return GetColumnWidth(col); // 1 past the last column
    };
    long space = gi.cellAreaWidth - gi.frozenWidth - width(start);
    int col = start;
    while (true) {
        const int next = down ? col + 1 : col - 1;
        // Counting at least 1 pixel per column lets the loop end even across columns of zero
        // width.
        const int w = std::max(1, width(next));
        if (space < w) {
            return col;
        }
        space -= w;
        col = next;
    }
}

// Steps start from the target, not the current cell, so a block being extended goes on from its
// moving end. An unknown kind does nothing and returns 0.
int CUGCtrl::MoveRowBy(int kind) {
    const CUGGridInfo& gi = *gridInfo;
    switch (kind) {
    case 0:
        return MoveToRow(gi.targetRow - 1);
    case 1:
        return MoveToRow(gi.targetRow + 1);
    case 2:
        return MoveToRow(PageRow(gi.targetRow, false, false));
    case 3:
        return MoveToRow(PageRow(gi.targetRow, true, false));
    case 4:
        return MoveToRow(0);
    case 5:
        return MoveToRow(gi.rowCount - 1);
    default:
        return 0;
    }
}

int CUGCtrl::MoveColumnBy(int kind) {
    const CUGGridInfo& gi = *gridInfo;
    switch (kind) {
    case 0:
        return MoveToColumn(gi.targetColumn - 1);
    case 1:
        return MoveToColumn(gi.targetColumn + 1);
    case 2:
        return MoveToColumn(PageColumn(gi.targetColumn, false));
    case 3:
        return MoveToColumn(PageColumn(gi.targetColumn, true));
    case 4:
        return MoveToColumn(0);
    case 5:
        return MoveToColumn(gi.columnCount - 1);
    default:
        return 0;
    }
}

// Steps start from the top row and may leave the range, as SetTopRow limits them: kind 4 ends at
// the first unfrozen row and kind 5 at maxTopRow.
int CUGCtrl::ScrollRowsBy(int kind) {
    const CUGGridInfo& gi = *gridInfo;
    switch (kind) {
    case 0:
        return SetTopRow(gi.topRow - 1);
    case 1:
        return SetTopRow(gi.topRow + 1);
    case 2:
        return SetTopRow(PageRow(gi.topRow, false, true));
    case 3:
        return SetTopRow(PageRow(gi.topRow, true, true));
    case 4:
        return SetTopRow(0);
    case 5:
        return SetTopRow(gi.rowCount - 1);
    default:
        return 0;
    }
}

int CUGCtrl::ScrollColumnsBy(int kind) {
    const CUGGridInfo& gi = *gridInfo;
    switch (kind) {
    case 0:
        return SetLeftColumn(gi.leftColumn - 1);
    case 1:
        return SetLeftColumn(gi.leftColumn + 1);
    case 2:
        return SetLeftColumn(PageColumn(gi.leftColumn, false));
    case 3:
        return SetLeftColumn(PageColumn(gi.leftColumn, true));
    case 4:
        return SetLeftColumn(0);
    case 5:
        return SetLeftColumn(gi.columnCount - 1);
    default:
        return 0;
    }
}

// Hit tests

int CUGCtrl::GetCellFromPoint(int x, int y, int* col, long* row) {
    const CUGGridInfo& gi = *gridInfo;
    if (x < 0 || y < 0 || x >= gi.cellAreaWidth || y >= gi.cellAreaHeight) {
        return 1;
    }
    int foundCol = -1;
    long left = 0;
    for (int c = 0; c < gi.columnCount; ++c) {
        // Columns between the frozen ones and the left column are not shown, so the walk jumps
        // over them. With 2 frozen columns and left column 10 the order is 0, 1, 10, 11.
        if (c == gi.frozenColumnCount && c < gi.leftColumn) {
            c = gi.leftColumn;
        }
        const int width = gi.columns[static_cast<size_t>(c)].width;
        if (x < left + width) {
            foundCol = c;
            break;
        }
        left += width;
    }
    long foundRow = -1;
    long top = 0;
    for (long r = 0; r < gi.rowCount; ++r) {
        if (r == gi.frozenRowCount && r < gi.topRow) {
            r = gi.topRow;
        }
        const int height = gi.RowHeight(r);
        if (y < top + height) {
            foundRow = r;
            break;
        }
        top += height;
    }
    // A point in the empty space behind the last column or row returns 1 and leaves col and row
    // unset.
    if (foundCol < 0 || foundRow < 0) {
        return 1;
    }
    if (gi.joinsEnabled) {
        GetJoinStartCell(&foundCol, &foundRow);
    }
    *col = foundCol;
    *row = foundRow;
    return 0;
}

int CUGCtrl::GetCellRect(int col, long row, CRect* rect) {
    const CUGGridInfo& gi = *gridInfo;
    int endCol = col;
    long endRow = row;
    if (gi.joinsEnabled) {
        int startCol = col;
        long startRow = row;
        if (GetJoinRange(&startCol, &startRow, &endCol, &endRow) == 0) {
            col = startCol;
            row = startRow;
        } else {
            endCol = col;
            endRow = row;
        }
    }
    // Offsets in display order: the frozen columns, then the columns from the left column on.
    auto columnX = [&](int c) {
        long x = 0;
        if (c < gi.frozenColumnCount) {
            for (int i = 0; i < c; ++i) {
                x += ColumnWidthAt(i);
            }
            return x;
        }
        // Only one of the two loops runs. A column scrolled out to the left gets an offset below
        // frozenWidth: with nothing frozen, left column 5 and widths of 75, column 3 lies at -150.
        x = gi.frozenWidth;
        for (int i = gi.leftColumn; i < c; ++i) {
            x += ColumnWidthAt(i);
        }
        for (int i = c; i < gi.leftColumn; ++i) {
            x -= ColumnWidthAt(i);
        }
        return x;
    };
    auto rowY = [&](long r) {
        long y = 0;
        if (r < gi.frozenRowCount) {
            for (long i = 0; i < r; ++i) {
                y += gi.RowHeight(i);
            }
            return y;
        }
        y = gi.frozenHeight;
        for (long i = gi.topRow; i < r; ++i) {
            y += gi.RowHeight(i);
        }
        for (long i = r; i < gi.topRow; ++i) {
            y -= gi.RowHeight(i);
        }
        return y;
    };
    rect->left = static_cast<int>(columnX(col));
    rect->right = static_cast<int>(columnX(endCol) + ColumnWidthAt(endCol));
    rect->top = static_cast<int>(rowY(row));
    // RowHeight gives the default height for a row past the end, so the explicit test is what
    // makes such a row add nothing.
    rect->bottom =
        static_cast<int>(rowY(endRow) + (endRow < gi.rowCount ? gi.RowHeight(endRow) : 0));
    return 0;
}
