/*
 * Sets up the state of a sheet that has no rows or columns yet, and answers size and display-order
 * lookups from it. The constructor needs an existing QApplication, as scroll bar sizes and the
 * heading colour come from its style and palette.
 */
#include "grid/control/ug_grid_info.h"

#include "grid/control/ug_cell_selection.h"
#include "grid/data/ug_mem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <algorithm>

CUGGridInfo::CUGGridInfo()
    : gridDefaultCell(std::make_unique<CUGCell>()), headingDefaultCell(std::make_unique<CUGCell>()),
      vScrollWidth(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)),
      hScrollHeight(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)),
      defaultDataSource(std::make_unique<CUGMem>()) {
    headingDefaultCell->SetBackColor(QGuiApplication::palette().color(QPalette::Button));
    headingDefaultCell->SetBorderStyle(UGBorder::Raised);
    headingDefaultCell->SetAlignment(UGAlign::Center | UGAlign::VCenter);
    dataSource = defaultDataSource.get();
}

// Defined here because the unique_ptr members need the complete CUGCellSelection and CUGMem types
// to delete them.
CUGGridInfo::~CUGGridInfo() = default;

int CUGGridInfo::RowHeight(long row) const {
    if (uniformRowHeight || row < 0 || row >= static_cast<long>(rowHeights.size())) {
        return defaultRowHeight;
    }
    return rowHeights[static_cast<size_t>(row)];
}

int CUGGridInfo::ColumnWidth(int col) const {
    return col >= 0 && col < columnCount ? columns[static_cast<size_t>(col)].width : 0;
}

int CUGGridInfo::VisibleColumnAfter(int col) const {
    int next = col + 1;
    // With 2 frozen columns and left column 10, column 1 is followed by 10, not 2.
    if (next >= frozenColumnCount && next < leftColumn) {
        next = leftColumn;
    }
    return std::min(next, columnCount);
}

long CUGGridInfo::VisibleRowAfter(long row) const {
    long next = row + 1;
    if (next >= frozenRowCount && next < topRow) {
        next = topRow;
    }
    return std::min(next, rowCount);
}
