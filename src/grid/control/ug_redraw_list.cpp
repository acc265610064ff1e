/*
 * Collects the cell ranges to repaint and answers whether a cell lies in one of them. Each range
 * also widens a bounding box, whose bounds mean something only while ranges is not empty. Cells
 * already drawn go into a separate list, which the box does not cover.
 */
#include "grid/control/ug_redraw_list.h"

#include <algorithm>

void CUGRedrawList::Widen(const Range& range) {
    if (ranges.empty()) {
        minColumn = range.startCol;
        maxColumn = range.endCol;
        minRow = range.startRow;
        maxRow = range.endRow;
        return;
    }
    minColumn = std::min(minColumn, range.startCol);
    maxColumn = std::max(maxColumn, range.endCol);
    minRow = std::min(minRow, range.startRow);
    maxRow = std::max(maxRow, range.endRow);
}

void CUGRedrawList::AddRange(int startCol, long startRow, int endCol, long endRow) {
    const Range range{startCol, startRow, endCol, endRow};
    // Must come before push_back: Widen takes an empty list as the sign to replace old bounds
    // instead of joining them.
    Widen(range);
    ranges.push_back(range);
}

void CUGRedrawList::MergeRange(int startCol, long startRow, int endCol, long endRow) {
    if (ranges.empty()) {
        AddRange(startCol, startRow, endCol, endRow);
        return;
    }
    Range& first = ranges.front();
    // Columns 2-3 merged with column 6 give 2-6, so the gap between is marked too.
    first.startCol = std::min(first.startCol, startCol);
    first.startRow = std::min(first.startRow, startRow);
    first.endCol = std::max(first.endCol, endCol);
    first.endRow = std::max(first.endRow, endRow);
    Widen(Range{startCol, startRow, endCol, endRow});
}

bool CUGRedrawList::IsMarked(int col, long row) const {
    if (ranges.empty() || col < minColumn || col > maxColumn || row < minRow || row > maxRow) {
        return false;
    }
    return std::any_of(ranges.begin(), ranges.end(), [&](const Range& r) {
        return col >= r.startCol && col <= r.endCol && row >= r.startRow && row <= r.endRow;
    });
}

bool CUGRedrawList::IsDrawn(int col, long row) const {
    return std::any_of(drawnCells.begin(), drawnCells.end(),
                       [&](const Cell& c) { return c.col == col && c.row == row; });
}

void CUGRedrawList::MarkDrawn(int col, long row) {
    drawnCells.push_back(Cell{col, row});
}

void CUGRedrawList::Clear() {
    // The box keeps its old bounds; the next Widen overwrites them.
    ranges.clear();
    drawnCells.clear();
}
