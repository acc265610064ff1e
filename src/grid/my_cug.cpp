#include "grid/my_cug.h"

#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <cstring>
#include <utility>

int MyCug::lastSortColumn = -1;
int MyCug::lastSortDirection = -1;
int MyCug::heightFitColumn = 0;
int MyCug::heightFitColumnWidth = 30;

namespace {

constexpr int SortAscending = 1;
constexpr int SortDescending = 2;
constexpr int SpareMargin = 30;
constexpr int TextMargin = 20;

int ByteCompare(const char* a, const char* b) {
    const int result = std::strcmp(a, b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

} // namespace

MyCug::MyCug(QWidget* parent) : CUGCtrl(parent) {
}

void MyCug::Post(QEvent::Type type, long wParam, long lParam) {
    if (notifyWindow != nullptr) {
        QCoreApplication::postEvent(notifyWindow, new CGridMessageEvent(type, wParam, lParam));
    }
}

void MyCug::NotifyRowChanged(long oldRow, long newRow) {
    if (newRow >= 0) {
        Post(WM_GRID_ROWCHANGE, newRow, oldRow);
    }
}

void MyCug::NotifyCellDoubleClick(int col, long row, CRect*, QPoint*, bool) {
    if (row >= 0 && (col <= 0 || notifyAllColumns != 0)) {
        Post(WM_GRID_DBLCLK, row, col);
    }
}

void MyCug::NotifyTopHeadingLeftClick(int col, long, bool down, CRect*, QPoint*, bool) {
    if (!down) {
        return;
    }
    const int direction = col == lastSortColumn && lastSortDirection == SortAscending
                              ? SortDescending
                              : SortAscending;
    {
        const CWaitCursor waitCursor;
        SortOnColumn(col, direction);
    }
    lastSortColumn = col;
    lastSortDirection = direction;
    RedrawGrid();
}

int MyCug::NotifyCellTypeEvent(long, int, long, long, long) {
    return 0;
}

int MyCug::CompareCells(CUGCell* a, CUGCell* b, int flags) {
    if ((flags & SortDescending) != 0) {
        std::swap(a, b);
    }
    // A place where no cell is stored sorts before every stored cell in ascending order.
    if (a == nullptr || b == nullptr) {
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    }
    const char* textA = a->GetText();
    const char* textB = b->GetText();
    switch (a->GetDataType()) {
    case 2:
    case 3:
    case 5: {
        const double x = textA != nullptr ? a->GetNumber() : 0.0;
        const double y = textB != nullptr ? b->GetNumber() : 0.0;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 1:
        if (textA == nullptr && textB == nullptr) {
            return 0;
        }
        [[fallthrough]];
    default:
        if (textA == nullptr) {
            return 1;
        }
        if (textB == nullptr) {
            return -1;
        }
        return ByteCompare(textA, textB);
    }
}

QColor MyCug::GetDefaultBackgroundColor(int) {
    return QColor(255, 255, 255);
}

void MyCug::NotifyColumnResized(int, int*) {
    FitRowHeightsToColumn(-1);
}

void MyCug::FitRowHeightsToColumn(int col) {
    const CUGGridInfo& gi = *GetGridInfo();
    if (col >= 0) {
        heightFitColumn = col;
        heightFitColumnWidth = GetColumnWidth(col);
    }
    if (heightFitColumn >= gi.columnCount) {
        return;
    }
    long spare = width() - gi.sideHeadingWidth - SpareMargin;
    for (const CUGColumnInfo& column : gi.columns) {
        spare -= column.width;
    }
    const long newWidth = gi.ColumnWidth(heightFitColumn) + spare;
    if (newWidth > heightFitColumnWidth) {
        SetColumnWidth(heightFitColumn, static_cast<int>(newWidth));
    }
    const QFontMetrics metrics(font());
    const int fitWidth = gi.ColumnWidth(heightFitColumn);
    for (long row = 0; row < gi.rowCount; ++row) {
        const char* text = GetCellText(heightFitColumn, row);
        const QString value = QString::fromUtf8(text != nullptr ? text : "");
        const int w = metrics.horizontalAdvance(value);
        const int t = metrics.height();
        const int lines = std::max(1, (w - TextMargin) / (fitWidth + 1));
        SetRowHeight(row, lines * t + 1);
    }
}

void MyCug::SelectRowByText(const std::string& text, int col) {
    const long rows = GetRowCount();
    for (long row = 0; row < rows; ++row) {
        const char* cellText = GetCellText(col, row);
        if (ByteCompare(cellText != nullptr ? cellText : "", text.c_str()) == 0) {
            MoveToRow(row);
            return;
        }
    }
}
