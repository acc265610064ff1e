#pragma once

#include "grid/windows/ug_component.h"

#include <QWidget>

// The corner button of a grid, where the top and side headings meet.
class CUGCnrBtn : public QWidget, public CUGComponent {
public:
    CUGCnrBtn(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {}
};
