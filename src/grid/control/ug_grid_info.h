#pragma once

#include "grid/cell/ug_cell.h"
#include "platform/rect.h"

#include <QPen>
#include <memory>
#include <vector>

class CUGCellSelection;
class CUGDataSource;
class CUGMem;
class QFont;
class QWidget;

// One grid column: its width, the store that keeps its cells, the column number inside that
// store, and the cell every cell of the column starts from.
struct CUGColumnInfo {
    int width = 0;
    CUGDataSource* dataSource = nullptr;
    std::unique_ptr<CUGCell> defaultCell;
    int sourceColumn = 0;
};

// The state of one sheet of a grid. The control and its component windows read and write it
// directly; the sheet owns its column default cells, default cells and default data source.
class CUGGridInfo {
public:
    CUGGridInfo();
    ~CUGGridInfo();
    CUGGridInfo(const CUGGridInfo&) = delete;
    CUGGridInfo& operator=(const CUGGridInfo&) = delete;

    // Height of a data row: its own height, or the default one while heights are uniform.
    int RowHeight(long row) const;
    // Width of a column, 0 outside the columns.
    int ColumnWidth(int col) const;
    // The next column (row) in the order the cells are shown: the frozen ones, then those from
    // the left column (top row) on. -1 gives the first; the count means there is none.
    int VisibleColumnAfter(int col) const;
    long VisibleRowAfter(long row) const;

    int columnCount = 0;
    int currentColumn = -1;
    int lastColumn = -1;
    int leftColumn = 0;
    int lastLeftColumn = 0;
    int maxLeftColumn = 0;
    int defaultColumnWidth = 75;
    int rightColumn = 0;
    int targetColumn = -1;
    std::vector<CUGColumnInfo> columns;

    long rowCount = 0;
    long currentRow = -1;
    long lastRow = -1;
    long topRow = 0;
    long lastTopRow = 0;
    long maxTopRow = 0;
    std::vector<int> rowHeights; // empty while heights are uniform
    int defaultRowHeight = 20;
    bool uniformRowHeight = false;
    long bottomRow = 0;
    long targetRow = -1;

    int topHeadingRowCount = 1;
    std::vector<int> topHeadingRowHeights{20}; // entry 0 is heading row -1
    int sideHeadingColumnCount = 1;
    std::vector<int> sideHeadingColumnWidths{25}; // entry 0 is heading column -1

    std::unique_ptr<CUGCell> gridDefaultCell;
    std::unique_ptr<CUGCell> headingDefaultCell;

    int topHeadingHeight = 20;
    int sideHeadingWidth = 40;
    int vScrollWidth;
    int hScrollHeight;
    int tabWidth = 0;

    int cellAreaWidth = 0;
    int cellAreaHeight = 0;
    CRect cellAreaRect;
    CRect topHeadingRect;
    CRect sideHeadingRect;
    CRect cornerRect;
    CRect tabRect;
    CRect vScrollRect;
    CRect hScrollRect;

    bool wholeRowSelection = false;
    bool multipleSelection = false;
    int currentCellDrawMode = 1;
    bool popupMenuEnabled = false;
    bool joinsEnabled = true;
    int verticalScrollMode = 0;

    int frozenColumnCount = 0;
    long frozenRowCount = 0;
    int frozenWidth = 0;
    int frozenHeight = 0;

    const QFont* defaultFont = nullptr;
    CUGDataSource* dataSource = nullptr;
    std::unique_ptr<CUGMem> defaultDataSource;

    int selectionKeyMode = 0;
    int selectionKeyFlags = 0;
    std::unique_ptr<CUGCellSelection> selection;

    QWidget* defaultEditor = nullptr;
    QPen gridLinePen{QColor(220, 220, 220), 1};

    int textMargin = 4;
    int edgeThickness = 1;
    bool gridLinesEnabled = true;
    bool overlapEnabled = true;
    bool toolTipsEnabled = false;
    int dragScrollPower = 0;
    int dragScrollDelay = 200;
    int keyRepeatDivisor = 0;
    int keyRepeatDelay = 0;

    // Dividers of the headings: 0 no sizing, 1 the cells repaint when the drag ends, above 1
    // they repaint on every move.
    int sizingMode = 1;
    bool dividerDoubleClickFits = true;
    bool columnDragEnabled = false;
    // 1: the grid follows a dragged horizontal thumb; otherwise it scrolls on release.
    int horizontalScrollMode = 0;
    bool vScrollHintEnabled = false;
    bool hScrollHintEnabled = false;
    // An edit ends, discarding its text, when the focus moves to a window outside the grid.
    bool endEditOnFocusLoss = true;
    Qt::CursorShape arrowCursor = Qt::ArrowCursor;
    Qt::CursorShape sizeWECursor = Qt::SizeHorCursor;
    Qt::CursorShape sizeNSCursor = Qt::SizeVerCursor;
};
