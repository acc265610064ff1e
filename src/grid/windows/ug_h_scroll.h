#pragma once

#include "grid/windows/ug_component.h"

#include <QScrollBar>

// The horizontal scroll bar of a grid: it shows the left column among the scrollable columns and
// scrolls the view (never the current cell).
class CUGHScroll : public QScrollBar, public CUGComponent {
public:
    CUGHScroll(CUGCtrl* owner, QWidget* parent);

    // Brings range, page and thumb up to date with the sheet.
    void Update();
    // Scroll codes as for the vertical bar, for columns.
    void HScroll(unsigned code, unsigned position);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnAction(int action);

    int shownMaxLeftColumn = -1;
    int shownFrozenColumnCount = -1;
    int trackColumn = 0;
};
