#pragma once

#include "grid/windows/ug_component.h"

#include <QWidget>

// The sheet tab bar of a grid, left of the horizontal scroll bar.
class CUGTab : public QWidget, public CUGComponent {
public:
    CUGTab(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {}
};
