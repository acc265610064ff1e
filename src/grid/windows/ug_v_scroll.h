#pragma once

#include "grid/windows/ug_component.h"

#include <QScrollBar>

// The vertical scroll bar of a grid.
class CUGVScroll : public QScrollBar, public CUGComponent {
public:
    CUGVScroll(CUGCtrl* owner, QWidget* parent)
        : QScrollBar(Qt::Vertical, parent), CUGComponent(owner) {}
};
