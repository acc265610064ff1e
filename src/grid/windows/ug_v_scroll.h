#pragma once

#include "grid/windows/ug_component.h"

#include <QScrollBar>

// The vertical scroll bar of a grid. It shows the top row among the possible top rows and scrolls
// the view (never the current cell). A grid with more than 1000 possible top rows is mapped onto
// 1000 positions, so that the thumb keeps a usable size.
class CUGVScroll : public QScrollBar, public CUGComponent {
public:
    CUGVScroll(CUGCtrl* owner, QWidget* parent);

    // Brings range, page and thumb up to date with the sheet.
    void Update();
    // Scroll codes: 0 line up, 1 line down, 2 page up, 3 page down, 4 thumb released at the
    // position, 5 thumb dragged to it, 6 top, 7 bottom, 8 end of scroll.
    void VScroll(unsigned code, unsigned position);
    long GetTrackRow() const { return trackRow; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnAction(int action);
    int ThumbPosition() const;
    long RowAtPosition(unsigned position) const;

    // The largest top row when it is mapped onto the 1000 positions; 0 for one position per row.
    // Rows and positions convert in whole numbers, so that the last position is the last top row
    // exactly and the last row shows whole with the thumb at the bottom.
    long scaledMaxTopRow = 0;
    long shownMaxTopRow = -2;
    int shownScrollMode = -2;
    long shownFrozenRowCount = -2;
    long trackRow = 0;
};
