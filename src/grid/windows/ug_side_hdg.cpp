/*
 * Paints the heading cells beside the rows, finds the cell under a point, passes clicks on and
 * lets dividers be dragged to resize. Heading columns count from -1 next to the cells outwards,
 * with widths at index -col - 1, so of three columns -3 is leftmost and uses index 2. Painting,
 * GetCellRect and both hit tests sum row heights along VisibleRowAfter and must keep to the same
 * walk. A resize has a fixed order: hovering arms it in HitTestDivider, a press starts it, moves
 * go to DragSizing and the release to EndSizing.
 */
#include "grid/windows/ug_side_hdg.h"

#include "grid/control/ug_ctrl.h"
#include "grid/windows/ug_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int DividerReach = 3; // a divider is hit within 2 pixels either side

bool NearEdge(int edge, int pos) {
    return edge - DividerReach < pos && pos < edge + DividerReach;
}

} // namespace

CUGSideHdg::CUGSideHdg(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {
    setMouseTracking(true);
    // Qt no longer clears the background, so DrawHeading has to cover the widget's whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Painting

void CUGSideHdg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    redrawList.AddRange(-gridInfo->sideHeadingColumnCount, 0, 0, gridInfo->rowCount);
    DrawHeading(&painter);
    redrawList.Clear();
}

void CUGSideHdg::DrawHeading(QPainter* dc) {
    const CUGGridInfo& gi = *gridInfo;
    lastPaintedRow = gi.rowCount;
    ctrl->PrepareDeviceContext(dc, nullptr, UGSection::SideHeading);
    if (gi.defaultFont != nullptr) {
        dc->setFont(*gi.defaultFont);
    }
    // The whole heading first: the part below the last row and whatever the cells leave of a
    // device pixel at a fractional scale.
    dc->fillRect(QRect(0, 0, width(), height()), gi.headingDefaultCell->GetBackColor());
    CUGCell cell;
    int y = 0;
    for (long r = gi.VisibleRowAfter(-1); r < gi.rowCount; r = gi.VisibleRowAfter(r)) {
        const int height = gi.RowHeight(r);
        lastPaintedRow = r;
        if (height > 0) {
            int x = 0;
            for (int c = -gi.sideHeadingColumnCount; c < 0; ++c) {
                const int width = GetSideColumnWidth(c);
                CRect rect(x, y, x + width, y + height);
                x += width;
                if (!redrawList.IsMarked(c, r)) {
                    continue;
                }
                ctrl->GetEffectiveCell(c, r, &cell);
                int drawCol = c;
                long drawRow = r;
                // A joined cell is drawn once, by the first of its cells the walk meets, with the
                // join's rectangle and the start cell's contents. For a join of rows 4 to 6 with
                // row 5 scrolled to the top, row 5 draws it as row 4 and marks that; row 6 finds
                // the mark and skips.
                if (cell.HasProperty(UGProp::Join)) {
                    GetCellRect(c, r, &rect);
                    ctrl->GetJoinStartCell(&drawCol, &drawRow);
                    ctrl->GetEffectiveCell(drawCol, drawRow, &cell);
                    lastPaintedRow = drawRow;
                    if (redrawList.IsDrawn(drawCol, drawRow)) {
                        continue;
                    }
                    redrawList.MarkDrawn(drawCol, drawRow);
                }
                dc->save();
                ctrl->GetCellType(cell.GetCellType())
                    ->OnDraw(dc, &rect, drawCol, drawRow, &cell, 0, 0);
                dc->restore();
            }
        }
        y += height;
        // Tested after the row is drawn, so a row cut off by the lower edge is still painted.
        if (y > gi.cellAreaHeight) {
            break;
        }
    }
}

void CUGSideHdg::RefreshHeading() {
    const CUGGridInfo& gi = *gridInfo;
    // The outermost column takes what the others leave of the total width: with a total of 100 and
    // inner widths 30 and 20 it gets 50, and 0 if the others already use more.
    int inner = 0;
    for (int j = 0; j + 1 < gi.sideHeadingColumnCount; ++j) {
        inner += gi.sideHeadingColumnWidths[static_cast<size_t>(j)];
    }
    ctrl->SetSideHeadingColumnWidth(-gi.sideHeadingColumnCount,
                                    std::max(0, gi.sideHeadingWidth - inner));
    repaint();
}

void CUGSideHdg::OnCellMoved() {
    // A scroll or a change of the current row ends in a full repaint of the heading.
    const CUGGridInfo& gi = *gridInfo;
    if (gi.topRow != gi.lastTopRow || gi.currentRow != gi.lastRow) {
        update();
    }
}

// Geometry

int CUGSideHdg::GetSideColumnWidth(int col) const {
    if (col > -1 || col < -gridInfo->sideHeadingColumnCount) {
        return 0;
    }
    return gridInfo->sideHeadingColumnWidths[static_cast<size_t>(-col - 1)];
}

int CUGSideHdg::GetCellRect(int col, long row, CRect* rect) const {
    const CUGGridInfo& gi = *gridInfo;
    *rect = CRect(0, 0, gi.sideHeadingWidth, 0);
    int startCol = col;
    long startRow = row;
    int endCol = col;
    long endRow = row;
    // GetJoinRange returns 0 when it has filled in a range; on any other result the variables it
    // was given are set back to the single cell.
    if (gi.joinsEnabled && ctrl->GetJoinRange(&startCol, &startRow, &endCol, &endRow) != 0) {
        startCol = endCol = col;
        startRow = endRow = row;
    }
    int x = 0;
    for (int c = -gi.sideHeadingColumnCount; c < 0; ++c) {
        if (c == startCol) {
            rect->left = x;
        }
        x += GetSideColumnWidth(c);
        if (c == endCol) {
            rect->right = x;
            break;
        }
    }
    // Starting value for a row the walk does not meet because it is scrolled off. With row 0
    // frozen, row 10 on top, rows of 20 and a join of rows 8 to 11, the walk visits 0, 10 and 11:
    // top stays 20 and bottom becomes 60, the visible part of the join. A single row scrolled off
    // gives an empty rectangle.
    if (startRow >= gi.frozenRowCount) {
        rect->top = rect->bottom = gi.frozenHeight;
    }
    int y = 0;
    for (long r = gi.VisibleRowAfter(-1); r < gi.rowCount; r = gi.VisibleRowAfter(r)) {
        if (r == startRow) {
            rect->top = y;
        }
        y += gi.RowHeight(r);
        if (r == endRow) {
            rect->bottom = y;
            break;
        }
    }
    return 0;
}

int CUGSideHdg::GetCellFromPoint(const QPoint& point, int* col, long* row, CRect* rect) const {
    const CUGGridInfo& gi = *gridInfo;
    *col = -1;
    *row = -1;
    *rect = CRect();
    long foundRow = -1;
    for (long r = gi.VisibleRowAfter(-1); r < gi.rowCount; r = gi.VisibleRowAfter(r)) {
        rect->bottom += gi.RowHeight(r);
        // Strictly greater, so a pixel on a shared border belongs to the lower row, and a hidden
        // row, which adds no height, takes no point inside the heading. With rows of 20, y = 45
        // passes 20 and 40 and stops at 60, giving a rectangle from 40 to 60.
        if (rect->bottom > point.y()) {
            foundRow = r;
            rect->top = rect->bottom - gi.RowHeight(r);
            break;
        }
        if (rect->bottom > gi.cellAreaHeight) {
            break;
        }
    }
    int foundCol = 0;
    for (int c = -gi.sideHeadingColumnCount; c < 0; ++c) {
        rect->right += GetSideColumnWidth(c);
        if (rect->right > point.x()) {
            foundCol = c;
            rect->left = rect->right - GetSideColumnWidth(c);
            break;
        }
    }
    if (foundRow < 0 || foundCol == 0) {
        return 1;
    }
    *col = foundCol;
    *row = foundRow;
    return 0;
}

// Dividers

void CUGSideHdg::HitTestDivider(const QPoint& point) {
    const CUGGridInfo& gi = *gridInfo;
    const bool wasArmed = sizingArmed;
    sizingArmed = false;
    // Column edges are tested from the right: widths 30, 20 and 50 give edges 100, 70 and 50.
    // Columns come before rows, so where two dividers cross the column wins, even if its resize is
    // refused.
    int edge = gi.sideHeadingWidth;
    bool found = false;
    for (int j = 0; j < gi.sideHeadingColumnCount && !found; ++j) {
        if (NearEdge(edge, point.x())) {
            found = true;
            sizingArmed = ctrl->QueryCanResizeSideHeading() != 0;
            if (sizingArmed) {
                sizingRowDivider = false;
                sizingIndex = j;
                sizingStartSize = gi.sideHeadingColumnWidths[static_cast<size_t>(j)];
                sizingStartPos = point.x();
                sizingStartTotal = gi.sideHeadingWidth;
            }
        }
        edge -= gi.sideHeadingColumnWidths[static_cast<size_t>(j)];
    }
    edge = 0;
    for (long r = gi.VisibleRowAfter(-1); r < gi.rowCount && !found; r = gi.VisibleRowAfter(r)) {
        edge += gi.RowHeight(r);
        if (edge > gi.cellAreaHeight) {
            break;
        }
        if (NearEdge(edge, point.y())) {
            found = true;
            if (r + 1 < gi.rowCount && gi.RowHeight(r + 1) == 0) {
                ++r; // the hidden row below the divider is pulled open
            }
            sizingArmed = ctrl->QueryCanResizeRow(r) != 0;
            if (sizingArmed) {
                sizingRowDivider = true;
                sizingIndex = r;
                sizingStartSize = gi.RowHeight(r);
                sizingStartPos = point.y();
                if (gi.uniformRowHeight && gi.defaultRowHeight > 0) {
                    // Counted once here for DragSizing to divide by: hovering at y = 61 with rows
                    // of 20 gives 3, and dragging to 90 makes each row 90 / 3 = 30, which keeps
                    // the divider under the pointer.
                    sizingRowsAbove = point.y() / gi.defaultRowHeight;
                }
            }
        }
    }
    if (sizingArmed || wasArmed) {
        UpdateCursor();
    }
}

void CUGSideHdg::UpdateCursor() {
    const CUGGridInfo& gi = *gridInfo;
    setCursor(!sizingArmed ? gi.arrowCursor : sizingRowDivider ? gi.sizeNSCursor : gi.sizeWECursor);
}

void CUGSideHdg::SetTrack(const CRect& rect) {
    trackRect = rect;
    ctrl->GetCellArea()->SetTrackRect(rect);
}

void CUGSideHdg::DragSizing(const QPoint& point) {
    CUGGridInfo& gi = *gridInfo;
    if (!sizingRowDivider) {
        // Sizes are worked out from the values stored on hover, not from the previous move, so
        // clamping at 0 builds up no error. From position 100, size 30 and total 100, a pointer at
        // 115 gives 45 and 115.
        gi.sideHeadingColumnWidths[static_cast<size_t>(sizingIndex)] =
            std::max(0, point.x() - sizingStartPos + sizingStartSize);
        int width = std::max(0, point.x() - sizingStartPos + sizingStartTotal);
        ctrl->NotifySideHeadingResizing(&width);
        gi.sideHeadingWidth = width;
        ctrl->LayoutComponents();
        return;
    }
    int y = point.y();
    int height = 0;
    if (gi.uniformRowHeight) {
        y = std::max(y, 1);
        height = sizingRowsAbove < 1 ? y : y / sizingRowsAbove;
    } else {
        height = y - sizingStartPos + sizingStartSize;
    }
    height = std::max(height, 0);
    ctrl->NotifyRowResizing(sizingIndex, &height);
    ctrl->SetRowHeight(sizingIndex, height);
    if (gi.sizingMode == 1) {
        RefreshHeading();
        SetTrack(CRect(0, y - 1, gi.cellAreaWidth, y + 1));
    } else {
        ctrl->RedrawGrid();
    }
}

void CUGSideHdg::EndSizing() {
    CUGGridInfo& gi = *gridInfo;
    sizingActive = false;
    SetTrack(CRect());
    if (!sizingRowDivider) {
        // The notification gets the address of the width in use, so a change it makes is in place
        // for the LayoutComponents call below.
        ctrl->NotifySideHeadingResized(&gi.sideHeadingWidth);
    } else {
        int height = ctrl->GetRowHeight(sizingIndex);
        ctrl->NotifyRowResized(sizingIndex, &height);
        ctrl->SetRowHeight(sizingIndex, height);
    }
    ctrl->GetCellArea()->update();
    ctrl->LayoutComponents();
}

// Mouse

void CUGSideHdg::OnButton(const QPoint& point, bool left, bool down) {
    int col = -1;
    long row = -1;
    CRect rect;
    // The handlers get a copy they may write to; the popup menu below still uses the original
    // point.
    QPoint at = point;
    if (GetCellFromPoint(point, &col, &row, &rect) == 0) {
        CUGCellType* type = ctrl->GetCellTypeAt(col, row);
        if (left) {
            const int handled = type->OnLeftClick(col, row, down, &rect, &at);
            ctrl->NotifySideHeadingLeftClick(col, row, down, &rect, &at, handled != 0);
        } else {
            const int handled = type->OnRightClick(col, row, down, &rect, &at);
            ctrl->NotifySideHeadingRightClick(col, row, down, &rect, &at, handled != 0);
        }
    }
    if (!left && down && gridInfo->popupMenuEnabled) {
        QPoint screen = mapToGlobal(point);
        ctrl->ShowPopupMenu(col, row, &screen, UGSection::SideHeading);
    }
}

void CUGSideHdg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (sizingActive) {
        DragSizing(point);
    } else if (!(event->buttons() & Qt::LeftButton) && gridInfo->sizingMode > 0) {
        HitTestDivider(point);
    }
}

void CUGSideHdg::mousePressEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton) {
        return;
    }
    if (!ctrl->GetCellArea()->hasFocus()) {
        ctrl->GetCellArea()->setFocus();
    }
    if (left && sizingArmed) {
        // The resize uses up the press: no click is reported, and the matching release goes to
        // EndSizing.
        sizingActive = true;
        return;
    }
    OnButton(event->position().toPoint(), left, true);
}

void CUGSideHdg::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton) {
        return;
    }
    if (left && sizingActive) {
        EndSizing();
        return;
    }
    OnButton(event->position().toPoint(), left, false);
}

void CUGSideHdg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    QPoint point = event->position().toPoint();
    int col = -1;
    long row = -1;
    CRect rect;
    if (GetCellFromPoint(point, &col, &row, &rect) != 0) {
        return;
    }
    // Qt delivers the second press of a double-click here instead of to mousePressEvent, while its
    // release still reaches OnButton.
    const int handled = ctrl->GetCellTypeAt(col, row)->OnDoubleClick(col, row, &rect, &point);
    ctrl->NotifySideHeadingDoubleClick(col, row, &rect, &point, handled != 0);
}
