/*
 * Paints the column headings and runs one mouse gesture at a time: sizing a divider, dragging a
 * column or clicking a cell. Moves without a button arm a divider and record its starting size, a
 * press picks the gesture, further moves apply it, and the release finishes it and resets the drag
 * state. Columns are walked with VisibleColumnAfter in painting, geometry and hit tests alike, so
 * these agree on what lies where. Sizes live in the shared grid info, and the control is asked or
 * told about each change. The line that marks a size or drop position is handed to the cell area.
 */
#include "grid/windows/ug_top_hdg.h"

#include "grid/control/ug_ctrl.h"
#include "grid/windows/ug_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int DividerReach = 3; // a divider is hit within 2 pixels either side
constexpr int DragScrollInterval = 50;
constexpr int FitRows = 20;

bool NearEdge(int edge, int pos) {
    return edge - DividerReach < pos && pos < edge + DividerReach;
}

} // namespace

CUGTopHdg::CUGTopHdg(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {
    setMouseTracking(true);
    // Qt then skips erasing the background, so DrawHeading has to cover the whole window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    dragScrollTimer.setInterval(DragScrollInterval);
    connect(&dragScrollTimer, &QTimer::timeout, this,
            [this] { ctrl->ScrollColumnsBy(dragScrollCode); });
}

// Painting

void CUGTopHdg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole heading is marked, whatever region the event names. Clearing the list afterwards
    // lets joined cells be drawn again in the next paint.
    redrawList.AddRange(0, -gridInfo->topHeadingRowCount, gridInfo->columnCount, 0);
    DrawHeading(&painter);
    redrawList.Clear();
}

void CUGTopHdg::DrawHeading(QPainter* dc) {
    const CUGGridInfo& gi = *gridInfo;
    ctrl->PrepareDeviceContext(dc, nullptr, UGSection::TopHeading);
    if (gi.defaultFont != nullptr) {
        dc->setFont(*gi.defaultFont);
    }
    // The whole heading first: the part right of the last column and whatever the cells leave of
    // a device pixel at a fractional scale.
    dc->fillRect(QRect(0, 0, width(), height()), gi.headingDefaultCell->GetBackColor());
    CUGCell cell;
    for (int r = -gi.topHeadingRowCount; r < 0; ++r) {
        CRect rect;
        for (int c = gi.VisibleColumnAfter(-1); c < gi.columnCount; c = gi.VisibleColumnAfter(c)) {
            GetCellRect(c, r, &rect);
            if (redrawList.IsMarked(c, r)) {
                ctrl->GetEffectiveCell(c, r, &cell);
                int drawCol = c;
                long drawRow = r;
                bool skip = false;
                // A joined block is drawn once, by the first of its cells the loop meets, with the
                // contents of its start cell. GetCellRect has already returned the rectangle of
                // the whole block.
                if (cell.HasProperty(UGProp::Join)) {
                    ctrl->GetJoinStartCell(&drawCol, &drawRow);
                    ctrl->GetEffectiveCell(drawCol, drawRow, &cell);
                    skip = redrawList.IsDrawn(drawCol, drawRow);
                    if (!skip) {
                        redrawList.MarkDrawn(drawCol, drawRow);
                    }
                }
                if (!skip && rect.left < rect.right) {
                    dc->save();
                    // The dragged column looks selected once a drop position exists, so a press
                    // alone doesn't change it.
                    const int selected = dropColumn >= 0 && drawCol == dragColumn ? 1 : 0;
                    ctrl->GetCellType(cell.GetCellType())
                        ->OnDraw(dc, &rect, drawCol, drawRow, &cell, selected, 0);
                    dc->restore();
                }
            }
            // Ends this row's columns once one passes the right edge of the cell area; the next
            // heading row starts again from the left.
            if (rect.right > gi.cellAreaWidth) {
                break;
            }
        }
    }
}

void CUGTopHdg::RefreshHeading() {
    const CUGGridInfo& gi = *gridInfo;
    // Sums every row but the topmost, which is stored last. With a heading of 60 and lower rows of
    // 20 and 18, the topmost row gets 22.
    int lower = 0;
    for (int j = 0; j + 1 < gi.topHeadingRowCount; ++j) {
        lower += gi.topHeadingRowHeights[static_cast<size_t>(j)];
    }
    ctrl->SetTopHeadingRowHeight(-gi.topHeadingRowCount, std::max(0, gi.topHeadingHeight - lower));
    repaint();
}

void CUGTopHdg::OnCellMoved() {
    if (gridInfo->leftColumn != gridInfo->lastLeftColumn) {
        repaint();
    }
}

// Geometry

int CUGTopHdg::GetHeadingRowHeight(int row) const {
    if (row > -1 || row < -gridInfo->topHeadingRowCount) {
        return 0;
    }
    // Row -1 is stored at index 0, row -2 at index 1 and so on upwards.
    return gridInfo->topHeadingRowHeights[static_cast<size_t>(-row - 1)];
}

// For a joined cell this gives the rectangle of the whole block, unlike GetCellFromPoint, which
// gives that of the single cell. The result is 0 even for a column that isn't visible.
int CUGTopHdg::GetCellRect(int col, int row, CRect* rect) const {
    const CUGGridInfo& gi = *gridInfo;
    *rect = CRect(0, 0, 0, gi.topHeadingHeight);
    int startCol = col;
    int startRow = row;
    int endCol = col;
    int endRow = row;
    if (gi.joinsEnabled) {
        int c = col;
        int r = row;
        if (GetJoinRange(&c, &r, &endCol, &endRow) == 0) {
            startCol = c;
            startRow = r;
        } else {
            endCol = col;
            endRow = row;
        }
    }
    // These defaults hold for a scrolling column the loop below doesn't visit. A block whose first
    // column is scrolled away is cut off at the frozen edge, and one with neither end visited
    // keeps zero width, which DrawHeading skips.
    if (startCol >= gi.frozenColumnCount) {
        rect->left = rect->right = gi.frozenWidth;
    }
    int x = 0;
    for (int c = gi.VisibleColumnAfter(-1); c < gi.columnCount; c = gi.VisibleColumnAfter(c)) {
        if (c == startCol) {
            rect->left = x;
        }
        x += gi.ColumnWidth(c);
        if (c == endCol) {
            rect->right = x;
            break;
        }
    }
    // Rows stack from the topmost down. With stored heights of 20 and 30, row -2 spans 0 to 30 and
    // row -1 spans 30 to 50.
    int y = 0;
    for (int r = -gi.topHeadingRowCount; r < 0; ++r) {
        if (r == startRow) {
            rect->top = y;
        }
        y += GetHeadingRowHeight(r);
        if (r == endRow) {
            rect->bottom = y;
            break;
        }
    }
    return 0;
}

int CUGTopHdg::GetCellFromPoint(const QPoint& point, int* col, int* row, CRect* rect) const {
    const CUGGridInfo& gi = *gridInfo;
    *col = -1;
    *row = -1;
    *rect = CRect();
    int foundCol = -1;
    for (int c = gi.VisibleColumnAfter(-1); c < gi.columnCount; c = gi.VisibleColumnAfter(c)) {
        rect->right += gi.ColumnWidth(c);
        // The right edge belongs to the next column: with widths of 60 and 40, x 60 falls in the
        // second. The same holds for the bottom edge of a row.
        if (rect->right > point.x()) {
            foundCol = c;
            rect->left = rect->right - gi.ColumnWidth(c);
            break;
        }
    }
    int foundRow = 0;
    for (int r = -gi.topHeadingRowCount; r < 0; ++r) {
        rect->bottom += GetHeadingRowHeight(r);
        if (rect->bottom > point.y()) {
            foundRow = r;
            rect->top = rect->bottom - GetHeadingRowHeight(r);
            break;
        }
    }
    // Heading rows are negative, so 0 can stand for no row. On this path rect holds leftover sums
    // and isn't a cell.
    if (foundCol < 0 || foundRow == 0) {
        return 1;
    }
    *col = foundCol;
    *row = foundRow;
    return 0;
}

int CUGTopHdg::GetJoinRange(int* col, int* row, int* endCol, int* endRow) const {
    if (!gridInfo->joinsEnabled) {
        return 1;
    }
    CUGCell cell;
    ctrl->GetEffectiveCell(*col, *row, &cell);
    if (!cell.HasProperty(UGProp::Join)) {
        return 2;
    }
    short origin = 0;
    int colOffset = 0;
    long rowOffset = 0;
    cell.GetJoinInfo(&origin, &colOffset, &rowOffset);
    // An origin of 0 means the offsets lead to the start cell; there they lead to the far end
    // instead. In a block over columns 2 to 4, column 3 holds -1 and leads to 2, whose offset of 2
    // gives the end column 4.
    if (origin == 0) {
        *col += colOffset;
        *row += static_cast<int>(rowOffset);
        // The same cell object is reused, so the first cell's flags are cleared before the start
        // cell is loaded.
        cell.SetPropertyFlags(0);
        ctrl->GetCell(*col, *row, &cell);
        cell.GetJoinInfo(&origin, &colOffset, &rowOffset);
    }
    *endCol = *col + colOffset;
    *endRow = *row + static_cast<int>(rowOffset);
    return 0;
}

// Dividers

void CUGTopHdg::HitTestDivider(const QPoint& point) {
    const CUGGridInfo& gi = *gridInfo;
    // Column dividers are tested before row dividers and win where both are in reach. The first
    // divider hit ends the search, even when the control refuses the resize.
    int edge = 0;
    for (int c = gi.VisibleColumnAfter(-1); c < gi.columnCount; c = gi.VisibleColumnAfter(c)) {
        edge += gi.ColumnWidth(c);
        if (edge > gi.cellAreaWidth) {
            break;
        }
        if (NearEdge(edge, point.x())) {
            if (c + 1 < gi.columnCount && gi.ColumnWidth(c + 1) == 0) {
                ++c; // the hidden column right of the divider is pulled open
            }
            sizingArmed = ctrl->QueryCanResizeColumn(c) != 0;
            if (sizingArmed) {
                sizingHeadingRow = false;
                // The starting values are taken while hovering, since the press merely sets
                // sizingActive.
                sizingIndex = c;
                sizingStartSize = gi.ColumnWidth(c);
                sizingStartPos = point.x();
            }
            UpdateCursor();
            return;
        }
    }
    // Goes upwards from the bottom edge, so index j is the row above the divider. With stored
    // heights of 20 and 30 the dividers lie at 50 and 30.
    edge = gi.topHeadingHeight;
    for (int j = 0; j < gi.topHeadingRowCount; ++j) {
        if (NearEdge(edge, point.y())) {
            sizingArmed = ctrl->QueryCanResizeTopHeading() != 0;
            if (sizingArmed) {
                sizingHeadingRow = true;
                sizingIndex = j;
                sizingStartSize = gi.topHeadingRowHeights[static_cast<size_t>(j)];
                sizingStartPos = point.y();
                sizingStartTotal = gi.topHeadingHeight;
            }
            UpdateCursor();
            return;
        }
        edge -= gi.topHeadingRowHeights[static_cast<size_t>(j)];
    }
    if (sizingArmed) {
        sizingArmed = false;
        UpdateCursor();
    }
}

void CUGTopHdg::UpdateCursor() {
    const CUGGridInfo& gi = *gridInfo;
    setCursor(!sizingArmed ? gi.arrowCursor : sizingHeadingRow ? gi.sizeNSCursor : gi.sizeWECursor);
}

void CUGTopHdg::SetTrack(const CRect& rect) {
    trackRect = rect;
    ctrl->GetCellArea()->SetTrackRect(rect);
}

void CUGTopHdg::DragSizing(const QPoint& point) {
    CUGGridInfo& gi = *gridInfo;
    if (sizingHeadingRow) {
        // Sizes are worked out from the start of the drag, so repeated moves add no error. A row
        // of 20 in a heading of 50, pulled down by 8, becomes 28 in 58.
        gi.topHeadingRowHeights[static_cast<size_t>(sizingIndex)] =
            std::max(0, point.y() - sizingStartPos + sizingStartSize);
        int height = std::max(0, point.y() - sizingStartPos + sizingStartTotal);
        // The control may change the height through the pointer, and what it leaves there is laid
        // out.
        ctrl->NotifyTopHeadingResizing(&height);
        gi.topHeadingHeight = height;
        ctrl->LayoutComponents();
        return;
    }
    // Stops the pointer at the column's left edge, so the width can't go below 0. A column of 60
    // grabbed at 100 stops at 40, and at 130 it is 90 wide.
    const int x = std::max(point.x(), sizingStartPos - sizingStartSize);
    int width = x - sizingStartPos + sizingStartSize;
    ctrl->NotifyColumnResizing(sizingIndex, &width);
    ctrl->SetColumnWidth(sizingIndex, width);
    // In mode 1 the heading is repainted and a line marks the new edge over the cells; otherwise
    // the grid is redrawn on each move.
    if (gi.sizingMode == 1) {
        RefreshHeading();
        SetTrack(CRect(x - 1, 0, x + 1, gi.cellAreaHeight));
    } else {
        ctrl->RedrawGrid();
    }
}

void CUGTopHdg::DragColumn(const QPoint& point) {
    const CUGGridInfo& gi = *gridInfo;
    if (point.x() < 0 || point.x() > gi.cellAreaWidth) {
        SetTrack(CRect());
        // Scrolls once right away, then on each timer tick while the pointer rests outside.
        dragScrollCode = point.x() < 0 ? 0 : 1;
        ctrl->ScrollColumnsBy(dragScrollCode);
        dragScrollTimer.start();
        return;
    }
    dragScrollTimer.stop();
    int col = -1;
    int row = -1;
    CRect rect;
    // A fixed y of 1 keeps the pointer's height from mattering. Until a drop position exists,
    // staying within the dragged column changes nothing, so a small slip during a click doesn't
    // start a drag.
    if (GetCellFromPoint(QPoint(point.x(), 1), &col, &row, &rect) != 0 ||
        (col == dragColumn && dropColumn < 0)) {
        return;
    }
    // The position is a gap between columns. For column 4 spanning 100 to 160, x 120 gives gap 4
    // with the line at 100, and x 140 gives gap 5 with the line at 160.
    int position = col;
    int lineX = rect.left;
    if (point.x() - rect.left > rect.Width() / 2) {
        position = col + 1;
        lineX = rect.right;
    }
    position = std::min(position, gi.columnCount);
    const bool first = dropColumn < 0;
    dropColumn = position;
    // Needs dropColumn already set, as the repaint uses it to show the dragged column selected.
    if (first) {
        RefreshHeading();
    }
    SetTrack(CRect(lineX, 0, lineX + 2, gi.cellAreaHeight));
}

void CUGTopHdg::EndSizing() {
    CUGGridInfo& gi = *gridInfo;
    if (sizingHeadingRow) {
        ctrl->NotifyTopHeadingResized(&gi.topHeadingHeight);
    } else {
        const int width = gi.ColumnWidth(sizingIndex);
        // The control may alter this copy, and the width is set again when it differs.
        int notified = width;
        ctrl->NotifyColumnResized(sizingIndex, &notified);
        if (notified != width) {
            ctrl->SetColumnWidth(sizingIndex, notified);
        }
    }
    sizingActive = false;
    ctrl->GetCellArea()->update();
    ctrl->LayoutComponents();
}

void CUGTopHdg::DropColumn() {
    // Taking the column out shifts later ones left: column 2 dropped in gap 5 ends up at 4, while
    // column 5 dropped in gap 2 ends up at 2. The control is told this final index, but MoveColumn
    // gets the gap itself.
    const int target = dragColumn < dropColumn ? dropColumn - 1 : dropColumn;
    if (ctrl->NotifyColumnDropped(dragColumn, target) == 0) {
        ctrl->RedrawGrid();
        return;
    }
    ctrl->MoveColumn(dragColumn, dropColumn, true);
    if (dropColumn < 0) {
        update();
    } else {
        // Reset before the redraw, so the heading no longer shows a selected column.
        dropColumn = -1;
        ctrl->RedrawGrid();
    }
}

// Mouse

void CUGTopHdg::FocusCellArea() {
    if (!ctrl->GetCellArea()->hasFocus()) {
        ctrl->GetCellArea()->setFocus();
    }
}

void CUGTopHdg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const bool leftDown = (event->buttons() & Qt::LeftButton) != 0;
    if (sizingActive) {
        DragSizing(point);
    } else if (gridInfo->columnDragEnabled && dragColumn >= 0 &&
               (leftDown || gridInfo->sizingMode == 0)) {
        DragColumn(point);
    } else if (!leftDown && gridInfo->sizingMode > 0) {
        HitTestDivider(point);
    }
}

void CUGTopHdg::OnLeftButton(const QPoint& point, bool down) {
    int col = -1;
    int row = -1;
    CRect rect;
    if (GetCellFromPoint(point, &col, &row, &rect) != 0) {
        return;
    }
    if (down && ctrl->QueryCanDragColumn(col) != 0) {
        dragColumn = col;
    }
    QPoint at = point;
    // The cell type sees the click first, and the control then learns whether it was handled.
    const int handled = ctrl->GetCellTypeAt(col, row)->OnLeftClick(col, row, down, &rect, &at);
    ctrl->NotifyTopHeadingLeftClick(col, row, down, &rect, &at, handled != 0);
}

void CUGTopHdg::OnRightButton(const QPoint& point, bool down) {
    int col = -1;
    int row = -1;
    CRect rect;
    QPoint at = point;
    if (GetCellFromPoint(point, &col, &row, &rect) == 0) {
        const int handled = ctrl->GetCellTypeAt(col, row)->OnRightClick(col, row, down, &rect, &at);
        ctrl->NotifyTopHeadingRightClick(col, row, down, &rect, &at, handled != 0);
    }
    // The menu also opens away from any cell, with column and row both -1.
    if (down && gridInfo->popupMenuEnabled) {
        QPoint screen = mapToGlobal(point);
        ctrl->ShowPopupMenu(col, row, &screen, UGSection::TopHeading);
    }
}

void CUGTopHdg::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    FocusCellArea();
    if (event->button() == Qt::RightButton) {
        OnRightButton(point, true);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (sizingArmed) {
        sizingActive = true;
    } else {
        OnLeftButton(point, true);
    }
}

void CUGTopHdg::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        OnRightButton(point, false);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Stopped first, so no tick scrolls the columns while the gesture is being finished.
    dragScrollTimer.stop();
    if (sizingActive) {
        EndSizing();
    } else {
        OnLeftButton(point, false);
    }
    if (gridInfo->columnDragEnabled && dragColumn >= 0) {
        DropColumn();
    }
    // Cleared after DropColumn, which reads both.
    dragColumn = -1;
    dropColumn = -1;
    SetTrack(CRect());
}

void CUGTopHdg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    QPoint point = event->position().toPoint();
    if (sizingArmed) {
        if (!sizingHeadingRow && gridInfo->dividerDoubleClickFits) {
            ctrl->FitColumnWidths(sizingIndex, sizingIndex, FitRows, 1);
            // The fit may have moved the divider from under the pointer, so the armed state and
            // starting size are taken anew.
            HitTestDivider(point);
        }
        return;
    }
    int col = -1;
    int row = -1;
    CRect rect;
    if (GetCellFromPoint(point, &col, &row, &rect) != 0) {
        return;
    }
    const int handled = ctrl->GetCellTypeAt(col, row)->OnDoubleClick(col, row, &rect, &point);
    ctrl->NotifyTopHeadingDoubleClick(col, row, &rect, &point, handled != 0);
}
