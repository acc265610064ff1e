#include "grid/my_cug.h"

#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

int MyCug::lastSortColumn = -1;
int MyCug::lastSortDirection = -1;

namespace {

constexpr int SortAscending = 1;
constexpr int SortDescending = 2;

// The widest record ID a list shows.
constexpr const char* WidestId = "999999999";

int ByteCompare(const char* a, const char* b) {
    const int result = std::strcmp(a, b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// The number a cell text shows: a finite number alone, or followed by a blank and its unit, or
// by a percent sign ("10% ").
std::optional<double> CellNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + text.size();
    double value = 0;
    auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    if (stop != end && *stop == '%')
        ++stop;
    if (stop != end && *stop != ' ')
        return std::nullopt;
    return value;
}

// Texts in the order of a text column: the empty text first, then the texts that show numbers
// by their number, then every other text; within each kind (and for equal numbers) byte-wise.
int CompareTexts(const char* a, const char* b) {
    const std::optional<double> x = CellNumber(a);
    const std::optional<double> y = CellNumber(b);
    const auto kind = [](const char* text, const std::optional<double>& number) {
        return *text == '\0' ? 0 : (number ? 1 : 2);
    };
    const int kindA = kind(a, x);
    const int kindB = kind(b, y);
    if (kindA != kindB)
        return kindA < kindB ? -1 : 1;
    if (x && y && *x != *y)
        return *x < *y ? -1 : 1;
    return ByteCompare(a, b);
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
        return CompareTexts(textA, textB);
    }
}

QColor MyCug::GetDefaultBackgroundColor(int) {
    return QColor(255, 255, 255);
}

void MyCug::FitIdColumn(int col) {
    const CUGGridInfo& gi = *GetGridInfo();
    const QFontMetricsF metrics(gi.defaultFont != nullptr ? *gi.defaultFont : font());
    // The text margin on both sides (left- and right-aligned cells keep one) and the grid line.
    const int needed =
        static_cast<int>(std::ceil(metrics.horizontalAdvance(WidestId))) + 2 * gi.textMargin + 1;
    if (GetColumnWidth(col) < needed) {
        SetColumnWidth(col, needed);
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
