#include "grid/data/ug_mem.h"

#include "grid/cell/ug_cell.h"
#include "grid/control/ug_ctrl.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

// Cursor moves

int CUGMem::GotoRow(long row) {
    if (rows.empty()) {
        return 1;
    }
    // Start from whichever is nearer, the cursor or an end of the list: the heading rows sit
    // at its start, far from the rows in view of a long grid.
    const long lastRow = LastRowIndex();
    const long fromCursor = std::labs(row - cursorRowIndex);
    if (row - firstRow < fromCursor) {
        cursorRow = rows.begin();
        cursorRowIndex = firstRow;
    } else if (lastRow - row < fromCursor) {
        cursorRow = std::prev(rows.end());
        cursorRowIndex = lastRow;
    }
    while (cursorRowIndex < row && std::next(cursorRow) != rows.end()) {
        ++cursorRow;
        ++cursorRowIndex;
    }
    while (cursorRowIndex > row && cursorRow != rows.begin()) {
        --cursorRow;
        --cursorRowIndex;
    }
    CursorToColumnZero();
    return cursorRowIndex == row ? 0 : 1;
}

void CUGMem::CursorToColumnZero() {
    ColumnList& columns = cursorRow->columns;
    cursorColumn = columns.begin();
    cursorColumnIndex = cursorRow->firstColumn;
    while (cursorColumnIndex < 0 && cursorColumn != columns.end() &&
           std::next(cursorColumn) != columns.end()) {
        ++cursorColumn;
        ++cursorColumnIndex;
    }
}

int CUGMem::GotoColumn(int col) {
    ColumnList& columns = cursorRow->columns;
    if (cursorColumn == columns.end()) {
        return 1;
    }
    while (cursorColumnIndex < col && std::next(cursorColumn) != columns.end()) {
        ++cursorColumn;
        ++cursorColumnIndex;
    }
    while (cursorColumnIndex > col && cursorColumn != columns.begin()) {
        --cursorColumn;
        --cursorColumnIndex;
    }
    return cursorColumnIndex == col ? 0 : 1;
}

CUGMem::ColumnList::iterator CUGMem::ColumnAt(RowNode& node, int col) {
    const int last = node.firstColumn + static_cast<int>(node.columns.size()) - 1;
    if (col < node.firstColumn || col > last) {
        return node.columns.end();
    }
    return std::next(node.columns.begin(), col - node.firstColumn);
}

CUGCell* CUGMem::CellIn(RowNode& node, int col) {
    auto it = ColumnAt(node, col);
    return it == node.columns.end() ? nullptr : (it->cell ? &*it->cell : nullptr);
}

// Rows and columns

int CUGMem::InsertRow(long row) {
    if (GotoRow(row) != 0) {
        return 0;
    }
    rows.insert(cursorRow, RowNode{});
    // Row 0 anchors the numbering: rows after a new data row move down, headings before a new
    // heading row move up.
    if (row >= 0) {
        ++cursorRowIndex;
    } else {
        --firstRow;
    }
    return 0;
}

int CUGMem::InsertColumn(int col) {
    if (rows.empty()) {
        return 1;
    }
    for (RowNode& node : rows) {
        auto it = ColumnAt(node, col);
        if (it == node.columns.end()) {
            continue;
        }
        node.columns.emplace(it);
        if (col < 0) {
            --node.firstColumn;
        }
    }
    CursorToColumnZero();
    if (control != nullptr) {
        control->ShiftSourceColumns(this, col, 1);
    }
    return 0;
}

int CUGMem::DeleteRow(long row) {
    if (GotoRow(row) != 0) {
        return 0;
    }
    auto next = rows.erase(cursorRow);
    if (rows.empty()) {
        firstRow = 0;
        cursorRowIndex = 0;
        return 0;
    }
    if (row >= 0) {
        if (next != rows.end()) {
            cursorRow = next;
            cursorRowIndex = row;
        } else {
            cursorRow = std::prev(next);
            cursorRowIndex = row - 1;
        }
    } else {
        ++firstRow;
        if (next != rows.begin()) {
            cursorRow = std::prev(next);
            cursorRowIndex = row;
        } else {
            cursorRow = next;
            cursorRowIndex = row + 1;
        }
    }
    CursorToColumnZero();
    return 0;
}

int CUGMem::DeleteColumn(int col) {
    if (rows.empty()) {
        return 1;
    }
    for (RowNode& node : rows) {
        auto it = ColumnAt(node, col);
        if (it == node.columns.end()) {
            continue;
        }
        // The last node of a row only loses its cell.
        if (std::next(it) == node.columns.end()) {
            it->cell.reset();
            continue;
        }
        node.columns.erase(it);
        if (col < 0) {
            ++node.firstColumn;
        }
    }
    CursorToColumnZero();
    if (control != nullptr) {
        control->ShiftSourceColumns(this, col + 1, -1);
    }
    return 0;
}

int CUGMem::DeleteCell(int col, long row) {
    if (GotoRow(row) != 0 || GotoColumn(col) != 0) {
        return 1;
    }
    cursorColumn->cell.reset();
    return 0;
}

int CUGMem::DeleteAll() {
    rows.clear();
    firstRow = 0;
    cursorRowIndex = 0;
    cursorColumnIndex = 0;
    return 0;
}

// Cells

int CUGMem::GetCell(int col, long row, CUGCell* cell) {
    if (GotoRow(row) != 0 || GotoColumn(col) != 0 || !cursorColumn->cell) {
        return 1;
    }
    if (cell != nullptr) {
        cell->MergePropertiesFrom(&*cursorColumn->cell);
    }
    return 0;
}

int CUGMem::SetCell(int col, long row, CUGCell* cell) {
    if (rows.empty()) {
        rows.emplace_back();
        firstRow = 0;
        cursorRow = rows.begin();
        cursorRowIndex = 0;
    }
    while (LastRowIndex() < row) {
        rows.emplace_back();
    }
    while (firstRow > row) {
        rows.emplace_front();
        --firstRow;
    }
    GotoRow(row);
    RowNode& node = *cursorRow;
    if (node.columns.empty()) {
        node.columns.emplace_back();
        node.firstColumn = 0;
    }
    while (node.firstColumn + static_cast<int>(node.columns.size()) - 1 < col) {
        node.columns.emplace_back();
    }
    while (node.firstColumn > col) {
        node.columns.emplace_front();
        --node.firstColumn;
    }
    CursorToColumnZero();
    GotoColumn(col);
    if (!cursorColumn->cell) {
        cursorColumn->cell.emplace();
    }
    if (cell != nullptr) {
        cursorColumn->cell->CopyPropertiesFrom(cell);
    } else {
        cursorColumn->cell->SetPropertyFlags(0);
    }
    return 0;
}

// Finding

bool CUGMem::MatchesAt(const std::string& text, int col, long row, int flags) {
    if (GotoRow(row) != 0 || GotoColumn(col) != 0 || !cursorColumn->cell) {
        return false;
    }
    const char* cellText = cursorColumn->cell->GetText();
    if (cellText == nullptr) {
        return false;
    }
    const std::string candidate = (flags & 2) != 0 ? Upper(cellText) : std::string(cellText);
    if ((flags & 1) != 0) {
        return candidate.find(text) != std::string::npos;
    }
    return candidate == text;
}

int CUGMem::FindFirst(std::string* text, int* col, long* row, int flags) {
    if (col == nullptr || row == nullptr) {
        return 1;
    }
    const int oldCol = *col;
    const long oldRow = *row;
    if ((flags & 8) != 0) {
        *col = -1;
        *row = 0;
    } else {
        *row = -1;
    }
    const int result = FindNext(text, col, row, flags);
    if (result != 0) {
        *col = oldCol;
        *row = oldRow;
    }
    return result;
}

int CUGMem::FindNext(std::string* text, int* col, long* row, int flags) {
    if (text == nullptr || col == nullptr || row == nullptr || control == nullptr) {
        return 1;
    }
    if ((flags & 2) != 0) {
        *text = Upper(*text);
    }
    const long lastRow = control->GetRowCount() - 1;
    const int lastCol = control->GetColumnCount() - 1;
    const bool up = (flags & 4) != 0;
    const bool allColumns = (flags & 8) != 0;
    findColumn = *col;
    findRow = *row;

    auto stepRow = [&] {
        if (up) {
            findRow = findRow <= 0 ? lastRow : findRow - 1;
        } else {
            findRow = findRow >= lastRow ? 0 : findRow + 1;
        }
    };
    // One step: to the next row, or across the columns of a row first when every column is
    // searched. Answers whether the row changed.
    auto step = [&] {
        if (!allColumns) {
            stepRow();
            return true;
        }
        findColumn += up ? -1 : 1;
        if (findColumn > lastCol || findColumn < 0) {
            findColumn = up ? lastCol : 0;
            stepRow();
            return true;
        }
        return false;
    };

    step();
    long rowsVisited = 1;
    while (rowsVisited <= lastRow + 2) {
        if (MatchesAt(*text, findColumn, findRow, flags)) {
            *col = findColumn;
            *row = findRow;
            return 0;
        }
        if (step()) {
            ++rowsVisited;
        }
    }
    return 1;
}

// Sorting

int CUGMem::SortBy(int* cols, int count, int flags) {
    if (control == nullptr || cols == nullptr || count <= 0) {
        return 1;
    }
    if (GotoRow(0) != 0) {
        return 0;
    }
    // Only the rows the grid shows take part: rows stored past the row count are left alone.
    const long lastRow = std::min(LastRowIndex(), control->GetRowCount() - 1);
    if (lastRow < 1) {
        return 0;
    }
    // A stable merge sort of the shown rows, taken out of the list and put back in place.
    const RowList::iterator first = cursorRow;
    const RowList::iterator end = std::next(first, lastRow + 1);
    RowList shown;
    shown.splice(shown.begin(), rows, first, end);
    shown.sort([&](RowNode& a, RowNode& b) {
        for (int k = 0; k < count; ++k) {
            const int result = control->CompareCells(CellIn(a, cols[k]), CellIn(b, cols[k]), flags);
            if (result != 0) {
                return result < 0;
            }
        }
        return false;
    });
    const RowList::iterator sortedFirst = shown.begin();
    rows.splice(end, shown);
    cursorRow = sortedFirst;
    cursorRowIndex = 0;
    CursorToColumnZero();
    return 0;
}

int CUGMem::GetPrevNonBlankColumn(int* col, long row) {
    if (col == nullptr || GotoRow(row) != 0 || cursorColumn == cursorRow->columns.end()) {
        return 1;
    }
    GotoColumn(*col);
    if (cursorColumnIndex > *col) {
        return 1;
    }
    while (true) {
        if (cursorColumnIndex != *col && cursorColumn->cell &&
            cursorColumn->cell->GetTextLength() > 0) {
            *col = cursorColumnIndex;
            return 0;
        }
        if (cursorColumn == cursorRow->columns.begin()) {
            return 1;
        }
        --cursorColumn;
        --cursorColumnIndex;
    }
}
