// The current cell and the view: moves, their limits and the notifications they fire.
#include "grid/control/ug_ctrl.h"

#include "grid/data/ug_data_source.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_h_scroll.h"
#include "grid/windows/ug_side_hdg.h"
#include "grid/windows/ug_top_hdg.h"
#include "grid/windows/ug_v_scroll.h"

#include <algorithm>

long CUGCtrl::GetCurrentRow() const {
    return gridInfo->currentRow;
}

int CUGCtrl::GetCurrentColumn() const {
    return gridInfo->currentColumn;
}

// Limits of the view

void CUGCtrl::UpdateMaxTopRow() {
    CUGGridInfo& gi = *gridInfo;
    const long oldMax = gi.maxTopRow;
    long space = gi.cellAreaHeight - gi.frozenHeight;
    long row = gi.rowCount - 1;
    while (row >= gi.frozenRowCount) {
        space -= gi.RowHeight(row);
        if (space < 0) {
            break;
        }
        --row;
    }
    gi.maxTopRow = std::max(std::min(row + 1, gi.rowCount - 1), gi.frozenRowCount);
    ClampTopRow();
    // A bar appears or goes when the view starts or stops scrolling.
    if (!inLayout && (oldMax == 0) != (gi.maxTopRow == 0)) {
        LayoutComponents();
    }
}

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
        ApplyCurrentCellMove();
    }
}

void CUGCtrl::ClampTopRow() {
    CUGGridInfo& gi = *gridInfo;
    const long clamped = std::max(std::min(gi.topRow, gi.maxTopRow), gi.frozenRowCount);
    if (clamped != gi.topRow) {
        gi.topRow = clamped;
        ApplyCurrentCellMove();
    }
}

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
        newTop = gi.targetRow - space / std::max(1, gi.defaultRowHeight) + 1;
    } else {
        long left = space;
        long row = gi.targetRow;
        while (row > gi.topRow) {
            left -= gi.RowHeight(row);
            if (left < 0) {
                break;
            }
            --row;
        }
        newTop = left < 0 ? row + 1 : row;
    }
    // The target stays the top row when even it alone does not fit.
    newTop = std::min(newTop, gi.targetRow);
    if (newTop > gi.topRow) {
        gi.topRow = std::min(newTop, std::max(gi.maxTopRow, gi.frozenRowCount));
    }
}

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
        const long past = *row - gi.rowCount + 1;
        long rowsfound = 0;
        gi.dataSource->OnRowsPastEnd(gi.rowCount, past, &rowsfound);
        NotifyMovedPastLastRow(gi.rowCount, past, rowsfound);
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

int CUGCtrl::MoveToRow(long row) {
    CUGGridInfo& gi = *gridInfo;
    if (row == gi.targetRow) {
        return 0;
    }
    if (ClampRowForMove(&row) != 0) {
        return 1;
    }
    if (row == gi.targetRow) {
        return 0;
    }
    if (QueryCanMoveCurrentCell(gi.targetColumn, gi.targetRow, gi.targetColumn, row) == 0) {
        return 2;
    }
    if ((row >= gi.bottomRow || row < gi.topRow) &&
        QueryCanScrollView(gi.leftColumn, gi.leftColumn, gi.topRow, row) == 0) {
        return 2;
    }
    gi.targetRow = row;
    BringTargetRowIntoView();
    ApplyCurrentCellMove();
    return 0;
}

int CUGCtrl::MoveToColumn(int col) {
    CUGGridInfo& gi = *gridInfo;
    if (col == gi.targetColumn) {
        return 0;
    }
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
        return 0;
    }
    if (ClampRowForMove(&row) != 0) {
        return 1;
    }
    if (gi.dataSource->OnCanMove(gi.currentColumn, gi.currentRow, col, row) != 1) {
        return 2;
    }
    if (QueryCanMoveCurrentCell(gi.currentColumn, gi.currentRow, col, row) == 0) {
        return 2;
    }
    const bool outside =
        row >= gi.bottomRow || row < gi.topRow || col >= gi.rightColumn || col < gi.leftColumn;
    if (outside && QueryCanScrollView(gi.leftColumn, col, gi.topRow, row) == 0) {
        return 2;
    }
    gi.targetColumn = col;
    gi.targetRow = row;
    BringTargetColumnIntoView();
    BringTargetRowIntoView();
    ApplyCurrentCellMove();
    return 0;
}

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
    ApplyCurrentCellMove();
    return 0;
}

int CUGCtrl::SetLeftColumn(int col) {
    CUGGridInfo& gi = *gridInfo;
    if (col == gi.leftColumn) {
        return 0;
    }
    col = std::max(std::min(col, gi.maxLeftColumn), gi.frozenColumnCount);
    if (QueryCanScrollView(gi.leftColumn, col, gi.topRow, gi.topRow) == 0) {
        return 2;
    }
    gi.leftColumn = col;
    ApplyCurrentCellMove();
    return 0;
}

void CUGCtrl::ApplyCurrentCellMove() {
    CUGGridInfo& gi = *gridInfo;
    gi.currentColumn = gi.targetColumn;
    gi.currentRow = gi.targetRow;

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
        if (oldCol >= 0 && oldRow >= 0) {
            GetEffectiveCell(oldCol, oldRow, &cell);
            GetCellType(cell.GetCellType())->OnCellLeft(oldCol, oldRow, &cell);
        }
        if (gi.currentColumn >= 0 && gi.currentRow >= 0) {
            GetEffectiveCell(gi.currentColumn, gi.currentRow, &cell);
            GetCellType(cell.GetCellType())->OnCellEntered(gi.currentColumn, gi.currentRow, &cell);
        }
    }
    for (QWidget* window : std::initializer_list<QWidget*>{cellArea, sideHeading, topHeading,
                                                           vScrollBar, hScrollBar}) {
        window->update();
    }
    gi.lastColumn = gi.currentColumn;
    gi.lastRow = gi.currentRow;
    gi.lastLeftColumn = gi.leftColumn;
    gi.lastTopRow = gi.topRow;
}
