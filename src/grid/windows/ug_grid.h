#pragma once

#include "grid/control/ug_redraw_list.h"
#include "grid/windows/ug_component.h"
#include "platform/rect.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

// The cell area of a grid: it paints the visible cells through their cell types, repaints only
// what a move of the current cell or of the view changed, and turns mouse presses, drags,
// double-clicks, keys, characters and the wheel into moves, selection and notifications.
class CUGGrid : public QWidget, public CUGComponent {
public:
    CUGGrid(CUGCtrl* owner, QWidget* parent);

    // One drawing pass over the cells in the redraw list.
    void DrawGrid(QPainter* dc);
    // Repaints after the current cell, the left column or the top row changed.
    void RepaintAfterMove();
    void RepaintCell(int col, long row);
    void RepaintRange(int startCol, long startRow, int endCol, long endRow);
    CUGRedrawList& RedrawList() { return redrawList; }
    // Where the last drawing pass put the focus rectangle; (-1, -1, -1, -1) when nowhere.
    const CRect& FocusRect() const { return focusRect; }
    // The line a heading shows while one of its dividers is dragged, drawn inverted over the
    // cells; an empty rectangle removes it.
    void SetTrackRect(const CRect& rect);
    const CRect& TrackRect() const { return trackRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void OnKeyDown(unsigned key);
    void OnCharacter(unsigned character);
    void DragTo(QPoint point);
    bool CellUnder(QPoint point, int* col, long* row, CRect* rect);
    void InvalidateMarkedCells();

    CUGRedrawList redrawList;
    int keyRepeatCount = 0;
    int focused = 0;
    int cellTypeCapture = 0;
    CRect focusRect{-1, -1, -1, -1};
    CRect trackRect;
    QTimer dragTimer; // keeps scrolling while a drag holds the pointer outside the cells
    QPoint dragPoint;
    bool dragEdge = false;
};
