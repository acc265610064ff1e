#pragma once

#include "grid/windows/ug_component.h"

#include <QWidget>

// The top heading of a grid: the column headings above the cell area.
class CUGTopHdg : public QWidget, public CUGComponent {
public:
    CUGTopHdg(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {}
};
