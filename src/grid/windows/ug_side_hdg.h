#pragma once

#include "grid/control/ug_redraw_list.h"
#include "grid/windows/ug_component.h"
#include "platform/rect.h"

#include <QPoint>
#include <QWidget>

// The side heading of a grid: the row headings left of the cell area. It paints the side heading
// columns of the visible rows through the cell types, lets the user change row heights (all rows
// at once under a uniform row height) and side column widths by dragging dividers, and reports
// presses, releases and double-clicks to the control. Side columns count from -1 (next to the
// cells) down to minus the side column count.
class CUGSideHdg : public QWidget, public CUGComponent {
public:
    CUGSideHdg(CUGCtrl* owner, QWidget* parent);

    // The leftmost side column takes the width left over, then the window repaints at once.
    void RefreshHeading();
    // Repaints when the top row or the current row changed with the last move.
    void OnCellMoved();
    int GetCellRect(int col, long row, CRect* rect) const;
    // 0 with the cell under the point; 1 with col and row -1 when there is none.
    int GetCellFromPoint(const QPoint& point, int* col, long* row, CRect* rect) const;
    int GetSideColumnWidth(int col) const;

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
    void EndSizing();
    void SetTrack(const CRect& rect);
    void OnButton(const QPoint& point, bool left, bool down);

    CUGRedrawList redrawList;
    long lastPaintedRow = 0;
    bool sizingActive = false;
    bool sizingArmed = false;
    bool sizingRowDivider = false;
    long sizingIndex = 0;
    int sizingStartSize = 0;
    int sizingStartPos = 0;
    int sizingStartTotal = 0;
    int sizingRowsAbove = 0;
    CRect trackRect;
};
