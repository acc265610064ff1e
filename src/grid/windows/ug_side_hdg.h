#pragma once

#include "grid/windows/ug_component.h"

#include <QWidget>

// The side heading of a grid: the row headings left of the cell area.
class CUGSideHdg : public QWidget, public CUGComponent {
public:
    CUGSideHdg(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {}
};
