/*
 * Paints the cells and turns mouse, wheel and key input into calls to the control, which decides
 * on the move. Repainting after a move runs through RepaintAfterMove: it scrolls the pixels
 * already shown, marks the cells that changed in redrawList and invalidates their rectangles, and
 * paintEvent later draws them. DrawGrid also records the last visible column and row in the shared
 * grid state, which dragging and the next scroll rely on. Around mouse handling selectionKeyMode
 * tells the control what caused a move: 1 a left press, 2 a right press, 3 a pointer move or drag.
 */
#include "grid/windows/ug_grid.h"

#include "grid/control/ug_cell_selection.h"
#include "grid/control/ug_ctrl.h"
#include "platform/virtual_keys.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr int DragScrollInterval = 50; // ms between auto-scroll steps while the pointer is out
constexpr int TooltipLength = 79;

} // namespace

CUGGrid::CUGGrid(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {
    setFocusPolicy(Qt::StrongFocus);
    // Cell types and the control are told of pointer moves without a pressed button too.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    dragTimer.setInterval(DragScrollInterval);
    // A pointer resting outside the cells sends no move events, so the timer repeats the last drag
    // point to keep the scrolling going. It checks the button itself, in case the release never
    // reached this window.
    connect(&dragTimer, &QTimer::timeout, this, [this] {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
            DragTo(dragPoint);
        } else {
            dragTimer.stop();
        }
    });
}

// Painting

void CUGGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Every cell is marked because Qt alone knows which area needs painting; its clipping limits
    // what reaches the screen to the invalidated region.
    redrawList.AddRange(0, 0, gridInfo->columnCount, gridInfo->rowCount);
    DrawGrid(&painter);
    // The tracking rectangle inverts the finished cells, so it has to come after DrawGrid.
    if (!trackRect.IsEmpty()) {
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(trackRect.ToQRect(), Qt::black);
    }
}

// Both areas are invalidated: the old one to restore the cells under it, the new one to show the
// inversion. An empty rectangle removes the mark.
void CUGGrid::SetTrackRect(const CRect& rect) {
    if (rect == trackRect) {
        return;
    }
    if (!trackRect.IsEmpty()) {
        update(trackRect.ToQRect());
    }
    trackRect = rect;
    if (!trackRect.IsEmpty()) {
        update(trackRect.ToQRect());
    }
}

// Walks the visible rows and columns, drawing the marked cells and gathering the focus rectangle
// on the way. Positions are summed up from the widths and heights, so cells that are not drawn
// must still advance x and y.
void CUGGrid::DrawGrid(QPainter* dc) {
    CUGGridInfo& gi = *gridInfo;
    if (gi.defaultFont != nullptr) {
        dc->setFont(*gi.defaultFont);
    }
    ctrl->PrepareDeviceContext(dc, nullptr, UGSection::Grid);
    // These values stand when the cells end before the edge of the area; otherwise the loops below
    // replace them with the column and row that cross it.
    gi.rightColumn = gi.columnCount;
    gi.bottomRow = gi.rowCount;
    focusRect = CRect(-1, -1, -1, -1);
    // The whole area first: the empty parts and whatever the cells leave of a device pixel at a
    // fractional scale.
    dc->fillRect(QRect(0, 0, width(), height()), ctrl->GetDefaultBackgroundColor(UGSection::Grid));
    CUGCell cell;
    int y = 0;
    for (long row = 0; row < gi.rowCount; ++row) {
        // After the frozen rows the walk jumps to the first scrolled row. With 2 frozen rows and
        // topRow 10 it visits 0, 1, 10, 11 and so on. Columns do the same below.
        if (row == gi.frozenRowCount && row < gi.topRow) {
            row = gi.topRow;
            if (row >= gi.rowCount) {
                break;
            }
        }
        const int height = gi.RowHeight(row);
        if (height == 0) {
            continue;
        }
        int x = 0;
        for (int col = 0; col < gi.columnCount; ++col) {
            if (col == gi.frozenColumnCount && col < gi.leftColumn) {
                col = gi.leftColumn;
                if (col >= gi.columnCount) {
                    break;
                }
            }
            const int width = gi.columns[static_cast<size_t>(col)].width;
            if (width == 0) {
                continue;
            }
            CRect rect(x, y, x + width, y + height);
            const bool current =
                row == gi.currentRow && (col == gi.currentColumn || gi.wholeRowSelection);
            if (redrawList.IsMarked(col, row)) {
                ctrl->GetEffectiveCell(col, row, &cell);
                int drawCol = col;
                long drawRow = row;
                bool skip = false;
                // A join is drawn once, as a whole, when the walk meets the first of its visible
                // cells. That may not be its start cell, which can be scrolled out of view, so the
                // rectangle and the content are fetched again for the start.
                if (gi.joinsEnabled && cell.HasProperty(UGProp::Join)) {
                    int endCol = 0;
                    long endRow = 0;
                    if (ctrl->GetJoinRange(&drawCol, &drawRow, &endCol, &endRow) == 0) {
                        if (redrawList.IsDrawn(drawCol, drawRow)) {
                            skip = true;
                        } else {
                            redrawList.MarkDrawn(drawCol, drawRow);
                            ctrl->GetCellRect(drawCol, drawRow, &rect);
                            ctrl->GetEffectiveCell(drawCol, drawRow, &cell);
                        }
                    }
                }
                if (!skip) {
                    dc->save();
                    int block = 0;
                    // The current cell is drawn as current, not as selected. Other cells get the
                    // number of their selection block plus 1, so block 0 becomes 1 and 0 is left
                    // to mean unselected.
                    const int selected =
                        current ? 0
                                : (ctrl->IsCellSelected(drawCol, drawRow, &block) ? block + 1 : 0);
                    ctrl->GetCellType(cell.GetCellType())
                        ->OnDraw(dc, &rect, drawCol, drawRow, &cell, selected, current ? 1 : 0);
                    dc->setPen(QPen(Qt::black, 1));
                    // Both neighbours of the frozen border draw the same line. If the frozen
                    // columns end at x = 100, the last of them draws at 100 - 1, and so does the
                    // first scrolled one, whose left is 100.
                    if (gi.frozenColumnCount > 0) {
                        if (col == gi.leftColumn) {
                            dc->drawLine(rect.left - 1, rect.top, rect.left - 1, rect.bottom);
                        }
                        if (col == gi.frozenColumnCount - 1) {
                            dc->drawLine(rect.right - 1, rect.top, rect.right - 1, rect.bottom);
                        }
                    }
                    if (gi.frozenRowCount > 0) {
                        if (row == gi.topRow) {
                            dc->drawLine(rect.left, rect.top - 1, rect.right, rect.top - 1);
                        }
                        if (row == gi.frozenRowCount - 1) {
                            dc->drawLine(rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
                        }
                    }
                    dc->restore();
                }
            }
            if (current) {
                const CRect cellRect(x, y, x + width, y + height);
                // With whole-row selection the first visible cell of the row sets the rectangle
                // and the later ones extend it to the right. The left value of -1 means that no
                // current cell has been met yet.
                if (focusRect.left < 0 || !gi.wholeRowSelection) {
                    focusRect = cellRect;
                } else {
                    focusRect.right = cellRect.right;
                }
            }
            x += width;
            // In an area 250 wide with columns of 100, x reaches 300 after column 2, which becomes
            // rightColumn although it shows only in part.
            if (x > gi.cellAreaWidth) {
                gi.rightColumn = col;
                break;
            }
        }
        y += height;
        if (y > gi.cellAreaHeight) {
            gi.bottomRow = row;
            break;
        }
        if (row == gi.rowCount - 1) {
            // Room is left below the last row: the data source may supply more rows.
            const long oldCount = gi.rowCount;
            // Asking for the row just past the end gives the control the chance to raise rowCount.
            // The loop tests the same shared count, so it goes on into new rows, but they have to
            // be marked first or they would be passed over.
            long past = gi.rowCount;
            ctrl->ClampRowForMove(&past);
            if (gi.rowCount > oldCount) {
                redrawList.AddRange(0, oldCount, gi.columnCount, gi.rowCount);
            }
        }
    }
    redrawList.Clear();
    // The current cell stays marked while the find dialog has the focus.
    if ((focused != 0 || ctrl->IsFindDialogOpen()) && focusRect.left >= 0) {
        CRect rect = focusRect;
        // The part of the row beyond the area is cut off, so that the right side of the frame
        // stays visible.
        if (gi.wholeRowSelection) {
            rect.left = 0;
            rect.right = std::min(rect.right, gi.cellAreaWidth);
        }
        ctrl->DrawFocusRectangle(dc, &rect);
    }
}

// Turns the marks into screen rectangles with the same walk as DrawGrid, frozen jump included; the
// two must agree, or the wrong pixels would be repainted. The marks can be cleared before the
// painting because paintEvent marks all cells anew and the region does the limiting.
void CUGGrid::InvalidateMarkedCells() {
    const CUGGridInfo& gi = *gridInfo;
    QRegion region;
    int y = 0;
    for (long row = 0; row < gi.rowCount && y <= gi.cellAreaHeight; ++row) {
        if (row == gi.frozenRowCount && row < gi.topRow) {
            row = gi.topRow;
            if (row >= gi.rowCount) {
                break;
            }
        }
        const int height = gi.RowHeight(row);
        int x = 0;
        for (int col = 0; col < gi.columnCount && x <= gi.cellAreaWidth; ++col) {
            if (col == gi.frozenColumnCount && col < gi.leftColumn) {
                col = gi.leftColumn;
                if (col >= gi.columnCount) {
                    break;
                }
            }
            const int width = gi.columns[static_cast<size_t>(col)].width;
            if (redrawList.IsMarked(col, row)) {
                region += QRect(x, y, width, height);
            }
            x += width;
        }
        y += height;
    }
    redrawList.Clear();
    if (!region.isEmpty()) {
        update(region);
    }
}

// Brings the screen from the last scroll position to the present one. lastLeftColumn and
// lastTopRow must describe what the pixels show now, since the scroll distance is computed from
// them.
void CUGGrid::RepaintAfterMove() {
    CUGGridInfo& gi = *gridInfo;
    // A negative last position gives no distance to scroll by, so everything is repainted.
    if (gi.lastLeftColumn < 0 || gi.lastTopRow < 0) {
        update();
        redrawList.Clear();
        return;
    }
    long dx = 0;
    // The distance is the total width of the columns passed. Going from left column 3 to 5 with
    // widths 80 and 60 gives dx = 140, and the pixels move 140 to the left; going back gives -140.
    for (int c = std::min(gi.lastLeftColumn, gi.leftColumn);
         c < std::max(gi.lastLeftColumn, gi.leftColumn); ++c) {
        dx += ctrl->GetColumnWidth(c);
    }
    if (gi.leftColumn < gi.lastLeftColumn) {
        dx = -dx;
    }
    long dy = 0;
    for (long r = std::min(gi.lastTopRow, gi.topRow); r < std::max(gi.lastTopRow, gi.topRow); ++r) {
        dy += gi.RowHeight(r);
    }
    if (gi.topRow < gi.lastTopRow) {
        dy = -dy;
    }
    // A move beyond the visible area repaints all of it, the part below the last row or right of
    // the last column included, where the cells alone would leave what was drawn before.
    if (std::labs(dx) > gi.cellAreaWidth || std::labs(dy) > gi.cellAreaHeight) {
        update();
        redrawList.Clear();
        return;
    }
    if (dx != 0 || dy != 0) {
        QRect scrollRect = rect();
        // A purely vertical move leaves the frozen rows in place, and a purely horizontal one the
        // frozen columns.
        if (dx == 0) {
            scrollRect.setTop(gi.frozenHeight);
        }
        if (dy == 0) {
            scrollRect.setLeft(gi.frozenWidth);
        }
        scroll(static_cast<int>(-dx), static_cast<int>(-dy), scrollRect);
        // Moving right uncovers columns from the old rightColumn on; that one is included because
        // it may have been cut off. The value is still the old one, as DrawGrid has not run since
        // the move. Moving left uncovers the columns up to the former left one. Rows work the same
        // way.
        if (dx > 0) {
            redrawList.AddRange(gi.rightColumn, 0, gi.columnCount, gi.rowCount);
        } else if (dx < 0) {
            redrawList.AddRange(0, 0, gi.lastLeftColumn, gi.rowCount);
        }
        if (dy > 0) {
            redrawList.AddRange(0, gi.bottomRow, gi.columnCount, gi.rowCount);
        } else if (dy < 0) {
            redrawList.AddRange(0, 0, gi.columnCount, gi.lastTopRow);
        }
    }
    // The cell that was current and the one that is now are both redrawn, to remove the old focus
    // frame and show the new one. With whole-row selection this takes both rows.
    if (gi.wholeRowSelection) {
        redrawList.AddRange(0, gi.lastRow, gi.columnCount, gi.lastRow);
        redrawList.AddRange(0, gi.currentRow, gi.columnCount, gi.currentRow);
    } else {
        redrawList.AddCell(gi.lastColumn, gi.lastRow);
        redrawList.AddCell(gi.currentColumn, gi.currentRow);
    }
    InvalidateMarkedCells();
}

// Going through RepaintAfterMove also applies a scroll that has not reached the screen yet.
void CUGGrid::RepaintCell(int col, long row) {
    redrawList.AddCell(col, row);
    RepaintAfterMove();
}

void CUGGrid::RepaintRange(int startCol, long startRow, int endCol, long endRow) {
    redrawList.AddRange(startCol, startRow, endCol, endRow);
    RepaintAfterMove();
}

// Mouse

bool CUGGrid::CellUnder(QPoint point, int* col, long* row, CRect* rect) {
    // A point outside the cells gives column and row -1 and an empty rectangle. The click handlers
    // pass these on, so the control hears of clicks on the empty area too.
    if (ctrl->GetCellFromPoint(point.x(), point.y(), col, row) != 0) {
        *col = -1;
        *row = -1;
        *rect = CRect();
        return false;
    }
    ctrl->GetCellRect(*col, *row, rect);
    return true;
}

void CUGGrid::mousePressEvent(QMouseEvent* event) {
    if (ctrl->IsEditing()) {
        return;
    }
    CUGGridInfo& gi = *gridInfo;
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton) {
        return;
    }
    QPoint point = event->position().toPoint();
    gi.selectionKeyMode = left ? 1 : 2;
    gi.selectionKeyFlags = static_cast<int>(MouseKeyFlags(event->buttons(), event->modifiers()));
    int col = -1;
    long row = -1;
    CRect rect;
    int handled = 0;
    if (CellUnder(point, &col, &row, &rect)) {
        // The move comes first, so the cell type and the control handle the click with the new
        // current cell already set.
        ctrl->MoveToCell(col, row);
        CUGCellType* type = ctrl->GetCellTypeAt(col, row);
        handled = left ? type->OnLeftClick(col, row, true, &rect, &point)
                       : type->OnRightClick(col, row, true, &rect, &point);
        // A cell type that takes the left press also gets the pointer moves until the release, and
        // no drag selection starts meanwhile.
        if (left && handled != 0) {
            cellTypeCapture = 1;
        }
    }
    if (left) {
        ctrl->NotifyCellLeftClick(col, row, true, &rect, &point, handled != 0);
    } else {
        ctrl->NotifyCellRightClick(col, row, true, &rect, &point, handled != 0);
    }
    gi.selectionKeyMode = 0;
    if (!left && gi.popupMenuEnabled) {
        QPoint screen = mapToGlobal(point);
        ctrl->ShowPopupMenu(col, row, &screen, UGSection::Grid);
    }
}

void CUGGrid::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton) {
        return;
    }
    QPoint point = event->position().toPoint();
    int col = -1;
    long row = -1;
    CRect rect;
    int handled = 0;
    if (CellUnder(point, &col, &row, &rect)) {
        CUGCellType* type = ctrl->GetCellTypeAt(col, row);
        handled = left ? type->OnLeftClick(col, row, false, &rect, &point)
                       : type->OnRightClick(col, row, false, &rect, &point);
    }
    if (left) {
        ctrl->NotifyCellLeftClick(col, row, false, &rect, &point, handled != 0);
        // The release ends both the capture and the automatic scrolling, wherever the pointer is.
        cellTypeCapture = 0;
        dragTimer.stop();
    } else {
        ctrl->NotifyCellRightClick(col, row, false, &rect, &point, handled != 0);
    }
}

void CUGGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    QPoint point = event->position().toPoint();
    int col = -1;
    long row = -1;
    CRect rect;
    int handled = 0;
    if (CellUnder(point, &col, &row, &rect)) {
        handled = ctrl->GetCellTypeAt(col, row)->OnDoubleClick(col, row, &rect, &point);
    }
    ctrl->NotifyCellDoubleClick(col, row, &rect, &point, handled != 0);
}

void CUGGrid::mouseMoveEvent(QMouseEvent* event) {
    if (ctrl->IsEditing()) {
        return;
    }
    CUGGridInfo& gi = *gridInfo;
    QPoint point = event->position().toPoint();
    const unsigned flags = MouseKeyFlags(event->buttons(), event->modifiers());
    // During a capture the current cell's type gets the move even when the pointer is over another
    // cell or outside.
    if (cellTypeCapture != 0) {
        const int col = gi.currentColumn;
        const long row = gi.currentRow;
        const int handled = ctrl->GetCellTypeAt(col, row)->OnMouseMove(col, row, &point, flags);
        ctrl->NotifyMouseMove(col, row, &point, flags, handled != 0);
        return;
    }
    gi.selectionKeyMode = 3;
    gi.selectionKeyFlags = static_cast<int>(flags);
    int col = -1;
    long row = -1;
    CRect rect;
    if (CellUnder(point, &col, &row, &rect)) {
        const int handled = ctrl->GetCellTypeAt(col, row)->OnMouseMove(col, row, &point, flags);
        ctrl->NotifyMouseMove(col, row, &point, flags, handled != 0);
    }
    if (event->buttons() & Qt::LeftButton) {
        dragEdge = false;
        DragTo(point);
    }
    gi.selectionKeyMode = 0;
}

void CUGGrid::DragTo(QPoint point) {
    CUGGridInfo& gi = *gridInfo;
    const int oldMode = gi.selectionKeyMode;
    gi.selectionKeyMode = 3;
    int col = -1;
    long row = -1;
    CRect rect;
    if (CellUnder(point, &col, &row, &rect)) {
        if (row == gi.bottomRow || col == gi.rightColumn) {
            dragEdge = true;
        }
        if (gi.frozenColumnCount == 0 && gi.frozenRowCount == 0) {
            ctrl->MoveToCell(col, row);
        } else {
            // From the scrolled part into the frozen part the drag goes step by step. With 2
            // frozen columns, the target at 10 and the pointer over column 1, a direct move would
            // jump over the columns hidden between them.
            if (gi.targetColumn >= gi.frozenColumnCount && col < gi.frozenColumnCount) {
                ctrl->MoveColumnBy(0);
            } else {
                ctrl->MoveToColumn(col);
            }
            if (gi.targetRow >= gi.frozenRowCount && row < gi.frozenRowCount) {
                ctrl->MoveRowBy(0);
            } else {
                ctrl->MoveToRow(row);
            }
        }
    }
    // Accelerated steps grow with the distance of the pointer from the cells.
    auto steps = [&](int distance, int unit) {
        // With a unit of 80 and power 2, a pointer 170 outside gives 170 / 80 + 1 = 3, hence 9
        // steps. The lower limit of 1 prevents a division by zero.
        const int base = distance / std::max(1, unit) + 1;
        return static_cast<long>(std::pow(base, gi.dragScrollPower));
    };
    bool outside = false;
    if (point.x() < 0) {
        outside = true;
        gi.dragScrollPower == 0
            ? ctrl->MoveColumnBy(0)
            : ctrl->MoveToColumn(gi.targetColumn -
                                 static_cast<int>(steps(-point.x(), gi.defaultColumnWidth)));
    } else if (point.x() > gi.cellAreaWidth || dragEdge) {
        outside = point.x() > gi.cellAreaWidth;
        gi.dragScrollPower == 0
            ? ctrl->MoveColumnBy(1)
            : ctrl->MoveToColumn(
                  gi.targetColumn +
                  static_cast<int>(steps(point.x() - gi.cellAreaWidth, gi.defaultColumnWidth)));
    }
    if (point.y() < 0) {
        outside = true;
        gi.dragScrollPower == 0
            ? ctrl->MoveRowBy(0)
            : ctrl->MoveToRow(gi.targetRow - steps(-point.y(), gi.defaultRowHeight));
    } else if (point.y() > gi.cellAreaHeight || dragEdge) {
        outside = outside || point.y() > gi.cellAreaHeight;
        gi.dragScrollPower == 0
            ? ctrl->MoveRowBy(1)
            : ctrl->MoveToRow(gi.targetRow +
                              steps(point.y() - gi.cellAreaHeight, gi.defaultRowHeight));
    }
    // The timer and mouseMoveEvent both call this, each with its own mode, so the former value is
    // put back rather than 0.
    gi.selectionKeyMode = oldMode;
    dragPoint = point;
    // A running timer is not started again, because each pointer move would then put off its next
    // step.
    if (outside && !dragTimer.isActive()) {
        dragTimer.start(gi.dragScrollPower != 0 ? gi.dragScrollDelay : DragScrollInterval);
    } else if (!outside) {
        dragTimer.stop();
    }
}

void CUGGrid::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of a common wheel, and each notch moves three rows: from topRow
    // 10, one notch up asks for row 7.
    const int notches = event->angleDelta().y() / 120;
    ctrl->SetTopRow(gridInfo->topRow - notches * 3);
    QWidget::wheelEvent(event);
}

// Keyboard

void CUGGrid::keyPressEvent(QKeyEvent* event) {
    const unsigned key = VirtualKeyFromQt(event->key());
    // One key press can run both paths: first as a key code for navigation, then as a character
    // for the cell type.
    if (key != 0) {
        OnKeyDown(key);
    }
    const QString text = event->text();
    if (!text.isEmpty()) {
        OnCharacter(text.at(0).unicode());
    }
}

void CUGGrid::keyReleaseEvent(QKeyEvent* event) {
    // Holding a key also produces releases marked as automatic. Only the real one resets the
    // count, or the steps would never speed up.
    if (!event->isAutoRepeat()) {
        keyRepeatCount = 0;
    }
}

void CUGGrid::OnKeyDown(unsigned key) {
    CUGGridInfo& gi = *gridInfo;
    gi.selectionKeyMode = 0;
    long step = 1;
    if (gi.keyRepeatDivisor > 0) {
        ++keyRepeatCount;
        // The step grows with the cube of the completed repeat groups. With a divisor of 10,
        // presses 1 to 9 move by 1, 10 to 19 by 2 and 20 to 29 by 9.
        const long b = keyRepeatCount / gi.keyRepeatDivisor;
        step = b * b * b + 1;
        // Only the repeats of the first group are slowed down; the very first press acts at once.
        if (gi.keyRepeatDelay > 0 && b == 0 && keyRepeatCount > 1) {
            QThread::msleep(static_cast<unsigned long>(gi.keyRepeatDelay));
        }
    }
    // The cell type and then the control get the key by pointer, and the switch below acts on what
    // they leave in it. Reporting the key as handled does not stop the move; changing it to a code
    // without a case, such as 0, does.
    const int handled = ctrl->GetCellTypeAt(gi.currentColumn, gi.currentRow)
                            ->OnKeyDown(gi.currentColumn, gi.currentRow, &key);
    ctrl->NotifyKeyDown(&key, handled != 0);
    const bool control = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    switch (key) {
    case VK::Left:
        ctrl->MoveToColumn(gi.targetColumn - static_cast<int>(step));
        break;
    case VK::Right:
        ctrl->MoveToColumn(gi.targetColumn + static_cast<int>(step));
        break;
    case VK::Up:
        ctrl->MoveToRow(gi.targetRow - step);
        break;
    case VK::Down:
        ctrl->MoveToRow(gi.targetRow + step);
        break;
    case VK::Prior:
        ctrl->MoveRowBy(2);
        break;
    case VK::Next:
        ctrl->MoveRowBy(3);
        break;
    case VK::Home:
        // With Ctrl, Home and End move through the rows, without it through the columns.
        control ? ctrl->MoveRowBy(4) : ctrl->MoveColumnBy(4);
        break;
    case VK::End:
        control ? ctrl->MoveRowBy(5) : ctrl->MoveColumnBy(5);
        break;
    default:
        break;
    }
}

void CUGGrid::OnCharacter(unsigned character) {
    const CUGGridInfo& gi = *gridInfo;
    // The control sees the character as the cell type left it, together with whether it was
    // handled.
    const int handled = ctrl->GetCellTypeAt(gi.currentColumn, gi.currentRow)
                            ->OnCharacter(gi.currentColumn, gi.currentRow, &character);
    ctrl->NotifyCharacter(&character, handled != 0);
}

// Focus and tool tips

void CUGGrid::focusInEvent(QFocusEvent* event) {
    // DrawGrid reads this flag to decide on the focus frame. Capture and repeat count start
    // afresh, since a release may have gone to another window in the meantime.
    focused = 1;
    cellTypeCapture = 0;
    keyRepeatCount = 0;
    QWidget::focusInEvent(event);
    ctrl->NotifyGridGotFocus(UGSection::Grid);
    RepaintCell(gridInfo->currentColumn, gridInfo->currentRow);
}

void CUGGrid::focusOutEvent(QFocusEvent* event) {
    // With the flag cleared first, repainting the current cell removes its focus frame, unless the
    // find dialog is open.
    focused = 0;
    QWidget::focusOutEvent(event);
    RepaintCell(gridInfo->currentColumn, gridInfo->currentRow);
    ctrl->NotifyGridLostFocus(UGSection::Grid);
}

bool CUGGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    int col = -1;
    long row = -1;
    // With tool tips off or no cell under the pointer, a tip still showing is taken away, so it
    // does not linger from the previous cell.
    if (!gridInfo->toolTipsEnabled ||
        ctrl->GetCellFromPoint(help->pos().x(), help->pos().y(), &col, &row) != 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    std::string text;
    // The text starts empty, and Qt shows no tip for an empty text, so a cell without one needs no
    // case of its own.
    ctrl->ProvideTooltipText(col, row, UGSection::Grid, &text);
    if (text.size() > TooltipLength) {
        text.resize(TooltipLength);
    }
    QToolTip::showText(help->globalPos(), QString::fromStdString(text), this);
    return true;
}
