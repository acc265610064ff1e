#pragma once

#include "grid/windows/ug_component.h"

#include <QColor>
#include <QWidget>
#include <string>

// The small frameless window that shows, next to a dragged scroll thumb, what the grid would
// scroll to. Placement bits: 4 centres it on x, 2 puts its right edge at x, otherwise its left
// edge is at x; 0x20 centres it on y, 0x10 puts its bottom edge at y, otherwise its top edge.
class CUGHint : public QWidget, public CUGComponent {
public:
    explicit CUGHint(CUGCtrl* owner);

    int SetPlacement(int bits);
    void SetText(const std::string& value, bool redraw);
    // Places the window at (x, y) of the control's client area, at least width wide and kept
    // inside the control, and shows it.
    int MoveHintWindow(int x, int y, int width);
    void Show();
    void Hide();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string text;
    QColor textColor{0, 0, 0};
    QColor backColor{255, 255, 224};
    int placement = 1;
    int textHeight = 0;
};
