#pragma once

#include "grid/windows/ug_component.h"

#include <QFocusEvent>
#include <QPlainTextEdit>

// The grid's own in-place editor: a multi-line edit shown over the cell being edited. It selects
// its whole text when it gets the focus, so that the key that starts an edit replaces the text.
class CUGEdit : public QPlainTextEdit, public CUGComponent {
public:
    CUGEdit(CUGCtrl* owner, QWidget* parent) : QPlainTextEdit(parent), CUGComponent(owner) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        hide();
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        selectAll();
    }
};
