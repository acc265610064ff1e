#pragma once

#include "grid/control/ug_redraw_list.h"
#include "grid/windows/ug_component.h"
#include "platform/rect.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

// The top heading of a grid: the column headings above the cell area. It paints the heading rows
// through the cell types, lets the user resize columns and heading rows by dragging their
// dividers (a double-click on a column divider fits the column), drags a column to a new place
// when the grid allows it, and reports presses, releases and double-clicks to the control.
// Heading rows count from -1 (next to the cells) up to minus the heading row count.
class CUGTopHdg : public QWidget, public CUGComponent {
public:
    CUGTopHdg(CUGCtrl* owner, QWidget* parent);

    // The topmost heading row takes the height left over, then the window repaints at once.
    void RefreshHeading();
    // Repaints when the left column changed with the last move of the current cell.
    void OnCellMoved();
    int GetCellRect(int col, int row, CRect* rect) const;
    // 0 with the cell under the point; 1 with col and row -1 when there is none.
    int GetCellFromPoint(const QPoint& point, int* col, int* row, CRect* rect) const;
    // 0 with the joined block of the cell; 1 when joins are off, 2 when the cell is not joined.
    int GetJoinRange(int* col, int* row, int* endCol, int* endRow) const;
    int GetHeadingRowHeight(int row) const;
    bool IsSizingArmed() const { return sizingArmed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void DrawHeading(QPainter* dc);
    void HitTestDivider(const QPoint& point);
    void UpdateCursor();
    void DragSizing(const QPoint& point);
    void DragColumn(const QPoint& point);
    void EndSizing();
    void DropColumn();
    void SetTrack(const CRect& rect);
    void FocusCellArea();
    void OnLeftButton(const QPoint& point, bool down);
    void OnRightButton(const QPoint& point, bool down);

    bool sizingActive = false;
    bool sizingArmed = false;
    bool sizingHeadingRow = false;
    int sizingIndex = 0;
    int sizingStartSize = 0;
    int sizingStartPos = 0;
    int sizingStartTotal = 0;
    CRect trackRect;
    CUGRedrawList redrawList;
    int dragColumn = -1;
    int dropColumn = -1;
    // Scrolls the columns while a dragged column is held left or right of the cells, until the
    // pointer moves again or the button is released.
    QTimer dragScrollTimer;
    int dragScrollCode = 0;
};
