// Rows, columns, their sizes, and the reading and writing of cells.
#include "grid/control/ug_ctrl.h"

#include "grid/data/ug_data_source.h"
#include "grid/windows/ug_grid.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr long UniformRowThreshold = 64000;
constexpr int MaxColumns = 32000;
constexpr int MaxHeadingSize = 1024;

// Rescales the parts so that they add up to total, keeping their proportions. Parts that add up
// to nothing share the total evenly.
void RescaleParts(std::vector<int>& parts, int total) {
    const long sum = std::accumulate(parts.begin(), parts.end(), 0L);
    if (sum == 0) {
        const int count = static_cast<int>(parts.size());
        for (int i = 0; i < count; ++i) {
            parts[static_cast<size_t>(i)] = total / count + (i < total % count ? 1 : 0);
        }
        return;
    }
    for (int& part : parts) {
        part = static_cast<int>(static_cast<double>(part) * total / static_cast<double>(sum) + 0.5);
    }
}

} // namespace

// Counts and sizes

int CUGCtrl::SetRowCount(long count, bool redraw) {
    if (count < 0) {
        return 1;
    }
    CUGGridInfo& gi = *gridInfo;
    if (gi.frozenRowCount >= count && count > 0) {
        SetFrozenRowCount(count - 1);
    }
    if (count > UniformRowThreshold && !gi.uniformRowHeight) {
        SetUniformRowHeight(true);
    }
    gi.rowCount = count;
    if (!gi.uniformRowHeight) {
        gi.rowHeights.resize(static_cast<size_t>(count), gi.defaultRowHeight);
    }
    UpdateMaxTopRow();
    if (gi.currentRow >= count) {
        gi.currentRow = gi.lastRow = gi.targetRow = count - 1;
    }
    if (gi.targetRow >= count) {
        gi.targetRow = count - 1;
    }
    RecomputeFrozenHeight();
    if (gi.currentRow < 0 && count > 0) {
        MoveToRow(0);
    }
    if (redraw) {
        RedrawGrid();
    }
    return 0;
}

long CUGCtrl::GetRowCount() const {
    return gridInfo->rowCount;
}

int CUGCtrl::SetColumnCount(int count, bool redraw) {
    if (count < 0 || count > MaxColumns) {
        return 1;
    }
    CUGGridInfo& gi = *gridInfo;
    if (gi.frozenColumnCount >= count && count > 0) {
        SetFrozenColumnCount(count - 1);
    }
    const int oldCount = static_cast<int>(gi.columns.size());
    gi.columns.resize(static_cast<size_t>(count));
    for (int c = oldCount; c < count; ++c) {
        CUGColumnInfo& column = gi.columns[static_cast<size_t>(c)];
        column.width = gi.defaultColumnWidth;
        column.dataSource = gi.dataSource;
        column.defaultCell = std::make_unique<CUGCell>();
        column.defaultCell->CopyPropertiesFrom(gi.gridDefaultCell.get());
        column.sourceColumn = c;
    }
    gi.columnCount = count;
    UpdateMaxLeftColumn();
    if (gi.currentColumn >= count) {
        gi.currentColumn = gi.targetColumn = count - 1;
    }
    RecomputeFrozenWidth();
    if (gi.currentColumn < 0 && count > 0) {
        MoveToColumn(0);
    }
    if (redraw) {
        RedrawGrid();
    }
    return 0;
}

int CUGCtrl::GetColumnCount() const {
    return gridInfo->columnCount;
}

int CUGCtrl::SetColumnWidth(int col, int width) {
    if (col < 0) {
        SetSideHeadingColumnWidth(col, width);
        return 1;
    }
    if (col >= gridInfo->columnCount) {
        return 1;
    }
    gridInfo->columns[static_cast<size_t>(col)].width = width;
    if (col < gridInfo->frozenColumnCount) {
        RecomputeFrozenWidth();
    }
    UpdateMaxLeftColumn();
    return 0;
}

int CUGCtrl::GetColumnWidth(int col) const {
    if (col < 0 || col >= gridInfo->columnCount) {
        return 1;
    }
    return gridInfo->columns[static_cast<size_t>(col)].width;
}

int CUGCtrl::ColumnWidthAt(int col) const {
    return col >= 0 && col < gridInfo->columnCount
               ? gridInfo->columns[static_cast<size_t>(col)].width
               : 0;
}

int CUGCtrl::SetDefaultColumnWidth(int width) {
    if (width < 0) {
        return 1;
    }
    gridInfo->defaultColumnWidth = width;
    return 0;
}

int CUGCtrl::SetDefaultRowHeight(int height) {
    if (height < 1 || height > 1024) {
        return 1;
    }
    gridInfo->defaultRowHeight = height;
    if (gridInfo->uniformRowHeight) {
        RecomputeFrozenHeight();
        UpdateMaxTopRow();
    }
    return 0;
}

int CUGCtrl::SetUniformRowHeight(bool on) {
    CUGGridInfo& gi = *gridInfo;
    if (on) {
        gi.rowHeights.clear();
        gi.rowHeights.shrink_to_fit();
    } else if (gi.uniformRowHeight) {
        gi.rowHeights.assign(static_cast<size_t>(gi.rowCount), gi.defaultRowHeight);
    }
    gi.uniformRowHeight = on;
    RecomputeFrozenHeight();
    UpdateMaxTopRow();
    return 0;
}

int CUGCtrl::SetRowHeight(long row, int height) {
    CUGGridInfo& gi = *gridInfo;
    if (row < 0 || row >= gi.rowCount) {
        return 0;
    }
    if (gi.uniformRowHeight) {
        gi.defaultRowHeight = height;
    } else {
        gi.rowHeights[static_cast<size_t>(row)] = height;
    }
    RecomputeFrozenHeight();
    UpdateMaxTopRow();
    return 0;
}

int CUGCtrl::GetRowHeight(long row) const {
    if (row < 0 || row >= gridInfo->rowCount) {
        return 0;
    }
    return gridInfo->RowHeight(row);
}

long CUGCtrl::ComputeFullWidth(bool withScrollBar) const {
    long width = gridInfo->sideHeadingWidth;
    for (const CUGColumnInfo& column : gridInfo->columns) {
        width += column.width + 1;
    }
    return width + (withScrollBar ? gridInfo->vScrollWidth : 0);
}

long CUGCtrl::ComputeFullHeight(bool withScrollBar) const {
    long height = gridInfo->topHeadingHeight;
    if (gridInfo->uniformRowHeight) {
        height += gridInfo->rowCount * gridInfo->defaultRowHeight;
    } else {
        height = std::accumulate(gridInfo->rowHeights.begin(), gridInfo->rowHeights.end(), height);
    }
    return height + (withScrollBar ? gridInfo->hScrollHeight : 0);
}

int CUGCtrl::SetTopHeadingHeight(int height) {
    if (height < 0 || height > MaxHeadingSize) {
        return 1;
    }
    gridInfo->topHeadingHeight = height;
    RescaleParts(gridInfo->topHeadingRowHeights, height);
    LayoutComponents();
    return 0;
}

int CUGCtrl::SetSideHeadingWidth(int width) {
    if (width < 0 || width > MaxHeadingSize) {
        return 1;
    }
    gridInfo->sideHeadingWidth = width;
    RescaleParts(gridInfo->sideHeadingColumnWidths, width);
    LayoutComponents();
    return 0;
}

int CUGCtrl::GetSideHeadingWidth() const {
    return gridInfo->sideHeadingWidth;
}

int CUGCtrl::SetTopHeadingRowCount(int rows) {
    if (rows < 1 || rows > 64) {
        return 1;
    }
    gridInfo->topHeadingRowHeights.resize(static_cast<size_t>(rows), gridInfo->defaultRowHeight);
    gridInfo->topHeadingRowCount = rows;
    return 0;
}

int CUGCtrl::SetTopHeadingRowHeight(int row, int height) {
    if (row > -1 || row < -gridInfo->topHeadingRowCount) {
        return 1;
    }
    if (height < 0 || height > MaxHeadingSize) {
        return 2;
    }
    gridInfo->topHeadingRowHeights[static_cast<size_t>(-row - 1)] = height;
    return 0;
}

int CUGCtrl::SetSideHeadingColumnWidth(int col, int width) {
    if (col > -1 || col < -gridInfo->sideHeadingColumnCount) {
        return 1;
    }
    if (width < 0 || width > MaxHeadingSize) {
        return 2;
    }
    int& stored = gridInfo->sideHeadingColumnWidths[static_cast<size_t>(-col - 1)];
    if (stored != width) {
        stored = width;
        if (gridInfo->sideHeadingColumnCount == 1) {
            SetSideHeadingWidth(width);
        }
    }
    return 0;
}

int CUGCtrl::SetFrozenColumnCount(int count) {
    CUGGridInfo& gi = *gridInfo;
    if (count < 0 || count > gi.columnCount) {
        return 1;
    }
    if (count == gi.frozenColumnCount) {
        return 0;
    }
    gi.frozenColumnCount = count;
    RecomputeFrozenWidth();
    gi.leftColumn = gi.lastLeftColumn = count;
    UpdateMaxLeftColumn();
    return 0;
}

int CUGCtrl::SetFrozenRowCount(long count) {
    CUGGridInfo& gi = *gridInfo;
    if (count < 0 || count > gi.rowCount) {
        return 1;
    }
    if (count == gi.frozenRowCount) {
        return 0;
    }
    gi.frozenRowCount = count;
    RecomputeFrozenHeight();
    gi.topRow = gi.lastTopRow = count;
    UpdateMaxTopRow();
    return 0;
}

void CUGCtrl::RecomputeFrozenWidth() {
    CUGGridInfo& gi = *gridInfo;
    gi.frozenWidth = 0;
    for (int c = 0; c < gi.frozenColumnCount && c < gi.columnCount; ++c) {
        gi.frozenWidth += gi.columns[static_cast<size_t>(c)].width;
    }
}

void CUGCtrl::RecomputeFrozenHeight() {
    CUGGridInfo& gi = *gridInfo;
    gi.frozenHeight = 0;
    for (long r = 0; r < gi.frozenRowCount && r < gi.rowCount; ++r) {
        gi.frozenHeight += gi.RowHeight(r);
    }
}

// Default cells and cells

int CUGCtrl::SetColumnDefaultCell(int col, CUGCell* cell) {
    if (col < 0 || col >= gridInfo->columnCount || cell == nullptr) {
        return 1;
    }
    gridInfo->columns[static_cast<size_t>(col)].defaultCell->CopyPropertiesFrom(cell);
    return 0;
}

int CUGCtrl::GetColumnDefaultCell(int col, CUGCell* cell) {
    if (col < 0 || col >= gridInfo->columnCount || cell == nullptr) {
        return 1;
    }
    cell->CopyPropertiesFrom(gridInfo->columns[static_cast<size_t>(col)].defaultCell.get());
    return 0;
}

CUGDataSource* CUGCtrl::SourceOf(int col, int* sourceCol) const {
    if (col < 0 || col >= gridInfo->columnCount) {
        *sourceCol = col;
        return gridInfo->dataSource;
    }
    const CUGColumnInfo& column = gridInfo->columns[static_cast<size_t>(col)];
    if (column.dataSource == nullptr) {
        *sourceCol = col;
        return gridInfo->dataSource;
    }
    *sourceCol = column.sourceColumn;
    return column.dataSource;
}

int CUGCtrl::GetCell(int col, long row, CUGCell* cell) {
    if (cell == nullptr) {
        return 1;
    }
    cell->SetPropertyFlags(0);
    if (col >= gridInfo->columnCount) {
        return 1;
    }
    int sourceCol = col;
    CUGDataSource* source = SourceOf(col, &sourceCol);
    return source->GetCell(sourceCol, row, cell);
}

int CUGCtrl::GetEffectiveCell(int col, long row, CUGCell* cell) {
    if (cell == nullptr) {
        return 1;
    }
    CUGGridInfo& gi = *gridInfo;
    cell->SetPropertyFlags(0);
    if (col < 0 || row < 0 || col >= gi.columnCount) {
        cell->CopyPropertiesFrom(gi.headingDefaultCell.get());
    } else if (const CUGCell* defaultCell =
                   gi.columns[static_cast<size_t>(col)].defaultCell.get()) {
        cell->CopyPropertiesFrom(defaultCell);
    }
    if (row < gi.rowCount) {
        int sourceCol = col;
        CUGDataSource* source = SourceOf(col, &sourceCol);
        source->GetCell(sourceCol, row, cell);
        NotifyCellFetched(sourceCol, row, cell);
    }
    if (CUGCellObject* object = cell->GetCellObject()) {
        object->AdjustCell(cell);
    }
    if (const CUGCell* linked = cell->GetLinkedCell()) {
        linked->MergePropertiesInto(cell);
    }
    return 0;
}

int CUGCtrl::SetCell(int col, long row, CUGCell* cell) {
    if (col >= gridInfo->columnCount || cell == nullptr) {
        return 1;
    }
    NotifyCellStoring(col, row, cell);
    int sourceCol = col;
    CUGDataSource* source = SourceOf(col, &sourceCol);
    source->SetCell(sourceCol, row, cell);
    return 0;
}

const char* CUGCtrl::GetCellText(int col, long row) {
    GetCell(col, row, &scratchCell);
    return scratchCell.GetText();
}

int CUGCtrl::SetCellText(int col, long row, const char* text) {
    GetCell(col, row, &scratchCell);
    scratchCell.SetText(text);
    return SetCell(col, row, &scratchCell);
}

int CUGCtrl::SetCellNumberFromText(int col, long row, const std::string& text) {
    const size_t point = text.find('.');
    const short decimals = point == std::string::npos
                               ? 0
                               : static_cast<short>(std::min<size_t>(text.size() - point - 1, 300));
    CUGCell parsed;
    parsed.SetText(text.c_str());
    GetCell(col, row, &scratchCell);
    scratchCell.SetDecimalPlaces(decimals);
    scratchCell.SetNumber(parsed.GetNumber());
    return SetCell(col, row, &scratchCell);
}

int CUGCtrl::RemoveRow(long row) {
    if (row < 0 || row >= gridInfo->rowCount) {
        return 1;
    }
    const int result = gridInfo->dataSource->DeleteRow(row);
    if (result == 0) {
        SetRowCount(gridInfo->rowCount - 1, true);
    }
    return result;
}

// Order of rows and columns

int CUGCtrl::SortOnColumn(int col, int flags) {
    return SortOnColumns(&col, 1, flags);
}

int CUGCtrl::SortOnColumns(int* cols, int count, int flags) {
    if (cols == nullptr || count <= 0) {
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        if (cols[i] < 0 || cols[i] >= gridInfo->columnCount) {
            return 1;
        }
    }
    for (int i = 0; i < count; ++i) {
        cols[i] = gridInfo->columns[static_cast<size_t>(cols[i])].sourceColumn;
    }
    CUGDataSource& source = *gridInfo->dataSource;
    const int result = source.SortBy(cols, count, flags);
    if (result == 0) {
        FollowSortedRows(source.GetSortOrder());
    }
    return result;
}

int CUGCtrl::MoveColumn(int from, int to, bool before) {
    CUGGridInfo& gi = *gridInfo;
    const int p = to + (before ? 0 : 1);
    if (from < 0 || from >= gi.columnCount || p < 0 || p > gi.columnCount) {
        return 1;
    }
    if (p == from || p == from + 1) {
        return 0;
    }
    CUGColumnInfo moved = std::move(gi.columns[static_cast<size_t>(from)]);
    gi.columns.erase(gi.columns.begin() + from);
    const int target = from < p ? p - 1 : p;
    gi.columns.insert(gi.columns.begin() + target, std::move(moved));
    RecomputeFrozenWidth();
    return 0;
}

void CUGCtrl::ShiftSourceColumns(const CUGDataSource* source, int fromCol, int delta) {
    for (auto& sheet : sheets) {
        for (CUGColumnInfo& column : sheet->columns) {
            if (column.dataSource == source && column.sourceColumn >= fromCol) {
                column.sourceColumn += delta;
            }
        }
    }
}

int CUGCtrl::FitColumnWidths(int firstCol, int lastCol, int rowsToCheck, int flags) {
    CUGGridInfo& gi = *gridInfo;
    if (firstCol < -gi.sideHeadingColumnCount) {
        return 1;
    }
    if (lastCol >= gi.columnCount) {
        return 2;
    }
    if (lastCol < firstCol) {
        return 3;
    }
    std::vector<int> best(static_cast<size_t>(lastCol - firstCol + 1), 3);
    QPixmap surface(1, 1);
    QPainter dc(&surface);
    dc.setFont(font());
    CUGCell cell;
    long checked = 0;
    for (long row = (flags & 1) != 0 ? -gi.topHeadingRowCount : 0; row < gi.rowCount; ++row) {
        if (row == gi.frozenRowCount && row < gi.topRow) {
            row = gi.topRow;
        }
        for (int col = firstCol; col <= lastCol; ++col) {
            GetEffectiveCell(col, row, &cell);
            if (cell.HasProperty(UGProp::Join)) {
                continue;
            }
            QSize size;
            GetCellType(cell.GetCellType())->GetBestSize(&dc, &size, &cell);
            int& width = best[static_cast<size_t>(col - firstCol)];
            width = std::max(width, size.width());
        }
        if (rowsToCheck > 0 && ++checked >= rowsToCheck) {
            break;
        }
    }
    const int room = cellArea->width() > 0 ? cellArea->width() - gi.vScrollWidth : 300;
    for (int col = firstCol; col <= lastCol; ++col) {
        const int width = best[static_cast<size_t>(col - firstCol)];
        SetColumnWidth(col, width > room ? room : width + 2);
    }
    LayoutComponents();
    return 0;
}
