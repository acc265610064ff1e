#pragma once

#include "grid/windows/ug_component.h"

#include <QWidget>

// The corner button of a grid, where the top and side headings meet. It paints the corner cell
// (column -1, row -1), lets the user drag its right edge (the side heading's width) and its lower
// edge (the top heading's height), and reports its clicks to the control.
class CUGCnrBtn : public QWidget, public CUGComponent {
public:
    CUGCnrBtn(CUGCtrl* owner, QWidget* parent);
    bool IsSizingArmed() const { return sizingArmed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateCursor();

    bool sizingActive = false;
    bool sizingArmed = false;
    bool sizingTopHeading = false;
    bool sizingSideHeading = false;
};
