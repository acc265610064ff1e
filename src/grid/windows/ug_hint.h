#pragma once

#include "grid/windows/ug_component.h"

#include <QWidget>

// The small window that shows where a dragged scroll thumb would scroll to.
class CUGHint : public QWidget, public CUGComponent {
public:
    CUGHint(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {}
};
