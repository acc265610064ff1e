#pragma once

#include "grid/windows/ug_component.h"

#include <QScrollBar>

// The horizontal scroll bar of a grid.
class CUGHScroll : public QScrollBar, public CUGComponent {
public:
    CUGHScroll(CUGCtrl* owner, QWidget* parent)
        : QScrollBar(Qt::Horizontal, parent), CUGComponent(owner) {}
};
