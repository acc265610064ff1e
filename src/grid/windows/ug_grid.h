#pragma once

#include "grid/windows/ug_component.h"

#include <QWidget>

// The cell area of a grid: the window that shows the cells and takes the keyboard focus.
class CUGGrid : public QWidget, public CUGComponent {
public:
    CUGGrid(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {
        setFocusPolicy(Qt::StrongFocus);
    }
};
