#pragma once

#include "grid/windows/ug_component.h"

#include <QPlainTextEdit>

// The grid's own in-place editor: a multi-line edit shown over the cell being edited.
class CUGEdit : public QPlainTextEdit, public CUGComponent {
public:
    CUGEdit(CUGCtrl* owner, QWidget* parent) : QPlainTextEdit(parent), CUGComponent(owner) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        hide();
    }
};
